// The mini-game around the board: the entry rule, the board's entry and level sequences, the win
// screen and its claims, backing out, and the progress through the tables.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "minigame/MiniGameFixture.h"
#include "src/lab/FormulaData.h"
#include "src/minigame/LevelNode.h"
#include "src/progress/DataManager.h"
#include "src/progress/EnergyManager.h"

namespace Tavorin::Testing {
namespace {

using Managers::MiniGameManager;

// Follows the player from the entry rule through the board to the win screen and back to another
// state, using pointer input and simulated time. Most tests first set what is locked, the level
// and the table progress, and then call Start, because the board is made from that state. A win is
// one fixed drag on a prepared layout, followed by a tap on a button of the screen. The results
// are read from the game state, coins, stored preferences and logged events.
class MiniGameFlowTest : public MiniGameFixture {
protected:
    Data::FormulaData* Formula(const char* name) { return Managers::LevelManager::FindFormula(name); }
    // Leaves exactly these normal formulas locked.
    void LockOnly(std::initializer_list<const char*> names) {
        for (Data::FormulaData* f : Managers::LevelManager::formulaDatas) {
            if (f->formulaType != Data::FormulaType::Normal) continue;
            if (std::find_if(names.begin(), names.end(), [f](const char* n) { return f->name == n; }) == names.end())
                f->Activate();
        }
    }
    // A designed board won by one drag: (1, 2) into (3, 6).
    static TableSpec Winnable(const char* name, const char* formula) {
        TableSpec t;
        t.name = name;
        t.formula = formula;
        // The dragged a2 completes the row (2, 6), (3, 6), (4, 6) and becomes an a3 at (3, 6).
        // That a3 completes the column with (3, 7) and (3, 8), and this second merge wins the
        // board.
        t.layout = {{{3, 7}, "a3"}, {{3, 8}, "a3"}, {{2, 6}, "a2"}, {{4, 6}, "a2"}, {{1, 2}, "a2"}};
        return t;
    }
    void Win() {
        // The path dips to row 5 to go round (2, 6), which is occupied, and enters (3, 6) from
        // below.
        Drag({1, 2}, {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 5}, {3, 5}, {3, 6}});
        // Two merges, then the win sequence's 3.5 s.
        RunSeconds(4.3);
    }
    void TapUi(const std::string& path) {
        Engine::GameObject* o = scene->Find(path);
        // A failed assertion leaves only this helper, and the calling test goes on without the
        // tap.
        ASSERT_TRUE(o && o->activeInHierarchy()) << path;
        const Engine::Vector2 p = Engine::Canvas::ScreenPointOf(o->rectTransform());
        Engine::RawInput::PushPointer({0, Engine::PointerPhase::Down, p});
        // Press and release each get a frame of their own, so the event system handles them one
        // after the other.
        RunFrames(1);
        Engine::RawInput::PushPointer({0, Engine::PointerPhase::Up, p});
        RunFrames(1);
    }
    bool Active(const std::string& path) const {
        Engine::GameObject* o = scene->Find(path);
        // A path that is not found counts as inactive, so false does not tell a hidden object from
        // an absent one.
        return o && o->activeInHierarchy();
    }
};

// One way to ask for entry, with the energy before and after. Entering costs 5: 5 becomes 0, 4 is
// too little and stays 4, and the two refusals for other reasons leave 12 as it is.
struct EntryCase {
    const char* name;
    bool tables;
    bool formulaLeft;
    int energy;
    MiniGameManager::Entry entry;
    int energyAfter;
};

class EntryRuleTest : public MiniGameFlowTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryRuleTest, NothingIsTakenUnlessTheBoardCanBePlayed) {
    const EntryCase& c = GetParam();
    if (c.tables) LoadTables({TableSpec{}});
    // The empty list activates every normal formula, so there is nothing left to win.
    if (!c.formulaLeft) LockOnly({});
    Managers::EnergyManager::SetEnergy(c.energy);
    EXPECT_EQ(MiniGameManager::TryEnter(), c.entry);
    EXPECT_EQ(Managers::EnergyManager::Energy(), c.energyAfter);
    // Holds in both directions: the state changes on success and stays out of the mini-game on
    // each refusal.
    EXPECT_EQ(Managers::StatesManager::currentState == State::MiniGame, c.entry == MiniGameManager::Entry::Entered);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EntryRuleTest,
    ::testing::Values(EntryCase{"Enters", true, true, 5, MiniGameManager::Entry::Entered, 0},
                      EntryCase{"FourEnergy", true, true, 4, MiniGameManager::Entry::NotEnoughEnergy, 4},
                      EntryCase{"NoTables", false, true, 12, MiniGameManager::Entry::Unavailable, 12},
                      EntryCase{"NothingToWin", true, false, 12, MiniGameManager::Entry::NoFormulaLeft, 12}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MiniGameFlowTest, TwelveItemsLeaveTheSpawnOneTwelfthOfASecondApartThenInputOpens) {
    TableSpec table;
    // Two rows of six with the kinds alternating by column, so at most two equal items touch and
    // nothing can merge. The first item replaces the default a0 at (0, 0).
    for (int i = 0; i < 12; ++i) table.layout[{i % 6, i / 6}] = i % 2 ? "a0" : "x0";
    LoadTables({table});
    LiveOpsConfig::adbNewMiniGame = 0;
    // The steps of Start are written out here because Start waits until input is open, and the
    // items' appearance in between is what gets measured.
    Events::OnApplicationStarted();
    RunSeconds(2);
    EXPECT_EQ(board()->allItem.front()->gameObject()->activeSelf(), false) << "a hidden board waits";
    Managers::StatesManager::ChangeState(State::MiniGame);
    // -1 means not seen yet; each entry is set once, in the first frame that finds its item
    // active.
    std::vector<double> shown(12, -1);
    double opened = -1;
    // The time limit ends the loop if input never opens, and the checks below then fail instead of
    // the test hanging.
    while (opened < 0 && Engine::Time::time < 10) {
        RunFrames(1);
        for (size_t i = 0; i < 12; ++i)
            if (shown[i] < 0 && board()->allItem[i]->gameObject()->activeSelf()) shown[i] = Engine::Time::time;
        if (board()->isStart) opened = Engine::Time::time;
    }
    const double frame = Engine::Time::kFixedStep;
    // Items are looked at once a frame, so a gap can be off by one frame.
    for (size_t i = 1; i < 12; ++i) EXPECT_NEAR(shown[i] - shown[i - 1], 1.0 / 12, frame + 1e-6) << i;
    EXPECT_NEAR(opened - shown[11], 1.0 - 1.0 / 12 + frame, 2 * frame + 1e-6);
    EXPECT_GT(shown[0], 0.9) << "the items come after the character's clip";
}

TEST_F(MiniGameFlowTest, TheFirstLevelGoalFillsAThirdFliesTheIconAndBringsTheNextLevelAtOnce) {
    TableSpec table;
    // One step splits the top item once, which gives three equal items that a single merge
    // finishes.
    table.playerSteps = 1;
    Start(false, {table});
    auto* slider = scene->Find("minigame/board/progress/slider");
    auto* bar = slider->GetComponent<Engine::Slider>();
    auto* marker = slider->Find("l1")->GetComponent<MiniGame::Scripts::LevelNode>();
    auto* icon = slider->Find("move_icon");
    // Three items of the level below the top: line them up in row 0.
    std::vector<Cell> from;
    for (const auto& [cell, name] : Occupied()) from.push_back(cell);
    // Each path climbs its column to row 8, runs along that row to column i and comes down to row
    // 0.
    std::vector<std::vector<Cell>> paths;
    for (int i = 0; i < 3; ++i) {
        std::vector<Cell> path;
        for (int y = from[i].second + 1; y <= 8; ++y) path.push_back({from[i].first, y});
        for (int x = from[i].first; x != i;) path.push_back({x += (i > x ? 1 : -1), 8});
        for (int y = 7; y >= 0; --y) path.push_back({i, y});
        // An item that already lies on its target cell is not moved.
        if (from[i] != Cell{i, 0}) Drag(from[i], path);
        // No wait after the third drag: it starts the level sequence, and the times below count
        // from its release.
        if (i < 2) RunSeconds(0.5);
    }
    RunSeconds(0.3);
    EXPECT_EQ(board()->Level, 1);
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_TRUE(board()->allItem.empty()) << "the top item never stays on a random board";
    // 1.8 s after the release the bar has reached one of three levels, but the icon is still
    // shown; it is gone at 2.9 s.
    RunSeconds(1.5);
    EXPECT_NEAR(bar->value(), 1.0f / 3, 1e-4);
    EXPECT_TRUE(marker->IsCompleted());
    EXPECT_TRUE(icon->activeSelf());
    RunSeconds(1.1);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_EQ(Occupied().size(), 3u) << "the second level's items are on the board";
    EXPECT_FALSE(slider->Find("l2")->GetComponent<MiniGame::Scripts::LevelNode>()->IsCompleted());
}

TEST_F(MiniGameFlowTest, ClaimingWithTwoLockedFormulasUnlocksOneAndMovesToTheNextTable) {
    LockOnly({"Manx kitty", "Puppy"});
    // Level 1 has no button back to the room on the win screen, so a later level is set to test
    // that way out.
    Engine::Prefs::SetInt("current_level", 3);
    Start(true, {Winnable("table.0", "Manx kitty"), Winnable("table.1", "Puppy")});
    EXPECT_EQ(creator->boardTable->name, "table.0");
    EXPECT_TRUE(Active("ui.canvas/board.game/back.button"));
    EXPECT_FALSE(Active("ui.canvas/board.game/win"));
    Win();
    EXPECT_TRUE(Formula("Manx kitty")->IsActivate());
    EXPECT_FALSE(Formula("Puppy")->IsActivate());
    EXPECT_EQ(MiniGameManager::CurrentMiniGame(), 1);
    // The default of 0 differs from the expected 1, so this passes only if the progress was
    // stored.
    EXPECT_EQ(Engine::Prefs::GetInt("current_mini_game", 0), 1);
    EXPECT_FALSE(Active("ui.canvas/board.game/back.button"));
    EXPECT_TRUE(Active("ui.canvas/board.game/win/back.to.room.button"));
    EXPECT_EQ(scene->Find("ui.canvas/board.game/win/card/name")->GetComponent<Text>()->GetText(), "Manx Kitty");
    // Read after the win and before the tap, so the difference is what the claim alone pays.
    const int coins = Managers::DataManager::Coin();
    TapUi("ui.canvas/board.game/win/back.to.room.button");
    EXPECT_EQ(Managers::DataManager::Coin(), coins + 200);
    EXPECT_EQ(Managers::StatesManager::currentState, State::Room);
    EXPECT_EQ(creator->boardTable->name, "table.1");
    EXPECT_EQ(Lines("progression", "progression").size(), 2u);
    EXPECT_EQ(Lines("suite", "interstitial_show").size(), 0u) << "no interstitial before the second won board";
}

TEST_F(MiniGameFlowTest, FromTheSecondWonBoardOnAClaimMayShowAnInterstitial) {
    // Three are locked so that two remain after the win; with none left the progress would not
    // move on.
    LockOnly({"Manx kitty", "Puppy", "Bunny"});
    Engine::Prefs::SetInt("current_level", 3);
    MiniGameManager::SetCurrentMiniGame(1);
    Managers::ShowAdManager::OnGameStart();
    Start(true, {Winnable("table.0", "Puppy"), Winnable("table.1", "Manx kitty")});
    Win();
    // With two tables the progress goes from 1 to 2, past the last table's index.
    ASSERT_EQ(MiniGameManager::CurrentMiniGame(), 2);
    // Opens both of the pacing's gates by hand, so the claim does not depend on the time since an
    // earlier ad.
    pacing->canShowInterNormal = pacing->canShowInterAfterRV = true;
    TapUi("ui.canvas/board.game/win/back.to.room.button");
    const auto shown = Lines("suite", "interstitial_show");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("merge3_return"), std::string::npos);
}

