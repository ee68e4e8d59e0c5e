/*
 * Checks two parsers that work on strings alone: one turns program arguments into options, the
 * other turns automation script text into commands. Both follow one contract, in which the result
 * tells whether parsing worked and an error string passed by reference carries the reason when it
 * did not. The accepting tests compare parsed values field by field. The rejecting tests feed
 * tables of bad input one entry at a time, and further checks put values right at the limits that
 * those tables step over. No script is played here.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/automation/Script.h"

using namespace Tavorin::App;

TEST(CommandLineTest, AcceptsEveryOption) {
    std::string error;
    // The list holds arguments only, with no program name in front. The repeated --set-pref has to
    // add up in the order given, since the checks below read prefs by index.
    auto o = ParseCommandLine({"--data-dir", "/tmp/d", "--headless", "--frames", "10", "--seed", "7", "--now",
                               "2026-12-29T10:00:00", "--lang", "French", "--offline", "--ads",
                               "fill=0.5,latency=1,duration=3", "--sandbox", "--dev", "--set-pref",
                               "current_level=int:3", "--set-pref", "volume=float:0.5", "--set-pref",
                               "name=str:a=b:c", "--script", "s.script", "--screenshots", "shots"},
                              error);
    // This has to stop the test on failure, because the lines after it dereference the result.
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_TRUE(o->headless && o->offline && o->sandbox && o->dev);
    EXPECT_EQ(o->frames, 10);
    EXPECT_EQ(*o->seed, 7u);
    ASSERT_EQ(o->prefs.size(), 3u);
    EXPECT_EQ(o->prefs[0].key, "current_level");
    EXPECT_EQ(o->prefs[0].intValue, 3);
    EXPECT_DOUBLE_EQ(o->prefs[1].floatValue, 0.5);
    // The text may contain both separators: name=str:a=b:c has to be cut at its first '=' and then
    // at the first ':' after it, which leaves a=b:c whole.
    EXPECT_EQ(o->prefs[2].stringValue, "a=b:c");
}

TEST(CommandLineTest, RejectsMalformedInput) {
    // Each row is a full argument list that must fail on its own. The date built with a length of
    // 18 is 16 valid characters, a zero byte and an x; without the length the string would end at
    // the zero byte and the row would hold a valid date.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},         {"--frames", "x"},          {"--seed", "-1"},
        {"--now", "today"},   {"--now", "2026-13-01T00:00"}, {"--set-pref", "k=int:abc"},
        {"--set-pref", "k"},  {"--set-pref", "=int:1"},   {"--ads", "fill"},
        {"--bogus"},
        // Dates that do not exist, negative fields, years the clock cannot hold.
        {"--now", "2026-02-30T10:00"}, {"--now", "2025-02-29T10:00"}, {"--now", "2026-04-31T10:00"},
        {"--now", "2026-12-29T-1:00"}, {"--now", "2026-12-29T10:-5"}, {"--now", "2026-12-29T10:00:-1"},
        {"--now", "-001-12-29T10:00"}, {"--now", "9999-12-29T10:00"}, {"--now", "1600-01-01T00:00"},
        {"--now", "2026-12-29T10:00:00.5"}, {"--now", std::string("2026-12-29T10:00\0x", 18)},
        // Numbers past their type.
        {"--set-pref", "coin_value=int:4294967296"}, {"--set-pref", "coin_value=int:-2147483649"},
        {"--set-pref", "k=int:99999999999999999999"}, {"--set-pref", "k=float:1e39"},
        {"--set-pref", "k=float:nan"}, {"--set-pref", "k=float:inf"},
        {"--seed", "4294967296"}, {"--seed", "99999999999999999999"}, {"--frames", "99999999999999999999"},
        {"--ads", "latency=inf"}, {"--ads", "duration=inf"},
        // An empty folder or file would silently mean the default one.
        {"--data-dir", ""}, {"--assets", ""}, {"--script", ""}, {"--screenshots", ""}, {"--log", ""},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(ParseCommandLine(args, error)) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_FALSE(error.empty());
    }
}

TEST(CommandLineTest, AcceptsTheEdgesOfEachRange) {
    std::string error;
    // 2028 is a leap year, so its 29 February exists, while the same day of 2025 is refused above.
    // Each --now in the list is checked even though the option repeats, and 4294967295 is the last
    // value before the seed that is refused.
    auto o = ParseCommandLine({"--now", "2028-02-29T23:59:59.999Z", "--seed", "4294967295", "--set-pref",
                               "a=int:2147483647", "--set-pref", "b=int:-2147483648", "--set-pref",
                               "c=float:-3.4e38", "--now", "1678-01-01T00:00", "--now", "2261-12-31T23:59"},
                              error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(*o->seed, 4294967295u);
    EXPECT_EQ(o->prefs[0].intValue, 2147483647);
    EXPECT_EQ(o->prefs[1].intValue, -2147483648L);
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
    // The verb is not among the args: they are text, ui.loading/text and the quoted part, which
    // loses its quotes.
    EXPECT_EQ(s.commands[2].args[2], "LOADING...");
    EXPECT_EQ(s.commands[3].args[2], "Cat/*");
}

TEST(ScriptTest, RejectsUnknownVerbsWrongArityAndArgumentsItCannotPlay) {
    for (const char* src : {"jump 3\n", "tap\n", "wait 1 2\n", "expect text a \"open\n",
                            // never ending, or moving the clock past what it holds
                            "wait nan\n", "wait -1\n", "wait 1e9\n", "waituntil state Room inf\n",
                            "hold a nan\n", "drag a b inf\n", "pause nan\n", "pause -5\n",
                            "advance-clock 1e300\n", "advance-clock -1e300\n", "advance-clock nan\n",
                            "waitframes 99999999999\n", "waitframes -1\n", "tapxy nan 3\n",
                            // outside the screenshot folder, or hidden in it
                            "screenshot ../../x\n", "screenshot /tmp/x\n", "screenshot a/b\n", "screenshot .hidden\n"}) {
        Script s;
        std::string error;
        EXPECT_FALSE(ParseScript(src, s, error)) << src;
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
    Script s;
    std::string error;
    // The legal neighbours of the rows above: a wait of zero, a clock moved back by a week (7 *
    // 86400 = 604800 seconds), and a picture name with a dot inside it instead of in front.
    EXPECT_TRUE(ParseScript("wait 0\nadvance-clock -604800\npause 540\nscreenshot 01-lab_done.v2\n", s, error))
        << error;
}
