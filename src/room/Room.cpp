/*
 * Runs the garden screen by reacting to game events and button presses and showing or hiding the
 * nodes wired into it. Entering the room makes the daily check, then the rating check, then
 * activates the screen and sets panels and buttons by level; entering the creator or the mini-game
 * deactivates it. Decor purchases look for locked decor first, then for the price, and announce
 * the result through Events. Video offers go through Rewarded, which runs a grant callback once
 * the video succeeds. Prefs keeps the record of prompts already shown, and rateWaiting_ holds a
 * rating prompt back until Update finds the daily popup closed.
 */
#include "src/room/Room.h"

#include <tuple>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Ease.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/AnalyticsServices.h"
#include "src/ads/LiveOpsConfig.h"
#include "src/ads/ShowAdManager.h"
#include "src/collection/DailyRewardButton.h"
#include "src/core/ApplicationManager.h"
#include "src/core/Button.h"
#include "src/core/CalendarDate.h"
#include "src/core/Events.h"
#include "src/core/StatesManager.h"
#include "src/lab/FormulaData.h"
#include "src/lab/LevelManager.h"
#include "src/lab/UnlockLegendFormulaPopup.h"
#include "src/minigame/MiniGameManager.h"
#include "src/progress/DataManager.h"
#include "src/progress/EnergyManager.h"
#include "src/room/PopupOutfit.h"
#include "src/room/RoomView.h"

