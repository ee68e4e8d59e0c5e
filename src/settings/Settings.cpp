/*
 * Runs one popup shared by the settings buttons, and inside it an offer paid for with rewarded
 * videos. The buttons are wired once over the finished scene tree and reach the popup through
 * `instance`, set in Awake. A video's result travels from the ShowRewardedVideo callback through
 * OnReceivedReward, which only raises isRewarded, to OnHidden, which counts it. The count is kept
 * by adManager, not here, and reaching kVideosForPeriod starts the ad-free period and pays the
 * coins.
 */
#include "src/settings/Settings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/AdNetwork.h"
#include "engine/tween/Ease.h"
#include "src/ads/AdManager.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/AnalyticsServices.h"
#include "src/ads/LiveOpsConfig.h"
#include "src/ads/ShowAdManager.h"
#include "src/core/Button.h"
#include "src/progress/DataManager.h"

namespace Tavorin::Screens {

using Managers::ShowAdManager;

namespace {

// Every object of the tree below `object` (itself included) named `name`.
template <class Visit>
void ForEachNamed(Engine::GameObject* object, std::string_view name, const Visit& visit) {
    // The walk goes on below a match, so nested objects of the same name are found too.
    if (object->name == name) visit(object);
    for (Engine::GameObject* child : object->children()) ForEachNamed(child, name, visit);
}

}  // namespace

void Settings::Open() {
    if (!instance) {
        Engine::Log::Warning("Settings: no settings popup to open");
        return;
    }
    instance->Activate();
}

// Run it once per scene: a second run would add a second listener to each button. Objects without
// a Button are neither wired nor counted.
int Settings::OpenFromEverySettingsButton(Engine::Scene& scene) {
    int count = 0;
    for (Engine::GameObject* root : scene.roots())
        ForEachNamed(root, kOpenerName, [&count](Engine::GameObject* object) {
            Button* button = object->GetComponent<Button>();
            if (!button) return;
            // The listener looks up `instance` at the click, so the popup need not exist yet when
            // the buttons are wired.
            button->pointerClick.Add([] { Open(); });
            ++count;
        });
    return count;
}

std::string Settings::ConsentMessage(const std::optional<Engine::AdError>& error) {
    if (!error) return "Consent completed";
    switch (error->code) {
        case -300:
            return "user not in gpdr region";
        case -200:
            return "error code flow already in progress";
        case -100:
            return "Consent flow not integrated correctly";
        case -1:
            return "error code unspecified";
        default:
            // An unlisted code is kept in the text: -5 ends the line with "flow: -5".
            return "default error for consent flow: " + std::to_string(error->code);
    }
}

void Settings::Awake() {
    instance = this;
}

void Settings::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Each opening starts with the offer folded away; its markers are set again from the count when
// the offer is opened.
void Settings::OnEnable() {
    Show(removeAdNode, false);
    Show(watched1, false);
    Show(watched2, false);
    if (privacyButton)
        privacyButton->SetActive(Engine::AdNetwork::Get().ConsentFlow() == Engine::ConsentFlowKind::Detailed);
    if (subtitleText) {
        subtitleText->SetText(LiveOpsConfig::testOptionsTitle);
        // An empty caption would leave a blank line in the panel.
        Show(subtitleText, !LiveOpsConfig::testOptionsTitle.empty());
    }
}

void Settings::OnPrivacyButtonClicked() {
    AnalyticsController::SendUiInteractionEvent("click", "button.privacy", "ui.canvas/settings/panel/button.privacy");
    Engine::AdNetwork::Get().ShowConsentFlow([](const std::optional<Engine::AdError>& error) {
        Engine::Log::Info(ConsentMessage(error));
        if (error) Engine::Log::Info(error->message);
    });
}

void Settings::OnCloseButtonClicked() {
    AnalyticsController::SendUiInteractionEvent("click", "button.close", "ui.canvas/settings/panel/button.close");
}

void Settings::OnRemoveAdsButtonClicked() {
    AnalyticsController::SendUiInteractionEvent("click", "button.noads", "ui.canvas/settings/panel/button.noads");
    if (!removeAdNode) return;
    // The name must match the one given to the closing sequence in OnHidden. A close still running
    // would otherwise shrink and deactivate the panel just reopened.
    removeAdNode->StopTween("remove_ads_close", false);
    removeAdNode->SetScale(1);
    removeAdNode->Activate();
    const int watched = adManager ? adManager->WatchTime() : 0;
    ShowWatched(watched);
    // Counts 0 and 1 leave the button usable; 2 turns it off.
    if (watchButton) watchButton->SetInteractions(watched < kVideosForPeriod);
}

void Settings::OnWatchButtonClicked() {
    if (!ShowAdManager::OfferRewardedVideo()) return;
    ProgressionAnalytics::RewardedVideoEvent(ProgressionAnalytics::AdAction::Show, ShowAdManager::RewardedNetwork(),
                                             kPlacement);
    // The wrapper calls back once: true when the video granted its reward, false when it closed
    // without. Either way the video is over, and its result is the offer's own.
    ShowAdManager::ShowRewardedVideo(kPlacement, [self = Engine::Ref<Settings>(this)](bool success) {
        // The popup may be gone by the time the video ends, hence the Ref. The reward is noted
        // before OnHidden, which counts nothing without it.
        Settings* settings = self.Get();
        if (!settings) return;
        if (success) settings->OnReceivedReward();
        settings->OnHidden(success ? "rewarded" : "closed");
    });
}

void Settings::OnReceivedReward() {
    isRewarded = true;
}

void Settings::OnHidden(const std::string&) {
    if (!isRewarded || !adManager) return;
    // A later video closed early must not count on this one's reward.
    isRewarded = false;
    ProgressionAnalytics::RewardedVideoEvent(ProgressionAnalytics::AdAction::RewardReceived,
                                             ShowAdManager::RewardedNetwork(), kPlacement);
    const int watched = adManager->WatchTime();
    adManager->SetWatchTime(watched + 1);
    ShowWatched(watched + 1);
    // Going from 0 to 1 stops here, and 1 to 2 goes on to the prize. The test is for equality, so
    // a count past 2 would not pay again.
    if (adManager->WatchTime() != kVideosForPeriod) return;

    adManager->isRemoveAds30M = true;
    adManager->StartCountDown();
    if (watchButton) watchButton->SetInteractions(false);
    Managers::DataManager::AddCoin(kPeriodCoins);
    if (Node* offer = removeAdNode) {
        // The panel shrinks to a fifth before it is deactivated and keeps that scale;
        // OnRemoveAdsButtonClicked sets it back to 1.
        offer->Sequence({offer->Scale(kOfferCloseTime, 0.2f).SetEase(Engine::Ease::InBack),
                         offer->Name("remove_ads_close"), offer->Complete([offer] { offer->Deactivate(); })});
    }
}

// The markers add up: 1 lights the first, 2 or more light both.
void Settings::ShowWatched(int count) {
    Show(watched1, count >= 1);
    Show(watched2, count >= 2);
}

}  // namespace Tavorin::Screens
