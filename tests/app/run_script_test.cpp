// Runs the real executable headless on small scripts.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sys/wait.h>
#include <string>

#include "engine/FileTestSupport.h"

namespace {
// The exit code of the process, or -1 when it did not end by a normal exit, with its standard
// output and error text in one string.
struct ScriptRun {
    int status;
    std::string output;
};

// Writes the script into a new temporary folder, runs the program through the shell with its data
// in that same folder, and collects what it prints. Each call therefore starts without data from
// an earlier one. The extra text goes into the command as it is, so it can hold several options,
// and a path in it must not contain blanks.
ScriptRun RunScript(const std::string& body, const std::string& extra = "") {
    Engine::Testing::TempFolder dir;
    dir.Write("t.script", body);
    std::string cmd = std::string(TAVORIN_BINARY) + " --headless --offline --seed 1 --data-dir " + (dir / "data") +
                      " --script " + (dir / "t.script") + " " + extra + " 2>&1";
    ScriptRun r{0, ""};
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
    // The output is read to its end first, since a child facing a full pipe would block and never
    // exit. pclose then waits for the process and gives a wait status, from which the macros take
    // the exit code.
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}
}  // namespace

// A number too large for a double in any data asset makes that file malformed: it is logged and
// skipped, and the game still starts (with the defaults for a broken services file).
TEST(RunScriptTest, ADamagedNumberInAnAssetIsLoggedAndTheGameStarts) {
    for (const char* file : {"Config/services.json", "Data/Formulas/05_bunny.json", "Data/Levels/05_bunny.json",
                             "Data/FunFacts/FunFact.json"}) {
        // The damage is done to a copy of the whole asset folder, so the source tree stays as it
        // is for the next file and for other tests.
        Engine::Testing::TempFolder assets;
        std::filesystem::copy(TAVORIN_SOURCE_DIR "/assets", assets.path, std::filesystem::copy_options::recursive);
        std::string text = assets.Read(file);
        // Goes right behind the first brace, so {"a": 1} becomes {"damage": 1e999, "a": 1}. The
        // text stays well-formed and only the number is bad, as a double ends near 1.8e308.
        text.insert(text.find('{') + 1, "\"damage\": 1e999, ");
        assets.Write(file, text);
        ScriptRun r = RunScript("waituntil state Creator 10\n", "--assets " + assets.path);
        EXPECT_EQ(r.status, 0) << file << "\n" << r.output;
        EXPECT_NE(r.output.find(std::string(file) + ": number overflow parsing '1e999'"), std::string::npos)
            << r.output;
    }
}

TEST(RunScriptTest, WhatTheGameCannotMeanExitsTwoWithTheUsageOrTheLine) {
    ScriptRun now = RunScript("quit\n", "--now 2026-02-30T10:00");
    EXPECT_EQ(now.status, 2) << now.output;
    EXPECT_NE(now.output.find("usage: tavorin"), std::string::npos) << now.output;
    // The first line is valid and the second is not. A script that does not parse exits with 2,
    // unlike an expect that fails while playing, which exits with 1.
    ScriptRun wait = RunScript("waitframes 1\nwait nan\n");
    EXPECT_EQ(wait.status, 2) << wait.output;
    EXPECT_NE(wait.output.find("line 2: wait expects seconds"), std::string::npos) << wait.output;
    // Each step is allowed; the third would take the clock past the years it holds.
    ScriptRun far = RunScript("advance-clock 3e9\nadvance-clock 3e9\nadvance-clock 3e9\n");
    // The script parses, so this is a failure while playing and the status is 1. One step of 3e9
    // seconds is about 95 years: starting from 2026, two steps lead to about 2216 and the third to
    // about 2311.
    EXPECT_EQ(far.status, 1) << far.output;
    EXPECT_NE(far.output.find("line 3: advance-clock 3e9  (the clock cannot go that far)"), std::string::npos)
        << far.output;
}

TEST(RunScriptTest, AScriptCutOffByFramesIsNotFinished) {
    ScriptRun r = RunScript("waitframes 5\nwait 10\nexpect state Nowhere\n", "--frames 20");
    EXPECT_EQ(r.status, 3) << r.output;
    EXPECT_NE(r.output.find("script not finished: stopped at line 2: wait 10"), std::string::npos) << r.output;
    // A limit larger than the script needs changes nothing, because the script ends first.
    ScriptRun whole = RunScript("waitframes 5\n", "--frames 20");
    EXPECT_EQ(whole.status, 0) << whole.output;
}

