// The guided tutorial in the laboratory: arrows and working buttons step by step, the liquid
// flags, the switch, a failed fill, and the mask around a control. Fingers go through the event
// system, as a player's do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "lab/LabSceneFixture.h"
#include "src/ads/LiveOpsConfig.h"
#include "src/core/UiBuilder.h"
#include "src/tutorial/TutorialArrow.h"
#include "src/tutorial/TutorialScene.h"
#include "src/tutorial/TutorialScreen.h"

namespace Tavorin::Testing {
namespace {

using Engine::PointerPhase;
using Managers::LevelManager;

constexpr const char* kNames[] = {"formula", "cute", "smart", "strength", "love"};

class TutorialTest : public LabSceneFixture {
protected:
    TutorialTest() {
        SceneContext context{.scene = *scene};
        context.uiCanvas = scene->Find("ui.canvas");
        BuildTutorialScene(context);
        for (Screens::Screen* s : context.app.screens) s->Subscribe();
        tutorial = Object(std::string(kLab) + "/tutorial")->GetComponent<Screens::TutorialScreen>();
        (void)Events::BottleStartScale.Add([this](BottleType type) { pulses.push_back(type); });
    }

    std::string Arrow(const char* name) const { return std::string(kLab) + "/tutorial/arrow." + name; }
    std::vector<std::string> ShownArrows() {
        std::vector<std::string> shown;
        for (const char* name : kNames)
            if (Active(Arrow(name))) shown.emplace_back(name);
        return shown;
    }
    std::vector<std::string> WorkingBottles() {
        std::vector<std::string> working;
        for (const char* name : {"cute", "smart", "strength", "love"})
            if (PourButton(name)->IsInteractable()) working.emplace_back(name);
        return working;
    }
    float Level() const { return mainBottle->liquid->level(); }

    // A finger on the bottle button until its arrow goes (the pour stops there) or the flask is full.
    void HoldWhileArrowed(const char* name) {
        const std::string button = std::string(kBottles) + "/button." + name;
        Finger(PointerPhase::Down, button);
        for (int frame = 0; frame < 600 && Active(Arrow(name)) && fullLiquids == 0; ++frame) RunFrames(1);
        RunFrames(5);  // held on a little: a stopped pour stays stopped
        Finger(PointerPhase::Up, button);
    }

    void PassFormulaStep() {
        Tap(std::string(kLab) + "/button.formula");
        RunSeconds(0.6);
        Tap(std::string(kDetails) + "/normal.formula/list/content/formula.item");
        RunSeconds(0.3);
        Tap(std::string(kPanel) + "/grow.now.button");
        RunSeconds(0.6);
    }

    void Script(std::vector<ButtonType> steps) {
        tutorial->tutorialInfos = {Data::TutorialInfo{0, std::move(steps)}};
    }

