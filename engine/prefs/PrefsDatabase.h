#pragma once
// The SQLite side of the preference store: one connection that writes every value at once into
// the write-ahead journal, and recovery from a damaged file. Only Prefs uses it.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The alternative's index is the kind stored in the table: 0 int, 1 float, 2 string.
using PrefValue = std::variant<int, float, std::string>;

class PrefsDatabase {
public:
    using Row = std::pair<std::string, PrefValue>;

    // Opens or creates the store at path and reads every stored value into rows. A damaged file
    // is moved aside and replaced by an empty store. Null (with the reason logged) when no
    // usable database can be had there.
    static std::unique_ptr<PrefsDatabase> Open(const std::string& path, std::vector<Row>& rows);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    const std::string& Path() const { return path; }
    void Write(std::string_view key, const PrefValue& value);
    void Delete(std::string_view key);
    void DeleteAll();
    // Copies the journal into the database file, syncing both.
    void Checkpoint();

private:
    PrefsDatabase(std::string path, sqlite3* db);
    bool Prepare();
    void Run(sqlite3_stmt* statement, std::string_view what, std::string_view key);

    std::string path;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    bool failing = false;  // the last write failed; logged once until one succeeds
};

}  // namespace Engine
