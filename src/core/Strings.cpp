/*
 * Looks up player-visible text in a table parsed from a tab-separated asset. Get makes sure a
 * component exists through Instance, and a component's Awake runs Parse. Parse picks a language,
 * lets ReadHeader find the two columns, then fills the map row by row. The live reference and the
 * map are static and so shared between instances, while the language settings and column numbers
 * belong to one component.
 */
#include "src/core/Strings.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TestReset.h"
#include "engine/services/PlatformServices.h"
#include "src/core/SplitText.h"

namespace Tavorin {

namespace {

constexpr std::string_view FallbackLanguage = "English";

}  // namespace

Strings::Strings(std::vector<std::string> availableLanguages, bool overrideDeviceLanguage,
                 std::string languageOverride)
    : availableLanguages(std::move(availableLanguages)),
      overrideDeviceLanguage(overrideDeviceLanguage),
      languageOverride(std::move(languageOverride)) {}

Strings* Strings::Instance() {
    if (Strings* live = strings.Get()) return live;
    Engine::Scene* scene = Engine::Scene::Active();
    if (scene == nullptr) {
        Engine::Log::Error("Localization error: no scene to hold the translation table");
        return nullptr;
    }
    std::vector<Strings*> found;
    for (Engine::GameObject* root : scene->roots()) root->GetComponentsInChildren(found, true);
    if (!found.empty()) {
        strings = found.front();
    } else {
        // Created on an object of its own, which parses the table at once.
        strings = scene->CreateObject("LocalizationController (generated)")->AddComponent<Strings>();
    }
    return strings.Get();
}

std::string Strings::Get(std::string_view keyword) {
    // Called for its effect: it may create the component, which fills the static table. The result
    // is not needed, since a null one just leaves the lookup to the table as it stands.
    Instance();
    if (auto it = translations.find(std::string(keyword)); it != translations.end()) return it->second;
    Engine::Log::Error("Localization error: Could not find id key for requested keyword: \"", keyword, "\"");
    return std::string(MissingText);
}

void Strings::Awake() {
    Parse();
}

std::string Strings::ChosenLanguage() const {
#if defined(TAVORIN_DEBUG)
    // The override is returned without a check against availableLanguages; ReadHeader reports a
    // name that the table lacks.
    if (overrideDeviceLanguage) return languageOverride;
#endif
    std::string device = Engine::PlatformLanguage::Get();
    // With an empty availableLanguages, as in the component Instance generates, no device language
    // counts as offered and English is used.
    const bool offered =
        std::find(availableLanguages.begin(), availableLanguages.end(), device) != availableLanguages.end();
    return offered ? device : std::string(FallbackLanguage);
}

void Strings::Parse() {
    translations.clear();
    idIdx = translationIdx = -1;
    const std::string language = ChosenLanguage();

    std::string table;
    if (!Engine::Assets::ReadText(std::string(stringsResourceFileName) + ".tsv", table)) {
        Engine::Log::Error(
            "Localization error: Could not load your translation file.  Please make sure there is a valid "
            "file located in Assets/Resources/Strings.tsv.  Please consult the Readme in "
            "Packages/Localization for setup details.");
        return;
    }
    const std::vector<std::string> rows = SplitKeepingEmpty(table, '\r');
    // Even an empty file splits into one empty piece, so front() is valid; ReadHeader then finds
    // no columns and reports it.
    if (!ReadHeader(rows.front(), language)) return;

    // With the id in column 0 and the language in column 2, a row needs 3 cells. Shorter rows,
    // such as the piece after the final carriage return, are skipped.
    const size_t cellsNeeded = static_cast<size_t>(std::max(idIdx, translationIdx)) + 1;
    for (size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string> cells = SplitKeepingEmpty(rows[r], '\t');
        if (cells.size() < cellsNeeded) continue;
        const std::string& idCell = cells[idIdx];
        // For "\nplay" the first other character is at 1, giving "play". A cell without one gives
        // npos, which min caps at the size, because substr throws beyond it.
        std::string key = idCell.substr(std::min(idCell.find_first_not_of('\n'), idCell.size()));
        if (translations.contains(key)) {
            Engine::Log::Error(
                "Localization error: Your Resources/Strings.txt file has a duplicate element: ", key,
                ".  Each id must be unique.");
            // Entries stored so far stay usable; the rows after the duplicate are not read.
            return;
        }
        translations.emplace(std::move(key), cells[translationIdx]);
    }
}

// Finds the key and language columns; false (logged) when either is missing, and then no entry
// can be read.
bool Strings::ReadHeader(std::string_view row, const std::string& language) {
    const std::vector<std::string> cells = SplitKeepingEmpty(row, '\t');
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] == "id")
            idIdx = static_cast<int>(i);
        else if (cells[i] == language)
            translationIdx = static_cast<int>(i);
    }
    // Both checks run before the return, so a header lacking both columns logs both errors.
    if (idIdx < 0)
        Engine::Log::Error(
            "Localization error: Your Resources/Strings.txt file does not contain the \"id\" header in the "
            "first row");
    if (translationIdx < 0) {
        std::string message =
            "Localization error: Your Resources/Strings.txt file may have a typo in the language header. "
            "Language name: \"";
        message.append(language).append("\". Valid language names include:\n");
        for (const std::string& name : Engine::PlatformLanguage::Names()) message.append(name).append("\n");
        Engine::Log::Error(message);
    }
    return idIdx >= 0 && translationIdx >= 0;
}

void Strings::ResetForTests() {
    strings.Reset();
    translations.clear();
}

namespace {
const Engine::TestReset testReset{"Tavorin::Strings", &Strings::ResetForTests};
}  // namespace

}  // namespace Tavorin