TEST(RunScriptTest, PassingScriptExitsZero) {
    ScriptRun r = RunScript("waitframes 3\nadvance-clock 60\nexpect nofile nothing_here.txt\nquit\n");
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST(RunScriptTest, FailingExpectExitsOneWithTheLine) {
    ScriptRun r = RunScript("wait 0.1\nexpect pref coin_value 12345\n");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("line 2: expect pref coin_value 12345"), std::string::npos) << r.output;
}

TEST(RunScriptTest, SetPrefIsVisibleToTheScriptAndBadScriptsExitTwo) {
    // The preference has to be stored before the first script line plays, since that line already
    // reads it.
    ScriptRun ok = RunScript("expect pref coin_value 321\n", "--set-pref coin_value=int:321");
    EXPECT_EQ(ok.status, 0) << ok.output;
    ScriptRun bad = RunScript("explode now\n");
    EXPECT_EQ(bad.status, 2) << bad.output;
}

TEST(RunScriptTest, StatsPrintFramePercentilesAndPeakMemoryAtQuit) {
    Engine::Testing::TempFolder shots;
    // The two waits add up to 25 frames and the other commands may add a few, so the check below
    // compares only the leading digit of the count. The one screenshot accounts for the one drawn
    // frame.
    ScriptRun r = RunScript("waitframes 20\nscreenshot one\nwaitframes 5\nquit\n", "--stats --screenshots " + (shots / "s"));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("frames: 2"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(", 1 drawn"), std::string::npos) << r.output;
    for (const char* row : {"median", "p95", "p99", "update", "draw", "present", "peak memory: "})
        EXPECT_NE(r.output.find(row), std::string::npos) << row << "\n" << r.output;
}

TEST(RunScriptTest, MissingObjectFailsActiveChecksAndAbsentSaysSoOnPurpose) {
    struct Case {
        const char* script;
        int status;
        const char* output;  // expected in the output when the run fails
    };
    // A missing object is not the same as an inactive one. Both "active ... false" checks must
    // fail on it, so a mistyped path cannot pass by accident, and a script that means absence has
    // to say absent.
    const Case cases[] = {
        {"waitframes 2\nexpect active ui.canvas/no.such.screen false\n", 1,
         "line 2: expect active ui.canvas/no.such.screen false  (ui.canvas/no.such.screen does not exist)"},
        {"waituntil active ui.canvas/no.such.screen false 0.5\n", 1, "line 1: waituntil"},
        {"waitframes 2\nexpect absent ui.canvas/no.such.screen\nquit\n", 0, ""},
        {"waitframes 2\nexpect absent ui.canvas\n", 1, "line 2: expect absent ui.canvas  (ui.canvas exists)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptRun r = RunScript(c.script);
        EXPECT_EQ(r.status, c.status) << r.output;
        // The passing case expects an empty text, which find locates at position 0, so the line
        // holds for it too.
        EXPECT_NE(r.output.find(c.output), std::string::npos) << r.output;
    }
}

// A restart is a new process on the same data: energy earned while the clock moved ahead is paid at
// the second start-up (13 at the first, five more points for 900 s), and the script goes on there.
TEST(RunScriptTest, ARestartStartsTheGameAgainOnTheSameDataWithTheClockKept) {
    // Read as Unix seconds, old_time lies 540 seconds before the --now time in UTC. At one point
    // per 180 seconds that makes 3 on top of the 10 set here, which gives 13. The 900 seconds of
    // the script add 5 more, which gives 18.
    const std::string prefs =
        "--now 2026-12-29T10:00:00 --set-pref current_level=int:1 --set-pref energy=int:10 "
        "--set-pref old_time=str:1798537860";
    ScriptRun r = RunScript(
        "expect pref energy 13\nwaituntil state Room 10\nadvance-clock 900\nrestart\nexpect pref energy 18\n"
        "waituntil state Room 10\nexpect state Lab\n",
        prefs);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("FAILED line 7: expect state Lab  (state is Room)"), std::string::npos) << r.output;
}
