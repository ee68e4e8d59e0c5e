/*
 * Builds a merge stage with its screens and gives tests the means to load a level, start a round,
 * place and list cells, and tap the interface. The constructor clears static state, registers the
 * prefabs, builds and subscribes the scene, then looks up the objects that tests drive. StartRound
 * loads the level data before it enters the Merge state, which spawns the first cell. Sounds
 * raised through the event are collected in one list, and the static managers are cleared again
 * once the scene is gone.
 */
#pragma once
// The base of merge tests: the ads fixture (local ad network, test account) plus the merge
// subsystem's part of the main scene built on a camera, the two canvases and the event system,
// with the ad pacing and wrapper it reports to, and a level of test stages (radius 0.32, 0.4, ...)
// whose growth animation has a one-second clip.
#include <string>
#include <vector>

#include "ads/AdsFixture.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "src/ads/AdManager.h"
#include "src/core/Button.h"
#include "src/core/SceneContext.h"
#include "src/core/StatesManager.h"
#include "src/lab/LevelManager.h"
#include "src/lab/MergeNode.h"
#include "src/merge/CompleteScreen.h"
#include "src/merge/EffectManager.h"
#include "src/merge/EffectTexts.h"
#include "src/merge/InfomationsManager.h"
#include "src/merge/MergeManager.h"
#include "src/merge/MergeScene.h"
#include "src/merge/MergeScreen.h"
#include "src/merge/Mergeable.h"

namespace Tavorin::Testing {

class MergeFixture : public AdsFixture {
protected:
    static constexpr const char* kAnimal = "Test Animal";
    static constexpr float kGrowthSeconds = 1;

    MergeFixture() {
        // Static managers outlive a fixture, so the scene is built only after what an earlier test
        // left in them is cleared.
        ResetMerge();
        RegisterTestPrefabs();
        GameObject* camera = scene->CreateObject("main.camera");
        camera->tag = "MainCamera";
        camera->AddComponent<Engine::Camera>();
        scene->CreateObject("event.system")->AddComponent<Engine::EventSystem>();
        SceneContext context{.scene = *scene};
        context.camera = camera;
        context.uiCanvas = scene->CreateUIObject("ui.canvas");
        context.uiCanvas->AddComponent<Engine::Canvas>();
        context.topCanvas = scene->CreateUIObject("ui.top");
        context.topCanvas->AddComponent<Engine::Canvas>()->sortingOrder = 10;
        pacing = scene->CreateObject("ad.manager")->AddComponent<Managers::AdManager>();
        wrapper = scene->CreateObject("show.ad.manager")->AddComponent<Managers::ShowAdManager>();
        wrapper->adManager = pacing;
        pacing->Init();
        context.app.adManager = pacing;
        BuildMergeScene(context);
        // Subscribed before a test changes state, since the rounds are started through a state
        // change and not by calling the screens.
        for (Screens::Screen* screen : context.app.screens) screen->Subscribe();
        manager = scene->Find("merge.stage/manager")->GetComponent<Managers::MergeManager>();
        mergeScreen = scene->Find("ui.canvas/merge")->GetComponent<Screens::MergeScreen>();
        complete = scene->Find("ui.canvas/complete")->GetComponent<Screens::CompleteScreen>();
        (void)Events::PlaySound.Add([this](SoundType type) { sounds.push_back(type); });
    }

    ~MergeFixture() override {
        // The scene goes first, so its components are destroyed while the managers and the physics
        // still have their state.
        scene.reset();
        ResetMerge();
    }

    using GameObject = Engine::GameObject;

    // The formula kAnimal at `level` (the game's level counter) with a tree of `stages` stages.
    void LoadLevel(int stages, int level = 1) {
        Data::FormulaData formula;
        formula.name = kAnimal;
        formula.nameId = "ANIMAL_NAME_HAMSTER";
        formula.infosId = "ANIMAL_INFOS_HAMSTER";
        formula.animalType = Data::AnimalType::Hamster;
        formula.animalInfos = {{"Title", "Content"}};
        formula.completeTokenAndroid = " abc123 ";
        Data::LevelData data;
        data.name = kAnimal;
        // Names match the prefabs of RegisterTestPrefabs, which cover indices 0 to 6, so a tree
        // can have at most seven stages.
        for (int i = 0; i < stages; ++i) data.mergeTree.models.push_back("test.stage." + std::to_string(i));
        // Both growth fields name the same clip, so a test's timing doesn't depend on which of
        // them the round picks.
        data.animGrowth = data.animGrowthNew = "test.growth";
        Managers::LevelManager::Load({data}, {formula});
        Managers::LevelManager::currentLevelName = kAnimal;
        // Level 0 makes the round a tutorial, with its hints and no timed banking; the default of
        // 1 gives a normal round.
        Engine::Prefs::SetInt("current_level", level);
    }

