/*
 * Builds a running laboratory scene, lets a test act on it as a player would and records what
 * comes out. A test usually calls EnterLab, pours or clicks through the helpers, which run frames
 * where time has to pass, and then reads the recorded events. Press, Release and Click call a
 * button's handlers directly, while Finger and Tap push raw pointer input and leave the rest to
 * the event system.
 */
#pragma once
// Laboratory screen tests: the ads fixture plus the laboratory's part of the main scene (bottle
// screen, formula panel, offer popup) built on the two canvases, the real formulas and levels,
// and a record of the hub events the laboratory raises. Buttons are pressed through their
// pointer entries, as the event system delivers them.
#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "engine/input/EventSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayeredLiquid.h"
#include "src/ads/AdManager.h"
#include "src/core/Button.h"
#include "src/core/SceneContext.h"
#include "src/core/StatesManager.h"
#include "src/lab/BottleScreen.h"
#include "src/lab/FormulaPanel.h"
#include "src/lab/LabScene.h"
#include "src/tutorial/TutorialsManager.h"
#include "src/lab/MainBottle.h"
#include "src/minigame/MiniGameManager.h"
#include "src/progress/EnergyManager.h"

namespace Tavorin::Testing {

class LabSceneFixture : public AdsFixture {
protected:
    static constexpr const char* kLab = "ui.canvas/bottle.select";
    static constexpr const char* kBottles = "ui.canvas/bottle.select/creator.part/bottles";
    static constexpr const char* kPanel = "ui.canvas/panel.formula";
    static constexpr const char* kDetails = "ui.canvas/panel.formula/panel.details";

    // The order matters: state is cleared before anything is built, both canvases exist before
    // BuildLabScene receives them, and the objects looked up by path near the end exist only after
    // that call.
    LabSceneFixture() {
        ResetLab();
        scene->CreateObject("event.system")->AddComponent<Engine::EventSystem>();
        pacing = scene->CreateObject("ad.manager")->AddComponent<Managers::AdManager>();
        wrapper = scene->CreateObject("show.ad.manager")->AddComponent<Managers::ShowAdManager>();
        wrapper->adManager = pacing;
        SceneContext context{.scene = *scene};
        context.uiCanvas = scene->CreateUIObject("ui.canvas");
        context.uiCanvas->AddComponent<Engine::Canvas>();
        context.topCanvas = scene->CreateUIObject("ui.top");
        context.topCanvas->AddComponent<Engine::Canvas>()->sortingOrder = 10;
        BuildLabScene(context);
        Managers::LevelManager::Initialize();
        Managers::MiniGameManager::Initialize();
        Managers::EnergyManager::Initialize();
        // Subscribing waits until the scene is built and the managers are initialized, so a
        // screen's handlers never meet a half-made laboratory.
        for (Screens::Screen* screen : context.app.screens) screen->Subscribe();
        screen = Object(kLab)->GetComponent<Screens::BottleScreen>();
        panel = Object(kPanel)->GetComponent<Entities::FormulaPanel>();
        mainBottle =
            Object(std::string(kLab) + "/creator.part/main.bottle")->GetComponent<Entities::MainBottle>();
        (void)Events::PartAdded.Add([this](BottleType type) { partsAdded.push_back(type); });
        (void)Events::BottleSelected.Add([this](BottleType type) { selected.push_back(type); });
        (void)Events::BottleDeSelected.Add([this](BottleType type) { deselected.push_back(type); });
        (void)Events::UserButtonClick.Add([this](ButtonType type) { userClicks.push_back(type); });
        (void)Events::FullLiquid.Add([this] { ++fullLiquids; });
        (void)Events::CreateFailed.Add([this] { ++failures; });
        (void)Events::CorrectFormula.Add([this] { ++corrects; });
        (void)Events::CreatorDone.Add([this] { ++dones; });
    }

    ~LabSceneFixture() override {
        // Destroyed here rather than left to the base, while the recorders' vectors and counters
        // still live and before the managers lose the data that scene components may use.
        scene.reset();
        ResetLab();
    }

    static void ResetLab() {
        Managers::LevelManager::ResetForTests();
        Managers::EnergyManager::ResetForTests();
        Managers::TutorialsManager::ResetForTests();
    }

