#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/automation/Script.h"

using namespace Tavorin::App;

TEST(CommandLineTest, AcceptsEveryOption) {
    std::string error;
    auto o = ParseCommandLine({"--data-dir", "/tmp/d", "--headless", "--frames", "10", "--seed", "7", "--now",
                               "2026-12-29T10:00:00", "--lang", "French", "--offline", "--ads",
                               "fill=0.5,latency=1,duration=3", "--sandbox", "--dev", "--set-pref",
                               "current_level=int:3", "--set-pref", "volume=float:0.5", "--set-pref",
                               "name=str:a=b:c", "--script", "s.script", "--screenshots", "shots"},
                              error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_TRUE(o->headless && o->offline && o->sandbox && o->dev);
    EXPECT_EQ(o->frames, 10);
    EXPECT_EQ(*o->seed, 7u);
    ASSERT_EQ(o->prefs.size(), 3u);
    EXPECT_EQ(o->prefs[0].key, "current_level");
    EXPECT_EQ(o->prefs[0].intValue, 3);
    EXPECT_DOUBLE_EQ(o->prefs[1].floatValue, 0.5);
    EXPECT_EQ(o->prefs[2].stringValue, "a=b:c");
}

TEST(CommandLineTest, RejectsMalformedInput) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},         {"--frames", "x"},          {"--seed", "-1"},
        {"--now", "today"},   {"--now", "2026-13-01T00:00"}, {"--set-pref", "k=int:abc"},
        {"--set-pref", "k"},  {"--set-pref", "=int:1"},   {"--ads", "fill"},
        {"--bogus"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(ParseCommandLine(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(ScriptTest, ParsesCommandsQuotesAndComments) {
    Script s;
    std::string error;
    ASSERT_TRUE(ParseScript("# a comment\r\n\nwait 1.5\ntap ui.canvas/room  # trailing\n"
                            "expect text ui.loading/text \"LOADING...\"\nexpect file a.txt \"Cat/*\"\nquit\n",
                            s, error))
        << error;
    ASSERT_EQ(s.commands.size(), 5u);
    EXPECT_EQ(s.commands[0].line, 3);
    EXPECT_EQ(s.commands[1].args, (std::vector<std::string>{"ui.canvas/room"}));
    EXPECT_EQ(s.commands[2].args[2], "LOADING...");
    EXPECT_EQ(s.commands[3].args[2], "Cat/*");
}

TEST(ScriptTest, RejectsUnknownVerbsAndWrongArity) {
    for (const char* src : {"jump 3\n", "tap\n", "wait 1 2\n", "expect text a \"open\n"}) {
        Script s;
        std::string error;
        EXPECT_FALSE(ParseScript(src, s, error)) << src;
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
}
