/*
 * Runs the end of a level. OnFinishState() resets the screen and records the level, Update()
 * swings the needle and keeps rewardedCoin in step with it, and one of two buttons pays: a fixed
 * sum at once, or the needle's sum after a rewarded video. Both ways lead to the fun-fact card
 * with its rating, and the card's next button leads to the room. ShowAdManager::isClaimx3 carries
 * the choice that far, because a watched video spares the player the interstitial.
 */
#include "src/merge/CompleteScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "src/ads/AdManager.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/AnalyticsServices.h"
#include "src/ads/ShowAdManager.h"
#include "src/core/ApplicationManager.h"
#include "src/core/Button.h"
#include "src/core/Events.h"
#include "src/core/StatesManager.h"
#include "src/core/Strings.h"
#include "src/core/TextCase.h"
#include "src/lab/LevelManager.h"
#include "src/merge/CoinEffectManager.h"
#include "src/merge/FunFactPanel.h"
#include "src/merge/ParticleEffect.h"
#include "src/progress/DataManager.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin::Screens {

using Managers::LevelManager;
using Managers::ShowAdManager;

namespace {

constexpr std::string_view kAdNetwork = "max";
constexpr std::string_view kClaimx3Placement = "grow_cell_claim_x3";
constexpr std::string_view kRatePrefix = "rate_";

// Without formula data the level's name stands in, so ratings still get a key.
std::string FormulaName() {
    const Data::FormulaData* formula = LevelManager::GetCurrentFormulaData();
    return formula ? formula->name : LevelManager::currentLevelName;
}

}  // namespace

int CompleteScreen::RewardForRotation(float degrees, int current) {
    // A limit belongs to the zone on its left: exactly 30 pays 400, 29.9 pays 600. The zones are
    // 45, 45, 37 and 23 degrees wide.
    if (degrees >= 30 && degrees <= 75) return 400;
    if (degrees >= -15 && degrees < 30) return 600;
    if (degrees >= -52 && degrees < -15) return 800;
    if (degrees >= -75 && degrees < -52) return 1000;
    // Beyond 75 degrees either way the last amount stands, so a slight overshoot at the end of a
    // swing changes nothing.
    return current;
}

void CompleteScreen::Subscribe() {
    // The screen is built inactive and this event is what shows it, so it has to be subscribed
    // while still hidden.
    Events::FinishState.Add(this, &CompleteScreen::OnFinishState);
    Events::CreatorState.Add(this, &CompleteScreen::OnCreatorState);
    Events::RoomState.Add(this, &CompleteScreen::OnRoomState);
}

void CompleteScreen::OnDestroy() {
    // Mirrors Subscribe(); a handler added there needs its removal here, or the event would call a
    // destroyed screen.
    Events::FinishState.Remove(this, &CompleteScreen::OnFinishState);
    Events::CreatorState.Remove(this, &CompleteScreen::OnCreatorState);
    Events::RoomState.Remove(this, &CompleteScreen::OnRoomState);
}

void CompleteScreen::OnCreatorState() {
    Deactivate();
}
void CompleteScreen::OnRoomState() {
    Deactivate();
}

void CompleteScreen::SetClaimButtons(bool interactable) {
    for (Button* button : {buttonReward, buttonClaim})
        if (button) button->SetInteractions(interactable);
}

void CompleteScreen::SetRateButtons(bool interactable) {
    for (Button* button : {loveButton, likeButton, dislikeButton})
        if (button) button->SetInteractions(interactable);
}

void CompleteScreen::OnFinishState() {
    Activate();
    if (collectText) collectText->SetData(std::vector<std::string>{Strings::Get("COMPLETE_COLLECT")});
    if (rewardContent) rewardContent->Activate();
    SetClaimButtons(true);
    // The amount until the first Update() reads the needle.
    rewardedCoin = kStartReward;
    timeReward = 0;
    if (rewardedText) rewardedText->SetValue(std::to_string(rewardedCoin));
    runReward = true;
    if (rateContent) {
        // Undoes Rate(), which shrinks the panel, hides it and disables its buttons.
        rateContent->SetScale(1);
        rateContent->Activate();
    }
    SetRateButtons(true);
    // Cleared for each level, or one watched video would suppress the interstitials of later
    // levels.
    ShowAdManager::isClaimx3 = false;

    // Read before LevelComplete() and MergeDone(), so the title and the report describe the level
    // just played whatever those calls change.
    Data::FormulaData* formula = LevelManager::GetCurrentFormulaData();
    if (name)
        name->SetValue(UpperCase(formula ? Strings::Get(formula->nameId) : LevelManager::currentLevelName));
    ProgressionAnalytics::Progression(ProgressionAnalytics::Status::Complete,
                                      ProgressionAnalytics::LevelProgression(LevelManager::GetCurrentLevel()),
                                      LevelManager::currentLevelName);
    LevelManager::LevelComplete();
    if (formula) formula->MergeDone();
}

