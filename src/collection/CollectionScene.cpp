/*
 * Builds the collection's popups and stores each in the scene context, through which the rest of
 * the program reaches them. The rate popup is put together here, star by star, while the daily
 * reward, the tasks and the book come from their own builders. The book is also added to the app's
 * list of screens.
 */
#include "src/collection/CollectionScene.h"

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "src/collection/CollectionSceneParts.h"
#include "src/collection/PopupDailyReward.h"
#include "src/collection/AnimalBookPopup.h"
#include "src/collection/AnimalBookScene.h"
#include "src/collection/RatePopup.h"
#include "src/collection/RateStar.h"
#include "src/collection/TasksPopup.h"
#include "src/core/Button.h"
#include "src/core/Strings.h"
#include "src/core/UIShow.h"
#include "src/core/UiBuilder.h"

namespace Tavorin {
namespace {

using Engine::GameObject;
using Engine::Vector2;

constexpr Vector2 kPanelSize{620, 720};
constexpr float kStarSize = 104;
// A star of 104 every 112 leaves gaps of 8.
constexpr float kStarStep = 112;

Screens::RatePopup* BuildRatePopup(UiBuilder& b, GameObject* canvas) {
    GameObject* root = b.Stretched("rate.popup", canvas);
    root->SetActive(false);
    b.Picture(root, "white-square", Palette::kDimmer, true);

    GameObject* panel = b.Panel("panel", root, {0.5f, 0.5f}, {0, 0}, kPanelSize);
    panel->AddComponent<UIAnimation::Scripts::UIShow>();
    GameObject* strip = b.Object("title", panel, {0.5f, 1}, {0, -60}, {kPanelSize.x, 120});
    b.Picture(strip, UiBuilder::RoundedSprite(Palette::kTitleStrip));
    b.Words(b.Object("text", strip, {0.5f, 0.5f}, {0, 0}, {kPanelSize.x - 60, 100}), Strings::Get("RATE_US"), 44, true,
            Palette::kButtonText);
    b.Words(b.Object("question", panel, {0.5f, 1}, {0, -190}, {kPanelSize.x - 80, 110}), Strings::Get("RATE_QUESTION"),
            32, false, Palette::kText);

    // Kept in the order of their index, from left to right.
    std::vector<Screens::Elements::RateStar*> stars;
    for (int i = 0; i < 5; ++i) {
        // Counting from the middle star centres the row: i = 0 gives -224, i = 2 gives 0 and i = 4
        // gives 224. The outer edges at 276 stay inside the panel's half width of 310.
        GameObject* star = b.Object("star." + std::to_string(i), panel, {0.5f, 0.5f},
                                    {(i - 2) * kStarStep, 40}, {kStarSize, kStarSize});
        // The empty star shows where the gold one is not chosen.
        b.Picture(star, "emoji:2B50", Engine::Color(0.62f, 0.62f, 0.62f, 0.45f), true);
        // A child stretched over the grey star, so hiding this one node uncovers the empty star.
        GameObject* fill = b.Stretched("fill", star);
        b.Picture(fill, "emoji:2B50");
        auto* rateStar = star->AddComponent<Screens::Elements::RateStar>();
        UiBuilder::PressFeedback(rateStar, 0.85);
        rateStar->index = i;
        rateStar->fill = fill->AddComponent<Node>();
        stars.push_back(rateStar);
    }

    auto* popup = root->AddComponent<Screens::RatePopup>();
    // The stars already have their index and fill here; the local vector is given away and not
    // used afterwards.
    popup->SetStars(std::move(stars));
    b.TextButton(b.Object("button.rate", panel, {0.5f, 0}, {0, 200}, {420, 110}), Strings::Get("RATE_US"), 40,
                 Palette::kMain)
        ->pointerClick.Add([popup] { popup->OnRateButtonClicked(); });
    // Ends 120 above the panel's bottom, 25 below the rate button.
    b.TextButton(b.Object("button.later", panel, {0.5f, 0}, {0, 72}, {420, 96}), Strings::Get("LATER"), 36,
                 Palette::kSecondary)
        ->pointerClick.Add([popup] { popup->OnClose(); });
    return popup;
}

}  // namespace

void BuildCollectionScene(SceneContext& context) {
    UiBuilder b{context.scene};
    context.ratePopup = BuildRatePopup(b, context.topCanvas);
    context.popupDaily = BuildDailyRewardPopup(b, context.uiCanvas);
    context.popupTasks = BuildTasksPopup(b, context.uiCanvas);
    context.animalBook = BuildAnimalBook(b, context.uiCanvas);
    // Must follow the build above, since the list takes the pointer as it is at this moment.
    context.app.screens.push_back(context.animalBook);
}

}  // namespace Tavorin
