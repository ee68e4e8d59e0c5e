#include "engine/prefs/Prefs.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/core/TestReset.h"
#include "engine/prefs/PrefsDatabase.h"
#include "engine/storage/Storage.h"

namespace Engine {
namespace {

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// Reads never touch the database: this map holds every value it holds.
struct PrefsState {
    std::mutex mutex;
    std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>> values;
    std::unique_ptr<PrefsDatabase> database;
};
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
    if (s.database) s.database->Write(it->first, it->second);
}

}  // namespace

bool Prefs::Open(const std::string& path) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    s.database.reset();
    s.values.clear();
    std::vector<PrefsDatabase::Row> rows;
    if (path.empty()) Storage::EnsureDataPath();
    s.database = PrefsDatabase::Open(path.empty() ? Storage::PathInData("prefs.sqlite") : path, rows);
    for (auto& [key, value] : rows) s.values.insert_or_assign(std::move(key), std::move(value));
    return s.database != nullptr;
}

void Prefs::Close() {
    std::lock_guard lock(State().mutex);
    State().database.reset();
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
    if (s.database) s.database->Delete(key);
}

void Prefs::DeleteAll() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    if (s.database) s.database->DeleteAll();
}

void Prefs::Save() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.database) s.database->Checkpoint();
}

void Prefs::ResetForTests() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    s.database.reset();
    s.values.clear();
}

namespace {
const TestReset testReset{"Engine::Prefs", &Prefs::ResetForTests};
}  // namespace

}  // namespace Engine
