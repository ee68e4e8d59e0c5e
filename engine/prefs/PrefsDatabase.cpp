#include "engine/prefs/PrefsDatabase.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/PlatformTraits.h"
#include "engine/storage/DurableSync.h"
#include "engine/storage/Storage.h"

namespace Engine {
namespace {

constexpr int kBusyTimeoutMs = 2000;
constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;

using Table = std::vector<std::vector<std::string>>;

// Runs one statement and collects its rows as text.
int Query(sqlite3* db, const char* sql, Table* rows = nullptr) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW && rows) {
            auto& row = rows->emplace_back();
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                row.emplace_back(text ? text : "");
            }
        }
        while (rc == SQLITE_ROW) rc = sqlite3_step(statement);  // rows nobody asked for
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// No prefs table yet, or the table as this store writes it: key (the primary key), kind, value.
bool IsExpectedLayout(const Table& columns) {  // rows of table_info: cid, name, type, notnull, default, pk
    return columns.empty() || (columns.size() == 3 && columns[0][1] == "key" && columns[0][5] == "1" &&
                               columns[1][1] == "kind" && columns[2][1] == "value");
}

bool ReadRow(sqlite3_stmt* statement, PrefsDatabase::Row& row) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    row.first.assign(key ? key : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    switch (sqlite3_column_int(statement, 1)) {
        case 0: {
            const sqlite3_int64 v = sqlite3_column_int64(statement, 2);
            row.second = static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v);
            return true;
        }
        case 1:
            // SQLite stores a NaN as NULL.
            row.second = sqlite3_column_type(statement, 2) == SQLITE_NULL
                             ? std::numeric_limits<float>::quiet_NaN()
                             : static_cast<float>(sqlite3_column_double(statement, 2));
            return true;
        case 2: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 2));
            row.second =
                std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, 2)));
            return true;
        }
        default:
            return false;
    }
}

int ReadRows(sqlite3* db, const std::string& path, std::vector<PrefsDatabase::Row>& rows) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &statement, nullptr);
    PrefsDatabase::Row row;
    while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (ReadRow(statement, row))
            rows.push_back(std::move(row));
        else
            Log::Warning("Prefs: ", path, ": skipped key '", row.first, "' of unknown kind ",
                         sqlite3_column_int(statement, 1));
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool HasJournal(const std::string& path) {
    struct stat info {};
    return stat((path + "-wal").c_str(), &info) == 0 && info.st_size > 0;
}

// "file:" with the characters a URI gives a meaning of their own escaped.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

enum class Outcome { Ready, Damaged, Unavailable };

struct Attempt {
    Outcome outcome = Outcome::Unavailable;
    sqlite3* db = nullptr;
    std::string reason;
    bool readOnly = false;
};

int OpenImmutable(const std::string& path, sqlite3*& db) {
    return sqlite3_open_v2(ImmutableUri(path).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
}

Attempt TryOpen(const std::string& path, std::vector<PrefsDatabase::Row>& rows, bool isCopy = false);

// A file that can only be read, with the journal of a killed run beside it: reading the journal
// in writes to it, so the values are read from a private copy of both; the connection kept reads
// the file as unchanging, and every write to it fails.
Attempt ReadThroughCopy(const std::string& path, std::vector<PrefsDatabase::Row>& rows) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::string folder = (fs::temp_directory_path(error) / "tavorin-prefs-XXXXXX").string();
    if (error || !mkdtemp(folder.data())) return {Outcome::Unavailable, nullptr, "cannot copy the read-only store"};
    const std::string copy = folder + "/prefs.sqlite";
    for (const char* suffix : {"", "-wal"}) {
        if (!error) fs::copy_file(path + suffix, copy + suffix, error);
        if (!error) fs::permissions(copy + suffix, fs::perms::owner_read | fs::perms::owner_write, error);
    }
    Attempt read = error ? Attempt{Outcome::Unavailable, nullptr, "cannot copy the read-only store: " + error.message()}
                         : TryOpen(copy, rows, true);
    sqlite3_close(read.db);
    fs::remove_all(folder, error);
    if (read.outcome != Outcome::Ready) return {Outcome::Unavailable, nullptr, read.reason};
    sqlite3* db = nullptr;
    if (const int rc = OpenImmutable(path, db); rc != SQLITE_OK) {
        sqlite3_close(db);
        rows.clear();
        return {Outcome::Unavailable, nullptr, std::string("cannot open: ") + sqlite3_errstr(rc)};
    }
    return {Outcome::Ready, db, {}, true};
}

