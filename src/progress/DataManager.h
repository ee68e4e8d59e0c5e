#pragma once
// The player's coins, the garden's animal slots and the decor items already viewed in the shop.
// Coins live in the preference store; the two lists live in small text files in the data folder,
// their entries joined by "/" (UTF-8, no byte-order mark, no line end; an empty list is an empty
// file). Other code changes the lists in place and then calls the matching save.
#include <string>
#include <string_view>
#include <vector>

#include "src/core/Event.h"

namespace Tavorin::Managers {

class DataManager {
public:
    DataManager() = delete;

    static constexpr std::string_view GameDataFile = "/game_game_data.txt";
    static constexpr std::string_view DecorDataFile = "/decor_data.txt";

    // Read from the store every time (the store is the only copy), so a change made behind the
    // manager's back is seen.
    static int Coin();
    // No range check: callers check affordability before they subtract. Raises OnCoinChange on
    // every set, also when the value does not change.
    static void SetCoin(int value);
    // Coin() + amount, held at the largest (or smallest) balance instead of wrapping.
    static void AddCoin(int amount);
    // Receives the new balance.
    static inline constinit Event<int> OnCoinChange{"OnCoinChange"};

    // Per garden slot, in slot order: an animal name, a name followed by " merged", or "*" for an
    // empty slot.
    static inline std::vector<std::string> mergedAnimals;
    // Per decor item, by shop index: "0" not yet viewed, "1" viewed.
    static inline std::vector<std::string> viewedDecorItems;

    // Start-up: empty lists, then both files when the garden file exists. A new player therefore
    // also starts without viewed-decor marks, and no file is created for them.
    static void Initialize();
    static bool HasGameData();
    // Replace the list by the file's entries; a missing file is created empty and, like an empty
    // one, leaves the list as it is.
    static void LoadData();
    static void LoadViewedDecorItems();
    static void SaveData();
    static void SaveViewedDecorItems();
    // Puts an animal into the first empty slot, or after the last one when none is empty, and
    // saves the list.
    static void AddAnimal(const std::string& name);

    static void ResetForTests();
};

}  // namespace Tavorin::Managers
