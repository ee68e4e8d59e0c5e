/*
 * Tests the storage layer on a real file system: where the data folder lies, how files are read,
 * and how they are replaced in one step. A write goes to a temporary file beside the target and is
 * then renamed over it, so the tests look for old content that survives a failure and for
 * temporary files left behind. Failures are provoked with conditions that also stop root, such as
 * a plain file used as a folder. The fixture captures the log for every test, as being silent or
 * not is part of what is checked.
 */
#include "engine/storage/Storage.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/FileTestSupport.h"
#include "support/ProcessState.h"

namespace Engine {
namespace {

using Testing::LogCapture;
using Testing::TempFolder;

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
public:
    // The old value is copied at once, because the pointer from getenv may stop being valid when
    // the variable is changed. The name is kept as a bare pointer and must outlive the object;
    // string literals do.
    ScopedEnv(const char* name, std::optional<std::string> value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(previous); }

private:
    // No value removes the variable, while an empty string sets it to empty. The two are different
    // states, and the destructor restores whichever was there before.
    void Apply(const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    const char* name;
    std::optional<std::string> previous;
};

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override { Tavorin::Testing::ResetProcessState(); }
    void TearDown() override { Tavorin::Testing::ResetProcessState(); }
    TempFolder folder;
    LogCapture log;
};

TEST_F(StorageTest, DataPathResolution) {
    // An unset, empty or relative XDG_DATA_HOME leads to the folder under HOME. A given folder is
    // used as it stands: it loses its trailing slash and gets no tavorin added.
    struct Case {
        const char* name;
        std::optional<std::string> xdg;
        std::string given;
        std::string expected;
    } cases[] = {
        {"xdg", "/xdg/data", "", "/xdg/data/tavorin"},
        {"no xdg: home", std::nullopt, "", "/home/player/.local/share/tavorin"},
        {"empty xdg: home", "", "", "/home/player/.local/share/tavorin"},
        {"relative xdg is ignored", "rel/data", "", "/home/player/.local/share/tavorin"},
        {"given folder wins", "/xdg/data", "/given/dir/", "/given/dir"},
    };
    ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        // An empty string means no folder is given, which leaves the choice to the environment.
        Storage::SetDataPath(c.given);
        EXPECT_EQ(Storage::DataPath(), c.expected) << c.name;
    }
    Storage::SetDataPath("/given");
    // A leading slash does not make the name absolute: it is joined to the data folder with a
    // single slash.
    EXPECT_EQ(Storage::PathInData("/game_game_data.txt"), "/given/game_game_data.txt");
    EXPECT_EQ(Storage::PathInData("prefs.sqlite"), "/given/prefs.sqlite");
}

TEST_F(StorageTest, EnsureDataPathCreatesNestedFoldersAndLeavesNothingBehind) {
    ScopedEnv xdg("XDG_DATA_HOME", folder / "a/b");
    ASSERT_TRUE(Storage::EnsureDataPath());
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a/b/tavorin"));
    // If the folder is tested by writing something into it, that must be gone again afterwards.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "a/b/tavorin"));
    EXPECT_TRUE(Storage::EnsureDataPath()) << "an existing folder is fine";
}

TEST_F(StorageTest, EnsureDataPathReportsAFolderThatCannotBeMade) {
    folder.Write("file", "x");
    // The parent is a plain file, so creating the folder fails for any user. Missing permissions
    // would not stop root.
    Storage::SetDataPath(folder / "file/data");
    std::string error;
    EXPECT_FALSE(Storage::EnsureDataPath(&error));
    EXPECT_NE(error.find(folder / "file/data"), std::string::npos) << error;
    EXPECT_TRUE(log.Has(LogLevel::Error, {folder / "file/data"}));
}

TEST_F(StorageTest, WriteThenReadKeepsBytesExactly) {
    const std::string path = folder / "game_game_data.txt";
    // The second text holds a zero byte and a byte that is not valid UTF-8, so its length of 5 is
    // given explicitly; without it the string would end after the a. The last one is an empty
    // file.
    const std::string contents[] = {"Cat/*/Dog merged", std::string("a\0b\xff\n", 5), ""};
    for (const std::string& bytes : contents) {
        ASSERT_TRUE(Storage::WriteFileAtomic(path, bytes));
        // Starts out filled, so that reading the empty file has to clear it and not merely add
        // nothing.
        std::string read = "stale";
        ASSERT_TRUE(Storage::ReadFile(path, read));
        EXPECT_EQ(read, bytes);
    }
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"game_game_data.txt"}) << "no temporary file left";
    EXPECT_EQ(log.lines.size(), 0u) << log.All();
}

