/*
 * Tests the event hub: how handlers are identified, added and removed, what a raise does when the
 * list changes under it, and that raising neither allocates nor loses updates between threads. A
 * table of short scripts covers the list rules on one event without payload, comparing a log
 * string and the number of handlers left. A macro-driven test then repeats one basic check for
 * each event of the hub. The events are shared by the whole process, so handlers left by one test
 * would be called in the next unless the state is reset in between.
 */
#include "src/core/Events.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "AllocCounter.h"
#include "engine/core/Log.h"
#include "support/ProcessState.h"

using namespace Tavorin;

namespace {

struct EventsTest : ::testing::Test {
    // Several tests finish with handlers still pointing at their own locals, and the test that
    // expects every event to start empty depends on this reset.
    void SetUp() override { Testing::ResetProcessState(); }
    void TearDown() override { Testing::ResetProcessState(); }
};

// A few listeners on one payload-less event; every call is written to `log`, and `|` ends a raise.
struct Script {
    struct Listener {
        std::string name;
        Script* script;
        // Receives the listener that is running, so that a handler can remove itself.
        std::function<void(Listener&)> also;  // extra work done inside the handler
        // The name is logged before the extra work, so a handler that throws or removes itself has
        // still left its mark.
        void OnEvent() {
            script->log += name;
            if (also) also(*this);
        }
        // The apostrophe tells this handler's calls apart from OnEvent on the same object.
        void OnOther() { script->log += name + "'"; }
    };

    Event<>& event = Events::ApplicationUpdated;
    std::string log;
    // Each listener points back at this Script, so a copied Script would have listeners writing to
    // the original's log.
    Listener a{"a", this, {}}, b{"b", this, {}}, c{"c", this, {}};

