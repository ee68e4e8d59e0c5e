/*
 * Coins go straight to the preference store, while the two lists are worked on in memory and each
 * save rewrites its whole file. Loading repairs damaged UTF-8 first and then splits the text at
 * the separator. Initialize must run before the lists are used, because it empties them and then
 * fills them from disk.
 */
#include "src/progress/DataManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/prefs/Prefs.h"
#include "engine/storage/Storage.h"
#include "src/core/SplitText.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin::Managers {

namespace {

// No entry may contain this character: it would come back from the file as two entries and shift
// all later positions.
constexpr char Separator = '/';

// Copies valid UTF-8 through and replaces each maximal invalid subpart by U+FFFD, so a damaged
// file still loads. Returns whether anything was replaced.
bool RepairUtf8(std::string_view bytes, std::string& out) {
    constexpr std::string_view Replacement = "\xEF\xBF\xBD";
    bool replaced = false;
    out.clear();
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<uint8_t>(bytes[i]);
        if (lead < 0x80) {
            out += bytes[i++];
            continue;
        }
        // Continuation bytes needed and the range allowed for the first of them, which rules out
        // overlong forms, surrogates and code points above U+10FFFF.
        int needed = 0;
        uint8_t low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            needed = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            needed = 2;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            needed = 3;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        size_t end = i + 1;
        // Stray continuation bytes and leads that no valid sequence starts with leave needed at 0,
        // so each is replaced on its own.
        bool valid = needed > 0;
        for (int k = 0; k < needed; ++k, ++end) {
            const auto next = end < bytes.size() ? static_cast<uint8_t>(bytes[end]) : 0;
            if (end >= bytes.size() || next < low || next > high) {
                valid = false;
                break;
            }
            // Only the first continuation byte has a narrowed range; later ones may be anything
            // from 0x80 to 0xBF.
            low = 0x80;
            high = 0xBF;
        }
        if (valid) {
            out.append(bytes.substr(i, end - i));
        } else {
            out += Replacement;
            replaced = true;
        }
        // After a failure, end is at the byte that broke the sequence, which is then examined as a
        // new lead. E2 82 41 gives one U+FFFD and then "A".
        i = end;
    }
    return replaced;
}

std::string Join(const std::vector<std::string>& entries) {
    std::string text;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) text += Separator;
        text += entries[i];
    }
    return text;
}

void LoadList(std::string_view file, std::vector<std::string>& list) {
    const std::string path = Engine::Storage::PathInData(file);
    if (!Engine::Storage::Exists(path)) {
        Engine::Storage::WriteFileAtomic(path, {});
        return;
    }
    std::string bytes;
    if (!Engine::Storage::ReadFile(path, bytes) || bytes.empty()) return;
    std::string text;
    if (RepairUtf8(bytes, text)) Engine::Log::Warning(path, ": not valid UTF-8, invalid bytes replaced");
    // Empty entries are kept because an entry's position is its garden slot or shop index.
    // Repaired text reaches the file only with the next save.
    list = SplitKeepingEmpty(text, Separator);
}

// Written through a temporary file and a rename, so a crash mid-save keeps the old list or the new
// one, never a torn file.
void SaveList(std::string_view file, const std::vector<std::string>& list) {
    Engine::Storage::WriteFileAtomic(Engine::Storage::PathInData(file), Join(list));
}

}  // namespace

int DataManager::Coin() {
    return Engine::Prefs::GetInt(PrefKeys::CoinValue, 0);
}

void DataManager::SetCoin(int value) {
    Engine::Prefs::SetInt(PrefKeys::CoinValue, value);
    // Raised after the store is written, so a listener that calls Coin() reads the new balance.
    OnCoinChange.Raise(value);
}

void DataManager::AddCoin(int amount) {
    // Summed in 64 bits so the clamp sees the true result: 2,147,483,000 + 1,000 is held at
    // 2,147,483,647.
    const long long sum = static_cast<long long>(Coin()) + amount;
    SetCoin(static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max())));
}

void DataManager::Initialize() {
    // Cleared first because loading an empty file leaves a list untouched, and a repeated call
    // would keep old entries.
    mergedAnimals.clear();
    viewedDecorItems.clear();
    // Must come before LoadData, which creates the missing file.
    if (!HasGameData()) return;
    LoadData();
    LoadViewedDecorItems();
}

bool DataManager::HasGameData() {
    return Engine::Storage::Exists(Engine::Storage::PathInData(GameDataFile));
}

void DataManager::LoadData() {
    LoadList(GameDataFile, mergedAnimals);
}
void DataManager::LoadViewedDecorItems() {
    LoadList(DecorDataFile, viewedDecorItems);
}
void DataManager::SaveData() {
    SaveList(GameDataFile, mergedAnimals);
}
void DataManager::AddAnimal(const std::string& name) {
    // Reusing a slot leaves the others in place: adding "Cow" to "Dog", "*", "Cat" gives "Dog",
    // "Cow", "Cat".
    if (auto slot = std::find(mergedAnimals.begin(), mergedAnimals.end(), "*"); slot != mergedAnimals.end())
        *slot = name;
    else
        mergedAnimals.push_back(name);
    SaveData();
}
void DataManager::SaveViewedDecorItems() {
    SaveList(DecorDataFile, viewedDecorItems);
}

// Clears only memory and listeners; the files and the stored coins stay.
void DataManager::ResetForTests() {
    mergedAnimals.clear();
    viewedDecorItems.clear();
    OnCoinChange.Clear();
}

namespace {
const Engine::TestReset testReset{"Tavorin::Managers::DataManager", &DataManager::ResetForTests};
}  // namespace

}  // namespace Tavorin::Managers
