/*
 * Listens to game events and swaps the single live board accordingly. Build instantiates the
 * template, initialises the board, hooks up its win callback and leaves it hidden; the mini-game
 * state event then reveals it. A win activates the formula, reports progress and may advance the
 * mini-game counter, while the finished board stays until the claim event replaces it. CleanBoard
 * has to run before a build whenever a board exists, because Build simply overwrites the
 * references to the old one.
 */
#include "src/minigame/BoardGameCreator.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/AnalyticsServices.h"
#include "src/ads/LiveOpsConfig.h"
#include "src/core/Events.h"
#include "src/lab/FormulaData.h"
#include "src/minigame/Board.h"
#include "src/minigame/MiniGameManager.h"

namespace Tavorin::Entities {

using Managers::MiniGameManager;
using MiniGame::Scripts::Board;

namespace {
constexpr const char* kMissionType = "merge3";
constexpr const char* kProgression = "mini_game_level";
constexpr const char* kIsNewGame = "IS_NEW_GAME";
}  // namespace

// Every handler added here needs its matching Remove in OnDestroy, or the event would still call
// into a destroyed creator.
void BoardGameCreator::Subscribe() {
    Events::ApplicationStarted.Add(this, &BoardGameCreator::OnApplicationStarted);
    Events::MiniGameState.Add(this, &BoardGameCreator::OnMiniGameState);
    Events::ClaimFormula.Add(this, &BoardGameCreator::OnClaimFormula);
    Events::ResetBoardGame.Add(this, &BoardGameCreator::OnResetBoardGame);
}

void BoardGameCreator::OnDestroy() {
    Events::ApplicationStarted.Remove(this, &BoardGameCreator::OnApplicationStarted);
    Events::MiniGameState.Remove(this, &BoardGameCreator::OnMiniGameState);
    Events::ClaimFormula.Remove(this, &BoardGameCreator::OnClaimFormula);
    Events::ResetBoardGame.Remove(this, &BoardGameCreator::OnResetBoardGame);
}

std::string BoardGameCreator::MissionName() const {
    MiniGame::Scripts::BoardTable* table = MiniGameManager::GetCurrentBoardGame();
    return table ? table->name : std::string();
}

void BoardGameCreator::CreateBoard() {
    if (!MiniGameManager::IsAvailable()) return;
    // While a normal formula is still locked the current table is used; once none is left, table 0
    // is built instead.
    Build(MiniGameManager::HasLockedNormalFormula() ? MiniGameManager::GetCurrentBoardGame()
                                                    : MiniGameManager::GetBoardGame(0));
}

void BoardGameCreator::StartBoard(int index) {
    // Checked before the cleanup, so a refused start leaves the existing board in place.
    if (!MiniGameManager::IsAvailable()) return;
    CleanBoard();
    Build(MiniGameManager::GetBoardGame(index));
}

void BoardGameCreator::Build(MiniGame::Scripts::BoardTable* table) {
    if (!boardTemplate) return;
    Engine::Prefs::SetInt(kIsNewGame, LiveOpsConfig::adbNewMiniGame);
    Engine::GameObject* object = scene()->Instantiate(boardTemplate, gameObject());
    Board* made = object ? object->GetComponent<Board>() : nullptr;
    if (!made) {
        Engine::Log::Error("BoardGameCreator: the board template has no Board");
        // The instantiated object would otherwise stay in the scene with nothing pointing at it.
        if (object) scene()->Destroy(object);
        return;
    }
    board = made;
    boardNode = object->AddComponent<Node>();
    boardTable = table;
    made->Init(boardTable, MiniGameManager::FormulaToAward(boardTable));
    // The callback holds a Ref instead of a bare this, so a win that arrives after the creator is
    // gone does nothing.
    Engine::Ref<BoardGameCreator> self(this);
    made->onWin = [self](Data::FormulaData* formula) {
        if (BoardGameCreator* creator = self.Get()) creator->OnWin(formula);
    };
    // Hidden last, after Init and the callback are in place; OnMiniGameState activates the node
    // later.
    boardNode->Deactivate();
}

void BoardGameCreator::CleanBoard() {
    if (Board* old = board.Get()) {
        // Out of sight and out of play at once; the object goes at the end of the frame.
        old->gameObject()->SetActive(false);
        scene()->Destroy(old->gameObject());
    }
    // Cleared at once, although the old object lives until the end of the frame, so a Build in the
    // same call starts from empty references. With no board present the whole method is harmless.
    board.Reset();
    boardNode.Reset();
    boardTable = nullptr;
}

void BoardGameCreator::OnApplicationStarted() {
    CreateBoard();
}

void BoardGameCreator::OnMiniGameState() {
    const int progress = MiniGameManager::CurrentMiniGame();
    ProgressionAnalytics::Progression(ProgressionAnalytics::Status::Start, kProgression, {}, progress);
    AnalyticsController::SendMissionStartedEvent(kMissionType, MissionName(), std::to_string(progress), false);
    if (Node* node = boardNode.Get()) node->Activate();
}

void BoardGameCreator::OnClaimFormula() {
    CleanBoard();
    CreateBoard();
}

void BoardGameCreator::OnResetBoardGame() {
    CleanBoard();
    CreateBoard();
    AnalyticsController::SendMissionAbandonedEvent(kMissionType, MissionName(),
                                                   std::to_string(MiniGameManager::CurrentMiniGame()), 0, false);
}

void BoardGameCreator::OnWin(Data::FormulaData* formulaData) {
    // Runs before HasLockedNormalFormula is asked below, so that check sees the state after this
    // win.
    if (formulaData) formulaData->Activate();
    // Read once, before the counter moves, so the analytics name the level just won. With progress
    // 2, both events carry 2, and the counter then becomes 3 if a normal formula is still locked
    // or stays at 2 if none is.
    const int progress = MiniGameManager::CurrentMiniGame();
    ProgressionAnalytics::Progression(ProgressionAnalytics::Status::Complete, kProgression, {}, progress);
    AnalyticsController::SendMissionCompletedEvent(kMissionType, MissionName(), std::to_string(progress), 0, false);
    if (MiniGameManager::HasLockedNormalFormula()) MiniGameManager::SetCurrentMiniGame(progress + 1);
    Events::OnMiniGameWin();
}

}  // namespace Tavorin::Entities