namespace Tavorin::Screens {

using Managers::DataManager;
using Managers::EnergyManager;
using Managers::LevelManager;
using Managers::ShowAdManager;
using Managers::StatesManager;

namespace {

// These Prefs keys name saved data: renaming one makes existing players start over, so a prompt
// they have already seen comes back.
constexpr const char* kDayOpenApp = "day_open_app";
constexpr const char* kShowRate = "show_rate";
constexpr const char* kIsGameRated = "is_game_rated";
constexpr const char* kShowRateLegend = "show_rate_legend";
constexpr const char* kShowTutorialFeed = "show_tutorial_feed";
// The level number is appended, so level 10 has its own flag under show_unlock_legend_room_10.
constexpr const char* kShowUnlockLegendRoom = "show_unlock_legend_room_";
// Times are in seconds. The top refill offer grows from scale 0.3 to 1 in 0.3 s and shrinks to 0
// in 0.5 s.
constexpr float kRefillOpenTime = 0.3f;
constexpr float kRefillOpenScale = 0.3f;
constexpr float kRefillCloseTime = 0.5f;

void ClickSound() {
    Events::OnPlaySound(SoundType::ButtonClicked);
}

// A null node counts as hidden, so a scene without a daily popup does not hold the rating prompt
// back.
bool IsShown(const Node* node) {
    return node && node->gameObject()->activeSelf();
}

}  // namespace

void Room::Subscribe() {
    Events::ApplicationStarted.Add(this, &Room::OnApplicationStarted);
    Events::RoomState.Add(this, &Room::OnRoomState);
    Events::AnimalSelected.Add(this, &Room::OnAnimalSelected);
    Events::CloseOutfitPopup.Add(this, &Room::OnCloseOutfitPopup);
    Events::CreatorState.Add(this, &Room::OnLeaveRoom);
    Events::MiniGameState.Add(this, &Room::OnLeaveRoom);
    EnergyManager::OnEnergyChange.Add(this, &Room::OnEnergyChange);
    // OnDestroy reads this flag and skips the removals for a room that was destroyed before it
    // subscribed.
    subscribed_ = true;
    if (popupOutfit) popupOutfit->Subscribe();
}

void Room::OnDestroy() {
    if (!subscribed_) return;
    Events::ApplicationStarted.Remove(this, &Room::OnApplicationStarted);
    Events::RoomState.Remove(this, &Room::OnRoomState);
    Events::AnimalSelected.Remove(this, &Room::OnAnimalSelected);
    Events::CloseOutfitPopup.Remove(this, &Room::OnCloseOutfitPopup);
    Events::CreatorState.Remove(this, &Room::OnLeaveRoom);
    Events::MiniGameState.Remove(this, &Room::OnLeaveRoom);
    EnergyManager::OnEnergyChange.Remove(this, &Room::OnEnergyChange);
}

void Room::OnApplicationStarted() {
    // Fills the counter once at startup, since OnEnergyChange otherwise waits for the energy to
    // change.
    OnEnergyChange();
}

void Room::OnEnergyChange() {
    // The text takes two numbers, the current energy and the maximum, such as 12 and 20.
    if (energyText) energyText->SetData(std::vector<int>{EnergyManager::Energy(), kMaxEnergy});
}

// ---------------------------------------------------------------------------------------------
// Entering and leaving

void Room::OnRoomState() {
    using Elements::DailyRewardButton;
    if (DailyRewardButton::GetRewardDay() == DailyRewardButton::kLastDay && dailyButtonAnim)
        dailyButtonAnim->ClearTracks();
    // The daily check has to come before the rating check: OpenRatePopup looks at whether
    // popupDaily is shown. In the other order both popups could open on one entry.
    DailyCheck();
    RateCheck();
    // A shop left open on the way out comes back closed.
    Show(decorShop, false);
    Activate();
    Show(decorLock, false);
    ResetCutAnimations();
    if (grownotifiAnim) {
        if (LevelManager::HasActiveFormula())
            grownotifiAnim->Play();
        else
            grownotifiAnim->Stop();
    }
    const int level = LevelManager::GetCurrentLevel();
    const Data::FormulaData* tutorial = LevelManager::FindFormula(tutorialFormula);
    // The tutorial lasts while the level is 1 and its formula exists but is not activated. If no
    // formula has the name in tutorialFormula, the pointer is null and the room opens without the
    // tutorial.
    const bool firstLevelTutorial = level == 1 && tutorial && !tutorial->IsActivate();
    Show(tutorialGrow, firstLevelTutorial);
    Show(feedPanel, !firstLevelTutorial);
    // Room entry can hide this hint but does not show it; OnCloseFeedTutorial is what brings it
    // up.
    if (!firstLevelTutorial) Show(tutorialFindFormula, false);
    // This depends on the level alone, so the three buttons stay off for the whole of level 1,
    // even after the tutorial formula is activated and tutorialGrow is gone.
    const bool secondaryButtons = level != 1;
    if (buttonDecor) buttonDecor->SetInteractions(secondaryButtons);
    if (buttonAnimalBook) buttonAnimalBook->SetInteractions(secondaryButtons);
    if (buttonTasks) buttonTasks->SetInteractions(secondaryButtons);
    if (buttonGrow) buttonGrow->SetInteractions(true);
}

void Room::ResetCutAnimations() {
    // A flash cut by leaving the room would leave its text up and red.
    for (Text* text : {notEnoughCoinText, notAvailableText}) {
        if (!text) continue;
        // Stopping the tween cuts its last color step and its Complete callback short, so the
        // white color and the hidden state are put back by hand.
        text->StopTween(kNotEnoughTween, false);
        text->SetColor(Engine::Color::white());
        text->Deactivate();
    }
    // OnAnimalSelected hides this panel. If the room was left before the outfit popup closed, the
    // panel would still be hidden on return.
    Show(contentPanel, true);
}

void Room::OnLeaveRoom() {
    Deactivate();
}

void Room::DailyCheck() {
    using Elements::DailyRewardButton;
    // The calendar's own clock, so that the popup never opens on a day its buttons do not see.
    const CalendarDate today = DailyRewardButton::Today();
    // On the first launch the day is recorded and no popup opens, so the first daily popup comes
    // on a later date at the earliest.
    if (!Engine::Prefs::HasKey(kDayOpenApp)) {
        Engine::Prefs::SetString(kDayOpenApp, today.Text());
        Engine::Prefs::Save();
        return;
    }
    // Whole dates: a stored day later than today changes nothing, a damaged one counts as earlier.
    CalendarDate stored;
    if (CalendarDate::Parse(Engine::Prefs::GetString(kDayOpenApp), stored)) {
        if (stored >= today) return;
    } else {
        Engine::Log::Warning(kDayOpenApp, " holds no date; counting it as an earlier day");
    }
    // The date is saved before deciding on the popup, so the offer comes at most once per date,
    // even if the player closes it without taking the reward.
    Engine::Prefs::SetString(kDayOpenApp, today.Text());
    Engine::Prefs::Save();
    // Nothing to take (the calendar complete, or today's day already taken): nothing to show.
    if (DailyRewardButton::CanTakeDay()) Show(popupDaily, true);
}

// Adds up the gaps between prompts, and the last gap repeats once the list runs out. With gaps {3,
// 5}, shown 0 gives 3, shown 1 gives 8, and shown 3 gives 8 + 2 * 5 = 18.
int64_t Room::NextRateLevel(int64_t shown) {
    const std::vector<int>& intervals = LiveOpsConfig::rateusShow;
    // With a negative count or no gaps the answer is 0, which RateCheck cannot match with a level
    // from 1 up.
    if (shown < 0 || intervals.empty()) return 0;
    // The sums are 64-bit, so a stored count near the top of int can be raised by one and
    // multiplied by a gap without overflowing.
    const int64_t wanted = shown + 1;
    const int64_t count = static_cast<int64_t>(intervals.size());
    int64_t sum = 0;
    for (int64_t i = 0; i < std::min(wanted, count); ++i) sum += intervals[i];
    if (wanted > count) sum += (wanted - count) * intervals.back();
    return sum;
}

void Room::RateCheck() {
    if (Engine::Prefs::GetInt(kIsGameRated, 0) == 1) return;
    const int shown = Engine::Prefs::GetInt(kShowRate, 0);
    const int64_t next = NextRateLevel(shown);
    Engine::Log::Info("nextShowRateLevel: ", next);
    // The level has to match exactly. With gaps {3, 5} the prompt opens at level 3 and the count
    // becomes 1; later entries at level 3 then compare with 8 and stay quiet.
    if (next == LevelManager::GetCurrentLevel()) {
        Engine::Prefs::SetInt(kShowRate, shown + 1);
        OpenRatePopup();
    }
    const Data::FormulaData* formula = LevelManager::GetCurrentFormulaData();
    // A second, separate occasion: coming back from the Finish state with a legendary formula as
    // the current one. It has its own flag, happens once, and leaves the kShowRate count alone.
    if (StatesManager::previousState == State::Finish && formula &&
        formula->formulaType == Data::FormulaType::Legendary && Engine::Prefs::GetInt(kShowRateLegend, 0) != 1) {
        Engine::Prefs::SetInt(kShowRateLegend, 1);
        OpenRatePopup();
    }
}

void Room::OpenRatePopup() {
    // One popup at a time: the rating waits for the daily reward to be closed.
    if (IsShown(popupDaily))
        rateWaiting_ = true;
    else
        Show(ratePopup, true);
}

void Room::Update() {
    // Polling the popup's state means it does not have to report its closing. The flag is cleared
    // first, so a waiting prompt opens once.
    if (rateWaiting_ && !IsShown(popupDaily)) {
        rateWaiting_ = false;
        Show(ratePopup, true);
    }
}

// ---------------------------------------------------------------------------------------------
// Selection

void Room::OnAnimalSelected(Entities::Animal*) {
    // Hidden separately from contentPanel because OnCloseOutfitPopup brings the two back under
    // different conditions.
    Show(feedPanel, false);
    // The whole content panel goes: nothing under the selected animal's popup takes a touch.
    Show(contentPanel, false);
    if (popupOutfit) popupOutfit->Show();
}

void Room::OnCloseOutfitPopup() {
    // Same rule as on room entry: while the grow tutorial is up, the feed panel stays hidden.
    Show(feedPanel, !IsShown(tutorialGrow));
    Show(contentPanel, true);
    FeedTutorialCheck();
    LegendOfferCheck();
}

void Room::FeedTutorialCheck() {
    // From level 2 on, this runs the first time an outfit popup is closed. The flag is set before
    // the tutorial appears, so one cut short does not come back.
    if (LevelManager::GetCurrentLevel() <= 1 || Engine::Prefs::GetInt(kShowTutorialFeed, 0) == 1) return;
    Engine::Prefs::SetInt(kShowTutorialFeed, 1);
    Show(tutorialFeed, true);
    Events::OnShowTutorialMask(buttonExpandFood, true);
}

void Room::OnCloseFeedTutorial() {
    Events::OnCloseTutorialMask();
    Show(tutorialFeed, false);
    // Passes the player on to the next hint, which stays until a room entry outside the
    // first-level tutorial hides it.
    Show(tutorialFindFormula, true);
}

void Room::OnCloseTutorialDayNight() {
    Events::OnCloseTutorialMask();
}

void Room::LegendOfferCheck() {
    const int level = LevelManager::GetCurrentLevel();
    // Offers come at levels 5, 10, 15 and so on. The lower bound matters for level 0, which would
    // pass the remainder test.
    if (level < 3 || level % 5 != 0) return;
    const std::string key = kShowUnlockLegendRoom + std::to_string(level);
    if (Engine::Prefs::GetInt(key, 0) == 1) return;
    // The level is marked as used before the offers are gathered, so a level that has nothing to
    // offer is not tried again.
    Engine::Prefs::SetInt(key, 1);
    std::vector<Data::FormulaData*> offers;
    // Keeps legendary formulas that are not yet activated and are not handed out as daily rewards.
    for (Data::FormulaData* f : LevelManager::formulaDatas)
        if (f && f->formulaType == Data::FormulaType::Legendary && !f->IsActivate() && !f->isDailyReward)
            offers.push_back(f);
    if (offers.empty()) return;
    Data::FormulaData* formula = offers[Engine::Random::Range(0, static_cast<int>(offers.size()))];
    auto* popup = dynamic_cast<UnlockLegendFormulaPopup*>(unlockLegendPopup);
    // The formula is in place before Show, so the popup can already read it as it appears. If the
    // node is of another type the cast gives null, and it is shown without a formula.
    if (popup) popup->lockFormula = formula;
    Show(unlockLegendPopup, true);
    if (popup) popup->SetPreview(formula->preview);
}

// ---------------------------------------------------------------------------------------------
// Buttons

void Room::OnGrowButtonClicked() {
    ClickSound();
    Show(formulaPanel, true);
    AnalyticsController::SendUiInteractionEvent("click", "button.grow", "ui.canvas/room/panel/button.grow");
}

void Room::OnFindFormulaButtonClicked() {
    ClickSound();
    // The mini-game's own rule decides; each refusal has its answer here, and nothing is taken.
    switch (Managers::MiniGameManager::TryEnter()) {
        case Managers::MiniGameManager::Entry::Entered:
            // OnLeaveRoom does the same on MiniGameState, so the screen goes down whichever of the
            // two comes first.
            Deactivate();
            break;
        case Managers::MiniGameManager::Entry::NotEnoughEnergy:
            Show(refillEnergyPopup, true);
            break;
        case Managers::MiniGameManager::Entry::NoFormulaLeft:
        case Managers::MiniGameManager::Entry::Unavailable:
            Show(outOfFormula, true);
            if (outOfFormula) outOfFormula->PlayAnimation();
            break;
    }
}

bool Room::HasLockedDecor() const {
    // A missing roomView counts as nothing left to unlock, so purchases are refused before coins
    // or a video are involved.
    return roomView && roomView->HasDecorItem();
}

void Room::OnDecorButtonClicked() {
    ClickSound();
    AnalyticsController::SendUiInteractionEvent("click", "button.decor", "ui.canvas/room/panel/button.decor");
    if (HasLockedDecor()) {
        Show(decorShop, true);
        Show(notEnoughCoinText, false);
        AnalyticsController::SendShopEnteredEvent("Decor Shop");
    } else {
        FlashNotEnough(notAvailableText);
    }
}

void Room::FlashNotEnough(Text* text) {
    if (!text) return;
    // The lookup is made on this text, so the coin and the availability warnings can flash
    // independently although they share one tween name.
    if (Engine::SequenceHandle running = text->GetTween(kNotEnoughTween); running.IsPlaying()) return;
    text->Activate();
    // One pass takes 0.15 s to red and 0.15 s back to white. The text is hidden in Complete, after
    // the last pass; ResetCutAnimations covers a flash that does not get that far.
    text->Sequence({text->Color(kFlashHalfPeriod, Engine::Color(1, 0, 0, 1)),
                    text->Color(kFlashHalfPeriod, Engine::Color(1, 1, 1, 1)),
                    text->Loops(kFlashLoops, Engine::LoopType::Restart), text->Name(kNotEnoughTween),
                    text->Complete([text] { text->Deactivate(); })});
}

void Room::OpenDecorPopup() {
    ClickSound();
    Show(decorPopup, true);
    Show(notEnoughCoinText, false);
}

void Room::CloseDecorPopup() {
    ClickSound();
    Show(decorPopup, false);
}

void Room::OnDecorOneItemButtonClicked() {
    ClickSound();
    // Nothing left to reveal: the coins stay where they are.
    if (!HasLockedDecor()) {
        FlashNotEnough(notAvailableText);
        return;
    }
    if (DataManager::Coin() < kDecorOneItemPrice) {
        FlashNotEnough(notEnoughCoinText);
        return;
    }
    CloseDecorPopup();
    // The garden shows the item come: the shop under the popup goes too.
    Show(decorShop, false);
    // The price check above keeps the balance from going below zero: 500 coins leave 0, and 499
    // are refused.
    DataManager::SetCoin(DataManager::Coin() - kDecorOneItemPrice);
    Events::OnDecorOneItem();
}

void Room::OnDecorThreeItemsButtonClicked() {
    ClickSound();
    if (!HasLockedDecor()) {
        FlashNotEnough(notAvailableText);
        return;
    }
    // The popup and the shop close inside the grant, so a video that is not ready or not completed
    // leaves both open for another try.
    Rewarded("decor_3_items", Sandbox::GrantsAndReports, true, [this] {
        Events::OnDecorThreeItems();
        Show(decorPopup, false);
        Show(decorShop, false);
    });
}

// Hides the lock and its popup and does nothing more; both callers raise OnDecorOneItem afterwards
// to bring the item itself.
void Room::UnlockDecor() {
    Show(decorLock, false);
    Show(unlockDecorPopup, false);
}

void Room::UnlockDecorByCoin() {
    ClickSound();
    if (!HasLockedDecor()) {
        FlashNotEnough(notAvailableText);
        return;
    }
    if (DataManager::Coin() < kUnlockDecorPrice) {
        FlashNotEnough(notEnoughCoinText);
        return;
    }
    // Coins are taken after both refusals have been passed, so a refused press costs nothing. 2300
    // coins become 300.
    DataManager::SetCoin(DataManager::Coin() - kUnlockDecorPrice);
    UnlockDecor();
    Events::OnDecorOneItem();
}

void Room::WatchToUnlockDecor() {
    ClickSound();
    if (!HasLockedDecor()) {
        FlashNotEnough(notAvailableText);
        return;
    }
    // In the sandbox this grants at once without reporting a received reward, unlike the
    // three-item offer.
    Rewarded("unlock_decor", Sandbox::Grants, true, [this] {
        UnlockDecor();
        Events::OnDecorOneItem();
    });
}

void Room::RefillEnergy() {
    // Energy 7 becomes 20. A count already at or above the maximum is left alone, so energy gained
    // while the video ran is not lowered.
    if (EnergyManager::Energy() < kMaxEnergy) EnergyManager::SetEnergy(kMaxEnergy);
}

void Room::WatchToRefillEnergy() {
    ClickSound();
    if (EnergyManager::Energy() >= kMaxEnergy) {
        Show(refillEnergyPopup, false);
        return;
    }
    // NeedsVideo keeps the sandbox shortcut out, so energy takes a real video even there. The
    // false leaves out the RewardReceived event, which the top offer does send.
    Rewarded("refill_energy", Sandbox::NeedsVideo, false, [this] {
        RefillEnergy();
        Show(refillEnergyPopup, false);
    });
}

void Room::OnRefillEnergyButtonClicked() {
    ClickSound();
    // Full energy: no video is worth watching for nothing.
    if (EnergyManager::Energy() >= kMaxEnergy) {
        HideRefillTop();
        return;
    }
    Rewarded("refill_energy_on_top", Sandbox::NeedsVideo, true, [this] {
        RefillEnergy();
        HideRefillTop();
    });
}

void Room::Rewarded(std::string_view placement, Sandbox sandbox, bool reportReceived, std::function<void()> grant) {
    using Progression = ProgressionAnalytics;
    // The callback runs after this call may have returned, so it needs its own copy of the text
    // behind the string_view.
    const std::string where(placement);
    // The sandbox path grants immediately and returns before the Show and collect events, so
    // neither is sent for it.
    if (sandbox != Sandbox::NeedsVideo && Managers::ApplicationManager::isSandbox) {
        grant();
        if (sandbox == Sandbox::GrantsAndReports)
            Progression::RewardedVideoEvent(Progression::AdAction::RewardReceived, ShowAdManager::RewardedNetwork(),
                                            where);
        return;
    }
    // With no video loaded the press ends here: nothing is granted or reported, and the offer
    // stays on screen.
    if (!ShowAdManager::IsRewardedVideoReady()) return;
    Progression::RewardedVideoEvent(Progression::AdAction::Show, ShowAdManager::RewardedNetwork(), where);
    // The grants capture the room by raw pointer. The handle is taken along so the callback can
    // tell whether the room still exists when the video ends; if it is gone, nothing is granted.
    ShowAdManager::ShowRewardedVideo(where, [where, reportReceived, grant = std::move(grant),
                                             alive = Handle()](bool success) {
        if (!success || !alive.Alive()) return;
        // Granted first: what is reported has been given.
        grant();
        if (reportReceived)
            Progression::RewardedVideoEvent(Progression::AdAction::RewardReceived, ShowAdManager::RewardedNetwork(),
                                            where);
        // Sent after a granted video for every placement, whatever reportReceived says.
        AnalyticsController::SendRewardVideoCollectEvent(where, std::nullopt);
    });
}

void Room::OnPlusButtonClicked() {
    if (refillPopupTop) {
        Node& offer = *refillPopupTop;
        // Both tweens are stopped before the offer opens again; a closing tween left running would
        // shrink it and then deactivate it.
        offer.StopTween(kRefillAppear, false);
        offer.StopTween(kRefillDisappear, false);
        offer.SetScale(kRefillOpenScale);
        offer.Activate();
        offer.Sequence({offer.Scale(kRefillOpenTime, 1).SetEase(Engine::Ease::OutBack), offer.Name(kRefillAppear)});
    }
    // Pressing plus again restarts the countdown: a second press after 2 s hides the offer 5 s
    // after the first. The timer runs on the room node, apart from the offer's own tweens.
    StopTween(kShowRefill, false);
    Sequence({Delay(kRefillTopSeconds), Name(kShowRefill), Complete([this] { HideRefillTop(); })});
    AnalyticsController::SendUiInteractionEvent("click", "energy/plus.button", "ui.canvas/currency/energy/plus.button");
}

void Room::HideRefillTop() {
    // Cancels the pending countdown when the offer closes early, after a refill or with energy
    // full, so that it is not closed a second time.
    StopTween(kShowRefill, false);
    if (!refillPopupTop) return;
    Node& offer = *refillPopupTop;
    offer.StopTween(kRefillAppear, false);
    offer.StopTween(kRefillDisappear, false);
    // The node stays active until the shrinking ends, otherwise the animation would not be seen.
    // The capture refers to the node itself, not to the local name, so it outlives this method.
    offer.Sequence({offer.Scale(kRefillCloseTime, 0).SetEase(Engine::Ease::InBack), offer.Name(kRefillDisappear),
                    offer.Complete([&offer] { offer.Deactivate(); })});
}

// This handler and the three after it only report the press to analytics; no popup is opened from
// them.
void Room::OnSettingButtonClicked() {
    AnalyticsController::SendUiInteractionEvent("click", "button.settings", "ui.canvas/room/panel/button.settings");
}

void Room::OnDailyRewardButtonClicked() {
    AnalyticsController::SendUiInteractionEvent("click", "button.daily", "ui.canvas/room/panel/button.daily");
}

void Room::OnTasksButtonClicked() {
    AnalyticsController::SendUiInteractionEvent("click", "button.tasks", "ui.canvas/room/panel/button.tasks");
}

void Room::OnAnimalBookButtonClicked() {
    AnalyticsController::SendUiInteractionEvent("click", "button.book", "ui.canvas/room/panel/button.book");
}

}  // namespace Tavorin::Screens
