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
    // One change of a batch: the key's new value, or its removal (null).
    struct Change {
        std::string_view key;
        const PrefValue* value;
    };

    // Opens or creates the store at path and reads every stored value into rows. A damaged file
    // is moved aside and replaced by an empty store; a file that can be read but not written is
    // opened read-only (every write then fails). Null (with the reason logged) when no usable
    // database can be had there.
    static std::unique_ptr<PrefsDatabase> Open(const std::string& path, std::vector<Row>& rows);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    const std::string& Path() const { return path; }
    // Opened read-only, and the file may be written now: open it again to write.
    bool CanBeWrittenAgain() const;
    // False when the change did not reach the file; the first failure of a run of them is logged.
    bool Write(std::string_view key, const PrefValue& value);
    bool Delete(std::string_view key);
    bool DeleteAll();
    // Writes the changes in one transaction, after emptying the table when replaceAll: all of
    // them or none. False with the reason in error.
    bool WriteBatch(const std::vector<Change>& changes, bool replaceAll, std::string& error);
    // Copies the journal into the database file, syncing both. False with the reason in error.
    bool Checkpoint(std::string& error);

private:
    PrefsDatabase(std::string path, sqlite3* db, bool readOnly);
    bool Prepare();
    bool Run(sqlite3_stmt* statement, std::string_view what, std::string_view key);
    static void BindKey(sqlite3_stmt* statement, std::string_view key);
    void BindValue(std::string_view key, const PrefValue& value);

    std::string path;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    bool readOnly = false;
    bool failing = false;  // the last write failed; logged once until one succeeds
};

}  // namespace Engine
