/*
 * Turns the JSON text of the board asset into linked items, chains, tutorials and tables, and
 * answers lookups on them. Parse reads chains first, then tutorials, then tables, because a table
 * stores raw pointers to items and tutorials that must already exist. Those objects sit behind
 * unique_ptr in BoardTableData, so growing its vectors or moving the whole result leaves the
 * pointers valid. Bad entries are logged and dropped one by one, so a single mistake does not
 * discard the rest of the asset.
 */
#include "src/minigame/BoardData.h"

#include <algorithm>

#include "engine/assets/JsonView.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "src/lab/LevelManager.h"

namespace MiniGame::Scripts {

// Matches by pointer, not by name. With four items, the item at index 1 gives index 2 and
// items[2]; the item at index 3 gives null and leaves index at 3. An empty chain takes the
// not-found exit, so the comparison with Count() - 1 is not reached for it.
const Item* EvolutionTable::GetNext(const Item* current, int& index) const {
    const auto it = std::find(items.begin(), items.end(), current);
    if (it == items.end()) {
        index = -1;
        return nullptr;
    }
    index = static_cast<int>(it - items.begin());
    if (index == Count() - 1) return nullptr;
    ++index;
    return items[index];
}

bool EvolutionTable::Contains(const Item* item) const {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// Starts as a full grid of 7 columns by 9 rows of null, so a layout that lists fewer cells still
// reads as empty there without a warning.
BoardTable::BoardTable() : items(kColumns, Array2DItem{std::vector<const Item*>(kRows, nullptr)}) {}

const Item* BoardTable::Get(int x, int y) const {
    // The order of the tests matters: x is proved in range before items[x] is touched, and the
    // negative checks come before any indexing.
    if (x >= 0 && y >= 0 && x < static_cast<int>(items.size()) && y < static_cast<int>(items[x].items.size()))
        return items[x].items[y];
    // The flag is mutable so that this const lookup can remember it has already warned; a board
    // scanning many absent cells logs one line.
    if (!reportedShort_) {
        reportedShort_ = true;
        Engine::Log::Warning("BoardTable ", name, ": no cell (", x, ", ", y, "); missing cells read as empty");
    }
    return nullptr;
}

// Grows the table to fit and never shrinks it; negative coordinates are ignored. New columns start
// with no rows, and just the addressed one is lengthened. On a fresh table, Set(8, 2, item) makes
// nine columns: column 8 gets three rows and column 7 stays empty.
void BoardTable::Set(int x, int y, const Item* item) {
    if (x < 0 || y < 0) return;
    if (x >= static_cast<int>(items.size())) items.resize(x + 1);
    // Taken after the resize above, which may move the columns and would leave an earlier
    // reference dangling.
    std::vector<const Item*>& column = items[x].items;
    if (y >= static_cast<int>(column.size())) column.resize(y + 1, nullptr);
    column[y] = item;
}

int BoardTable::ItemCount() const {
    int count = 0;
    for (const Array2DItem& column : items)
        count += static_cast<int>(std::count_if(column.items.begin(), column.items.end(),
                                                [](const Item* item) { return item != nullptr; }));
    return count;
}

// An empty name means the table has no formula and gives null without a lookup. The result is not
// cached, so each call searches again.
Tavorin::Data::FormulaData* BoardTable::formulaData() const {
    return formula.empty() ? nullptr : Tavorin::Managers::LevelManager::FindFormula(formula);
}

const EvolutionTable* BoardTableData::ChainOf(const Item* item) const {
    for (const auto& chain : evolutions)
        if (chain->Contains(item)) return chain.get();
    return nullptr;
}

const Item* BoardTableData::FindItem(const std::string& name) const {
    for (const auto& item : ownedItems)
        if (item->name == name) return item.get();
    return nullptr;
}

std::vector<const EvolutionTable*> BoardTableData::Chains() const {
    std::vector<const EvolutionTable*> chains;
    for (const auto& chain : evolutions) chains.push_back(chain.get());
    return chains;
}

namespace {

// Accepts exactly two numbers and leaves the cell untouched on failure.
bool ReadCell(const Engine::JsonView& json, Vector2& cell) {
    if (!json.IsArray() || json.Size() != 2 || !json.At(0).IsNumber() || !json.At(1).IsNumber()) return false;
    cell = {static_cast<float>(json.At(0).AsInt()), static_cast<float>(json.At(1).AsInt())};
    return true;
}

void ReadChains(const Engine::JsonView& root, const std::string& path, BoardTableData& data) {
    for (const Engine::JsonView& chainJson : root.GetArray("evolutions")) {
        auto chain = std::make_unique<EvolutionTable>();
        chain->name = chainJson.GetString("name");
        for (const Engine::JsonView& itemJson : chainJson.GetArray("items")) {
            const std::string name = itemJson.GetString("name");
            // Items join ownedItems as soon as they are read, so this also catches a name repeated
            // within the same chain. Unique names matter because tables refer to items by name
            // alone.
            if (name.empty() || data.FindItem(name)) {
                Engine::Log::Warning(path, ": chain ", chain->name, ": item \"", name,
                                     "\" has no name or belongs to another chain; left out");
                continue;
            }
            auto item = std::make_unique<Item>();
            item->name = name;
            item->sprite = Engine::Sprites::Get(itemJson.GetString("sprite"));
            // The raw pointer is taken before the move on the next line empties the unique_ptr;
            // the Item itself stays at the same address.
            chain->items.push_back(item.get());
            data.ownedItems.push_back(std::move(item));
        }
        // A chain needs a level to merge into.
        if (chain->Count() < 2) {
            Engine::Log::Warning(path, ": chain ", chain->name, " has fewer than two items; skipped");
            continue;
        }
        data.evolutions.push_back(std::move(chain));
    }
}

void ReadTutorials(const Engine::JsonView& root, BoardTableData& data) {
    for (const Engine::JsonView& tutorialJson : root.GetArray("tutorials")) {
        auto tutorial = std::make_unique<Tutorials>();
        tutorial->name = tutorialJson.GetString("name");
        for (const Engine::JsonView& stepJson : tutorialJson.GetArray("steps")) {
            Step step;
            // Both cells must parse for the step to be kept. The later steps then close up, so the
            // tutorial runs on without a gap.
            if (ReadCell(stepJson.Get("cellFrom"), step.cellFrom) && ReadCell(stepJson.Get("cellTo"), step.cellTo))
                tutorial->steps.push_back(step);
            else
                Engine::Log::Warning("tutorial ", tutorial->name, ": a step without two cells is left out");
        }
        // Kept even when no step survived; ReadTable passes over such a tutorial when it links a
        // table to one.
        data.tutorials.push_back(std::move(tutorial));
    }
}

// Null with a report when the table cannot make a board.
std::unique_ptr<BoardTable> ReadTable(const Engine::JsonView& json, const std::string& path,
                                      const BoardTableData& data) {
    auto table = std::make_unique<BoardTable>();
    table->name = json.GetString("name");
    table->formula = json.GetString("formula");
    table->playerSteps = json.GetInt("playerSteps", 0);
    const std::string tutorial = json.GetString("tutorial");
    // The loop does not stop at a match, so if two tutorials with steps share a name, the later
    // one is used.
    for (const auto& candidate : data.tutorials)
        if (candidate->name == tutorial && !candidate->steps.empty()) table->tutorial = candidate.get();
    if (!tutorial.empty() && !table->tutorial)
        Engine::Log::Warning(path, ": table ", table->name, ": no tutorial \"", tutorial, "\" with steps");
    const std::vector<Engine::JsonView> columns = json.GetArray("items");
    for (size_t x = 0; x < columns.size(); ++x) {
        const std::vector<Engine::JsonView> cells = columns[x].Items();
        for (size_t y = 0; y < cells.size(); ++y) {
            const std::string name = cells[y].AsString();
            // Skipped cells keep the null from the constructor, and empty names beyond the default
            // grid do not enlarge it.
            if (name.empty()) continue;
            const Item* item = data.FindItem(name);
            if (!item) Engine::Log::Warning(path, ": table ", table->name, ": unknown item \"", name, "\"");
            // An unknown name arrives here as null, so the cell is stored as empty and does not
            // count towards ItemCount below.
            table->Set(static_cast<int>(x), static_cast<int>(y), item);
        }
    }
    // A missing "playerSteps" was read as 0, so leaving the field out rejects the table just as an
    // explicit 0 does.
    if (table->playerSteps < 1) {
        Engine::Log::Error(path, ": table ", table->name, " asks for no merge; skipped");
        return nullptr;
    }
    if (table->ItemCount() == 0) {
        Engine::Log::Error(path, ": table ", table->name, " has no items; skipped");
        return nullptr;
    }
    return table;
}

}  // namespace

BoardTableData BoardTableData::Parse(const std::string& text, const std::string& path) {
    BoardTableData data;
    const std::optional<Engine::JsonDocument> document = Engine::JsonDocument::Parse(text, path);
    if (!document) return data;
    const Engine::JsonView root = document->Root();
    ReadChains(root, path, data);
    ReadTutorials(root, data);
    // Without a chain there are no items to place, so the tables are not read and one error stands
    // in for a warning per cell.
    if (data.evolutions.empty()) {
        Engine::Log::Error(path, ": no usable evolution chain; no board can be made");
        return data;
    }
    for (const Engine::JsonView& tableJson : root.GetArray("boardTables"))
        if (auto table = ReadTable(tableJson, path, data)) data.boardTables.push_back(std::move(table));
    return data;
}

}  // namespace MiniGame::Scripts
