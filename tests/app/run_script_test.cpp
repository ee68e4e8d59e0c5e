// Runs the real executable headless on small scripts.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sys/wait.h>
#include <string>

#include "engine/FileTestSupport.h"

namespace {
struct ScriptRun {
    int status;
    std::string output;
};

ScriptRun RunScript(const std::string& body, const std::string& extra = "") {
    Engine::Testing::TempFolder dir;
    dir.Write("t.script", body);
    std::string cmd = std::string(TAVORIN_BINARY) + " --headless --offline --seed 1 --data-dir " + (dir / "data") +
                      " --script " + (dir / "t.script") + " " + extra + " 2>&1";
    ScriptRun r{0, ""};
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}
}  // namespace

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
    ScriptRun ok = RunScript("expect pref coin_value 321\n", "--set-pref coin_value=int:321");
    EXPECT_EQ(ok.status, 0) << ok.output;
    ScriptRun bad = RunScript("explode now\n");
    EXPECT_EQ(bad.status, 2) << bad.output;
}

TEST(RunScriptTest, StatsPrintFramePercentilesAndPeakMemoryAtQuit) {
    Engine::Testing::TempFolder shots;
    ScriptRun r = RunScript("waitframes 20\nscreenshot one\nwaitframes 5\nquit\n", "--stats --screenshots " + (shots / "s"));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("frames: 2"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(", 1 drawn"), std::string::npos) << r.output;
    for (const char* row : {"median", "p95", "p99", "update", "draw", "present", "peak memory: "})
        EXPECT_NE(r.output.find(row), std::string::npos) << row << "\n" << r.output;
}
