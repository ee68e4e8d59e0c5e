#pragma once
// The interface over the garden: the grow, find-formula, decor, book, daily and settings buttons,
// the decor shop that the decor button opens and the surprise offers opened from it, the energy
// counter with its refill offers, and the one-time prompts of each room entry (daily reward,
// rating, feeding tutorial, legendary offer). Its main buttons hide while an animal is selected
// or the shop is open.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "src/core/Screen.h"

namespace Engine {
class ClipAnimation;
class RectTransform;
class SkeletalAnimation;
}  // namespace Engine

namespace Tavorin {
class Button;
}
namespace Tavorin::Data {
class FormulaData;
}
namespace Tavorin::Entities {
class Animal;
class RoomView;
}  // namespace Tavorin::Entities
namespace Tavorin::Screens {

class PopupOutfit;

class Room : public Screen {
public:
    static constexpr int kMaxEnergy = 20;
    static constexpr int kMiniGameEnergy = 5;
    static constexpr int kDecorOneItemPrice = 500;
    static constexpr int kUnlockDecorPrice = 2000;
    static constexpr float kFlashHalfPeriod = 0.15f;
    static constexpr int kFlashLoops = 3;
    static constexpr float kRefillTopSeconds = 3;
    static constexpr const char* kNotEnoughTween = "not_enough_tween";
    static constexpr const char* kShowRefill = "show_refill";
    static constexpr const char* kRefillAppear = "reward_refill_appear";
    static constexpr const char* kRefillDisappear = "reward_refill_disappear";

    // Set with the scene.
    Node* decorShop = nullptr;
    Node* decorPopup = nullptr;
    Node* unlockDecorPopup = nullptr;
    Node* decorLock = nullptr;
    Node* refillEnergyPopup = nullptr;
    Node* refillPopupTop = nullptr;
    AlertNode* outOfFormula = nullptr;
    Node* contentPanel = nullptr;
    Node* feedPanel = nullptr;
    PopupOutfit* popupOutfit = nullptr;
    Node* ratePopup = nullptr;
    Node* popupDaily = nullptr;
    Node* unlockLegendPopup = nullptr;
    Node* formulaPanel = nullptr;
    Entities::RoomView* roomView = nullptr;
    Node* tutorialGrow = nullptr;
    Node* tutorialFindFormula = nullptr;
    Node* tutorialFeed = nullptr;
    Engine::RectTransform* buttonExpandFood = nullptr;
    // The formula of the first level's tutorial, by name (formulas load after the scene is built).
    std::string tutorialFormula = "Manx kitty";
    Button* buttonDecor = nullptr;
    Button* buttonGrow = nullptr;
    Button* buttonFindFormula = nullptr;
    Button* buttonAnimalBook = nullptr;
    // Not usable during the first level either, like the decor and book buttons.
    Button* buttonTasks = nullptr;
    Text* energyText = nullptr;
    Text* notEnoughCoinText = nullptr;
    Text* notAvailableText = nullptr;
    Engine::ClipAnimation* grownotifiAnim = nullptr;
    Engine::SkeletalAnimation* dailyButtonAnim = nullptr;

    void Subscribe() override;
    void Update() override;
    void OnDestroy() override;

    void OnGrowButtonClicked();
    void OnFindFormulaButtonClicked();
    void OnDecorButtonClicked();
    void OpenDecorPopup();
    void CloseDecorPopup();
    void OnDecorOneItemButtonClicked();
    void OnDecorThreeItemsButtonClicked();
    void WatchToUnlockDecor();
    void UnlockDecorByCoin();
    void WatchToRefillEnergy();
    void OnPlusButtonClicked();
    void OnRefillEnergyButtonClicked();
    void OnCloseFeedTutorial();
    void OnCloseTutorialDayNight();
    void OnSettingButtonClicked();
    void OnDailyRewardButtonClicked();
    void OnAnimalBookButtonClicked();
    void OnTasksButtonClicked();
    bool IsUnlockDecor() const { return true; }

    // The level at which the rating prompt comes after it was shown `shown` times.
    static int64_t NextRateLevel(int64_t shown);
    // Flashes a warning text red and white; a flash already running is left alone.
    static void FlashNotEnough(Text* text);

private:
    void OnApplicationStarted();
    void OnRoomState();
    void OnAnimalSelected(Entities::Animal* animal);
    void OnCloseOutfitPopup();
    void OnLeaveRoom();
    void OnEnergyChange();
    void DailyCheck();
    void RateCheck();
    void OpenRatePopup();
    void FeedTutorialCheck();
    void LegendOfferCheck();
    void ResetCutAnimations();
    void HideRefillTop();
    void UnlockDecor();
    bool HasLockedDecor() const;
    // What the testing switch does to a rewarded flow.
    enum class Sandbox { NeedsVideo, Grants, GrantsAndReports };
    // A rewarded video for `placement` that grants through `grant`.
    void Rewarded(std::string_view placement, Sandbox sandbox, bool reportReceived, std::function<void()> grant);
    void RefillEnergy();

    bool subscribed_ = false;
    bool rateWaiting_ = false;
};

}  // namespace Tavorin::Screens