void CompleteScreen::Update() {
    if (!runReward) return;
    const float a = curve.Evaluate(timeReward);
    // Advanced only while runReward is set, so after a failed video the needle goes on from where
    // it stopped.
    timeReward += Engine::Time::deltaTime * kNeedleSpeed;
    const float rotation = a * kNeedleRange;
    if (arrow) arrow->SetRotationZ(rotation);
    rewardedCoin = RewardForRotation(rotation, rewardedCoin);
    // The pop plays only when the needle enters another zone, not on every frame.
    if (rewardedCoin != previousRW) {
        previousRW = rewardedCoin;
        if (rewardedText) {
            rewardedText->StopTween("anim_rw", false);
            rewardedText->Sequence({rewardedText->Scale(0.05f, 1.05f), rewardedText->Scale(0.05f, 1),
                                    rewardedText->Name("anim_rw")});
        }
    }
    if (rewardedText) rewardedText->SetValue(std::to_string(rewardedCoin));
}

void CompleteScreen::OnDoneButtonClicked() {
    Events::OnPlaySound(SoundType::ButtonClicked);
    // Paid whatever the needle shows. ShowAdManager::isClaimx3 stays false, so the next button may
    // bring an interstitial.
    Managers::DataManager::SetCoin(Managers::DataManager::Coin() + kPlainReward);
    Deactivate();
    ShowFunFactPanel();
    AnalyticsController::SendUiInteractionEvent("click", "button.claim",
                                                "ui.canvas/complete/rewarded.content/button.claim");
}

void CompleteScreen::OnClaimx3ButtonClicked() {
    AnalyticsController::SendUiInteractionEvent("click", "button.rewarded",
                                                "ui.canvas/complete/rewarded.content/button.rewarded");
    Events::OnPlaySound(SoundType::ButtonClicked);
    // The sandbox pays the needle's amount without a video.
    if (Managers::ApplicationManager::isSandbox) {
        Claimx3();
        return;
    }
    if (!ShowAdManager::OfferRewardedVideo()) return;
    // Stops the needle so that the amount at the click is the one paid after the video. If no
    // video can be offered, the return above leaves the needle and buttons running.
    runReward = false;
    SetClaimButtons(false);
    ProgressionAnalytics::RewardedVideoEvent(ProgressionAnalytics::AdAction::Show, kAdNetwork,
                                             "clam_x3_coin");
    isClaimx3 = false;
    // The answer comes after the video, when the screen may be gone; the reference then yields
    // null and nothing is paid.
    Engine::Ref<CompleteScreen> self = this;
    ShowAdManager::ShowRewardedVideo(kClaimx3Placement, [self](bool success) {
        CompleteScreen* screen = self.Get();
        if (!screen) return;
        if (!success) {
            screen->Claimx3Failed();
            return;
        }
        screen->Claimx3();
        AnalyticsController::SendRewardVideoCollectCoinEvent(kClaimx3Placement, screen->rewardedCoin);
    });
}

void CompleteScreen::Claimx3() {
    if (rewardContent) rewardContent->Deactivate();
    // Tells OnNextButtonClicked() to skip the interstitial for this level.
    ShowAdManager::isClaimx3 = true;
    isClaimx3 = true;
    // Granted before it is reported, so a report never stands for coins that were lost.
    Managers::DataManager::SetCoin(Managers::DataManager::Coin() + rewardedCoin);
    ProgressionAnalytics::RewardedVideoEvent(ProgressionAnalytics::AdAction::RewardReceived, kAdNetwork,
                                             "claim_x3_coin");
    if (auto* coins = Managers::CoinEffectManager::instance) coins->CoinFly();
    // Keeps the screen up for kClaimx3Seconds while the coins fly, then moves on to the card as
    // the plain claim does at once.
    Sequence({Delay(kClaimx3Seconds), Complete([this] {
                  Deactivate();
                  ShowFunFactPanel();
              }),
              Name("claim_x3")});
}

