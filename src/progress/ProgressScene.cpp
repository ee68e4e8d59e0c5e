/*
 * Builds the currency bar and the energy countdown and wires them to the code that drives them.
 * BuildProgressScene creates ReviveEnergy and Currency before the pills, because the pill builders
 * store the nodes they make in those two components. Clicks travel the other way: the coin pill's
 * buttons call back into Currency through a captured pointer. Text widths are computed from what
 * the icon and the "+" leave free in a pill.
 */
#include "src/progress/ProgressScene.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/core/Button.h"
#include "src/core/SceneContext.h"
#include "src/core/Strings.h"
#include "src/core/UiBuilder.h"
#include "src/progress/Currency.h"
#include "src/progress/ReviveEnergy.h"

namespace Tavorin {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace {

constexpr float kTopGap = 12;  // keeps the pills off the screen's edge
constexpr float kPillHeight = 80;
constexpr float kButtonSize = Layout::kTouch;
constexpr float kCoinPillWidth = 340;
constexpr float kEnergyPillWidth = 300;
// The bar draws above the screens of ui.canvas and below the popups of ui.top.
constexpr int kBarSortingOrder = 5;

// A round "+" drawn smaller than its touch area, so that it sits inside the pill; the hub's click
// event plays the click sound.
Button* PlusButton(UiBuilder& b, GameObject* pill, const char* name) {
    // Anchor and pivot are both the middle of the right edge, so the touch square ends flush with
    // the pill and its centre lies kButtonSize / 2 from that edge. BuildRewardPopup relies on
    // this.
    GameObject* object = b.Object(name, pill, {1, 0.5f}, {0, 0}, {kButtonSize, kButtonSize}, {1, 0.5f});
    // Drawn with alpha 0 but as large as the button, so a press beside the visible circle still
    // counts.
    b.Picture(object, "white-square", Color(1, 1, 1, 0), true);
    GameObject* face = b.Object("face", object, {0.5f, 0.5f}, {-6, 0}, {kPillHeight - 12, kPillHeight - 12});
    b.Picture(face, "circle", Palette::kMainButton);
    b.Words(b.Object("sign", face, {0.5f, 0.5f}, {0, 3}, {kPillHeight, kPillHeight}), "+", 52, true,
            Color::white());
    return b.PressButton(object, 0.9);
}

// The 500-coin offer under the coin counter, growing from below its "+" button.
Node* BuildRewardPopup(UiBuilder& b, GameObject* coinPill, Screens::Currency* currency) {
    constexpr Vector2 kSize{440, 316};
    // Centre of the "+", measured from the pill's left edge. The popup is placed there with its
    // pivot equally far from its own left edge, so both left edges line up and scaling keeps the
    // point below the "+" still. Its top lies 20 under the pill.
    const float plusX = kCoinPillWidth - kButtonSize / 2;
    GameObject* popup = b.Panel("reward.popup", coinPill, {0, 0}, {plusX, -20}, kSize, {plusX / kSize.x, 1});

    GameObject* strip = b.Object("title", popup, {0.5f, 1}, {0, -12}, {kSize.x - 24, 68}, {0.5f, 1});
    b.Picture(strip, "rounded-panel", Palette::kTitleStrip);
    GameObject* title = b.Object("text", strip, {0.5f, 0.5f}, {0, 0}, {kSize.x - 48, 68});
    b.Words(title, Strings::Get("FREE_COINS"), 36, true, Color::white());

    // The row is 440 - 48 = 392 wide. Its icons are centred 44 from the ends, which leaves 4 free
    // beside the 80 wide video and 8 beside the 72 wide coin.
    GameObject* offer = b.Object("offer", popup, {0.5f, 0.5f}, {0, 20}, {kSize.x - 48, 88});
    b.Picture(b.Object("video", offer, {0, 0.5f}, {44, 0}, {80, 80}), "emoji:1F4FA");
    GameObject* amount = b.Object("amount", offer, {0.5f, 0.5f}, {10, 0}, {180, 80});
    std::string reward = "+";
    reward += std::to_string(Screens::Currency::kRewardCoins);
    b.Words(amount, reward, 48, true, Palette::kText);
    b.Picture(b.Object("coin", offer, {1, 0.5f}, {-44, 0}, {72, 72}), "emoji:1FA99");

    GameObject* watch = b.Object("button.watch", popup, {0.5f, 0}, {0, 24}, {280, kButtonSize}, {0.5f, 0});
    Button* watchButton = b.TextButton(watch, Strings::Get("WATCH"), 38, Palette::kMain);
    watchButton->pointerClick.Add([currency] { currency->OnWatchButtonClicked(); });

    // Starts hidden; Currency receives the returned node as rewardedPopup.
    popup->SetActive(false);
    return popup->AddComponent<Node>();
}

// Coin icon, counter and "+", at the left of the bar.
GameObject* BuildCoinPill(UiBuilder& b, GameObject* bar, Screens::Currency* currency) {
    GameObject* pill =
        b.Panel("coin", bar, {0, 0.5f}, {Layout::kMargin, 0}, {kCoinPillWidth, kPillHeight}, {0, 0.5f});
    GameObject* icon = b.Object("icon", pill, {0, 0.5f}, {40, 0}, {84, 84});
    b.Picture(icon, "emoji:1FA99");
    currency->desNode = icon->AddComponent<Node>();

    // The icon, 84 wide around x = 40, ends at 82. The counter starts 6 further on and stops 8
    // short of the "+".
    const float textLeft = 88, textWidth = kCoinPillWidth - kButtonSize - textLeft - 8;
    GameObject* text = b.Object("text", pill, {0, 0.5f}, {textLeft, 0}, {textWidth, kPillHeight}, {0, 0.5f});
    b.Words(text, "0", 38, true, Palette::kText, Engine::TextAnchor::MiddleLeft);
    currency->coinText = text->AddComponent<Text>();

    PlusButton(b, pill, "button.plus")->pointerClick.Add([currency] { currency->OnPlusButtonClicked(); });
    return pill;
}

// Energy icon inside the countdown's clock, the count, the time to the next point and "+", at
// the right of the bar.
GameObject* BuildEnergyPill(UiBuilder& b, GameObject* bar, Screens::Currency* currency, ReviveEnergy* revive) {
    GameObject* pill =
        b.Panel("energy", bar, {1, 0.5f}, {-Layout::kMargin, 0}, {kEnergyPillWidth, kPillHeight}, {1, 0.5f});
    constexpr Vector2 kClockCentre{44, 0};
    // Track, fill, hole and icon share one centre and are created from back to front. The hole, 60
    // wide over a 76 wide fill, leaves a ring 8 thick. Track, hole and icon are siblings of the
    // clock, not children, so they stay when ReviveEnergy hides it.
    b.Picture(b.Object("track", pill, {0, 0.5f}, kClockCentre, {76, 76}), "circle", Palette::kClockTrack);
    GameObject* clock = b.Object("clock", pill, {0, 0.5f}, kClockCentre, {76, 76});
    Engine::Image* fill = b.Picture(clock, "circle", Palette::kClockFill);
    fill->type = Engine::Image::Type::Filled;
    fill->fillMethod = Engine::Image::FillMethod::Radial360;
    fill->fillOrigin = Engine::Image::Origin360Top;
    // Empty at first; ReviveEnergy raises it with the time elapsed, to one half when 60 of the 120
    // seconds are left.
    fill->fillAmount = 0;
    b.Picture(b.Object("hole", pill, {0, 0.5f}, kClockCentre, {60, 60}), "circle");
    GameObject* icon = b.Object("icon", pill, {0, 0.5f}, kClockCentre, {48, 48});
    b.Picture(icon, "emoji:26A1");
    currency->energyIcon = icon->AddComponent<Node>();
    revive->clock = clock->AddComponent<Node>();

    const float textLeft = 90, textWidth = kEnergyPillWidth - kButtonSize - textLeft - 4;
    GameObject* count = b.Object("text", pill, {0, 0.5f}, {textLeft, 13}, {textWidth, 44}, {0, 0.5f});
    b.Words(count, "", 34, true, Palette::kText, Engine::TextAnchor::MiddleLeft);
    currency->energyText = count->AddComponent<Text>();
    currency->energyText->parameter = "{0}/{1}";
    // Under the clock, so that it hides with it once energy is full.
    GameObject* time = b.Object("time", clock, {1, 0.5f}, {8, -20}, {textWidth, 30}, {0, 0.5f});
    b.Words(time, "", 24, true, Palette::kSubtleText, Engine::TextAnchor::MiddleLeft);
    revive->timeText = time->AddComponent<Text>();

    PlusButton(b, pill, "plus.button");
    return pill;
}

}  // namespace

void BuildProgressScene(SceneContext& context) {
    UiBuilder b{context.scene};
    // Its event handlers are added by Subscribe, which is not called here, so building the scene
    // starts no countdown.
    auto* revive = context.scene.CreateObject("revive.energy")->AddComponent<ReviveEnergy>();
    context.app.reviveEnergy = revive;

    GameObject* bar =
        b.Object("currency", context.uiCanvas, {0.5f, 1}, {0, -kTopGap}, {0, Layout::kBarHeight}, {0.5f, 1});
    // Stretches the bar across the canvas: between anchors 0 and 1 a width of 0 means as wide as
    // the parent, which puts the pills at the canvas's left and right edges.
    bar->rectTransform()->anchorMin = {0, 1};
    bar->rectTransform()->anchorMax = {1, 1};
    auto* canvas = bar->AddComponent<Engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kBarSortingOrder;
    auto* currency = bar->AddComponent<Screens::Currency>();

    GameObject* coin = BuildCoinPill(b, bar, currency);
    currency->rewardedPopup = BuildRewardPopup(b, coin, currency);
    currency->energyNode = BuildEnergyPill(b, bar, currency, revive)->AddComponent<Node>();
    context.app.screens.push_back(currency);
}

}  // namespace Tavorin
