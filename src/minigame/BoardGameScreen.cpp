/*
 * Switches the buttons over the merge board between play and win, and turns each press into some
 * mix of coins, a state change, an analytics report and an ad. The mini-game's start event resets
 * the screen and activates it; the win event fills the win panel from the board's awarded formula
 * and reveals the ways on. The two reward buttons and the rewarded video all end in Claim, which
 * pays before it changes state. winShown_ tells a win already on screen from one still being
 * animated, and leaving by the back button is refused during the latter.
 */
#include "src/minigame/BoardGameScreen.h"

#include "src/ads/AdManager.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/AnalyticsServices.h"
#include "src/ads/ShowAdManager.h"
#include "src/core/ApplicationManager.h"
#include "src/core/Button.h"
#include "src/core/Events.h"
#include "src/core/StatesManager.h"
#include "src/core/Strings.h"
#include "src/lab/FormulaData.h"
#include "src/lab/LevelManager.h"
#include "src/minigame/Board.h"
#include "src/minigame/BoardGameCreator.h"
#include "src/minigame/MiniGameManager.h"
#include "src/progress/DataManager.h"

namespace Tavorin::Screens {

using Managers::StatesManager;

namespace {
constexpr const char* kLocation = "ui.canvas/board.game/";
constexpr const char* kClaimx3Placement = "merge3_claim_x3";

void Report(const char* name) {
    AnalyticsController::SendUiInteractionEvent("click", name, std::string(kLocation) + name);
}
}  // namespace

void BoardGameScreen::Subscribe() {
    Events::StateChanged.Add(this, &BoardGameScreen::OnStateChanged);
    Events::MiniGameState.Add(this, &BoardGameScreen::OnMiniGameState);
    Events::MiniGameWin.Add(this, &BoardGameScreen::OnMiniGameWin);
}

// Mirrors Subscribe: the handlers are bound to this object, so one added there needs its removal
// here.
void BoardGameScreen::OnDestroy() {
    Events::StateChanged.Remove(this, &BoardGameScreen::OnStateChanged);
    Events::MiniGameState.Remove(this, &BoardGameScreen::OnMiniGameState);
    Events::MiniGameWin.Remove(this, &BoardGameScreen::OnMiniGameWin);
}

void BoardGameScreen::OnStateChanged() {
    // Claim and the back button have already deactivated the screen by this point; this covers a
    // state change that comes from elsewhere.
    if (StatesManager::currentState != State::MiniGame) Deactivate();
}

void BoardGameScreen::OnMiniGameState() {
    Show(backButton, true);
    Show(growNowButton, false);
    Show(backToRoomButton, false);
    Show(claimx3Button, false);
    Show(coinText, false);
    Show(winPanel, false);
    winShown_ = false;
    Activate();
}

void BoardGameScreen::OnMiniGameWin() {
    winShown_ = true;
    Show(backButton, false);
    Show(growNowButton, true);
    // While the current level is 1 the way back to the room stays hidden, so the player goes on by
    // growing the formula or by the video.
    Show(backToRoomButton, Managers::LevelManager::GetCurrentLevel() != 1);
    Show(claimx3Button, true);
    Show(coinText, true);
    // A missing creator, board or formula does not stop the panel from opening: the picture keeps
    // its last sprite and the name is emptied.
    MiniGame::Scripts::Board* board = creator ? creator->board.Get() : nullptr;
    Data::FormulaData* won = board ? board->awardedFormula : nullptr;
    if (formulaPicture && won) formulaPicture->SetSprite(won->image);
    if (formulaName) formulaName->SetText(won ? Strings::Get(won->nameId) : std::string());
    Show(winPanel, true);
}

// True from the moment the board counts as won until OnMiniGameWin sets winShown_, which is the
// time the win animation takes.
bool BoardGameScreen::WinUnderWay() const {
    MiniGame::Scripts::Board* board = creator ? creator->board.Get() : nullptr;
    return board && board->IsWon() && !winShown_;
}

void BoardGameScreen::OnSettingButtonClicked() {
    Report("button.settings");
}

void BoardGameScreen::OnBackButtonClicked() {
    // From the winning merge until the win is shown the board is the player's: leaving then would
    // lose a formula already decided.
    if (WinUnderWay()) return;
    Events::OnPlaySound(SoundType::ButtonClicked);
    Events::OnResetBoardGame();
    Deactivate();
    StatesManager::ChangeState(State::Room);
    Report("back.button");
}

void BoardGameScreen::CloseButtonClicked() {
    OnBackButtonClicked();
}

// With 150 coins and kReward the balance becomes 350. The claim event goes out while the state is
// still the mini-game, and the screen closes before the state changes.
void BoardGameScreen::Claim(int coins, State state) {
    Events::OnPlaySound(SoundType::ButtonClicked);
    Managers::DataManager::SetCoin(Managers::DataManager::Coin() + coins);
    Events::OnClaimFormula();
    Deactivate();
    StatesManager::ChangeState(state);
}

void BoardGameScreen::ShowInterstitial(const char* placement) {
    // The ad is skipped while the mini-game number is below 2, when ads are removed and in the
    // sandbox. The null test on adManager has to stay ahead of the two reads through it.
    if (Managers::MiniGameManager::CurrentMiniGame() >= 2 && adManager && !adManager->isRemoveAds30M &&
        !Managers::ApplicationManager::isSandbox && adManager->CanShowInter())
        Managers::ShowAdManager::ShowInterstitial(placement);
}

void BoardGameScreen::OnBackToRoomButtonClicked() {
    Claim(kReward, State::Room);
    Report("back.to.room.button");
    // Asked for after Claim, so the reward is paid and the state changed whether or not an ad is
    // shown.
    ShowInterstitial("merge3_return");
}

void BoardGameScreen::OnGrowNowButtonClicked() {
    Claim(kReward, State::Creator);
    Report("grow.now.button");
    ShowInterstitial("merge3_level_end");
}

void BoardGameScreen::Claimx3ButtonClicked() {
    Report("claimx3.button");
    Events::OnPlaySound(SoundType::ButtonClicked);
    auto grant = [](BoardGameScreen* screen) {
        screen->Claim(kVideoReward, State::Creator);
        AnalyticsController::SendRewardVideoCollectCoinEvent(kClaimx3Placement, kVideoReward);
    };
    // The sandbox pays the tripled reward at once, without a video.
    if (Managers::ApplicationManager::isSandbox) {
        grant(this);
        return;
    }
    if (!Managers::ShowAdManager::IsRewardedVideoReady()) return;
    ProgressionAnalytics::RewardedVideoEvent(ProgressionAnalytics::AdAction::Show,
                                             Managers::ShowAdManager::RewardedNetwork(), "claim_x3_mini_game");
    // The video can end after the screen is gone or the player has left the mini-game. The
    // callback therefore goes through a reference that may come back empty, and pays only while
    // the state is still MiniGame.
    Engine::Ref<BoardGameScreen> self(this);
    Managers::ShowAdManager::ShowRewardedVideo(kClaimx3Placement, [self, grant](bool success) {
        BoardGameScreen* screen = self.Get();
        if (success && screen && StatesManager::currentState == State::MiniGame) grant(screen);
    });
}

}  // namespace Tavorin::Screens
