// The completion screen, the fun-fact card and the coin burst of the merge subsystem's scene.
#include <cmath>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "src/core/Button.h"
#include "src/core/SceneContext.h"
#include "src/core/Strings.h"
#include "src/merge/CoinEffectManager.h"
#include "src/merge/CompleteScene.h"
#include "src/merge/CompleteScreen.h"
#include "src/merge/FlyCoin.h"
#include "src/merge/FunFactPanel.h"
#include "src/core/UiBuilder.h"
#include "src/merge/ParticleEffect.h"

namespace Tavorin {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Screens::CompleteScreen;

namespace {

constexpr float kDialRadius = 220;
// The hole's share of the radius: the coloured ring runs from 114.4 to 220 units.
constexpr float kDialInner = 0.52f;
constexpr int kFlyCoins = 12;
// The zone limits, degrees, drawn as thin white lines.
constexpr float kZoneLimits[] = {30, -15, -52};

// The default case colours the 1000 zone.
Color ZoneColor(int reward) {
    switch (reward) {
        case 400:
            return Palette::kNormal;
        case 600:
            return Palette::kRare;
        case 800:
            return Palette::kLegendary;
        default:
            return Palette::kStrength;
    }
}

// The needle's degrees at a pixel of the dial (counter-clockwise from straight up).
float DialAngle(float dx, float dy) {
    // Positive to the left: a pixel 100 left of and 100 above the centre gives 45.
    // RewardForRotation() takes the same degrees, so the colour under the needle is the amount it
    // pays.
    return std::atan2(-dx, dy) * Engine::kRad2Deg;
}

// The half disc of reward zones, its centre at the middle of the bottom edge.
const Engine::Sprite* Dial() {
    constexpr int w = static_cast<int>(2 * kDialRadius), h = static_cast<int>(kDialRadius);
    return Engine::Sprites::Generate("merge-dial", w, h, [](int x, int y) {
        // Pixel centres relative to the middle of the bottom edge, with y growing upwards.
        const float dx = x + 0.5f - kDialRadius, dy = y + 0.5f;
        const float r = std::hypot(dx, dy);
        // Each factor is a ramp one pixel wide, which smooths the outer and the inner rim; their
        // product is 1 only inside both.
        const float coverage = std::clamp(kDialRadius - 1 - r, 0.0f, 1.0f) *
                               std::clamp(r - kDialRadius * kDialInner, 0.0f, 1.0f);
        const float angle = DialAngle(dx, dy);
        // The sine times r is the pixel's distance from the straight side of the sector at
        // kNeedleRange, negative beyond it, so the sides get the same one-pixel smoothing as the
        // rims.
        const float inRange = std::clamp(
            r * std::sin((CompleteScreen::kNeedleRange - std::fabs(angle)) * Engine::kDeg2Rad), 0.0f, 1.0f);
        if (coverage <= 0 || inRange <= 0) return Color::clear();
        // Measured as a distance across the line, not as an angle, so the lines are equally thick,
        // about 4 pixels, at every radius. kZoneLimits repeats the inner limits of
        // RewardForRotation() and has to change with them.
        for (float limit : kZoneLimits)
            if (r * std::fabs(std::sin((angle - limit) * Engine::kDeg2Rad)) < 2)
                return Color::white().WithAlpha(coverage);
        // The zones come from the function that decides the payout; 1000 is merely what it hands
        // back for an angle outside all of them.
        return ZoneColor(CompleteScreen::RewardForRotation(angle, 1000)).WithAlpha(coverage * inRange);
    });
}

// A tapering needle, pointing up.
const Engine::Sprite* Needle() {
    constexpr int w = 24, h = 200;
    return Engine::Sprites::Generate("merge-needle", w, h, [](int x, int y) {
        // Half the width shrinks from about 11 pixels at the foot to 2.8 at the tip, so the
        // 24-pixel picture has room for both soft edges.
        const float half = 11 * (1 - 0.75f * (y + 0.5f) / h);
        const float coverage = std::clamp(half - std::fabs(x + 0.5f - w / 2.0f) + 0.5f, 0.0f, 1.0f);
        return Palette::kText.WithAlpha(coverage);
    });
}

// The dial with its zone amounts and the needle.
void BuildNeedle(UiBuilder& kit, GameObject* parent, Screens::CompleteScreen* screen) {
    // Standing on its bottom edge, the 220-high dial reaches from 310 up to 90 units below the
    // panel's top, just under the collect line, which ends at 80.
    GameObject* dial =
        kit.Object("dial", parent, {0.5f, 1}, {0, -310}, {2 * kDialRadius, kDialRadius}, {0.5f, 0});
    kit.Picture(dial, Dial());
    // A zone too narrow for its amount along the arc writes it along the radius.
    struct Zone {
        int reward;
        float angle;
        // At the labels' radius the 23 degrees of the 1000 zone span only 67 units of arc, too few
        // for the 88-wide label, while the ring is about 106 deep.
        bool radial;
    };
    // Each angle is the middle of its zone in RewardForRotation(): 400 runs from 30 to 75, hence
    // 52.5. A changed limit moves the label's angle too.
    for (Zone zone : {Zone{400, 52.5f, false}, Zone{600, 7.5f, false}, Zone{800, -33.5f, false},
                      Zone{1000, -63.5f, true}}) {
        // 0.76 is halfway between the hole at 0.52 and the rim at 1, so the amounts sit in the
        // middle of the ring.
        const float a = zone.angle * Engine::kDeg2Rad, r = kDialRadius * 0.76f;
        // The reverse of DialAngle(): 52.5 degrees lands about 133 left of the centre and 102
        // above it.
        GameObject* label = kit.Object("zone." + std::to_string(zone.reward), dial, {0.5f, 0},
                                       {-std::sin(a) * r, std::cos(a) * r}, zone.radial ? Vector2{88, 30} : Vector2{90, 40});
        kit.Words(label, std::to_string(zone.reward), 24, true, Color::white());
        // Turned by the zone's angle the text follows the arc; a further 90 degrees lays it along
        // the radius, so 1000 is turned by 26.5 and reads outwards.
        label->AddComponent<Node>()->SetRotationZ(zone.angle + (zone.radial ? 90 : 0));
    }
    // The pivot is 12 units above the foot (0.06 of 200) and lies on the dial's centre, so the
    // needle turns about the hub, whose radius of 24 takes in the part below.
    GameObject* arrow = kit.Object("arrow", dial, {0.5f, 0}, {0, 0}, {24, 200}, {0.5f, 0.06f});
    kit.Picture(arrow, Needle());
    // CompleteScreen::Update() turns this node. The picture points straight up at rotation 0, so
    // its rotation is the angle that DialAngle() measures.
    screen->arrow = arrow->AddComponent<Node>();
    kit.Picture(kit.Object("hub", dial, {0.5f, 0}, {0, 0}, {48, 48}), "circle", Palette::kText);
    // A steady swing from 400 to 1000 and back; the narrow 1000 zone comes round least often.
    screen->curve.keys = {{0, 1}, {1, -1}, {2, 1}};
}

void BuildReward(UiBuilder& kit, GameObject* screenObject, Screens::CompleteScreen* screen) {
    GameObject* content =
        kit.Panel("rewarded.content", screenObject, {0.5f, 0}, {0, 40}, {686, 500}, {0.5f, 0});
    // Kept apart from the screen so that a paid video reward can hide the dial and both buttons
    // while the screen stays for the coins' flight.
    screen->rewardContent = content->AddComponent<Node>();

    GameObject* collect = kit.Object("collect", content, {0.5f, 1}, {0, -24}, {620, 56}, {0.5f, 1});
    kit.Words(collect, "", 32, true, Palette::kText);
    screen->collectText = collect->AddComponent<Text>();
    // The bare placeholder is filled by SetData() in OnFinishState().
    screen->collectText->SetText("{0}");
    BuildNeedle(kit, content, screen);

    GameObject* video = kit.Object("button.rewarded", content, {0, 0}, {32, 36}, {340, 110}, {0, 0});
    screen->buttonReward = kit.RoundedButton(video, Palette::kMain);
    screen->buttonReward->pointerClick.Add([screen] { screen->OnClaimx3ButtonClicked(); });
    kit.Picture(kit.Object("video", video, {0, 0.5f}, {48, 0}, {60, 60}), "emoji:1F4FA");
    GameObject* amount = kit.Object("amount", video, {0.5f, 0.5f}, {4, 0}, {160, 90});
    // Only the first caption: OnFinishState() and then Update() rewrite it as the needle moves.
    kit.Words(amount, std::to_string(Screens::CompleteScreen::kStartReward), 44, true, Color::white());
    screen->rewardedText = amount->AddComponent<Text>();
    kit.Picture(kit.Object("coin", video, {1, 0.5f}, {-44, 0}, {52, 52}), "emoji:1FA99");

    GameObject* claim = kit.Object("button.claim", content, {1, 0}, {-32, 36}, {250, 110}, {1, 0});
    // The plain reward never depends on the needle, so its amount is written into the caption
    // once, here.
    screen->buttonClaim = kit.TextButton(
        claim, Strings::Get("CLAIM") + " " + std::to_string(Screens::CompleteScreen::kPlainReward), 30,
        Palette::kSecondary);
    screen->buttonClaim->pointerClick.Add([screen] { screen->OnDoneButtonClicked(); });
}

// One rating button and its burst of the same picture.
Button* RateButton(UiBuilder& kit, GameObject* frame, const char* name, const char* sprite, float x,
                   ParticleEffect** particle) {
    // `x` is the button's centre, counted from the frame's left edge. The burst goes back to the
    // caller through `particle`, which must not be null.
    GameObject* object = kit.Object(name, frame, {0, 0.5f}, {x, 0}, {Layout::kTouch, Layout::kTouch});
    Button* button = kit.IconButton(object, sprite, 60, Palette::kRoundButton);
    GameObject* burst = kit.Object("burst", object, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto* particles = kit.Burst(burst, Engine::Sprites::Get(sprite), 8, 44, {220, 420}, 0.8f);
    particles->gravity = {0, -500, 0};
    // Built inactive; CompleteScreen::Rate() plays it once its button is pressed.
    burst->SetActive(false);
    *particle = burst->AddComponent<ParticleEffect>();
    return button;
}

void BuildRating(UiBuilder& kit, GameObject* panelObject, Screens::CompleteScreen* screen) {
    // 65 is half the panel's height, so its top edge lies 16 units below the bar.
    GameObject* rate =
        kit.Panel("rate.animal", panelObject, {0.5f, 1}, {0, -(Layout::kBarHeight + 16 + 65)}, {640, 130});
    screen->rateContent = rate->AddComponent<Node>();
    GameObject* question = kit.Object("question", rate, {0, 0.5f}, {28, 0}, {250, 110}, {0, 0.5f});
    kit.Words(question, Strings::Get("RATE_ANIMAL"), 30, true, Palette::kText, Engine::TextAnchor::MiddleLeft,
              true);
    GameObject* frame =
        kit.Object("frame", rate, {1, 0.5f}, {-24, 0}, {3 * Layout::kTouch + 2 * 20, Layout::kTouch}, {1, 0.5f});
    // Centres, not left edges: the third button's centre is two steps on, and its right edge meets
    // the end of the frame, which is three buttons and two gaps of 20 wide.
    const float step = Layout::kTouch + 20, first = Layout::kTouch / 2;
    screen->loveButton =
        RateButton(kit, frame, "heart.button", "emoji:2764-FE0F", first, &screen->loveParticle);
    screen->likeButton =
        RateButton(kit, frame, "like.button", "emoji:1F44D", first + step, &screen->likeParticle);
    screen->dislikeButton =
        RateButton(kit, frame, "dislike.button", "emoji:1F44E", first + 2 * step, &screen->dislikeParticle);
    screen->loveButton->pointerClick.Add([screen] { screen->OnLoveButtonClicked(); });
    screen->likeButton->pointerClick.Add([screen] { screen->OnLikeButtonClicked(); });
    screen->dislikeButton->pointerClick.Add([screen] { screen->OnDislikeButtonClicked(); });
}

Screens::FunFactPanel* BuildFunFactPanel(UiBuilder& kit, SceneContext& context,
                                         Screens::CompleteScreen* screen) {
    // A sibling of the completion screen, not its child, so the card can stay up after that screen
    // has deactivated itself.
    GameObject* object = kit.Stretched("funfact", context.uiCanvas);
    auto* panel = object->AddComponent<Screens::FunFactPanel>();
    // The rating is shown with this card, although its buttons, bursts and handlers belong to the
    // completion screen.
    BuildRating(kit, object, screen);

    GameObject* card = kit.Panel("background", object, {0.5f, 0}, {0, 40}, {686, 600}, {0.5f, 0});
    panel->bg = card->AddComponent<Node>();
    GameObject* strip = kit.Object("strip", card, {0.5f, 1}, {0, -16}, {654, 84}, {0.5f, 1});
    kit.Picture(strip, "rounded-panel", Palette::kTitleStrip);
    kit.Picture(kit.Object("icon", strip, {0, 0.5f}, {52, 0}, {60, 60}), "emoji:1F4A1");
    GameObject* title = kit.Object("title", strip, {0.5f, 0.5f}, {30, 0}, {520, 80});
    kit.Words(title, "", 36, true, Color::white());
    // Title and content are empty here; ShowFunFactPanel() fills them from the current formula.
    panel->title = title->AddComponent<Text>();

    GameObject* viewport = kit.Object("viewport", card, {0.5f, 1}, {0, -124}, {622, 300}, {0.5f, 1});
    GameObject* content = kit.Object("content", viewport, {0.5f, 1}, {0, 0}, {622, 300}, {0.5f, 1});
    kit.Words(content, "", 32, false, Palette::kText, Engine::TextAnchor::UpperLeft, true);
    panel->content = content->AddComponent<Text>();

    GameObject* next = kit.Object("next.button", card, {0.5f, 0}, {0, 32}, {320, 110}, {0.5f, 0});
    kit.TextButton(next, Strings::Get("NEXT"), 40, Palette::kMain)
        ->pointerClick.Add([screen] { screen->OnNextButtonClicked(); });
    // Stays hidden until ShowFunFactPanel() activates it.
    object->SetActive(false);
    return panel;
}

// The coins of a video reward burst around the middle of the screen and fly to the coin counter.
void BuildCoinEffect(UiBuilder& kit, SceneContext& context) {
    // On the top canvas rather than under the completion screen, so hiding that screen does not
    // hide the coins.
    GameObject* root = kit.Stretched("coin.effect", context.topCanvas);
    auto* effect = root->AddComponent<Managers::CoinEffectManager>();
    // Marks the centre of the ring. desNode is left unset, so the flight asks
    // Currency::CoinTarget() for its goal.
    effect->startNode = kit.Object("start", root, {0.5f, 0.5f}, {0, 0}, {10, 10})->AddComponent<Node>();
    for (int i = 0; i < kFlyCoins; ++i) {
        GameObject* coin = kit.Object("coin." + std::to_string(i), root, {0.5f, 0.5f}, {0, 0}, {64, 64});
        kit.Picture(coin, "emoji:1FA99");
        // CoinFly() activates the coins once it has placed them.
        coin->SetActive(false);
        effect->coins.push_back(coin->AddComponent<Entities::FlyCoin>());
    }
}

}  // namespace

Screens::CompleteScreen* BuildCompleteScreen(UiBuilder& kit, SceneContext& context) {
    GameObject* object = kit.Stretched("complete", context.uiCanvas);
    // Hidden from the start; OnFinishState() shows it.
    object->SetActive(false);
    auto* screen = object->AddComponent<Screens::CompleteScreen>();
    // May be null: OnNextButtonClicked() then shows no interstitial.
    screen->adManager = context.app.adManager;

    GameObject* strip =
        kit.Object("title", object, {0.5f, 1}, {0, -(Layout::kBarHeight + 24)}, {620, 96}, {0.5f, 1});
    kit.Picture(strip, "rounded-panel", Palette::kTitleStrip);
    GameObject* name = kit.Object("name", strip, {0.5f, 0.5f}, {0, 0}, {590, 90});
    kit.Words(name, "", 46, true, Color::white());
    screen->name = name->AddComponent<Text>();

    BuildReward(kit, object, screen);
    // Needs the screen already created, since it stores the rating's nodes in it and binds the
    // buttons to its handlers.
    screen->funFactPanel = BuildFunFactPanel(kit, context, screen);
    BuildCoinEffect(kit, context);
    context.app.screens.push_back(screen);
    return screen;
}

}  // namespace Tavorin