TEST_F(StorageTest, MissingFilesAreQuiet) {
    // A missing file is a normal case, as on a first start: the read returns false, leaves the
    // output alone and logs nothing. Removing it counts as success, because the file is gone
    // either way.
    std::string out = "kept";
    EXPECT_FALSE(Storage::ReadFile(folder / "missing.txt", out));
    EXPECT_EQ(out, "kept");
    EXPECT_FALSE(Storage::Exists(folder / "missing.txt"));
    EXPECT_TRUE(Storage::Remove(folder / "missing.txt"));
    EXPECT_EQ(log.lines.size(), 0u) << log.All();

    folder.Write("present.txt", "x");
    EXPECT_TRUE(Storage::Exists(folder / "present.txt"));
    EXPECT_TRUE(Storage::Remove(folder / "present.txt"));
    EXPECT_FALSE(Storage::Exists(folder / "present.txt"));
}

TEST_F(StorageTest, ReadingAFolderFailsWithAWarning) {
    std::string out;
    // Unlike a missing file, something is there that cannot be read, so this must be logged and
    // not pass for an empty file.
    EXPECT_FALSE(Storage::ReadFile(folder.path, out));
    EXPECT_TRUE(log.Has(LogLevel::Warning, {folder.path}));
}

// Each failure happens at a different step: creating the temporary file, writing it, renaming it.
TEST_F(StorageTest, FailedWriteLeavesOldContentAndNoTemporaryFile) {
    folder.Write("blocker", "not a folder");
    folder.Write("saved.txt", "old content");
    // The inner folder makes the target non-empty, and a file cannot be renamed over it.
    std::filesystem::create_directories(folder / "target_is_folder/inside");

    // Temporary file cannot be created: its folder is a file.
    EXPECT_FALSE(Storage::WriteFileAtomic(folder / "blocker/saved.txt", "new"));
    EXPECT_TRUE(log.Has(LogLevel::Error, {folder / "blocker/saved.txt"}));

    // Rename fails: the target is a non-empty folder.
    EXPECT_FALSE(Storage::WriteFileAtomic(folder / "target_is_folder", "new"));
    EXPECT_TRUE(log.Has(LogLevel::Error, {folder / "target_is_folder"}));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "target_is_folder/inside"));

    // Writing fails halfway: a file size limit stops even root. Done in a child so the limit
    // does not reach the rest of the test run; the child reports through its exit code.
    const std::string saved = folder / "saved.txt";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Testing::FileSizeLimit limit(1024);
        // The child has its own copy of memory, so what it logs does not show up in the fixture's
        // log and has to be checked here.
        LogCapture childLog;
        const bool written = Storage::WriteFileAtomic(saved, std::string(64 * 1024, 'n'));
        // _exit skips destructors and exit handlers. A normal return would unwind through the
        // fixture in the child as well, along with the temporary folder that the parent is still
        // using.
        _exit(!written && childLog.Has(LogLevel::Error, {saved, "large"}) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // By default, exceeding the file size limit ends a process with a signal. This tells such a
    // death apart from a child that ran through and reported a result.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should fail and name the path and the reason";

    EXPECT_EQ(folder.Read("saved.txt"), "old content");
    // Covers all three failures at once: none of them left a temporary file at the top of the
    // folder.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"blocker", "saved.txt", "target_is_folder"}));
}

TEST_F(StorageTest, StartUpRemovesTheTemporaryFilesOfSavesCutShort) {
    const pid_t gone = fork();  // a process id that no longer runs
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    // Until it is waited for, an ended child still occupies its process id and could pass for a
    // running writer.
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    // The parent of the test process stands in for another program that is still saving.
    const std::string dead = std::to_string(gone), alive = std::to_string(getppid());
    const std::vector<std::string> leftovers = {"game_game_data.txt.tmp-" + dead + "-0",
                                                "animal_3.txt.tmp-" + dead + "-17"};
    // Apart from the first two, these break the name pattern: a process id that is not a number,
    // no counter, no file name in front, and a stray letter after the counter. The last two carry
    // the dead id, so only their form saves them.
    const std::vector<std::string> kept = {"decor_data.txt.tmp-" + alive + "-0",  // its writer still runs
                                           "game_game_data.txt", "notes.tmp-x-0", "a.tmp-12", ".tmp-" + dead + "-0",
                                           "b.tmp-" + dead + "-0x"};
    for (const auto& name : leftovers) folder.Write(name, "cut short");
    for (const auto& name : kept) folder.Write(name, "kept");
    Storage::SetDataPath(folder.path);

    Storage::RemoveLeftovers();

    std::vector<std::string> expected = kept;
    // Names() is compared as a sorted list, so the expected names are put in the same order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.Names(), expected);
    EXPECT_TRUE(log.Has(LogLevel::Info, {leftovers[0], "cut short"})) << log.All();
}

}  // namespace
}  // namespace Engine
