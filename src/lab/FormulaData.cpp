/*
 * Builds recipes from JSON and answers questions about their progress straight from the preference
 * store, so unlock, order and merge state are not held in the object. Unlock and merge keys are
 * built from the formula's name, fun-fact keys from its species. Activate and MergeDone flush the
 * store themselves, while SetUnlockOrder and SetCurrentInfoIndex only write to it. Parse must have
 * filled the name and species before the progress methods can address the right keys.
 */
#include "src/lab/FormulaData.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/JsonView.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "src/core/Events.h"
#include "src/core/SplitText.h"
#include "src/core/Strings.h"
#include "src/lab/AnimalPictures.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin::Data {

namespace {

bool ParseHexColor(std::string_view text, Engine::Color& out) {
    // The fixed length of seven also guarantees that the digits starting at offset 1 exist.
    if (text.size() != 7 || text[0] != '#') return false;
    uint32_t rgb = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    // Conversion stops quietly at the first character that is not a hex digit: "#12G456" yields
    // 0x12 without an error, and only the end check rejects it.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    out = Engine::Color::Hex(rgb);
    return true;
}

bool ParseTypes(const Engine::JsonView& json, std::vector<BottleType>& types) {
    std::vector<Engine::JsonView> items;
    if (!json.RequireArray("types", items)) return false;
    if (items.empty() || items.size() > 4) return json.Fail("types", "expected one to four bottles");
    for (const Engine::JsonView& item : items) {
        BottleType type = BottleType::None;
        if (!item.RequireEnum(type, kBottleTypeNames)) return false;
        if (type == BottleType::None) return item.Fail("None is not a bottle");
        // Bottles are appended in asset order, which is the pouring order, so searching those
        // already stored is enough to find a repeat.
        if (std::find(types.begin(), types.end(), type) != types.end())
            return item.Fail("bottle listed twice");
        types.push_back(type);
    }
    return true;
}

bool ParseInfos(const Engine::JsonView& json, std::vector<FormulaData::AnimalInfo>& infos) {
    std::vector<Engine::JsonView> items;
    if (!json.RequireArray("animalInfos", items)) return false;
    if (items.empty()) return json.Fail("animalInfos", "expected at least one fun fact");
    for (const Engine::JsonView& item : items) {
        FormulaData::AnimalInfo info;
        if (!item.RequireString("title", info.title) || !item.RequireString("content", info.content))
            return false;
        infos.push_back(std::move(info));
    }
    return true;
}

}  // namespace

bool FormulaData::IsActivate() const {
    return name == kAlwaysUnlocked || Engine::Prefs::GetInt(PrefKeys::Unlock(name), 0) == 1;
}

void FormulaData::Activate() {
    // Tests the stored flag and not IsActivate, so the always-unlocked formula can still be
    // activated once and receive an unlock order.
    if (Engine::Prefs::GetInt(PrefKeys::Unlock(name), 0) != 0) return;
    Engine::Prefs::SetInt(PrefKeys::Unlock(name), 1);
    // Orders start at 1, since a missing counter reads as 0; that keeps 0 free to mean never
    // activated.
    const int order = Engine::Prefs::GetInt(PrefKeys::CurrentUnlockOrder, 0) + 1;
    Engine::Prefs::SetInt(PrefKeys::CurrentUnlockOrder, order);
    SetUnlockOrder(order);
    Engine::Prefs::Save();
    // Raised last, when the flag and the order are already stored, so a listener that queries this
    // formula sees it unlocked.
    Events::OnFormulaUnlocked(this);
}

int FormulaData::UnlockOrder() const {
    return Engine::Prefs::GetInt(PrefKeys::UnlockOrder(name), 0);
}
void FormulaData::SetUnlockOrder(int order) {
    Engine::Prefs::SetInt(PrefKeys::UnlockOrder(name), order);
}

bool FormulaData::IsMergeDone() const {
    return Engine::Prefs::GetInt(PrefKeys::MergeDone(name), 0) == 1;
}

