/*
 * Turns the reward assets into checked records, at most one for a day. LoadAll hands Parse to the
 * asset loader; Parse reads the day and the four flags, then lets Amount and Name hold each value
 * to what its flag demands.
 */
#include "src/collection/DailyRewardData.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonView.h"
#include "engine/core/Log.h"
#include "src/lab/LevelManager.h"

namespace Tavorin::Data {
namespace {

// With the flag off the value is read leniently and even a negative one passes, since Grant
// ignores it. With the flag on it must be present, and zero is still accepted.
bool Amount(const Engine::JsonView& json, std::string_view key, bool set, int& out) {
    if (!set) {
        out = json.GetInt(key);
        return true;
    }
    if (!json.RequireInt(key, out)) return false;
    return out >= 0 || json.Fail(key, "must not be negative");
}

bool Name(const Engine::JsonView& json, std::string_view key, bool set, std::string& out) {
    if (!set) {
        out = json.GetString(key);
        return true;
    }
    if (!json.RequireString(key, out)) return false;
    return !out.empty() || json.Fail(key, "must name something");
}

}  // namespace

// Searched on each call and not cached, so a call made before the formulas are loaded does not fix
// a null result.
FormulaData* DailyRewardData::formulaData() const {
    return formula ? Managers::LevelManager::FindFormula(formualReward) : nullptr;
}

bool DailyRewardData::Parse(const Engine::JsonView& json, DailyRewardData& data) {
    if (!json.RequireInt("day", data.day)) return false;
    if (data.day < 1 || data.day > kDays) return json.Fail("day", "must be 1 to 7");
    data.gold = json.GetBool("gold");
    data.energy = json.GetBool("energy");
    data.formula = json.GetBool("formula");
    data.animal = json.GetBool("animal");
    // The flags must be read before this point, because they decide how strict each check is. The
    // first failing check ends the chain.
    return Amount(json, "goldReward", data.gold, data.goldReward) &&
           Amount(json, "energyReward", data.energy, data.energyReward) &&
           Name(json, "formualReward", data.formula, data.formualReward) &&
           Name(json, "animalReward", data.animal, data.animalReward);
}

std::vector<DailyRewardData> DailyRewardData::LoadAll() {
    std::vector<DailyRewardData> days;
    for (DailyRewardData& data : Engine::Assets::LoadAll<DailyRewardData>(kFolder, &Parse)) {
        // The first asset for a day wins, in the order in which the loader returns them.
        const bool taken =
            std::any_of(days.begin(), days.end(), [&](const auto& d) { return d.day == data.day; });
        if (taken)
            Engine::Log::Warning(kFolder, ": a second reward for day ", data.day, " is left out");
        else
            days.push_back(std::move(data));
    }
    return days;
}

}  // namespace Tavorin::Data