    // A round of `stages` stages under way, its first cell spawned.
    void StartRound(int stages, int level = 1) {
        LoadLevel(stages, level);
        Managers::StatesManager::ChangeState(State::Merge);
    }

    // Follows the order of the manager's list, so index 0 is the round's first cell. Merged cells
    // stay in that list but inactive, and are left out unless visibleOnly is false; expired
    // references are skipped either way.
    std::vector<Entities::Mergeable*> Cells(bool visibleOnly = true) const {
        std::vector<Entities::Mergeable*> cells;
        for (const auto& ref : manager->mergeables)
            if (Entities::Mergeable* cell = ref.Get();
                cell && (!visibleOnly || cell->gameObject()->activeSelf()))
                cells.push_back(cell);
        return cells;
    }

    // Puts a cell at a point of the stage, as if it had been moved there.
    static void Place(Entities::Mergeable* cell, float x, float y) {
        cell->transform()->SetLocalPosition({x, y, 0});
    }

    int SoundCount(SoundType type) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), type));
    }

    // Looks at the whole parent chain, so an object under a hidden screen counts as inactive. A
    // path that finds nothing gives false too.
    bool Active(const char* path) const {
        GameObject* o = scene->Find(path);
        return o && o->activeInHierarchy();
    }

    // A finger tap on an interface object, through the event system.
    void Tap(const char* path) {
        // The point is taken once, so the release lands where the press did even if the button
        // scales or moves in between. Each phase gets a frame of its own.
        const Engine::Vector2 at = Engine::Canvas::ScreenPointOf(scene->Find(path)->rectTransform());
        Engine::RawInput::PushPointer({1, Engine::PointerPhase::Down, at});
        RunFrames(1);
        Engine::RawInput::PushPointer({1, Engine::PointerPhase::Up, at});
        RunFrames(1);
    }

    // The service initialises and fills its first loads.
    void StartAds() {
        // Without this call no rewarded video becomes ready, which some tests rely on.
        Managers::ShowAdManager::OnGameStart();
        RunSeconds(1.1);
    }

    // The scene owns these components; the pointers are valid until the destructor resets it.
    Managers::AdManager* pacing = nullptr;
    Managers::ShowAdManager* wrapper = nullptr;
    Managers::MergeManager* manager = nullptr;
    Screens::MergeScreen* mergeScreen = nullptr;
    Screens::CompleteScreen* complete = nullptr;
    // In the order raised. Nothing clears it between rounds of one test, so counts add up unless
    // the test clears it.
    std::vector<SoundType> sounds;

private:
    static void RegisterTestPrefabs() {
        for (int i = 0; i < 7; ++i) {
            Engine::Prefabs::Register(
                "test.stage." + std::to_string(i), [i](Engine::Scene& s, GameObject* parent) {
                    GameObject* model = s.CreateObject("model." + std::to_string(i), parent);
                    // The size becomes the radius of the cell's collider: stage 0 has 0.32, stage
                    // 1 has 0.4 and stage 3 has 0.56. Two stage-0 cells therefore touch when their
                    // centres are less than 0.64 apart.
                    model->AddComponent<Entities::MergeNode>()->size = 0.32f + 0.08f * i;
                    return model;
                });
        }
        Engine::Prefabs::Register("test.growth", [](Engine::Scene& s, GameObject* parent) {
            GameObject* root = s.CreateObject("growth", parent);
            s.CreateObject("bg", root);
            s.CreateObject("7", root);
            auto* clip = root->AddComponent<Engine::ClipAnimation>();
            // The Finish state follows the end of this clip, so tests wait kGrowthSeconds after
            // the final-merge wait.
            clip->AddClip("growth", Engine::ClipShape::Pop, kGrowthSeconds);
            clip->AddClip("idle", Engine::ClipShape::Float, 3, true);
            clip->playAutomatically = true;
            return root;
        });
    }

    static void ResetMerge() {
        Managers::LevelManager::ResetForTests();
        Managers::InfomationsManager::ResetForTests();
        Engine::Physics2D::ResetForTests();
    }
};

}  // namespace Tavorin::Testing