void CompleteScreen::Claimx3Failed() {
    SetClaimButtons(true);
    runReward = true;
}

void CompleteScreen::OnLoveButtonClicked() {
    Rate("love", loveParticle, "heart.button");
}
void CompleteScreen::OnLikeButtonClicked() {
    Rate("like", likeParticle, "like.button");
}
void CompleteScreen::OnDislikeButtonClicked() {
    Rate("dislike", dislikeParticle, "dislike.button");
}

void CompleteScreen::Rate(std::string_view value, ParticleEffect* particle, std::string_view buttonName) {
    const std::string formula = FormulaName();
    // Stored per formula name, so rating the same formula again replaces the earlier answer.
    Engine::Prefs::SetString(PrefKeys::Rate(formula), value);
    ProgressionAnalytics::Progression(ProgressionAnalytics::Status::Undefined,
                                      std::string(kRatePrefix) + formula, value);
    EventLogger::LogEvent("rate_animal", formula, value);
    if (particle) particle->Play();
    // Allows one rating per level; OnFinishState() enables the buttons again.
    SetRateButtons(false);
    if (rateContent) {
        rateContent->StopTween("rate_disable_tween", false);
        rateContent->Sequence({rateContent->Delay(kRateCloseDelay),
                               rateContent->Scale(0.5f, 0.2f).SetEase(Engine::Ease::InBack),
                               rateContent->Complete([content = rateContent] { content->Deactivate(); }),
                               rateContent->Name("rate_disable_tween")});
    }
    AnalyticsController::SendUiInteractionEvent(
        "click", buttonName, "ui.canvas/funfact/rate.animal/frame/" + std::string(buttonName));
}

void CompleteScreen::ShowFunFactPanel() {
    Events::OnAnimalInfoShowed();
    if (!funFactPanel) return;
    funFactPanel->Activate();
    // Texts are set before ShowPanel(). Without a formula the card keeps what it showed last.
    if (Data::FormulaData* formula = LevelManager::GetCurrentFormulaData()) {
        const Data::FormulaData::AnimalInfo info = formula->GetCurrentInfo();
        if (funFactPanel->title) funFactPanel->title->SetValue(info.title);
        if (funFactPanel->content) funFactPanel->content->SetValue(info.content);
    }
    funFactPanel->ShowPanel();
}

bool CompleteScreen::LegendOfferWaits(int level) {
    const auto& formulas = LevelManager::formulaDatas;
    const bool legendLocked = std::any_of(formulas.begin(), formulas.end(), [](Data::FormulaData* f) {
        return f->formulaType == Data::FormulaType::Legendary && !f->IsActivate();
    });
    // From level 4 on, every third level qualifies: 6, 9, 12. At level 9 the offer waits if a
    // legendary formula is still locked and this level's pref is 0.
    return legendLocked && level >= 4 && level % 3 == 0 &&
           Engine::Prefs::GetInt(PrefKeys::ShowUnlockLegendRoom(level), 0) == 0;
}

void CompleteScreen::OnNextButtonClicked() {
    if (!ShowAdManager::isClaimx3 && adManager && !adManager->isRemoveAds30M &&
        !Managers::ApplicationManager::isSandbox && adManager->CanShowInter()) {
        const int level = LevelManager::GetCurrentLevel();
        // No interstitial after level 3, nor where the legendary offer is still to come.
        if (level != 3 && !LegendOfferWaits(level)) ShowAdManager::ShowInterstitial("grow_cell_level_end");
    }
    // Reached whether or not an ad was requested.
    Managers::StatesManager::ChangeState(State::Room);
    if (funFactPanel) funFactPanel->Deactivate();
    AnalyticsController::SendUiInteractionEvent("click", "next.button",
                                                "ui.canvas/funfact/background/next.button");
}

}  // namespace Tavorin::Screens
