#include "engine/prefs/Prefs.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/storage/Storage.h"

namespace Engine {
namespace {

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// Reads never touch the database: this map holds every value it holds, and more while writes
// fail (a full disk, a read-only file): those keys wait in `pending` for the next save.
struct PrefsState {
    std::mutex mutex;
    std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>> values;
    std::unique_ptr<PrefsDatabase> database;
    std::set<std::string, std::less<>> pending;  // the file has another value or none
    bool pendingAll = false;                     // a DeleteAll did not reach the file
};

// Notes whether the file now holds the key's value.
void Track(PrefsState& s, std::string_view key, bool written) {
    if (!written) {
        if (s.pending.find(key) == s.pending.end()) s.pending.emplace(key);
    } else if (!s.pending.empty()) {
        if (const auto it = s.pending.find(key); it != s.pending.end()) s.pending.erase(it);
    }
}

size_t PendingCount(const PrefsState& s) {
    return s.pendingAll ? s.values.size() : s.pending.size();
}

// A store opened read-only whose file can be written again is opened anew, so that what waits
// can be written. Memory holds every value, so the file is made to hold them all, whatever the
// new connection found there.
void ReopenIfWritable(PrefsState& s) {
    if (!s.database->CanBeWrittenAgain()) return;
    const std::string path = s.database->Path();
    s.database.reset();
    std::vector<PrefsDatabase::Row> ignored;
    s.database = PrefsDatabase::Open(path, ignored);
    s.pendingAll = true;
}

// Writes what waits; false with the reason when it still cannot be written.
bool WritePending(PrefsState& s, std::string& error) {
    if (s.pending.empty() && !s.pendingAll) return true;
    ReopenIfWritable(s);
    if (!s.database) {
        error = "the store cannot be opened";
        return false;
    }
    std::vector<PrefsDatabase::Change> changes;
    if (s.pendingAll) {
        for (const auto& [key, value] : s.values) changes.push_back({key, &value});
    } else {
        for (const std::string& key : s.pending) {
            const auto it = s.values.find(key);
            changes.push_back({key, it == s.values.end() ? nullptr : &it->second});
        }
    }
    if (!s.database->WriteBatch(changes, s.pendingAll, error)) return false;
    Log::Info("Prefs: wrote ", changes.size(), " changed values to ", s.database->Path(), " that had waited");
    s.pending.clear();
    s.pendingAll = false;
    return true;
}

// One line for a save that fails, however many values wait.
void SaveLocked(PrefsState& s) {
    if (!s.database) return;
    std::string error;
    if (WritePending(s, error) && s.database && s.database->Checkpoint(error)) return;
    const size_t waiting = PendingCount(s);
    Log::Error("Prefs: cannot save ", s.database ? s.database->Path() : std::string("the store"), ": ", error,
               waiting ? "; " + std::to_string(waiting) + " changed values stay in memory until a save succeeds"
                       : std::string());
}
PrefsState& State() {
    static PrefsState s;
    return s;
}

template <class T>
bool Same(const T& stored, const T& value) {
    return stored == value;
}
// Bitwise, so that 0 and -0 differ and a NaN equals itself.
bool Same(float stored, float value) {
    return std::bit_cast<uint32_t>(stored) == std::bit_cast<uint32_t>(value);
}
bool Same(const std::string& stored, std::string_view value) {
    return stored == value;
}

template <class T, class D>
T Get(std::string_view key, const D& defaultValue) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    const auto it = s.values.find(key);
    if (it == s.values.end()) return T(defaultValue);
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : T(defaultValue);
}

template <class T, class V>
void Set(std::string_view key, const V& value) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        it = s.values.emplace(std::string(key), PrefValue(std::in_place_type<T>, value)).first;
    } else {
        // Components that set the same value every frame cost nothing.
        if (const T* stored = std::get_if<T>(&it->second); stored && Same(*stored, value)) return;
        it->second.template emplace<T>(value);
    }
    if (s.database) Track(s, it->first, s.database->Write(it->first, it->second));
}

}  // namespace

bool Prefs::Open(const std::string& path) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    s.database.reset();
    s.values.clear();
    s.pending.clear();
    s.pendingAll = false;
    std::vector<PrefsDatabase::Row> rows;
    if (path.empty()) Storage::EnsureDataPath();
    s.database = PrefsDatabase::Open(path.empty() ? Storage::PathInData("prefs.sqlite") : path, rows);
    for (auto& [key, value] : rows) s.values.insert_or_assign(std::move(key), std::move(value));
    return s.database != nullptr;
}

void Prefs::Close() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    SaveLocked(s);
    if (s.database && PendingCount(s) > 0)
        Log::Error("Prefs: ", PendingCount(s), " changed values never reached ", s.database->Path(),
                   " and are lost when the game ends");
    s.database.reset();
    s.pending.clear();
    s.pendingAll = false;
}

bool Prefs::IsOpen() {
    std::lock_guard lock(State().mutex);
    return State().database != nullptr;
}

std::string Prefs::Path() {
    std::lock_guard lock(State().mutex);
    return State().database ? State().database->Path() : std::string();
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Get<int>(key, defaultValue);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
    Set<int>(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Set<float>(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Set<std::string>(key, value);
}

bool Prefs::HasKey(std::string_view key) {
    std::lock_guard lock(State().mutex);
    return State().values.find(key) != State().values.end();
}

void Prefs::DeleteKey(std::string_view key) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    const auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    if (s.database) Track(s, key, s.database->Delete(key));
}

void Prefs::DeleteAll() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.pending.clear();
    if (s.database) s.pendingAll = !s.database->DeleteAll();
}

void Prefs::Save() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    SaveLocked(s);
}

void Prefs::ResetForTests() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    s.database.reset();
    s.values.clear();
    s.pending.clear();
    s.pendingAll = false;
}

namespace {
const TestReset testReset{"Engine::Prefs", &Prefs::ResetForTests};
}  // namespace

}  // namespace Engine