Attempt TryOpen(const std::string& path, std::vector<PrefsDatabase::Row>& rows, bool isCopy) {
    sqlite3* db = nullptr;
    auto fail = [&](int rc, const char* what) {
        Attempt a{IsDamage(rc) ? Outcome::Damaged : Outcome::Unavailable, nullptr,
                  std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc))};
        sqlite3_close(db);
        return a;
    };
    int rc = sqlite3_open_v2(path.c_str(), &db, kOpenFlags, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "cannot open");
    // SQLite fell back to reading only. Without a journal beside it the file holds every value,
    // and reading it as unchanging needs neither the journal nor the locks it cannot create.
    if (sqlite3_db_readonly(db, "main") == 1) {
        sqlite3_close(db);
        db = nullptr;
        if (HasJournal(path)) {
            if (isCopy) return {Outcome::Unavailable, nullptr, "cannot write a private copy"};
            return ReadThroughCopy(path, rows);
        }
        if ((rc = OpenImmutable(path, db)) != SQLITE_OK) return fail(rc, "cannot open");
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // One process owns the store, so transactions take no file locks (a set costs about a third
    // as much) and the journal index lives in memory. Set before the first read to take effect.
    if ((rc = Query(db, "PRAGMA locking_mode=EXCLUSIVE")) != SQLITE_OK) return fail(rc, "cannot configure");

    auto damaged = [&](std::string reason) {
        sqlite3_close(db);
        return Attempt{Outcome::Damaged, nullptr, std::move(reason)};
    };
    // Checked before anything is written, so that a damaged file is set aside as it was found.
    Table columns;
    if ((rc = Query(db, "PRAGMA table_info(prefs)", &columns)) != SQLITE_OK) return fail(rc, "cannot read");
    if (!IsExpectedLayout(columns)) return damaged("the prefs table has an unexpected layout");
    Table check;
    if ((rc = Query(db, "PRAGMA quick_check", &check)) != SQLITE_OK) return fail(rc, "cannot check");
    if (check.empty() || check[0][0] != "ok")
        return damaged("integrity check: " + (check.empty() ? std::string("no answer") : check[0][0]));

    // A file that can be read but not written (its permissions, a read-only mount) is still the
    // player's: read it as it is and leave it unchanged.
    if (sqlite3_db_readonly(db, "main") == 1) {
        if (!columns.empty() && (rc = ReadRows(db, path, rows)) != SQLITE_OK) {
            rows.clear();
            return fail(rc, "cannot read the values");
        }
        return {Outcome::Ready, db, {}, true};
    }

    // Small pages keep a committed set to one small journal write (new files only).
    if ((rc = Query(db, "PRAGMA page_size=1024")) != SQLITE_OK) return fail(rc, "cannot configure");
    Table mode;
    const std::string journal = PlatformTraits::kPrefsJournal;
    if ((rc = Query(db, ("PRAGMA journal_mode=" + journal).c_str(), &mode)) != SQLITE_OK) return fail(rc, "cannot read");
    if (mode.empty() || mode[0][0] != journal)
        Log::Warning("Prefs: ", path, ": the ", journal, " journal is not available; sets will be slower");
    if ((rc = Query(db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc, "cannot configure");
    if ((rc = Query(db,
                    "CREATE TABLE IF NOT EXISTS prefs("
                    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)")) != SQLITE_OK)
        return fail(rc, "cannot create the table");
    if ((rc = ReadRows(db, path, rows)) != SQLITE_OK) {
        rows.clear();
        return fail(rc, "cannot read the values");
    }
    return {Outcome::Ready, db, {}, false};
}

// Keeps the damaged file (and its journal) for inspection under a name of its own.
bool MoveAside(const std::string& path, std::string& aside) {
    aside = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    if (std::rename(path.c_str(), aside.c_str()) != 0) return false;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string from = path + suffix;
        if (Storage::Exists(from)) std::rename(from.c_str(), (aside + suffix).c_str());
    }
    return true;
}

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::string& path, std::vector<Row>& rows) {
    rows.clear();
    Attempt attempt = TryOpen(path, rows);
    if (attempt.outcome == Outcome::Damaged) {
        std::string aside;
        if (!MoveAside(path, aside)) {
            Log::Error("Prefs: ", path, " is damaged (", attempt.reason, ") and cannot be moved aside; ",
                       "preferences are kept in memory only");
            return nullptr;
        }
        Log::Error("Prefs: ", path, " is damaged (", attempt.reason, "); moved it aside as ", aside,
                   " and started with empty preferences");
        attempt = TryOpen(path, rows);
    }
    if (attempt.outcome != Outcome::Ready) {
        Log::Error("Prefs: ", path, ": ", attempt.reason, "; preferences are kept in memory only");
        return nullptr;
    }
    if (attempt.readOnly)
        Log::Warning("Prefs: ", path, " is read-only: its values are read, and changes are kept in memory ",
                     "until it can be written");
    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(path, attempt.db, attempt.readOnly));
    // A read-only file may not even hold the table yet: without statements every write fails.
    if (!database->Prepare() && !attempt.readOnly) {
        Log::Error("Prefs: ", path, ": cannot prepare statements: ", sqlite3_errmsg(attempt.db),
                   "; preferences are kept in memory only");
        return nullptr;
    }
    return database;
}

PrefsDatabase::PrefsDatabase(std::string path, sqlite3* db, bool readOnly)
    : path(std::move(path)), db(db), readOnly(readOnly) {}

PrefsDatabase::~PrefsDatabase() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    sqlite3_finalize(removeAll);
    sqlite3_close(db);  // the last connection to close checkpoints and removes the journal
}