    // A wrong path marks the test as failed but still returns null, since ASSERT_NE works only in
    // functions returning void.
    Engine::GameObject* Object(const std::string& path) {
        Engine::GameObject* object = scene->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    Button* ButtonAt(const std::string& path) { return Object(path)->GetComponent<Button>(); }
    // Asks the scene directly instead of through Object, so a missing object counts as inactive
    // and does not fail the test.
    bool Active(const std::string& path) {
        Engine::GameObject* object = scene->Find(path);
        return object && object->activeInHierarchy();
    }

    void Press(Button* button) {
        Engine::PointerEventData data;
        button->OnPointerDown(data);
    }
    void Release(Button* button) {
        Engine::PointerEventData data;
        button->OnPointerUp(data);
    }
    // One event object goes through down, up and click in that order. Nothing checks whether the
    // button is covered or where it lies on the screen; use Tap when that matters.
    void Click(Button* button) {
        Engine::PointerEventData data;
        button->OnPointerDown(data);
        button->OnPointerUp(data);
        button->OnPointerClick(data);
    }
    void Click(const std::string& path) { Click(ButtonAt(path)); }
    // A finger on the screen, through the event system: down or up at an object's centre.
    void Finger(Engine::PointerPhase phase, const std::string& path) {
        // The point is worked out on each call, so the Up of a Tap lands where the object is after
        // the frame that handled the Down.
        const Engine::Vector2 at = Engine::Canvas::ScreenPointOf(Object(path)->rectTransform());
        Engine::RawInput::PushPointer({1, phase, at});
        // Each phase gets a frame of its own, so down and up are not delivered together.
        RunFrames(1);
    }
    void Tap(const std::string& path) {
        Finger(Engine::PointerPhase::Down, path);
        Finger(Engine::PointerPhase::Up, path);
    }
    // The name is the last part of the path: "x" gives
    // ui.canvas/bottle.select/creator.part/bottles/button.x.
    Button* PourButton(const char* name) { return ButtonAt(std::string(kBottles) + "/button." + name); }
    // Holds a bottle button for `seconds`.
    void Pour(const char* name, double seconds) {
        Press(PourButton(name));
        RunSeconds(seconds);
        Release(PourButton(name));
        RunFrames(1);
    }
    // Holds a bottle button until the main bottle is full.
    void PourUntilFull(const char* name) {
        // fullLiquids is never set back, so the loop waits for a rise: with 2 fills already
        // counted it ends at 3.
        const int before = fullLiquids;
        Press(PourButton(name));
        // The limit of 600 frames ends a pour that never fills the bottle. Reaching it reports
        // nothing, so a test that depends on the fill should check fullLiquids.
        for (int frame = 0; frame < 600 && fullLiquids == before; ++frame) RunFrames(1);
        Release(PourButton(name));
        RunFrames(1);
    }

    void EnterLab(int level = 0) {
        // Written before the state change, so that code reacting to the change already reads the
        // requested level.
        Engine::Prefs::SetInt("current_level", level);
        Managers::StatesManager::ChangeState(State::Creator);
        RunFrames(2);
    }

    Data::FormulaData* Formula(const std::string& name) { return Managers::LevelManager::FindFormula(name); }
    // Unlocked in this order (orders 1, 2, ...).
    void Unlock(std::initializer_list<const char*> names) {
        for (const char* name : names) Formula(name)->Activate();
    }

    // These five point into the scene, which owns the components; they are valid from the end of
    // the constructor until the destructor resets the scene.
    Managers::AdManager* pacing = nullptr;
    Managers::ShowAdManager* wrapper = nullptr;
    Screens::BottleScreen* screen = nullptr;
    Entities::FormulaPanel* panel = nullptr;
    Entities::MainBottle* mainBottle = nullptr;
    // Events in the order they were raised, kept for the whole test; compare with an earlier size
    // or count to see what a single action added.
    std::vector<BottleType> partsAdded, selected, deselected;
    std::vector<ButtonType> userClicks;
    int fullLiquids = 0, failures = 0, corrects = 0, dones = 0;
};

}  // namespace Tavorin::Testing
