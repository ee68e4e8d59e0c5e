/*
 * Exercises the Prefs key-value store against real SQLite files: values that survive a kill, exact
 * round trips, damaged files, writes that fail, and running with no file at all. Prefs is driven
 * through static calls, so its state belongs to the whole process and the fixture resets it before
 * and after each test. The usual path is open, change, close, open again, so that the later reads
 * come from the file and not from memory. Where a crash or another user is needed, a forked child
 * does the work and the parent judges it by its wait status.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/FileTestSupport.h"
#include "engine/storage/Storage.h"
#include "support/ProcessState.h"

namespace Engine {
namespace {

using Testing::LogCapture;
using Testing::TempFolder;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Tavorin::Testing::ResetProcessState(); }
    void TearDown() override { Tavorin::Testing::ResetProcessState(); }

    std::string DbPath() const { return folder / "prefs.sqlite"; }
    // A failed ASSERT here returns from this helper only: the failure is recorded, but the calling
    // test runs on.
    void Reopen() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(DbPath()));
    }
    // Runs body in a child process that then kills itself without any chance to clean up.
    void RunAndKill(const std::function<void()>& body) {
        // The child starts with a copy of the parent's memory, and an SQLite connection must not
        // be carried across a fork. That is why SetsSurviveAProcessKilledRightAfter closes its
        // store before it calls this.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            body();
            // SIGKILL cannot be caught, so no destructor, exit handler or database close runs. The
            // _exit below is reached only if raise fails, and its normal exit then fails the
            // parent's check.
            raise(SIGKILL);
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // WTERMSIG has a meaning only once WIFSIGNALED holds, hence the order. A body that crashes
        // by itself, say with SIGSEGV, fails here too.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    }
    // Opens the store of the folder read-only (as another user when root) and checks that it
    // is read and that a change waits until the file can be written.
    void ReadOnlyRun();
    std::vector<std::string> AsideFiles() const {
        std::vector<std::string> aside;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: "prefs.sqlite.corrupt-1" is taken and "prefs.sqlite" is not.
        for (const std::string& name : folder.Names())
            if (name.rfind("prefs.sqlite.corrupt-", 0) == 0) aside.push_back(name);
        return aside;
    }

    TempFolder folder;
    LogCapture log;
};

TEST_F(PrefsTest, SetsSurviveAProcessKilledRightAfter) {
    ASSERT_TRUE(Prefs::Open(DbPath()));
    // Stored as a string first, so the child's later SetInt has to replace the kind as well as the
    // value.
    Prefs::SetString("kind_change", "was a string");
    Prefs::SetInt("overwritten", 1);
    Prefs::Close();

    RunAndKill([&] {
        // The fork copied the parent's Prefs state; the child drops it and opens the file for
        // itself.
        Prefs::ResetForTests();
        Prefs::Open(DbPath());
        // Journal written, copied into the database, then reused from its start.
        for (int i = 0; i < 1500; ++i) Prefs::SetInt("counter_" + std::to_string(i % 500), i);
        Prefs::Save();
        for (int i = 1500; i < 3000; ++i) Prefs::SetInt("counter_" + std::to_string(i % 500), i);
        Prefs::SetInt("kind_change", 7);
        Prefs::SetInt("overwritten", 2);
        Prefs::SetInt("coin_value", 200);
        Prefs::SetFloat("CurrentCountdownTime_Energy", 87.25f);
        Prefs::SetString("day_open_app", "29/12/2026");
    });

    ASSERT_TRUE(Prefs::Open(DbPath()));
    EXPECT_EQ(Prefs::GetInt("coin_value"), 200);
    // 87.25 has an exact binary form, so plain equality is right here.
    EXPECT_EQ(Prefs::GetFloat("CurrentCountdownTime_Energy"), 87.25f);
    EXPECT_EQ(Prefs::GetString("day_open_app"), "29/12/2026");
    EXPECT_EQ(Prefs::GetInt("overwritten"), 2);
    EXPECT_EQ(Prefs::GetInt("kind_change"), 7);
    // If the old string were still stored beside the new integer, this would give "was a string"
    // instead of the default.
    EXPECT_EQ(Prefs::GetString("kind_change", "none"), "none");
    // The last i below 3000 with i % 500 == k is 2500 + k, so counter_7 must be 2507. Before the
    // Save it held 1007, so losing the writes made after the Save shows up here.
    for (int i = 0; i < 500; ++i) ASSERT_EQ(Prefs::GetInt("counter_" + std::to_string(i)), 2500 + i) << i;
}

TEST_F(PrefsTest, ValuesRoundTripThroughTheFile) {
    // Joined into the text of an SQL statement, this key would end the statement early; it has to
    // be stored as plain data.
    const std::string awkwardKey = "x'); DROP TABLE prefs; --";
    const std::string text = "h\xC3\xA9llo \xF0\x9F\x90\xB6 \"quoted\" 'single'";
    ASSERT_TRUE(Prefs::Open(DbPath()));
    Prefs::SetInt("max", INT_MAX);
    Prefs::SetInt("min", INT_MIN);
    Prefs::SetFloat("tenth", 0.1f);
    Prefs::SetFloat("negative_zero", -0.f);
    Prefs::SetString("empty", "");
    Prefs::SetString(awkwardKey, text);
    // 0.f == -0.f is true, so a setter that skipped equal values by comparing floats would drop
    // the second write and lose the sign.
    Prefs::SetFloat("zero_then_negative_zero", 0.f);
    Prefs::SetFloat("zero_then_negative_zero", -0.f);
    // SQLite turns a NaN bound as a double into NULL, so NaN does not survive as an ordinary
    // number column would.
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetFloat("infinity", -std::numeric_limits<float>::infinity());
    Reopen();

    EXPECT_EQ(Prefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(Prefs::GetFloat("tenth"), 0.1f);
    // Equality cannot tell the two zeros apart, so the sign bit is read. The default 1.f has a
    // clear sign bit, which makes a missing key fail as well.
    EXPECT_TRUE(std::signbit(Prefs::GetFloat("negative_zero", 1.f)));
    EXPECT_TRUE(std::signbit(Prefs::GetFloat("zero_then_negative_zero", 1.f)));
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    EXPECT_EQ(Prefs::GetFloat("infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(Prefs::HasKey("empty"));
    // An empty string is a stored value: it must not be taken for a missing key, which would give
    // "default".
    EXPECT_EQ(Prefs::GetString("empty", "default"), "");
    EXPECT_EQ(Prefs::GetString(awkwardKey), text);
    EXPECT_EQ(log.lines.size(), 0u) << log.All();
}

TEST_F(PrefsTest, AGetterOfAnotherKindGivesTheDefault) {
    ASSERT_TRUE(Prefs::Open(DbPath()));
    Prefs::SetInt("i", 5);
    Prefs::SetFloat("f", 2.5f);
    // Text that looks like a number, to show that GetInt and GetFloat do not convert it to 12.
    Prefs::SetString("s", "12");
    for (int pass = 0; pass < 2; ++pass) {  // from memory, then as loaded from the file
        EXPECT_EQ(Prefs::GetInt("i", -1), 5);
        EXPECT_EQ(Prefs::GetFloat("i", -1.f), -1.f);
        EXPECT_EQ(Prefs::GetString("i", "d"), "d");
        EXPECT_EQ(Prefs::GetFloat("f", -1.f), 2.5f);
        EXPECT_EQ(Prefs::GetInt("f", -1), -1);
        EXPECT_EQ(Prefs::GetString("f", "d"), "d");
        EXPECT_EQ(Prefs::GetString("s", "d"), "12");
        EXPECT_EQ(Prefs::GetInt("s", -1), -1);
        EXPECT_EQ(Prefs::GetFloat("s", -1.f), -1.f);
        EXPECT_TRUE(Prefs::HasKey("i") && Prefs::HasKey("f") && Prefs::HasKey("s"));
        EXPECT_EQ(Prefs::GetInt("absent", 20), 20);
        EXPECT_FALSE(Prefs::HasKey("absent"));
        Reopen();
    }
}

TEST_F(PrefsTest, DeletesArePersisted) {
    ASSERT_TRUE(Prefs::Open(DbPath()));
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("a");
    Prefs::DeleteKey("never_set");
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("b"), 2);

    // The set comes after the delete, and the file must keep that order: applied the other way
    // round, "c" would be wiped too.
    Prefs::DeleteAll();
    Prefs::SetInt("c", 3);
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_EQ(Prefs::GetInt("c"), 3);
}

TEST_F(PrefsTest, SaveLeavesEverythingInTheDatabaseFileItself) {
    ASSERT_TRUE(Prefs::Open(DbPath()));
    Prefs::SetInt("energy", 17);
    // The copy is taken while the store is still open. Closing first could also move the journal
    // into the main file and so hide a Save that did not.
    Prefs::Save();
    // The main file alone, without the journal beside it, must hold the value.
    std::filesystem::copy_file(DbPath(), folder / "copy.sqlite");
    Prefs::ResetForTests();
    ASSERT_TRUE(Prefs::Open(folder / "copy.sqlite"));
    EXPECT_EQ(Prefs::GetInt("energy"), 17);
}

// Writes a database through SQLite directly, as a stranger to the store would have left it.
void WriteDatabase(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_F(PrefsTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> damage;
    } cases[] = {
        {"not a database", [](const std::string& path) { std::ofstream(path) << "garbage, not sqlite\n"; }},
        {"table of another layout",
         [](const std::string& path) { WriteDatabase(path, "CREATE TABLE prefs(name TEXT, data BLOB);"); }},
        {"malformed pages",
         [](const std::string& path) {
             // The layout is a plausible one, so only the broken pages give this file away. 2000
             // rows of 80 hex characters come to at least 160,000 bytes, far past the part
             // overwritten below.
             WriteDatabase(path,
                           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                           "INSERT INTO prefs SELECT 'key_' || i, 2, hex(randomblob(40)) FROM n;");
             // Opening for both in and out keeps the existing bytes; an output-only stream would
             // truncate the file.
             std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
             // With 4096-byte pages, bytes 12288 to 28671 are overwritten: the first three pages,
             // with the file header and the schema, stay whole and the next four are destroyed.
             file.seekp(3 * 4096);
             file << std::string(4 * 4096, '\x5a');
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::ResetForTests();
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directories(folder.path);
        c.damage(DbPath());
        // Read before Open, which renames the file, so that the bytes set aside can be compared
        // with it.
        const std::string damaged = folder.Read("prefs.sqlite");
        log.lines.clear();

        ASSERT_TRUE(Prefs::Open(DbPath()));
        const std::vector<std::string> aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        // A plain == inside EXPECT_TRUE keeps a failure from printing two binary files.
        EXPECT_TRUE(folder.Read(aside[0]) == damaged) << "kept as it was";
        EXPECT_TRUE(log.Has(LogLevel::Error, {DbPath(), aside[0]})) << log.All();
        // The malformed database did hold key_1, so this fails if rows read before the damage was
        // met are kept.
        EXPECT_FALSE(Prefs::HasKey("key_1"));

        Prefs::SetInt("after", 1);
        Reopen();
        EXPECT_EQ(Prefs::GetInt("after"), 1);
        EXPECT_EQ(AsideFiles().size(), 1u) << "the new store is healthy";
    }
}

// A full disk: no file may grow, writes fail as they would with no space left.
TEST_F(PrefsTest, ChangesThatCannotBeWrittenWaitForASaveThatCan) {
    // ThenQuit leaves out the Save, so Close alone has to write the waiting changes.
    enum class SpaceBack { ThenSave, ThenQuit };
    for (const SpaceBack back : {SpaceBack::ThenSave, SpaceBack::ThenQuit}) {
        SCOPED_TRACE(back == SpaceBack::ThenSave ? "then a save" : "then quitting");
        Prefs::ResetForTests();
        std::filesystem::remove(DbPath());
        ASSERT_TRUE(Prefs::Open(DbPath()));
        Prefs::SetInt("coin_value", 1000);
        Prefs::SetInt("energy", 12);
        Prefs::SetString("old_time", "1.5");
        log.lines.clear();
        {
            // The limit lasts as long as this block; the Save or Close after it can write again.
            Testing::FileSizeLimit full(0);
            Prefs::SetInt("coin_value", 1500);
            Prefs::SetFloat("CurrentCountdownTime_Energy", 60);
            Prefs::DeleteKey("energy");
            EXPECT_EQ(Prefs::GetInt("coin_value"), 1500) << "the game goes on with the new value";
            Prefs::Save();
            Prefs::Save();
        }
        // The first failing change logs one error, the next two add none, and the two Saves log
        // one each: 1 + 2 = 3.
        EXPECT_EQ(log.Count(LogLevel::Error), 3u) << "the first failed write and each failed save\n" << log.All();
        // The three are coin_value, CurrentCountdownTime_Energy and the deletion of energy: a key
        // waiting to be deleted counts as changed.
        EXPECT_TRUE(log.Has(LogLevel::Error, {"cannot save", DbPath(), "3 changed values stay in memory"}))
            << log.All();

        if (back == SpaceBack::ThenSave) Prefs::Save();
        Prefs::Close();
        EXPECT_EQ(log.Count(LogLevel::Error), 3u) << log.All();
        ASSERT_TRUE(Prefs::Open(DbPath()));
        EXPECT_EQ(Prefs::GetInt("coin_value"), 1500);
        EXPECT_EQ(Prefs::GetFloat("CurrentCountdownTime_Energy"), 60.f);
        EXPECT_FALSE(Prefs::HasKey("energy"));
        // Written before the disk filled and not touched since, so writing the waiting changes
        // must leave it alone.
        EXPECT_EQ(Prefs::GetString("old_time"), "1.5");
    }
}

TEST_F(PrefsTest, ADeleteAllThatCannotBeWrittenWaitsToo) {
    ASSERT_TRUE(Prefs::Open(DbPath()));
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    {
        Testing::FileSizeLimit full(0);
        Prefs::DeleteAll();
        Prefs::SetInt("c", 3);
    }
    // The limit is gone, so the Close in here writes what waited. The clearing must reach the file
    // before "c" does, or "c" would be lost with the rest.
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_EQ(Prefs::GetInt("c"), 3);
}

// A store that can be read but not written (its mode, a read-only folder or mount) is the
// player's all the same: read it, keep changes waiting, write them once it can be written.
TEST_F(PrefsTest, AReadOnlyStoreIsReadAndChangesWaitUntilItCanBeWritten) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "the last run was killed, its journal is beside the file" : "closed cleanly");
        Prefs::ResetForTests();
        // The previous round leaves its database behind, and perhaps a journal; a stale journal
        // beside a new file would spoil this round.
        for (const std::string& name : folder.Names()) std::filesystem::remove(folder / name);
        if (killed) {
            RunAndKill([this] {
                Prefs::Open(DbPath());
                Prefs::SetInt("coin_value", 1500);
                Prefs::SetInt("current_level", 3);
            });
        } else {
            ASSERT_TRUE(Prefs::Open(DbPath()));
            Prefs::SetInt("coin_value", 1500);
            Prefs::SetInt("current_level", 3);
            Prefs::Close();
        }
        ReadOnlyRun();
    }
}

// A child does the reading and writing because giving up root cannot be undone: in the test
// process itself it would affect the tests that run afterwards.
void PrefsTest::ReadOnlyRun() {
    constexpr uid_t kNobody = 65534;  // root writes any file: the child gives up root first
    for (const std::string& name : folder.Names()) {
        ASSERT_EQ(chmod((folder / name).c_str(), 0444), 0);
        if (geteuid() == 0) {
            // Only a file's owner or root may change its mode, so the child must own these files
            // for its chmod to 0644 to work.
            ASSERT_EQ(chown((folder / name).c_str(), kNobody, kNobody), 0);
        }
    }
    if (geteuid() == 0) {
        // The folder changes hands too, because SQLite creates its journal files beside the
        // database.
        ASSERT_EQ(chown(folder.path.c_str(), kNobody, kNobody), 0);
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first: once the user is no longer root, setgid would be refused.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
        log.lines.clear();
        Prefs::ResetForTests();
        // EXPECT is used throughout the child, because a failed ASSERT would return from this
        // function and leave a second copy of the test program running.
        EXPECT_TRUE(Prefs::Open(DbPath()));
        EXPECT_EQ(Prefs::GetInt("coin_value"), 1500) << "a returning player, not a new one";
        EXPECT_EQ(Prefs::GetInt("current_level"), 3);
        EXPECT_TRUE(log.Has(LogLevel::Warning, {DbPath(), "read-only"})) << log.All();
        Prefs::SetInt("coin_value", 2000);
        EXPECT_EQ(Prefs::GetInt("coin_value"), 2000);
        Prefs::Save();
        // Only coin_value changed, so the count is 1; current_level was just read.
        EXPECT_TRUE(log.Has(LogLevel::Error, {"cannot save", DbPath(), "1 changed values"})) << log.All();
        for (const std::string& name : folder.Names()) EXPECT_EQ(chmod((folder / name).c_str(), 0644), 0);
        // Nothing sets 2000 again, so the value waiting in memory has to reach the file through
        // this Save or the Close after it.
        Prefs::Save();
        Prefs::Close();
        EXPECT_TRUE(Prefs::Open(DbPath()));
        EXPECT_EQ(Prefs::GetInt("coin_value"), 2000) << "written once the file could be written";
        EXPECT_EQ(Prefs::GetInt("current_level"), 3);
        Prefs::Close();
        // The child's failures live in its own copy of the test state, so the exit code carries
        // them to the parent. _exit also skips the teardown and destructors that are the parent's
        // to run.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's failures are above";
}

TEST_F(PrefsTest, WithoutADatabaseValuesLiveInMemory) {
    EXPECT_FALSE(Prefs::IsOpen());
    Prefs::SetInt("coin_value", 3);
    EXPECT_EQ(Prefs::GetInt("coin_value"), 3);
    Prefs::Save();

    // The parent folder is not created for an explicit path, unlike the default path in
    // OpenDefaultsToTheDataFolderAndCreatesIt.
    EXPECT_FALSE(Prefs::Open(folder / "missing_folder/prefs.sqlite"));
    EXPECT_TRUE(log.Has(LogLevel::Error, {folder / "missing_folder/prefs.sqlite", "memory"})) << log.All();
    Prefs::SetString("s", "v");
    EXPECT_EQ(Prefs::GetString("s"), "v");
    // Failing to open is not the same as damage, so nothing may be moved aside.
    EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(PrefsTest, OpenDefaultsToTheDataFolderAndCreatesIt) {
    Storage::SetDataPath(folder / "data");
    ASSERT_TRUE(Prefs::Open());
    EXPECT_EQ(Prefs::Path(), folder / "data/prefs.sqlite");
    // The data path outlives the test, so it is cleared rather than left pointing into this test's
    // folder.
    Storage::SetDataPath({});
}

}  // namespace
}  // namespace Engine
