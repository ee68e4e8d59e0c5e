#pragma once
// The bar at the top of the screen: the coin counter, which counts to every new balance, a "+"
// button that offers 500 coins for a rewarded video, and the energy indicator of the garden
// room. The bar hides during the mini-game.
//
// Flying coins and energy drops travel to `desNode` and `energyIcon`, which every screen reaches
// through CoinTarget and EnergyTarget.
#include <string_view>

#include "src/core/Screen.h"

namespace Tavorin::Screens {

class Currency : public Screen {
public:
    static constexpr float kCountTime = 0.5f;
    static constexpr const char* kCountName = "coin_count";
    static constexpr float kPopupOpenTime = 0.3f;
    static constexpr float kPopupOpenScale = 0.3f;
    static constexpr float kPopupCloseTime = 0.5f;
    static constexpr float kPopupShowTime = 3;
    static constexpr int kRewardCoins = 500;
    static constexpr std::string_view kRewardPlacement = "get_500_gold";

    // Set with the scene.
    Text* coinText = nullptr;
    Node* desNode = nullptr;  // the coin icon
    Node* rewardedPopup = nullptr;
    Node* energyNode = nullptr;
    Node* energyIcon = nullptr;
    // "{0}/{1}": the energy and its refill limit.
    Text* energyText = nullptr;

    // The balance the counter last moved to.
    int currentCoin = 0;

    // The bar among the start-up screens, looked up when asked: null before start-up or without one.
    static Currency* Find();
    static Node* CoinTarget();
    static Node* EnergyTarget();

    void Subscribe() override;
    // The count to the current balance ends in `seconds` instead of kCountTime (coins that fly to
    // the counter land then).
    void CountUntil(float seconds);
    void OnPlusButtonClicked();
    void OnWatchButtonClicked();
    void ShowRewardPopup();
    void HideRewardPopup();

    void Start() override;
    // Hiding the bar stops the count and the popup's animations half way: the hidden bar shows
    // the balance, and it comes back with the popup closed.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnStateChanged();
    void OnCoinChange(int coin);
    void ShowCoin(int coin);
    void ShowEnergy();

    bool subscribed_ = false;
    int shownCoin_ = 0;
};

}  // namespace Tavorin::Screens
