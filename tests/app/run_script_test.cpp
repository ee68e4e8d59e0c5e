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

TEST(RunScriptTest, MissingObjectFailsActiveChecksAndAbsentSaysSoOnPurpose) {
    struct Case {
        const char* script;
        int status;
        const char* output;  // expected in the output when the run fails
    };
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
        EXPECT_NE(r.output.find(c.output), std::string::npos) << r.output;
    }
}
