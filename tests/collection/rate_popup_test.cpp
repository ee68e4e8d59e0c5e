/*
 * Opens the rate popup in a small scene and taps its stars and buttons with raw pointer events.
 * The number of filled stars decides what the rate button does: five open the store, while three
 * only store that the game is rated. Closing with the later button stores nothing.
 */
#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/ui/Image.h"
#include "src/collection/CollectionScene.h"
#include "src/collection/RatePopup.h"
#include "src/core/SceneContext.h"
#include "src/progress/PrefKeys.h"
#include "support/GameFixture.h"

namespace Tavorin::Testing {
namespace {

// The rate popup as the room opens it, played through the event system.
struct RatePopupTest : GameFixture {
    RatePopupTest() : context{.scene = *scene} {
        scene->CreateObject("localization")->AddComponent<Strings>(std::vector<std::string>{"English", "French", "German"});
        scene->CreateObject("event.system")->AddComponent<Engine::EventSystem>();
        context.topCanvas = scene->CreateUIObject("ui.top");
        context.topCanvas->AddComponent<Engine::Canvas>()->sortingOrder = 10;
        BuildCollectionScene(context);
        Engine::ServicesConfig::SetCurrent(Engine::ServicesConfig::Load());  // the shipped store addresses
        // Addresses land in a list instead of a browser, and returning true reports the page as
        // opened.
        Engine::StorePage::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }

    // Finger down and up are queued at the same point and handled in one frame, which makes them a
    // tap.
    void Tap(const std::string& path) {
        const Engine::Vector2 at = Engine::Canvas::ScreenPointOf(scene->Find("ui.top/rate.popup/panel/" + path)->rectTransform());
        Engine::RawInput::PushPointer({1, Engine::PointerPhase::Down, at});
        Engine::RawInput::PushPointer({1, Engine::PointerPhase::Up, at});
        RunFrames(1);
    }
    bool Open() const { return scene->Find("ui.top/rate.popup")->activeSelf(); }
    // A star counts as filled by the alpha of its fill image, 1 or 0.
    float StarFill(int i) const {
        return scene->Find("ui.top/rate.popup/panel/star." + std::to_string(i) + "/fill")->GetComponent<Engine::Image>()->color.a;
    }
    bool Rated() const { return Engine::Prefs::GetInt(PrefKeys::IsGameRated) == 1; }

    SceneContext context;
    std::vector<std::string> opened;
};

TEST_F(RatePopupTest, RatingWithoutTouchingAStarIsFiveStarsAndOpensTheStore) {
    context.ratePopup->Activate();
    RunFrames(20);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(StarFill(i), 1) << i;
    Tap("button.rate");
    EXPECT_TRUE(Rated());
    EXPECT_FALSE(Open());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://store.tavorin.example/app/com.tavorin.game");
}

TEST_F(RatePopupTest, ThreeStarsRateWithoutTheStoreAndClosingLeavesTheGameUnrated) {
    context.ratePopup->Activate();
    RunFrames(20);
    // Stars are numbered from zero, so star.2 is the third and fills indexes 0 to 2.
    Tap("star.2");
    EXPECT_EQ(static_cast<Screens::RatePopup*>(context.ratePopup)->starNum, 3);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(StarFill(i), i <= 2 ? 1 : 0) << i;
    Tap("star.3");
    EXPECT_FLOAT_EQ(StarFill(3), 1);
    Tap("star.2");
    Tap("button.rate");
    EXPECT_TRUE(Rated());
    EXPECT_TRUE(opened.empty());

    // Removes the rating stored above, so the last checks show that closing writes no key at all.
    Engine::Prefs::DeleteKey(PrefKeys::IsGameRated);
    context.ratePopup->Activate();  // a new opening starts from five stars again
    RunFrames(20);
    EXPECT_FLOAT_EQ(StarFill(4), 1);
    Tap("button.later");
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Rated());
    EXPECT_FALSE(Engine::Prefs::HasKey(PrefKeys::IsGameRated));
}

}  // namespace
}  // namespace Tavorin::Testing
