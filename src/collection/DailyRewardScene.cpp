/*
 * Builds the daily-reward popup: its frame, one card per day, the line asking for a tap and the
 * back button. BuildDailyRewardPopup registers the clips, loads the rewards and calls Card for
 * each day; Card creates the objects and hands them to a DailyRewardButton, which drives them from
 * then on. Object names tie the pieces together: the clips move "parts", "glow", "picture.0" and
 * "sparkle" by name, and the card's own name ends up in its analytics location. Renaming an object
 * here means changing those users too.
 */
#include "src/collection/CollectionSceneParts.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "src/collection/DailyRewardButton.h"
#include "src/collection/DailyRewardData.h"
#include "src/collection/PopupDailyReward.h"
#include "src/core/Button.h"
#include "src/core/Strings.h"
#include "src/core/UiBuilder.h"
#include "src/merge/ParticleEffect.h"

namespace Tavorin {
namespace {

using Engine::GameObject;
using Engine::SkeletonPose;
using Engine::Vector2;
using Screens::Elements::DailyRewardButton;

constexpr Vector2 kPanelSize{680, 960};
constexpr Vector2 kCardSize{196, 230};
constexpr Vector2 kPrizeSize{620, 200};
constexpr float kGap = 16;
constexpr float kFirstRowY = 263;
// Works out to 263 - 492 + 15 + 8 = -206. The 15 lines the lower prize card up with the top edge
// of a third row, and the 8 lifts it by half a gap, so its top at -106 is 8 below the second row's
// bottom at -98.
constexpr float kPrizeY = kFirstRowY - 2 * (kCardSize.y + kGap) + (kCardSize.y - kPrizeSize.y) / 2 + kGap / 2;
// The tap line and the back button share this height, as PopupDailyReward shows one and hides the
// other.
constexpr float kBottomY = -380;
constexpr float kPicture = 96;
constexpr float kPartStep = 220;

// One full sine per unit of t. std::abs(Wave(t / 2)) gives a single hump instead: 0 at t = 0, 1 at
// t = 0.5 and 0 again at t = 1. Each motion below is back at its start at t = 1, so a repeat from
// there shows no jump.
float Wave(float t) {
    return std::sin(t * 2 * Engine::kPi);
}

// The day cards' clips: the taken ones rest, the due one bounces (day 2's picture wobbles), the later
// ones sway gently and the last day's prize twinkles.
void RegisterSkeleton() {
    // The skeleton is registered once; building the popup again finds it and keeps it.
    if (Engine::SkeletonData::Find(DailyRewardButton::kSkeleton)) return;
    auto rest = [](SkeletonPose&, float) {};
    auto glowPulse = [](SkeletonPose& pose, float t) { pose.Scale("glow", 1 + 0.08f * Wave(t)); };
    Engine::SkeletonData::Register(
        DailyRewardButton::kSkeleton,
        {{DailyRewardButton::kTakenClip, 1, rest},
         {DailyRewardButton::kGiftTakenClip, 1, rest},
         {DailyRewardButton::kTodayClip, 0.9f,
          [glowPulse](SkeletonPose& pose, float t) {
              // The hump keeps the offset between 0 and 10, so the parts hop up and never sink
              // below their place. Captions are children of "parts" and move along, while the
              // title stays still.
              pose.Move("parts", {0, 10 * std::abs(Wave(t / 2)), 0});
              glowPulse(pose, t);
          }},
         {DailyRewardButton::kGiftTodayClip, 1,
          [glowPulse](SkeletonPose& pose, float t) {
              // Only the first picture moves: 9 degrees to each side, twice per unit of t, while
              // its size swells by up to 6 percent.
              pose.Rotate("picture.0", {0, 0, 9 * Wave(2 * t)});
              pose.Scale("picture.0", 1 + 0.06f * std::abs(Wave(t)));
              glowPulse(pose, t);
          }},
         {DailyRewardButton::kLaterClip, 2.4f,
          [](SkeletonPose& pose, float t) {
              pose.Move("parts", {0, 3 * Wave(t), 0});
          }},
         {DailyRewardButton::kGiftLaterClip, 2.4f,
          [](SkeletonPose& pose, float t) {
              pose.Rotate("picture.0", {0, 0, 4 * Wave(t)});
          }},
         {DailyRewardButton::kPrizeLaterClip, 1.6f, [](SkeletonPose& pose, float t) {
              // Scales between 0.7 and 1. Card creates "sparkle" only for the last day, the one
              // day that plays this clip.
              pose.Scale("sparkle", 0.7f + 0.3f * std::abs(Wave(t / 2)));
              pose.Rotate("sparkle", {0, 0, 20 * Wave(t)});
              pose.Move("parts", {0, 3 * Wave(t), 0});
          }}});
}

// One picture of a reward with its caption. The picture field points at a member of the button,
// through which Card hands over the image it creates.
struct Part {
    std::string sprite;
    std::string caption;
    Engine::Image** picture = nullptr;  // filled for pictures drawn later
    const char* badge = nullptr;
};

// The order here decides which part becomes "picture.0", the one day 2's clips move: animal,
// formula, gold, then energy. Gold and energy leave the picture pointer null because their sprites
// are final.
std::vector<Part> PartsOf(const Data::DailyRewardData& data, DailyRewardButton* button) {
    std::vector<Part> parts;
    if (data.animal) parts.push_back({"emoji:1F381", "+1", &button->animalPicture});
    if (data.formula)
        parts.push_back({"emoji:1F9EA", Strings::Get("NEW_FORMULA"), &button->formulaPicture, "emoji:1F9EA"});
    if (data.gold) parts.push_back({"emoji:1FA99", "+" + std::to_string(data.goldReward)});
    if (data.energy) parts.push_back({"emoji:26A1", "+" + std::to_string(data.energyReward)});
    return parts;
}

// A null data still gives a card, with its title and mark but no parts, so the popup has a button
// for every day.
DailyRewardButton* Card(UiBuilder& kit, GameObject* parent, int day, Vector2 position, Vector2 size,
                        const Data::DailyRewardData* data) {
    GameObject* card = kit.Object("day." + std::to_string(day), parent, {0.5f, 0.5f}, position, size);
    Engine::Image* face = kit.Picture(card, "rounded-panel", Palette::kWell, true);
    auto* button = card->AddComponent<DailyRewardButton>();
    UiBuilder::PressFeedback(button, 0.94);
    button->day = day;
    button->face = face;
    // A copy is needed, as the loaded list ends with BuildDailyRewardPopup. It must come before
    // PartsOf, which reads the button's data.
    if (data) button->data = *data;

    GameObject* glow = kit.Object("glow", card, {0.5f, 0.5f}, {0, 0}, {150, 150});
    kit.Picture(glow, "circle", Palette::kNewGlow);
    button->glow = glow->AddComponent<Node>();

    GameObject* title = kit.Object("title", card, {0.5f, 1}, {0, -10}, {size.x - 16, 40}, {0.5f, 1});
    kit.Words(title, "", 28, true, Palette::kText);
    auto* titleText = title->AddComponent<Text>();
    titleText->SetText(Strings::Get("DAY_NUMBER"));
    titleText->SetData(std::vector<int>{day});

    GameObject* parts = kit.Object("parts", card, {0.5f, 0.5f}, {0, 0}, size);
    const std::vector<Part> list = PartsOf(button->data, button);
    const float count = static_cast<float>(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const Part& part = list[i];
        // Centres the row on the card: one part sits at 0, two at -110 and 110, three at -220, 0
        // and 220.
        const float x = (static_cast<float>(i) - (count - 1) / 2) * kPartStep;
        GameObject* picture =
            kit.Object("picture." + std::to_string(i), parts, {0.5f, 0.5f}, {x, 2}, {kPicture, kPicture});
        Engine::Image* image = kit.Picture(picture, part.sprite);
        // Lets DrawPictures replace the placeholder once the formula is found.
        if (part.picture) *part.picture = image;
        if (part.badge) kit.Picture(kit.Object("badge", picture, {0, 0}, {4, 6}, {44, 44}), part.badge);
        // The caption is kept narrower than both the card and the step between parts: 196 - 16 =
        // 180 on a plain card, 220 - 16 = 204 on the prize card.
        kit.Words(kit.Object("caption." + std::to_string(i), parts, {0.5f, 0}, {x, 6},
                             {std::min(size.x, kPartStep) - 16, 56}, {0.5f, 0}),
                  part.caption, 30, true, Palette::kText);
    }

    if (day == DailyRewardButton::kLastDay)
        kit.Picture(kit.Object("sparkle", card, {1, 1}, {-40, -40}, {56, 56}), "emoji:2728");

    GameObject* check = kit.Object("check", card, {0.5f, 0.5f}, {0, 2}, {96, 96});
    kit.Picture(check, "emoji:2705");
    check->SetActive(false);
    button->check = check->AddComponent<Node>();

    GameObject* burst = kit.Object("burst", card, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* particles = kit.Burst(burst, Engine::Sprites::Get("emoji:2728"), 10, 48, {240, 460}, 0.8f);
    particles->gravity = {0, -500, 0};
    burst->SetActive(false);
    button->burst = burst->AddComponent<ParticleEffect>();

    auto* anim = card->AddComponent<Engine::SkeletalAnimation>();
    anim->SetSkeletonData(DailyRewardButton::kSkeleton);
    button->anim = anim;
    return button;
}

}  // namespace

Screens::PopupDailyReward* BuildDailyRewardPopup(UiBuilder& kit, GameObject* uiCanvas) {
    // Comes before the cards, which refer to the skeleton by its name.
    RegisterSkeleton();
    const PopupFrame frame = PopupFrame::Build(kit, uiCanvas, "popup.daily", kPanelSize, "DAILY_REWARD");
    GameObject* root = frame.root;
    GameObject* panel = frame.content;
    auto* popup = root->AddComponent<Screens::PopupDailyReward>();
    GameObject* days = kit.Stretched("daily.rewards", panel);
    const std::vector<Data::DailyRewardData> rewards = Data::DailyRewardData::LoadAll();
    for (int day = 1; day <= DailyRewardButton::kLastDay; ++day) {
        const Data::DailyRewardData* data = nullptr;
        for (const Data::DailyRewardData& reward : rewards)
            if (reward.day == day) data = &reward;
        // A day without an asset is only reported; its card is built all the same.
        if (!data) Engine::Log::Warning(Data::DailyRewardData::kFolder, ": no reward for day ", day);
        const bool prize = day == DailyRewardButton::kLastDay;
        // Three columns, counted from 0: day 5 gives column 1 and row 1, so x = 0 and y = 263 -
        // 246 = 17. Day 7 would begin a third row but takes the wide prize place instead.
        const int column = (day - 1) % 3, row = (day - 1) / 3;
        const Vector2 position =
            prize ? Vector2{0, kPrizeY}
                  : Vector2{(column - 1) * (kCardSize.x + kGap), kFirstRowY - row * (kCardSize.y + kGap)};
        popup->dailyRewardButtons.push_back(
            Card(kit, days, day, position, prize ? kPrizeSize : kCardSize, data));
    }

    GameObject* tap =
        kit.Object("tap.to.collect", panel, {0.5f, 0.5f}, {0, kBottomY}, {kPanelSize.x - 80, 90});
    kit.Words(tap, Strings::Get("TAP_TO_COLLECT"), 32, true, Palette::kText);
    popup->tapToCollectText = tap->AddComponent<Node>();

    Button* back = frame.BackButton(kit, kBottomY);
    back->pointerClick.Add([popup] { popup->OnCloseButtonClicked(); });
    popup->backButton = back;

    // Left hidden. PopupDailyReward::Show activates it, and its OnEnable then draws the cards for
    // the current date.
    root->SetActive(false);
    return popup;
}

}  // namespace Tavorin