    Screens::TutorialScreen* tutorial = nullptr;
    std::vector<BottleType> pulses;
};

TEST_F(TutorialTest, TheFirstVisitLeadsFromTheFormulaButtonThroughTheRecipe) {
    EnterLab(0);  // Baby Hamster: Happy, Mind; the script: Formula, Cute, Smart
    EXPECT_EQ(ShownArrows(), std::vector<std::string>{"formula"});
    EXPECT_TRUE(WorkingBottles().empty());
    EXPECT_EQ(tutorial->liquidFlags, (std::vector<float>{0, 0.4f, 0.8f}));
    RunSeconds(1);
    EXPECT_TRUE(pulses.empty());

    PassFormulaStep();
    EXPECT_EQ(ShownArrows(), std::vector<std::string>{"cute"});
    EXPECT_EQ(WorkingBottles(), std::vector<std::string>{"cute"});
    EXPECT_EQ(pulses, std::vector<BottleType>{BottleType::Happy});
    EXPECT_TRUE(Active(Arrow("cute") + "/NewText"));
    EXPECT_FALSE(Active(Arrow("cute") + "/Text"));

    HoldWhileArrowed("cute");
    EXPECT_NEAR(Level(), 0.4f, 0.006f);
    EXPECT_EQ(ShownArrows(), std::vector<std::string>{"smart"});
    EXPECT_EQ(WorkingBottles(), std::vector<std::string>{"smart"});

    HoldWhileArrowed("smart");
    EXPECT_EQ(corrects, 1);
    EXPECT_TRUE(ShownArrows().empty());
}

// For n bottles the pour stops at 0.8 * k / n, the last flag being the full mark: recipes of one
// and four bottles are poured to the end like the others.
class TutorialFlagsTest : public TutorialTest, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialFlagsTest, EveryBottleOfTheRecipeGetsItsShare) {
    const int n = GetParam();
    const std::vector<BottleType> all{BottleType::Happy, BottleType::Mind, BottleType::Strength, BottleType::Lovely};
    const std::vector<ButtonType> buttons{ButtonType::Cute, ButtonType::Smart, ButtonType::Strength, ButtonType::Love};
    Formula("Baby Hamster")->types.assign(all.begin(), all.begin() + n);
    Script({buttons.begin(), buttons.begin() + n});
    EnterLab(0);
    ASSERT_EQ(tutorial->liquidFlags.size(), static_cast<size_t>(n));
    for (int k = 1; k <= n; ++k) {
        const float flag = 0.8f * static_cast<float>(k) / static_cast<float>(n);
        EXPECT_FLOAT_EQ(tutorial->liquidFlags[static_cast<size_t>(k - 1)], flag);
        const char* name = kNames[static_cast<int>(buttons[static_cast<size_t>(k - 1)])];
        ASSERT_EQ(WorkingBottles(), std::vector<std::string>{name}) << k;
        HoldWhileArrowed(name);
        EXPECT_NEAR(Level(), flag, 0.006f) << k;
    }
    EXPECT_EQ(corrects, 1);
    EXPECT_EQ(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(Bottles, TutorialFlagsTest, ::testing::Values(1, 2, 3, 4));

TEST_F(TutorialTest, WithTheSwitchOffArrowsKeepTheirPlainLookAndNothingPulses) {
    LiveOpsConfig::tutorialsSwitch = 0;
    EnterLab(0);
    EXPECT_EQ(ShownArrows(), std::vector<std::string>{"formula"});
    EXPECT_TRUE(Active(Arrow("formula") + "/Text"));
    EXPECT_TRUE(Active(Arrow("formula") + "/Image"));
    EXPECT_FALSE(Active(Arrow("formula") + "/NewText"));
    // Closing the panel (its close button works with the switch off) moves the arrow on.
    Tap(std::string(kLab) + "/button.formula");
    RunSeconds(0.6);
    Tap(std::string(kPanel) + "/close.button");
    RunSeconds(0.6);
    EXPECT_EQ(ShownArrows(), std::vector<std::string>{"cute"});
    EXPECT_TRUE(Active(Arrow("cute") + "/Text"));
    RunSeconds(1);
    EXPECT_TRUE(pulses.empty());
}

// The arrows alone could never lead out of a wrong fill (only the last step's bottle would still
// work): once the bottle is empty the script starts again.
TEST_F(TutorialTest, AFailedFillHidesTheArrowsThenStartsTheScriptAgain) {
    Formula("Baby Hamster")->types = {BottleType::Mind, BottleType::Happy};
    Script({ButtonType::Cute, ButtonType::Smart});
    EnterLab(0);
    HoldWhileArrowed("cute");
    HoldWhileArrowed("smart");
    ASSERT_EQ(failures, 1);
    EXPECT_TRUE(ShownArrows().empty());
    RunSeconds(1);
    EXPECT_TRUE(ShownArrows().empty());
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(Level(), 0);
    EXPECT_EQ(ShownArrows(), std::vector<std::string>{"cute"});
    EXPECT_EQ(WorkingBottles(), std::vector<std::string>{"cute"});
    EXPECT_EQ(tutorial->currentStep, 0);
}

// A level without a script: the bottles are all free and the liquid moves no step.
TEST_F(TutorialTest, WithoutAScriptTheLiquidChangesNothing) {
    tutorial->tutorialInfos.clear();
    std::vector<ButtonType> active;
    (void)Events::ButtonActive.Add([&active](ButtonType type) { active.push_back(type); });
    EnterLab(0);
    EXPECT_EQ(WorkingBottles().size(), 4u);
    Events::OnLiquidChanged(0.5f);
    Pour("cute", 1.2);
    PourUntilFull("smart");
    EXPECT_EQ(corrects, 1);
    EXPECT_TRUE(active.empty());
    EXPECT_TRUE(ShownArrows().empty());
}

class TutorialMaskTest : public TutorialTest {
protected:
    TutorialMaskTest() {
        UiBuilder b{*scene};
        Engine::GameObject* lab = scene->Find(kLab);
        control = b.Object("control", lab, {0.5f, 0.5f}, {0, -100}, {100, 50});
        b.Picture(control, "white-square", Engine::Color::white(), true);
        control->AddComponent<Button>()->pointerClick.Add([this] { ++controlClicks; });
    }
    Engine::Rect Screen(const char* panel) {
        return Engine::Canvas::ScreenRectOf(Object(std::string(kLab) + "/tutorial.mask/" + panel)->rectTransform());
    }

    Engine::GameObject* control = nullptr;
    int controlClicks = 0;
};

TEST_F(TutorialMaskTest, AHundredByFiftyControlGetsAHoleOfOneTwentyBySeventy) {
    EnterLab(0);
    Events::OnShowTutorialMask(control->rectTransform(), true);
    const Engine::Rect left = Screen("left"), right = Screen("right"), top = Screen("top"), bottom = Screen("bottom");
    EXPECT_FLOAT_EQ(right.x - (left.x + left.width), 120);
    EXPECT_FLOAT_EQ(top.y - (bottom.y + bottom.height), 70);
    const Engine::Rect target = Engine::Canvas::ScreenRectOf(control->rectTransform());
    EXPECT_FLOAT_EQ(left.x + left.width, target.x - 10);
    EXPECT_FLOAT_EQ(bottom.y + bottom.height, target.y - 10);

    // Outside the hole the formula button takes no touch; the control in the hole does.
    Tap(std::string(kLab) + "/button.formula");
    RunSeconds(0.6);
    EXPECT_FALSE(Active(kPanel));
    Tap(std::string(kLab) + "/control");
    EXPECT_EQ(controlClicks, 1);

    Events::OnCloseTutorialMask();
    for (const char* part : {"left", "right", "top", "bottom", "block.click"})
        EXPECT_FALSE(Active(std::string(kLab) + "/tutorial.mask/" + part)) << part;
    Tap(std::string(kLab) + "/button.formula");
    RunSeconds(0.6);
    EXPECT_TRUE(Active(kPanel));
}

TEST_F(TutorialMaskTest, WithoutABlockTouchesPassAndAnotherScreensControlIsNotFramed) {
    EnterLab(0);
    Engine::GameObject* elsewhere = scene->CreateUIObject("elsewhere", scene->Find("ui.canvas"));
    Events::OnShowTutorialMask(elsewhere->rectTransform(), true);
    EXPECT_FALSE(Active(std::string(kLab) + "/tutorial.mask/left"));
    Events::OnShowTutorialMask(control->rectTransform(), false);
    EXPECT_TRUE(Active(std::string(kLab) + "/tutorial.mask/left"));
    EXPECT_FALSE(Active(std::string(kLab) + "/tutorial.mask/block.click"));
    Tap(std::string(kLab) + "/button.formula");
    RunSeconds(0.6);
    EXPECT_TRUE(Active(kPanel));
}

}  // namespace
}  // namespace Tavorin::Testing
