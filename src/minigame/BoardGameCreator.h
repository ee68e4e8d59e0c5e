#pragma once
// Keeps one board ready: made at start-up, shown on entering the mini-game, and replaced after
// every claim and every back-out, so each visit starts on a fresh board. Unlocks the won formula.
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "src/core/Node.h"

namespace MiniGame::Scripts {
class Board;
class BoardTable;
}  // namespace MiniGame::Scripts
namespace Tavorin::Data {
class FormulaData;
}

namespace Tavorin::Entities {

class BoardGameCreator : public Node {
public:
    // Builds a board object under the creator.
    Engine::Prefab boardTemplate;
    Engine::Ref<MiniGame::Scripts::Board> board;
    MiniGame::Scripts::BoardTable* boardTable = nullptr;
    Engine::Ref<Node> boardNode;

    void Subscribe();
    void OnDestroy() override;

    void CreateBoard();
    // Replaces the board with one of board table `index` (the development screen's start).
    void StartBoard(int index);
    void CleanBoard();
    void OnWin(Data::FormulaData* formulaData);

private:
    void Build(MiniGame::Scripts::BoardTable* table);
    void OnApplicationStarted();
    void OnMiniGameState();
    void OnClaimFormula();
    void OnResetBoardGame();
    std::string MissionName() const;
};

}  // namespace Tavorin::Entities