    // A member handler is identified by object and function together; Remove must be given the
    // same pair.
    void Add(Listener& l) { event.Add(&l, &Listener::OnEvent); }
    void Remove(Listener& l) { event.Remove(&l, &Listener::OnEvent); }
    // The bar is written after the raise returns. An exception skips it, which is why the
    // failing-handler case writes its own.
    void Raise() {
        Events::OnApplicationUpdated();
        log += '|';
    }
};

// Logs nothing, so only the handler count shows whether it is subscribed.
void FreeHandler() {}

struct EdgeCase {
    const char* name;
    std::function<void(Script&)> run;
    const char* log;
    size_t handlersLeft;
};

const EdgeCase kEdgeCases[] = {
    {"raise before anybody subscribed", [](Script& s) { s.Raise(); }, "|", 0},
    {"handlers run in the order they were added",
     [](Script& s) {
         s.Add(s.a), s.Add(s.b), s.Add(s.c);
         s.Raise();
     },
     "abc|", 3},
    {"a handler added twice runs twice and one removal leaves one",
     [](Script& s) {
         s.Add(s.a), s.Add(s.a);
         s.Raise();
         s.Remove(s.a);
         s.Raise();
     },
     "aa|a|", 1},
    {"removal takes the last equal entry",
     [](Script& s) {
         // Leaves a, b and logs "ab"; taking the first equal entry instead would leave b, a and
         // log "ba".
         s.Add(s.a), s.Add(s.b), s.Add(s.a);
         s.Remove(s.a);
         s.Raise();
     },
     "ab|", 2},
    {"removing what was never added changes nothing",
     [](Script& s) {
         s.Add(s.a);
         s.Remove(s.b);
         // Misses in four ways: another object, another function of the same object, a free
         // function and a token no Add returned here.
         s.event.Remove(&s.a, &Script::Listener::OnOther);
         s.event.Remove(&FreeHandler);
         s.event.Remove(EventToken{12345});
         s.Raise();
     },
     "a|", 1},
    {"another operation of the same object is another handler",
     [](Script& s) {
         s.Add(s.a);
         s.event.Add(&s.a, &Script::Listener::OnOther);
         s.Remove(s.a);
         s.Raise();
     },
     "a'|", 1},
    {"a one-shot handler removes itself and the rest of the raise goes on",
     [](Script& s) {
         // The first raise still reaches c after b has gone, giving "abc"; the second gives "ac".
         s.b.also = [&s](Script::Listener& self) { s.Remove(self); };
         s.Add(s.a), s.Add(s.b), s.Add(s.c);
         s.Raise();
         s.Raise();
     },
     "abc|ac|", 2},
    {"a handler removed by an earlier one still runs in that raise",
     [](Script& s) {
         // The raise goes on with the handlers it started with, so c is heard once more before the
         // removal shows.
         s.a.also = [&s](Script::Listener&) { s.Remove(s.c); };
         s.Add(s.a), s.Add(s.c);
         s.Raise();
         s.Raise();
     },
     "ac|a|", 1},
    {"a handler added during a raise first runs on the next one",
     [](Script& s) {
         s.a.also = [&s](Script::Listener&) {
             // The handler runs in both raises. Without this guard the second would add c again
             // and leave 3 handlers, not 2.
             if (s.event.Count() == 1) s.Add(s.c);
         };
         s.Add(s.a);
         s.Raise();
         s.Raise();
     },
     "a|ac|", 2},
    {"functions and callables are removed by function and by token",
     [](Script& s) {
         s.event.Add(&FreeHandler);
         EventToken first = s.event.Add([&s] { s.log += "1"; });
         EventToken second = s.event.Add([&s] { s.log += "2"; });
         s.Raise();
         s.event.Remove(first);
         s.event.Remove(&FreeHandler);
         s.Raise();
         EXPECT_NE(first, second);
     },
     "12|2|", 1},
    {"a failing handler stops the raise and leaves the list alone",
     [](Script& s) {
         // b logs its name and throws, so c is not reached, yet all three handlers stay
         // subscribed.
         s.b.also = [](Script::Listener&) { throw std::runtime_error("boom"); };
         s.Add(s.a), s.Add(s.b), s.Add(s.c);
         EXPECT_THROW(Events::OnApplicationUpdated(), std::runtime_error);
         s.log += '|';
     },
     "ab|", 3},
};

TEST_F(EventsTest, EdgeCases) {
    for (const EdgeCase& c : kEdgeCases) {
        SCOPED_TRACE(c.name);
        // The previous Script is already destroyed while its leftover handlers may still be
        // listed, so they must go before this script raises.
        Events::ResetForTests();
        Script script;
        c.run(script);
        EXPECT_EQ(script.log, c.log);
        EXPECT_EQ(script.event.Count(), c.handlersLeft);
    }
}

// Calls a raise operation with a default value of each payload type.
template <class... Params>
void RaiseWithDefaults(void (*raise)(Params...)) {
    // Stripping const and reference lets a `const std::string&` parameter be fed an empty string;
    // the temporary lives until the raise returns.
    raise(std::remove_cvref_t<Params>{}...);
}

TEST_F(EventsTest, EveryEventStartsEmptyRaisesToNobodyAndReachesOnlyItsOwnHandlers) {
    // The count and the two end names pin the list, so adding an event means updating them.
    ASSERT_EQ(Events::All().size(), 56u);
    EXPECT_STREQ(Events::All().front()->Name(), "ApplicationStarted");
    EXPECT_STREQ(Events::All().back()->Name(), "CreateCell");
    std::set<std::string> names;
    for (EventBase* event : Events::All()) {
        // insert reports false for a name already in the set, so duplicates fail here.
        EXPECT_TRUE(names.insert(event->Name()).second) << event->Name();
        EXPECT_EQ(event->Count(), 0u) << event->Name();
    }

    // Each raise with nobody listening does nothing; then each reaches its own handler alone.
    std::vector<std::string> heard;
    size_t index = 0;
// Handlers of the events already checked stay subscribed, so a raise that leaks into one of them
// puts a second name into `heard`. Comparing with All() at `index` also ties the order of that
// list to the order of the macro.
#define CHECK_EVENT(E, Params, Args)                                      \
    RaiseWithDefaults(&Events::On##E);                                    \
    EXPECT_EQ(Events::All()[index], &Events::E) << #E;                    \
    EXPECT_STREQ(Events::E.Name(), #E);                                   \
    (void)Events::E.Add([&heard](auto&&...) { heard.emplace_back(#E); }); \
    RaiseWithDefaults(&Events::On##E);                                    \
    EXPECT_EQ(heard, std::vector<std::string>{#E});                       \
    heard.clear();                                                        \
    ++index;
    TAVORIN_EVENTS(CHECK_EVENT)
#undef CHECK_EVENT
    EXPECT_EQ(index, Events::All().size());
}

TEST_F(EventsTest, PayloadReachesHandlersUnchanged) {
    struct Cells {
        std::vector<std::string> seen;
        void OnNewCellCreated(Engine::Vector3 p, int id) {
            seen.push_back(std::to_string(p.x) + "," + std::to_string(p.z) + "#" + std::to_string(id));
        }
        void OnShowCollect(const std::string& name) { seen.push_back(name); }
    } cells;
    Events::NewCellCreated.Add(&cells, &Cells::OnNewCellCreated);
    Events::ShowCollectAnimalPopup.Add(&cells, &Cells::OnShowCollect);
    // Only an address to compare; the handler stores the pointer and does not follow it.
    auto* mask = reinterpret_cast<Engine::RectTransform*>(&cells);
    std::vector<std::pair<Engine::RectTransform*, bool>> masks;
    EventToken token = Events::ShowTutorialMask.Add(
        [&masks](Engine::RectTransform* rect, bool isBlock) { masks.emplace_back(rect, isBlock); });

    // to_string prints six decimals, so x 1.5 and z -2 become "1.500000,-2.000000", followed by
    // the id.
    Events::OnNewCellCreated({1.5f, 0, -2}, 7);
    Events::OnShowCollectAnimalPopup("Baby Fox");
    Events::OnShowTutorialMask(mask, true);

    EXPECT_EQ(cells.seen, (std::vector<std::string>{"1.500000,-2.000000#7", "Baby Fox"}));
    ASSERT_EQ(masks.size(), 1u);
    EXPECT_EQ(masks[0], std::make_pair(mask, true));
    Events::ShowTutorialMask.Remove(token);
    EXPECT_EQ(Events::ShowTutorialMask.Count(), 0u);
}

TEST_F(EventsTest, InheritedHandlerIsOneIdentityAndDispatchesToTheOverride) {
    struct Base {
        virtual ~Base() = default;
        virtual void OnState() { calls += "base"; }
        std::string calls;
    };
    struct Other {
        int padding = 0;
    };
    struct Screen : Other, Base {
        void OnState() override { calls += "screen"; }
    } screen;

    // Subscribes through the derived object but names the base function; the call has to be
    // virtual to reach the override.
    Events::StateChanged.Add(&screen, &Base::OnState);
    Events::OnStateChanged();
    EXPECT_EQ(screen.calls, "screen");
    // Names the same handler through a base pointer. The count falls to 0 only if both spellings
    // give one identity.
    Events::StateChanged.Remove(static_cast<Base*>(&screen), &Base::OnState);
    EXPECT_EQ(Events::StateChanged.Count(), 0u);
}

TEST_F(EventsTest, RaiseAllocatesNothing) {
    struct Counter {
        int calls = 0;
        void OnValue(float) { ++calls; }
    } counters[8];
    for (Counter& c : counters) Events::LiquidChanged.Add(&c, &Counter::OnValue);
    int lambdaCalls = 0;
    EventToken token = Events::LiquidChanged.Add([&lambdaCalls](float) { ++lambdaCalls; });
    // The plus turns the lambda into a plain function pointer, so all three kinds of handler are
    // on the list.
    Events::LiquidChanged.Add(+[](float) {});
    // Raised once before counting starts, so any first-time cost stays out of the measurement.
    // With the 100 raises below, each handler reaches 101 calls.
    Events::OnLiquidChanged(0);
    {
        AllocCounter::Scope adding;  // the counter does see allocations
        Events::StateChanged.Add(&FreeHandler);
        EXPECT_GT(adding.Count(), 0u);
    }

    AllocCounter::Scope allocations;
    for (int i = 0; i < 100; ++i) Events::OnLiquidChanged(0.25f * i);
    // Still has the free function added in the block above, so a raise without payload is measured
    // too.
    Events::OnStateChanged();
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(counters[7].calls, 101);
    EXPECT_EQ(lambdaCalls, 101);
    Events::LiquidChanged.Remove(token);
}

// Four threads keep adding and removing their handlers while this thread raises. Each leaves one
// handler behind at the end; a lost update would leave another number.
TEST_F(EventsTest, ConcurrentAddAndRemoveWhileRaising) {
    struct Handler {
        std::atomic<int> calls{0};
        void OnUpdate() { calls.fetch_add(1, std::memory_order_relaxed); }
    };
    constexpr int kThreads = 4;
    constexpr int kRounds = 2000;
    // Per thread, slots 0 and 1 come and go in each round, while slot 2 is added once at the very
    // end.
    Handler handlers[kThreads][3];
    std::atomic<int> lambdaCalls{0};
    std::atomic<int> running{kThreads};

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // `t` is captured by value because the loop changes it while the threads are starting.
        threads.emplace_back([&, t] {
            Handler* mine = handlers[t];
            // Three adds and four removals, one of them a miss, leave the list as it was, whatever
            // the other threads do in between.
            for (int round = 0; round < kRounds; ++round) {
                Events::ApplicationUpdated.Add(&mine[0], &Handler::OnUpdate);
                Events::ApplicationUpdated.Add(&mine[1], &Handler::OnUpdate);
                EventToken token = Events::ApplicationUpdated.Add(
                    [&lambdaCalls] { lambdaCalls.fetch_add(1, std::memory_order_relaxed); });
                Events::ApplicationUpdated.Remove(&mine[0], &Handler::OnUpdate);
                Events::ApplicationUpdated.Remove(token);
                Events::ApplicationUpdated.Remove(&mine[1], &Handler::OnUpdate);
                Events::ApplicationUpdated.Remove(&mine[2], &Handler::OnUpdate);  // never added
            }
            Events::ApplicationUpdated.Add(&mine[2], &Handler::OnUpdate);
            // Counted down after the final add, so raising continues until every thread has left
            // its last handler.
            running.fetch_sub(1);
        });
    }
    int raises = 0;
    while (running.load() > 0) {
        Events::OnApplicationUpdated();
        ++raises;
    }
    for (std::thread& t : threads) t.join();

    // A lost add would leave fewer than 4 handlers, a lost removal more.
    ASSERT_EQ(Events::ApplicationUpdated.Count(), size_t(kThreads));
    // Raises in the loop may already have reached handlers of threads that finished early, so the
    // check compares with a snapshot and not with zero.
    int before[kThreads];
    for (int t = 0; t < kThreads; ++t) before[t] = handlers[t][2].calls.load();
    Events::OnApplicationUpdated();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(handlers[t][2].calls.load(), before[t] + 1);
    EXPECT_GT(raises, 0);
}

#ifdef TAVORIN_DEBUG
TEST_F(EventsTest, DestroyingAnObjectThatStillHasHandlersIsReported) {
    // Deriving from Engine::Object is what lets its destruction be checked against the hub.
    struct Owner : Engine::Object {
        void OnState() {}
        void OnSound(SoundType) {}
    };
    std::vector<std::string> errors;
    Engine::Log::Sink previous =
        Engine::Log::SetSink([&errors](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Error) errors.emplace_back(line);
        });

    {
        // Subscribes and unsubscribes before the scope ends, so its destruction must log no error.
        Owner tidy;
        Events::StateChanged.Add(&tidy, &Owner::OnState);
        Events::StateChanged.Remove(&tidy, &Owner::OnState);
    }
    EXPECT_TRUE(errors.empty());

    {
        Owner careless;
        Events::StateChanged.Add(&careless, &Owner::OnState);
        Events::PlaySound.Add(&careless, &Owner::OnSound);
    }
    // The sink writes into the local `errors`, so it is replaced before the assertion below, which
    // may leave the test early.
    Engine::Log::SetSink(previous);
    // One error for each handler left behind. PlaySound comes first although it was added second,
    // so the reports do not follow the order of subscription.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("PlaySound"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("StateChanged"), std::string::npos) << errors[1];
}
#endif

}  // namespace
