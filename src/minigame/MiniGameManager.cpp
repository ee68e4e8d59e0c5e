/*
 * Loads the board tables and chains, picks the table and formula for a round, and charges the
 * energy for entering one. A single Storage object holds the loaded data and boardTables keeps raw
 * pointers into it, so the two change together in Load. Initialize has to run first: with nothing
 * loaded, IsAvailable is false, GetBoardGame gives null and TryEnter refuses.
 */
#include "src/minigame/MiniGameManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TestReset.h"
#include "engine/prefs/Prefs.h"
#include "src/core/StatesManager.h"
#include "src/lab/FormulaData.h"
#include "src/lab/LevelManager.h"
#include "src/minigame/BoardGenerator.h"
#include "src/progress/EnergyManager.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin::Managers {

using MiniGame::Scripts::BoardTable;
using MiniGame::Scripts::BoardTableData;

namespace {
// Keeps the board stream apart from the game's own stream of the same seed.
constexpr uint32_t kBoardStream = 0x9E3779B9u;

BoardTableData& Storage() {
    static BoardTableData data;
    return data;
}
bool reportedUnavailable = false;
bool reportedIndex = false;
}  // namespace

void MiniGameManager::Initialize() {
    currentMiniGame = Engine::Prefs::GetInt(PrefKeys::CurrentMiniGame, 0);
    // Seeding comes before the file is read, so the early return for a missing file still leaves
    // the generator seeded.
    MiniGame::Scripts::BoardGenerator::SeedRandom(Engine::Random::CurrentSeed() ^ kBoardStream);
    std::string text;
    if (!Engine::Assets::ReadText(kBoardTableData, text)) {
        Load({});
        return;
    }
    Load(BoardTableData::Parse(text, kBoardTableData));
    Engine::Log::Info("MiniGameManager: ", boardTables.size(), " board tables, ", Content().evolutions.size(),
                      " chains");
}

void MiniGameManager::Load(BoardTableData data) {
    Storage() = std::move(data);
    // The list is rebuilt after the move because its old pointers belong to the data just
    // replaced; callers must not keep a table across a Load.
    boardTables.clear();
    for (const auto& table : Storage().boardTables) boardTables.push_back(table.get());
    reportedUnavailable = false;
}

const BoardTableData& MiniGameManager::Content() {
    return Storage();
}

// The number is kept unwrapped and GetBoardGame folds it into range: with 3 tables, a saved 3
// plays table 0.
void MiniGameManager::SetCurrentMiniGame(int value) {
    currentMiniGame = value;
    Engine::Prefs::SetInt(PrefKeys::CurrentMiniGame, value);
}

BoardTable* MiniGameManager::GetBoardGame(int index) {
    if (boardTables.empty()) return nullptr;
    const int count = static_cast<int>(boardTables.size());
    if ((index < 0 || index >= count) && !reportedIndex) {
        reportedIndex = true;
        Engine::Log::Warning("MiniGameManager: board ", index, " wraps to ", ((index % count) + count) % count);
    }
    // C++ remainders keep the sign, so count is added before the second one: with 3 tables, -1
    // stays -1, then becomes 2, and 7 gives 1.
    return boardTables[((index % count) + count) % count];
}

BoardTable* MiniGameManager::GetCurrentBoardGame() {
    return GetBoardGame(currentMiniGame);
}

bool MiniGameManager::IsAvailable() {
    if (!boardTables.empty()) return true;
    if (!reportedUnavailable) {
        reportedUnavailable = true;
        Engine::Log::Error("MiniGameManager: no board table can be played; the mini-game stays closed");
    }
    return false;
}

Data::FormulaData* MiniGameManager::FirstLockedNormalFormula() {
    for (Data::FormulaData* formula : LevelManager::formulaDatas)
        if (formula->formulaType == Data::FormulaType::Normal && !formula->IsActivate()) return formula;
    return nullptr;
}

Data::FormulaData* MiniGameManager::FormulaToAward(const BoardTable* table) {
    Data::FormulaData* own = table ? table->formulaData() : nullptr;
    if (own && !own->IsActivate()) return own;
    if (Data::FormulaData* locked = FirstLockedNormalFormula()) return locked;
    // No normal formula is locked any more: the table's own comes back although already active, or
    // null if it has none.
    return own;
}

MiniGameManager::Entry MiniGameManager::TryEnter() {
    if (!IsAvailable()) return Entry::Unavailable;
    if (!HasLockedNormalFormula()) return Entry::NoFormulaLeft;
    // Exactly 5 energy passes and leaves 0; 4 is refused with nothing taken.
    if (EnergyManager::Energy() < kEntryEnergy) return Entry::NotEnoughEnergy;
    EnergyManager::SetEnergy(EnergyManager::Energy() - kEntryEnergy);
    StatesManager::ChangeState(State::MiniGame);
    return Entry::Entered;
}

void MiniGameManager::ResetForTests() {
    Load({});
    // Set directly, because SetCurrentMiniGame would also overwrite the saved preference.
    currentMiniGame = 0;
    reportedIndex = false;
    MiniGame::Scripts::BoardGenerator::SeedRandom(0);
}

namespace {
const Engine::TestReset testReset{"MiniGameManager", &MiniGameManager::ResetForTests};
}  // namespace

}  // namespace Tavorin::Managers