void FormulaData::MergeDone() {
    Engine::Prefs::SetInt(PrefKeys::MergeDone(name), 1);
    Engine::Prefs::Save();
}

int FormulaData::CurrentInfoIndex() {
    // Read again on each call because another formula of the same species may have moved the
    // shared index, leaving this object's copy stale.
    currentInfoIndex = Engine::Prefs::GetInt(PrefKeys::AnimalInfo(NameOf(animalType)), 0);
    return currentInfoIndex;
}

void FormulaData::SetCurrentInfoIndex(int index) {
    currentInfoIndex = index;
    Engine::Prefs::SetInt(PrefKeys::AnimalInfo(NameOf(animalType)), index);
}

FormulaData::AnimalInfo FormulaData::GetCurrentInfo() {
    // The localized facts; a failure before the species' index moved leaves it for the fallback.
    const std::string text = Strings::Get(infosId);
    // The pieces are views into `text`, which therefore has to stay alive until the strings are
    // copied out.
    const std::vector<std::string_view> facts = SplitDroppingEmpty(text, "///");
    if (facts.empty()) {
        Engine::Log::Warning("FormulaData ", name, ": no fun fact under ", infosId,
                             "; using the authored ones");
    } else {
        const int index = CurrentInfoIndex();
        SetCurrentInfoIndex(index + 1);
        const std::vector<std::string_view> parts =
            SplitDroppingEmpty(facts[static_cast<size_t>(index) % facts.size()], "//");
        if (parts.size() >= 2) return {std::string(parts[0]), std::string(parts[1])};
        Engine::Log::Warning("FormulaData ", name, ": fun fact ", index, " of ", infosId,
                             " has no content; using the authored ones");
    }
    const int index = CurrentInfoIndex();
    SetCurrentInfoIndex(index + 1);
    if (animalInfos.empty()) {
        Engine::Log::Error("FormulaData ", name, ": no fun fact at all");
        return {};
    }
    return animalInfos[static_cast<size_t>(index) % animalInfos.size()];
}

// Writes directly into `formula`, so after a false result it may be half filled and must not be
// used.
bool FormulaData::Parse(const Engine::JsonView& json, FormulaData& formula) {
    std::string imageName;
    if (!json.RequireEnum("formulaType", formula.formulaType, kFormulaTypeNames) ||
        !json.RequireString("name", formula.name) ||
        !json.RequireEnum("animalType", formula.animalType, kAnimalTypeNames) ||
        !ParseTypes(json, formula.types) || !json.RequireString("image", imageName) ||
        !ParseInfos(json, formula.animalInfos) || !json.RequireString("nameId", formula.nameId) ||
        !json.RequireString("infosId", formula.infosId))
        return false;
    if (formula.name.empty()) return json.Fail("name", "must not be empty");
    // A missing tint leaves the default white, but one that is present and malformed rejects the
    // whole asset.
    if (json.Has("imageTint") && !ParseHexColor(json.GetString("imageTint"), formula.imageTint))
        return json.Fail("imageTint", "expected #RRGGBB");
    formula.imageBadge = json.GetString("imageBadge");
    // Needs the tint and the badge, so it has to follow the lines that read them.
    formula.image = AnimalPictures::Compose(imageName, formula.imageTint, formula.imageBadge);
    // The prefab names fall back to ones built from the name, which is why an empty name was
    // refused above: "Baby Hamster" gives "preview:Baby Hamster".
    formula.preview = json.GetString("preview", "preview:" + formula.name);
    formula.animation = json.GetString("animation", "animation:" + formula.name);
    formula.mergedAnimation = json.GetString("mergedAnimation", "merged:" + formula.name);
    formula.isNew = json.GetBool("isNew");
    formula.isDailyReward = json.GetBool("isDailyReward");
    formula.completeTokenAndroid = json.GetString("completeTokenAndroid");
    formula.completeTokeniOS = json.GetString("completeTokeniOS");
    return true;
}

}  // namespace Tavorin::Data