TEST_F(MiniGameFlowTest, TheLastNormalFormulaLeavesTheProgressAndLaterBoardsUseTheFirstTable) {
    LockOnly({"Puppy"});
    // Set before Start, which picks the table by it: progress 1 gives table.1.
    MiniGameManager::SetCurrentMiniGame(1);
    Engine::Prefs::SetInt("current_level", 1);
    Start(true, {Winnable("table.0", "Manx kitty"), Winnable("table.1", "Puppy")});
    EXPECT_EQ(creator->boardTable->name, "table.1");
    Win();
    EXPECT_TRUE(Formula("Puppy")->IsActivate());
    // The win unlocked the last formula, so the progress stays at 1, yet the board made after the
    // claim uses table.0.
    EXPECT_EQ(MiniGameManager::CurrentMiniGame(), 1);
    EXPECT_FALSE(Active("ui.canvas/board.game/win/back.to.room.button")) << "level 1 leaves through grow now";
    TapUi("ui.canvas/board.game/win/grow.now.button");
    EXPECT_EQ(Managers::StatesManager::currentState, State::Creator);
    EXPECT_EQ(creator->boardTable->name, "table.0");
}

TEST_F(MiniGameFlowTest, BackingOutDiscardsTheHalfPlayedBoardForANewOneOfTheSameTable) {
    Start(true, {Winnable("table.0", "Manx kitty")});
    // Kept only to compare addresses; it is not read through after the board has been discarded.
    Board* played = board();
    // Moves one item without a merge, so (1, 2) is empty on the old board and its a2 can only come
    // from a new one.
    Drag({1, 2}, {{1, 3}});
    TapUi("ui.canvas/board.game/back.button");
    EXPECT_EQ(Managers::StatesManager::currentState, State::Room);
    // Gives the replacement board a frame to appear before it is looked at.
    RunFrames(1);
    ASSERT_NE(board(), nullptr);
    EXPECT_NE(board(), played);
    EXPECT_EQ(creator->boardTable->name, "table.0");
    EXPECT_EQ(NameAt(1, 2), "a2") << "the new board starts from the table's layout";
    EXPECT_EQ(Lines("suite", "mission_abandoned").size(), 1u);
    EXPECT_FALSE(Formula("Manx kitty")->IsActivate());
}

TEST_F(MiniGameFlowTest, ClaimTripleNeedsAVideoAndPaysSixHundred) {
    Engine::Prefs::SetInt("current_level", 3);
    Managers::ShowAdManager::OnGameStart();
    Start(true, {Winnable("table.0", "Manx kitty")});
    Win();
    const int coins = Managers::DataManager::Coin();
    TapUi("ui.canvas/board.game/win/claimx3.button");
    EXPECT_EQ(Managers::StatesManager::currentState, State::MiniGame) << "nothing before the video's end";
    // Long enough for the video to finish; the reward, three times the plain 200, and the change
    // of state come only then.
    RunSeconds(5.2);
    EXPECT_EQ(Managers::DataManager::Coin(), coins + 600);
    EXPECT_EQ(Lines("suite", "rewarded_video_collect").size(), 1u);
    EXPECT_EQ(Managers::StatesManager::currentState, State::Creator);
}

}  // namespace
}  // namespace Tavorin::Testing
