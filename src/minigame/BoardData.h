#pragma once
// The static side of the merge-three board: items, their evolution chains, tutorials and the
// designed board tables, all read from the data asset "Data/BoardTableData" and kept for the run.
//
// Asset (JSON): "evolutions": [{"name", "items": [{"name", "sprite"}, ...]}] low to high;
// "tutorials": [{"name", "steps": [{"cellFrom": [x, y], "cellTo": [x, y]}]}];
// "boardTables": [{"name", "formula" (a formula name), "playerSteps", "tutorial" (optional name),
// "items": columns from the left, each a list of item names from row 0 up ("" for empty)}].
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
struct Sprite;
}
namespace Tavorin::Data {
class FormulaData;
}

namespace MiniGame::Scripts {

using Engine::Vector2;

// Two board items are equal when they point at the same Item.
struct Item {
    std::string name;
    const Engine::Sprite* sprite = nullptr;
};

class EvolutionTable {
public:
    std::string name;
    // Lowest level first.
    std::vector<const Item*> items;

    int Count() const { return static_cast<int>(items.size()); }
    // The item one level above `current`; null at the top (index stays there) and for an item
    // of another chain (index -1).
    const Item* GetNext(const Item* current, int& index) const;
    bool Contains(const Item* item) const;
};

struct Step {
    Vector2 cellFrom;
    Vector2 cellTo;
};

struct Tutorials {
    std::string name;
    std::vector<Step> steps;
};

struct Array2DItem {
    std::vector<const Item*> items;  // row 0 first; null is an empty cell
};

class BoardTable {
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 9;

    BoardTable();

    std::string name;
    // Columns from the left.
    std::vector<Array2DItem> items;
    const Tutorials* tutorial = nullptr;
    // The name of the formula that winning unlocks; formulas load after the boards, so it is
    // looked up when asked for.
    std::string formula;
    int playerSteps = 1;

    // Null when no formula of that name exists.
    Tavorin::Data::FormulaData* formulaData() const;

    // A cell outside the stored columns reads as empty (reported once per table).
    const Item* Get(int x, int y) const;
    void Set(int x, int y, const Item* item);
    int ItemCount() const;

private:
    mutable bool reportedShort_ = false;
};

// Everything the asset holds. Items, chains and tutorials are owned here so that tables and live
// boards can point at them.
class BoardTableData {
public:
    std::vector<std::unique_ptr<Item>> ownedItems;
    std::vector<std::unique_ptr<EvolutionTable>> evolutions;
    std::vector<std::unique_ptr<Tutorials>> tutorials;
    std::vector<std::unique_ptr<BoardTable>> boardTables;

    // The first chain that holds the item; null for none.
    const EvolutionTable* ChainOf(const Item* item) const;
    const Item* FindItem(const std::string& name) const;
    std::vector<const EvolutionTable*> Chains() const;

    // Reads the asset text. Broken chains and tables are reported and left out; the result may
    // hold no table at all.
    static BoardTableData Parse(const std::string& json, const std::string& path);
};

}  // namespace MiniGame::Scripts
