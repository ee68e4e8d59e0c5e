#pragma once
// The settings popup: the music, sound and vibration toggles, the privacy button (only where the
// ad service shows the detailed consent form), a subtitle from the tunable values, and the
// ad-free offer: two rewarded videos watched here earn half an hour without interstitials and
// 1000 coins.
//
// Every settings button of every screen opens this one popup. A screen gets that by naming its
// button "button.settings": OpenFromEverySettingsButton, run once the whole scene is built, adds
// the opening to each of them, so no screen needs to know the popup.
#include <optional>
#include <string>
#include <string_view>

#include "src/core/Screen.h"

namespace Engine {
class Scene;
struct AdError;
}  // namespace Engine

namespace Tavorin {
class Button;
class Text;
}  // namespace Tavorin

namespace Tavorin::Managers {
class AdManager;
}

namespace Tavorin::Screens {

class Settings : public Screen {
public:
    static constexpr const char* kOpenerName = "button.settings";
    static constexpr const char* kPlacement = "remove_ads_30m";
    static constexpr int kVideosForPeriod = 2;
    static constexpr int kPeriodCoins = 1000;
    static constexpr float kOfferCloseTime = 0.5f;

    // Set with the scene.
    Engine::GameObject* privacyButton = nullptr;
    Text* subtitleText = nullptr;
    // The pacing that holds the ad-free period (set once the ads subsystem is built).
    Managers::AdManager* adManager = nullptr;
    // The ad-free offer: its panel, the video button and one marker per watched video.
    Node* removeAdNode = nullptr;
    Button* watchButton = nullptr;
    Node* watched1 = nullptr;
    Node* watched2 = nullptr;
    // The offer's video granted its reward; cleared once the video has counted.
    bool isRewarded = false;

    // The popup the settings buttons open.
    static inline Settings* instance = nullptr;
    static void Open();
    // Makes every object named kOpenerName with a Button open the popup; returns how many.
    static int OpenFromEverySettingsButton(Engine::Scene& scene);

    // The log line for the consent form's outcome.
    static std::string ConsentMessage(const std::optional<Engine::AdError>& error);

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;

    void OnPrivacyButtonClicked();
    void OnCloseButtonClicked();
    // The offer: the settings' "no ads" button opens its panel.
    void OnRemoveAdsButtonClicked();
    void OnWatchButtonClicked();
    void OnReceivedReward();
    // The offer's video closed; it counts when it granted its reward.
    void OnHidden(const std::string& result);

private:
    void ShowWatched(int count);
};

}  // namespace Tavorin::Screens
