/*
 * Builds the settings popup as a tree of UI objects and connects its buttons to the Settings
 * component that answers them. BuildSettingsScene runs first: it makes the sound player, then the
 * popup, and adds the popup to the app's screens. Both panels use one titled frame, and the
 * component is given pointers to parts of the tree, such as the subtitle, the ad marks and the
 * watch button. BindSettingsButtons comes later, once the ad manager and the buttons that open the
 * popup exist.
 */
#include "src/settings/SettingsScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "src/core/Button.h"
#include "src/core/SceneContext.h"
#include "src/core/Strings.h"
#include "src/core/UIShow.h"
#include "src/core/UiBuilder.h"
#include "src/settings/Settings.h"
#include "src/settings/SoundsObject.h"
#include "src/settings/SwitchTonggles.h"

namespace Tavorin {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

constexpr Vector2 kPanelSize{640, 1000};
constexpr Vector2 kOfferSize{580, 780};
constexpr Vector2 kToggleSize{180, Layout::kTouch};
constexpr float kKnobSize = 84;
constexpr float kRowStep = 120;
// Rows are placed from the panel's top edge, so y is negative and drops further with each row: the
// toggles land at -270, -390 and -510, the ad button at -650 and the privacy button at -780.
constexpr float kFirstRowY = -270;

// A popup panel with its title strip, popping in whenever it is shown.
GameObject* TitledPanel(UiBuilder& b, GameObject* parent, Vector2 size, const std::string& title) {
    GameObject* panel = b.Panel("panel", parent, {0.5f, 0.5f}, {0, 0}, size);
    panel->AddComponent<UIAnimation::Scripts::UIShow>();
    GameObject* strip = b.Object("title", panel, {0.5f, 1}, {0, -60}, {size.x, 120});
    b.Picture(strip, UiBuilder::RoundedSprite(Palette::kTitleStrip));
    b.Words(b.Object("text", strip, {0.5f, 0.5f}, {0, 0}, {size.x - 60, 100}), title, Layout::kTitleText, true,
            Palette::kButtonText);
    return panel;
}

// A row of the panel: picture, caption and the toggle on the right, named `name`.
template <class Toggle>
void ToggleRow(UiBuilder& b, GameObject* panel, const char* name, float y, const char* icon, const char* caption) {
    // Measured from the panel's middle, the picture spans -276 to -204, the caption -190 to 70 and
    // the toggle 100 to 280, so they don't overlap and stay inside the half width of 320.
    b.Picture(b.Object(std::string(name) + ".icon", panel, {0.5f, 1}, {-240, y}, {72, 72}), icon);
    b.Words(b.Object(std::string(name) + ".text", panel, {0.5f, 1}, {-60, y}, {260, 90}), Strings::Get(caption), 36,
            true, Palette::kText, Engine::TextAnchor::MiddleLeft);

    GameObject* object = b.Object(name, panel, {0.5f, 1}, {190, y}, kToggleSize);
    b.Picture(object, UiBuilder::Pill(kToggleSize), Color::white(), true);
    GameObject* knob = b.Object("knob", object, {0.5f, 0.5f}, {Screens::Elements::Tonggle::kKnobOnX, 0},
                                {kKnobSize, kKnobSize});
    b.Picture(knob, "circle");
    auto* toggle = object->AddComponent<Toggle>();
    toggle->stateImage = b.PressButton(object, 0.95);
    toggle->circleImage = knob->AddComponent<Node>();
}

// The ad-free offer, over the settings panel with a dimmer of its own.
void BuildOffer(UiBuilder& b, GameObject* root, Screens::Settings* settings) {
    // The offer hangs under the popup's root, not inside the panel, so it stretches over the whole
    // popup and disappears with it when the root is deactivated.
    GameObject* offer = b.Stretched("remove.ads", root);
    b.Picture(offer, "white-square", Palette::kDimmer, true);
    GameObject* panel = TitledPanel(b, offer, kOfferSize, Strings::Get("NO_ADS"));
    b.Picture(b.Object("icon", panel, {0.5f, 1}, {0, -210}, {120, 120}), "emoji:1F4FA");
    b.Words(b.Object("text", panel, {0.5f, 1}, {0, -350}, {kOfferSize.x - 80, 140}), Strings::Get("NO_ADS_OFFER"),
            Layout::kBodyText, false, Palette::kText);

    Node* marks[2] = {};
    for (int i = 0; i < 2; ++i) {
        // i * 2 - 1 turns 0 and 1 into -1 and 1, so the slots sit at x = -70 and 70, with 60
        // between their 80 wide circles. Names count from 1, like watched1 and watched2.
        GameObject* slot =
            b.Object("slot." + std::to_string(i + 1), panel, {0.5f, 1}, {(i * 2 - 1) * 70.0f, -470}, {80, 80});
        b.Picture(slot, "circle", Palette::kWell);
        GameObject* mark = b.Object("watched." + std::to_string(i + 1), slot, {0.5f, 0.5f}, {0, 0}, {64, 64});
        b.Picture(mark, "emoji:2705");
        marks[i] = mark->AddComponent<Node>();
    }
    settings->watched1 = marks[0];
    settings->watched2 = marks[1];

    Button* watch = b.TextButton(b.Object("button.watch", panel, {0.5f, 0}, {0, 190}, {420, 110}),
                                 Strings::Get("WATCH"), 40, Palette::kVideo);
    // The handler outlives this function, so it captures the component pointer by value and leaves
    // out b, which is a local of BuildSettingsScene.
    watch->pointerClick.Add([settings] { settings->OnWatchButtonClicked(); });
    settings->watchButton = watch;
    Node* offerNode = offer->AddComponent<Node>();
    b.TextButton(b.Object("button.close", panel, {0.5f, 0}, {0, 70}, {420, 96}), Strings::Get("CLOSE"), 36,
                 Palette::kSecondary)
        ->pointerClick.Add([offerNode] { offerNode->Deactivate(); });
    settings->removeAdNode = offerNode;
}

Screens::Settings* BuildSettingsPopup(UiBuilder& b, GameObject* canvas) {
    GameObject* root = b.Stretched("settings", canvas);
    // Hidden before its children are added, so the popup isn't shown half built and stays closed
    // until something opens it.
    root->SetActive(false);
    b.Picture(root, "white-square", Palette::kDimmer, true);
    auto* settings = root->AddComponent<Screens::Settings>();

    GameObject* panel = TitledPanel(b, root, kPanelSize, Strings::Get("SETTINGS"));
    GameObject* subtitle = b.Object("subtitle", panel, {0.5f, 1}, {0, -160}, {kPanelSize.x - 80, 56});
    b.Words(subtitle, "", 28, false, Palette::kSubtleText);
    settings->subtitleText = subtitle->AddComponent<Text>();

    using namespace Screens::Elements;
    ToggleRow<MusicTonggle>(b, panel, "music", kFirstRowY, "emoji:1F3B5", "MUSIC");
    ToggleRow<SoundTonggle>(b, panel, "sound", kFirstRowY - kRowStep, "emoji:1F50A", "SOUND");
    ToggleRow<VibrateTonggle>(b, panel, "vibrate", kFirstRowY - 2 * kRowStep, "emoji:1F4F3", "VIBRATION");

    GameObject* noAds = b.Object("button.noads", panel, {0.5f, 1}, {0, kFirstRowY - 3 * kRowStep - 20}, {520, 110});
    b.TextButton(noAds, Strings::Get("NO_ADS"), 38, Palette::kVideo)->pointerClick.Add([settings] {
        settings->OnRemoveAdsButtonClicked();
    });
    // Moves the label 40 to the right to make room for the icon: in the 520 wide button the icon
    // spans -232 to -168 and the label -160 to 240. This relies on TextButton naming its label
    // child "text".
    noAds->Find("text")->rectTransform()->Place({0.5f, 0.5f}, {40, 0}, {400, 100});
    b.Picture(b.Object("icon", noAds, {0, 0.5f}, {60, 0}, {64, 64}), "emoji:1F4FA");

    GameObject* privacy =
        b.Object("button.privacy", panel, {0.5f, 1}, {0, kFirstRowY - 4 * kRowStep - 30}, {520, Layout::kTouch});
    b.TextButton(privacy, Strings::Get("PRIVACY"), 34, Palette::kSecondary)->pointerClick.Add([settings] {
        settings->OnPrivacyButtonClicked();
    });
    settings->privacyButton = privacy;

    // The popup's own binding hides it; the screen's handler reports the tap.
    b.TextButton(b.Object("button.close", panel, {0.5f, 0}, {0, 80}, {420, Layout::kTouch}), Strings::Get("CLOSE"),
                 36, Palette::kMain)
        ->pointerClick.Add([settings] {
            settings->Deactivate();
            settings->OnCloseButtonClicked();
        });

    // Comes last so that the offer follows the panel among the root's children and lies over it.
    BuildOffer(b, root, settings);
    return settings;
}

}  // namespace

void BuildSettingsScene(SceneContext& context) {
    context.app.sounds = Entities::BuildSoundsObject(context.scene);
    UiBuilder b{context.scene};
    context.app.screens.push_back(BuildSettingsPopup(b, context.topCanvas));
}

void BindSettingsButtons(SceneContext& context) {
    // Copies the ad manager pointer as it is now, so the app must have its ad manager before this
    // call. With no popup built this step is skipped, but the buttons are still looked up and
    // counted.
    if (Screens::Settings::instance) Screens::Settings::instance->adManager = context.app.adManager;
    const int bound = Screens::Settings::OpenFromEverySettingsButton(context.scene);
    Engine::Log::Info("Settings: ", bound, " settings buttons open the popup");
}

}  // namespace Tavorin
