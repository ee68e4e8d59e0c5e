/*
 * Keeps the coin counter and the energy text in step with the balances held by DataManager and
 * EnergyManager. After Subscribe, state changes show or hide the bar and coin changes start a
 * count. Two numbers drive that count: currentCoin is the balance to reach, and shownCoin_ is what
 * the text reads now, so a count can restart from the visible number. The reward popup closes on a
 * timer or when the video's callback runs.
 */
#include "src/progress/Currency.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/AnalyticsServices.h"
#include "src/ads/ShowAdManager.h"
#include "src/core/ApplicationManager.h"
#include "src/core/Events.h"
#include "src/core/StatesManager.h"
#include "src/progress/DataManager.h"
#include "src/progress/EnergyManager.h"
#include "src/progress/ReviveEnergy.h"

namespace Tavorin::Screens {

using Managers::DataManager;
using Managers::EnergyManager;
using Managers::ShowAdManager;
using Managers::StatesManager;

namespace {
// StopTween finds running sequences by these names. The timer runs on the bar, the two animations
// on the popup node.
constexpr const char* kShowTimer = "show";
constexpr const char* kPopupAppear = "reward_coin_appear";
constexpr const char* kPopupDisappear = "reward_coin_disappear";
}  // namespace

Currency* Currency::Find() {
    const Managers::ApplicationManager* app = Managers::ApplicationManager::instance;
    if (!app) return nullptr;
    for (Screen* screen : app->screens)
        if (auto* bar = dynamic_cast<Currency*>(screen)) return bar;
    return nullptr;
}

Node* Currency::CoinTarget() {
    const Currency* bar = Find();
    return bar ? bar->desNode : nullptr;
}

Node* Currency::EnergyTarget() {
    const Currency* bar = Find();
    return bar ? bar->energyIcon : nullptr;
}

// The handlers stay registered while the bar is hidden, which is how a later state change can
// bring it back. The stored balance is shown directly, without a count up from 0.
void Currency::Subscribe() {
    Events::StateChanged.Add(this, &Currency::OnStateChanged);
    DataManager::OnCoinChange.Add(this, &Currency::OnCoinChange);
    EnergyManager::OnEnergyChange.Add(this, &Currency::ShowEnergy);
    subscribed_ = true;
    currentCoin = DataManager::Coin();
    ShowCoin(currentCoin);
    ShowEnergy();
}

// The events are static and outlive the bar, so its handlers must be removed before it goes.
void Currency::OnDestroy() {
    if (!subscribed_) return;
    Events::StateChanged.Remove(this, &Currency::OnStateChanged);
    DataManager::OnCoinChange.Remove(this, &Currency::OnCoinChange);
    EnergyManager::OnEnergyChange.Remove(this, &Currency::ShowEnergy);
}

void Currency::Start() {
    // Flying coins aim at the icon's centre, whatever anchors the layout gave it.
    Engine::RectTransform* icon = desNode ? desNode->rectTransform() : nullptr;
    if (!icon) return;
    // Read before the anchors change and written back afterwards, so the icon keeps its place.
    const Vector3 position = icon->localPosition();
    icon->anchorMin = icon->anchorMax = {0.5f, 0.5f};
    icon->SetLocalPosition(position);
}

void Currency::OnEnable() {
    if (rewardedPopup) rewardedPopup->Deactivate();
}

void Currency::OnDisable() {
    Screen::OnDisable();
    // currentCoin already holds the target, so a count from 100 to 600 cut off at 340 leaves 600
    // in the text.
    ShowCoin(currentCoin);
}

void Currency::OnStateChanged() {
    const State state = StatesManager::currentState;
    if (state == State::MiniGame)
        Deactivate();
    else
        Activate();
    if (!energyNode) return;
    if (state == State::Room)
        energyNode->Activate();
    else
        energyNode->Deactivate();
}

void Currency::OnCoinChange(int coin) {
    // Set at once: a change during the count starts a second count from the new target, and the
    // later one writes last.
    Sequence({Value(kCountTime, static_cast<float>(currentCoin), static_cast<float>(coin),
                    [this](float value) { ShowCoin(static_cast<int>(value)); }),
              Name(kCountName)});
    // Replaced only after the sequence has taken the old balance as its start; the other way
    // round, 100 to 600 would count from 600 to 600.
    currentCoin = coin;
}

// Call it after the balance has changed, since currentCoin is the target. It replaces the running
// count with a delayed one: 2 seconds gives a delay of 1.5 and a count of 0.5. Below kCountTime
// the delay is 0 and the count still takes its full 0.5 seconds.
void Currency::CountUntil(float seconds) {
    if (shownCoin_ == currentCoin) return;
    StopTween(kCountName, false);
    Sequence({Delay(std::max(0.0f, seconds - kCountTime)),
              Value(kCountTime, static_cast<float>(shownCoin_), static_cast<float>(currentCoin),
                    [this](float value) { ShowCoin(static_cast<int>(value)); }),
              Name(kCountName)});
}

void Currency::ShowCoin(int coin) {
    shownCoin_ = coin;
    if (coinText) coinText->SetText(std::to_string(coin));
}

void Currency::ShowEnergy() {
    if (energyText) energyText->SetData(std::vector<int>{EnergyManager::Energy(), ReviveEnergy::kMaxEnergy});
}

void Currency::OnPlusButtonClicked() {
    ShowRewardPopup();
    // Pressing again restarts the wait: presses at 0 and 2 seconds close the popup at 5, not at 3.
    StopTween(kShowTimer, false);
    Sequence({Delay(kPopupShowTime), Name(kShowTimer), Complete([this] { HideRewardPopup(); })});
    AnalyticsController::SendUiInteractionEvent("click", "coin/button.plus",
                                                "ui.canvas/currency/coin/button.plus");
}

void Currency::ShowRewardPopup() {
    if (!rewardedPopup) return;
    Node& popup = *rewardedPopup;
    popup.StopTween(kPopupAppear, false);
    // A closing animation left running would deactivate the popup that is being opened.
    popup.StopTween(kPopupDisappear, false);
    popup.SetScale(kPopupOpenScale);
    popup.Activate();
    popup.Sequence({popup.Scale(kPopupOpenTime, 1).SetEase(Engine::Ease::OutBack), popup.Name(kPopupAppear)});
}

void Currency::HideRewardPopup() {
    if (!rewardedPopup) return;
    Node& popup = *rewardedPopup;
    popup.StopTween(kPopupAppear, false);
    popup.StopTween(kPopupDisappear, false);
    // Deactivated only on completion, so the shrinking stays visible.
    popup.Sequence({popup.Scale(kPopupCloseTime, 0).SetEase(Engine::Ease::InBack),
                    popup.Name(kPopupDisappear), popup.Complete([&popup] { popup.Deactivate(); })});
}

void Currency::OnWatchButtonClicked() {
    // Without this the timer could close the popup while the video plays.
    StopTween(kShowTimer, false);
    if (!ShowAdManager::OfferRewardedVideo()) return;
    using Progression = ProgressionAnalytics;
    Progression::RewardedVideoEvent(Progression::AdAction::Show, ShowAdManager::RewardedNetwork(),
                                    kRewardPlacement);
    ShowAdManager::ShowRewardedVideo(kRewardPlacement, [this, handle = Handle()](bool success) {
        // The bar may be destroyed before the video ends, so the handle is checked before any
        // member is touched.
        if (!handle.Alive()) return;
        if (success) {
            // Granted before it is reported, so a report never stands for coins that were lost.
            DataManager::SetCoin(DataManager::Coin() + kRewardCoins);
            Progression::RewardedVideoEvent(Progression::AdAction::RewardReceived,
                                            ShowAdManager::RewardedNetwork(), kRewardPlacement);
            AnalyticsController::SendRewardVideoCollectCoinEvent(kRewardPlacement, kRewardCoins);
        }
        HideRewardPopup();
    });
}

}  // namespace Tavorin::Screens
