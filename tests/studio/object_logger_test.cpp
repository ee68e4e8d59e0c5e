/*
 * Checks the log lines that objects, assets and plain classes write through a logger shared by
 * each class. A line is built from optional parts (thread id, game time, class name, object name)
 * followed by the message, and the tests compare the text captured in `log`. They also cover the
 * shared configuration, literal braces, the context object handed to the sink, and lookups from
 * several threads.
 */
#include <regex>
#include <thread>

#include "src/studio/OmbrelBehaviour.h"
#include "studio/StudioFixture.h"

namespace StudioTest {
namespace {

using namespace OmbrelStudio::Common;
using Engine::LogLevel;

// These types are empty because just their names matter: they appear in the expected lines, so
// renaming one breaks the tests.
struct Panelish : OmbrelBehaviour {};
struct OtherLogger : OmbrelBehaviour {};
struct Recipe : OmbrelAsset {};

struct StudioLoggerTest : StudioFixture {
    // Gives an empty string when nothing was logged, so a missing line fails the comparison
    // instead of reading from an empty list.
    std::string LastLine() const { return log.lines.empty() ? "" : log.lines.back().second; }
};

TEST_F(StudioLoggerTest, PrefixNamesThreadTimeClassAndObject) {
    // Set by hand to make the time part predictable: an object's line prints it as 12.5, a class's
    // own line as 12.50.
    Engine::Time::time = 12.5;
    auto* panel = scene.CreateObject("Panel")->AddComponent<Panelish>();
    panel->LogLog("ready");
    EXPECT_TRUE(std::regex_match(LastLine(), std::regex(R"(\[\d+\] \[12\.5\]\(Panelish\)\(Panel\) ready)"))) << LastLine();
    EXPECT_EQ(log.lines.back().first, LogLevel::Info);

    // A class's own message: "(<static>) " and two decimals.
    Panelish::LogWarn<Panelish>("no panel");
    EXPECT_TRUE(std::regex_match(LastLine(), std::regex(R"(\[\d+\] \[12\.50\]\(Panelish\)\(<static>\) no panel)"))) << LastLine();
    EXPECT_EQ(log.lines.back().first, LogLevel::Warning);

    // An asset has no game object, so the object part of the prefix comes from its own name.
    Recipe recipe;
    recipe.name = "Cat";
    recipe.LogErrorFormat("{0} of {1}", 3, "four");
    EXPECT_TRUE(LastLine().ends_with("(Recipe)(Cat) 3 of four")) << LastLine();
    EXPECT_EQ(log.lines.back().first, LogLevel::Error);
}

TEST_F(StudioLoggerTest, ObjectsOfOneClassShareOneLoggerAndConfiguration) {
    auto* a = scene.CreateObject("a")->AddComponent<Panelish>();
    auto* b = scene.CreateObject("b")->AddComponent<Panelish>();
    auto* other = scene.CreateObject("c")->AddComponent<OtherLogger>();
    // Addresses are compared, because equal contents would not prove that the configuration is
    // shared.
    EXPECT_EQ(&a->loggerConfig(), &b->loggerConfig());
    EXPECT_EQ(&a->logger(), &b->logger());
    EXPECT_NE(&a->loggerConfig(), &other->loggerConfig());
    EXPECT_EQ(a->loggerConfig().className, "Panelish");

    // Switching the flags off drops their parts, for every object of the class.
    LoggerConfig& config = a->loggerConfig();
    config.logThreadId = config.logGameTime = false;
    b->LogLog("quiet");
    EXPECT_EQ(LastLine(), "(Panelish)(b) quiet");
    config.logClassName = config.logObjectName = false;
    b->LogLog("bare");
    EXPECT_EQ(LastLine(), "bare");
    // The configuration belongs to the class and not to these two objects, so the full prefix is
    // put back for other tests that log through Panelish.
    config = LoggerConfig{"Panelish"};
}

// Braces and percent signs in names and messages are text, never formatting.
TEST_F(StudioLoggerTest, NamesAndMessagesAreNeverFormatStrings) {
    Engine::Time::time = 0;
    auto* odd = scene.CreateObject("Score {0} 50%")->AddComponent<Panelish>();
    // The second argument looks like a placeholder. It must be inserted as it is and not expanded
    // again.
    odd->LogLogFormat("got {0} of {1}", 5, "{1}");
    EXPECT_TRUE(LastLine().ends_with("(Score {0} 50%) got 5 of {1}")) << LastLine();
    odd->LogLog("100% {x}");
    EXPECT_TRUE(LastLine().ends_with("(Score {0} 50%) 100% {x}")) << LastLine();
    // Doubled braces give single ones, {0} takes "a", {2} has no argument and stays, and the
    // unclosed brace is copied.
    EXPECT_EQ(Format("{{0}} {0} {2} {x", "a"), "{0} a {2} {x");
}

TEST_F(StudioLoggerTest, ContextObjectReachesTheSink) {
    std::vector<const Engine::Object*> contexts;
    auto previous = Logger::SetSink([&](LogType, std::string_view, const Engine::Object* c) { contexts.push_back(c); });
    auto* panel = scene.CreateObject("Panel")->AddComponent<Panelish>();
    panel->LogLog("one");
    Panelish::LogLog<Panelish>("two", panel->gameObject());
    // Restored before the ASSERT, which may leave the test early, because the temporary sink
    // refers to the local `contexts`.
    Logger::SetSink(previous);
    ASSERT_EQ(contexts.size(), 2u);
    EXPECT_EQ(contexts[0], panel);
    EXPECT_EQ(contexts[1], panel->gameObject());
}

// The registry is reached from several threads at once (run under ThreadSanitizer too).
TEST_F(StudioLoggerTest, RegistryIsSafeAcrossThreads) {
    // Local types that no other test can have registered, so the threads race to create the
    // entries as well as to find them.
    struct T1 {};
    struct T2 {};
    std::vector<std::thread> threads;
    // Sized up front so that each thread writes its own slot and needs no lock.
    std::vector<LoggerEntry*> seen(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([i, &seen] {
            for (int k = 0; k < 200; ++k) ObjectLoggerExt::GetLoggerByType(k % 2 ? typeid(T1) : typeid(T2));
            seen[i] = &ObjectLoggerExt::GetLoggerByType<T1>();
            ObjectLoggerExt::LogLog<T2>("from a thread");
        });
    for (auto& t : threads) t.join();
    for (LoggerEntry* e : seen) EXPECT_EQ(e, seen[0]);
    // One line per thread: concurrent logging must not lose any.
    EXPECT_EQ(log.Count(LogLevel::Info), 8u);
}

}  // namespace
}  // namespace StudioTest