bool PrefsDatabase::Prepare() {
    const auto prepare = [this](const char* sql, sqlite3_stmt** out) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
    };
    if (!prepare("INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                 "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                 &upsert) ||
        !prepare("DELETE FROM prefs WHERE key = ?1", &remove) || !prepare("DELETE FROM prefs", &removeAll))
        return false;
    // sqlite's automatic checkpoint would sync inside whichever set crosses its threshold; the
    // journal is copied into the database by Checkpoint() (Save, pause, quit) instead.
    sqlite3_wal_autocheckpoint(db, 0);
    return true;
}

bool PrefsDatabase::Run(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
    const int rc = statement ? sqlite3_step(statement) : SQLITE_READONLY;
    sqlite3_reset(statement);
    if (rc == SQLITE_DONE) {
        failing = false;
        DurableSync::Changed();
        return true;
    }
    if (!failing)
        Log::Error("Prefs: cannot ", what, " '", key, "' in ", path, ": ",
                   statement ? sqlite3_errmsg(db) : sqlite3_errstr(rc), "; kept in memory and written at the next save");
    failing = true;
    return false;
}

void PrefsDatabase::BindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

void PrefsDatabase::BindValue(std::string_view key, const PrefValue& value) {
    BindKey(upsert, key);
    sqlite3_bind_int(upsert, 2, static_cast<int>(value.index()));
    if (const int* i = std::get_if<int>(&value))
        sqlite3_bind_int(upsert, 3, *i);
    else if (const float* f = std::get_if<float>(&value))
        sqlite3_bind_double(upsert, 3, *f);
    else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_text(upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
}

bool PrefsDatabase::Write(std::string_view key, const PrefValue& value) {
    if (upsert) BindValue(key, value);
    return Run(upsert, "write", key);
}

bool PrefsDatabase::Delete(std::string_view key) {
    if (remove) BindKey(remove, key);
    return Run(remove, "delete", key);
}

bool PrefsDatabase::DeleteAll() {
    return Run(removeAll, "delete", "every key");
}

bool PrefsDatabase::WriteBatch(const std::vector<Change>& changes, bool replaceAll, std::string& error) {
    if (!upsert) {
        error = sqlite3_errstr(SQLITE_READONLY);
        return false;
    }
    auto step = [](sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        return rc == SQLITE_DONE;
    };
    bool ok = Query(db, "BEGIN IMMEDIATE") == SQLITE_OK && (!replaceAll || step(removeAll));
    for (size_t i = 0; ok && i < changes.size(); ++i) {
        const Change& change = changes[i];
        if (change.value) {
            BindValue(change.key, *change.value);
            ok = step(upsert);
        } else {
            BindKey(remove, change.key);
            ok = step(remove);
        }
    }
    ok = ok && Query(db, "COMMIT") == SQLITE_OK;
    if (!ok) {
        error = sqlite3_errmsg(db);
        if (!sqlite3_get_autocommit(db)) Query(db, "ROLLBACK");
        return false;
    }
    failing = false;
    DurableSync::Changed();
    return true;
}

bool PrefsDatabase::CanBeWrittenAgain() const {
    return readOnly && access(path.c_str(), W_OK) == 0;
}

bool PrefsDatabase::Checkpoint(std::string& error) {
    if (readOnly) return true;  // nothing of ours in a journal
    if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK) return true;
    error = sqlite3_errmsg(db);
    return false;
}

}  // namespace Engine
