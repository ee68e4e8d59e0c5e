#pragma once
// The reward of one day of the login calendar: any of coins, energy, a formula to unlock and an
// animal for the garden. One data asset per day under "Data/DailyRewards".
//
// Asset fields (JSON): "day" (1 to 7), "gold", "goldReward", "energy", "energyReward", "formula",
// "formualReward" (a formula's name), "animal", "animalReward" (an animal name as the garden's
// list holds it). A part that is set needs its amount (not negative) or its name.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class JsonView;
}

namespace Tavorin::Data {

class FormulaData;

class DailyRewardData {
public:
    static constexpr std::string_view kFolder = "Data/DailyRewards";
    static constexpr int kDays = 7;

    int day = 0;
    bool gold = false;
    int goldReward = 0;
    bool energy = false;
    int energyReward = 0;
    bool formula = false;
    std::string formualReward;
    bool animal = false;
    std::string animalReward;

    // The formula a formula day unlocks, looked up once the formulas are loaded; null otherwise.
    FormulaData* formulaData() const;

    static bool Parse(const Engine::JsonView& json, DailyRewardData& data);
    // The shipped days, one for each of 1 to 7 at most (a second asset for a day is reported and
    // left out).
    static std::vector<DailyRewardData> LoadAll();
};

}  // namespace Tavorin::Data
