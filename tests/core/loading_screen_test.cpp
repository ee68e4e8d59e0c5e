/*
 * Checks a loading screen that fills a bar and then hides itself, and an icon that turns by a
 * fixed step each frame. The fixture builds an inactive root, a bar and a text, and links them to
 * the screen by hand. The screen tests call Activate, step the clock, and read the bar and the
 * root's active flag.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/core/LoadingRotation.h"
#include "src/core/LoadingScreen.h"
#include "support/GameFixture.h"

namespace Tavorin {
namespace {

class LoadingScreenTest : public Testing::GameFixture {
protected:
    LoadingScreenTest() {
        Engine::GameObject* root = scene->CreateUIObject("ui.loading");
        root->SetActive(false);
        screen = root->AddComponent<Screens::LoadingScreen>();
        Engine::GameObject* bar = scene->CreateUIObject("bar", root);
        // A bar that starts at 0.6 shows that Activate really sets it back to 0.
        bar->AddComponent<Engine::Image>()->fillAmount = 0.6f;
        screen->progress = bar->AddComponent<Node>();
        Engine::GameObject* text = scene->CreateUIObject("text", root);
        label = text->AddComponent<Engine::Label>();
        screen->loadingText = text->AddComponent<Text>();
    }
    Screens::LoadingScreen* screen;
    Engine::Label* label;
};

TEST_F(LoadingScreenTest, FillsItsBarForASecondAndAHalfThenHides) {
    screen->Activate();
    EXPECT_EQ(screen->progress->GetProgress(), 0);
    RunFrames(1);
    EXPECT_EQ(label->text, "LOADING...");
    RunSeconds(1.4);
    // One frame and 1.4 seconds leave the bar just short of its 1.5 seconds; the next 0.15 pass
    // the end.
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_GT(screen->progress->GetProgress(), 0.9f);
    RunSeconds(0.15);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(screen->progress->GetProgress(), 1);
}

TEST_F(LoadingScreenTest, ShowingItAgainRestartsTheBar) {
    screen->Activate();
    RunSeconds(2);
    screen->Activate();
    EXPECT_EQ(screen->progress->GetProgress(), 0);
    RunSeconds(1.6);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(LoadingScreenTest, LoadingIconTurnsTenDegreesAFrame) {
    auto* icon = scene->CreateUIObject("icon")->AddComponent<Entities::LoadingRotation>();
    // Six frames of ten degrees give 60.
    RunFrames(6);
    EXPECT_FLOAT_EQ(icon->GetRotationZ(), 60);
}

}  // namespace
}  // namespace Tavorin
