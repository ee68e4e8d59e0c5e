/*
 * Checks when coroutine routines resume, counted in frames, and how they are stopped. Runner's
 * routines write to its log, with the frame number where timing matters, and the tests tick the
 * scene a known number of times and compare. A routine belongs to the component that started it,
 * so deactivating or destroying the object ends it too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/ProcessState.h"

using namespace Engine;

namespace {
struct Runner : Component {
    std::vector<std::string> log;
    bool flag = false;
    Routine Waits() {
        log.push_back("start");
        co_await NextFrame();
        log.push_back("frame " + std::to_string(Time::frameCount));
        co_await WaitForSeconds(0.5f);
        log.push_back("seconds " + std::to_string(Time::frameCount));
        co_await WaitUntil([this] { return flag; });
        log.push_back("until " + std::to_string(Time::frameCount));
        // Awaiting a routine resumes this one in the same frame in which the inner one ends.
        co_await Nested();
        log.push_back("after nested " + std::to_string(Time::frameCount));
    }
    Routine Nested() {
        // The tests never sleep, so this wait can only end after one tick if real time also
        // advances with the ticks.
        co_await WaitForSecondsRealtime(1.0f / 60.0f);
        log.push_back("nested " + std::to_string(Time::frameCount));
    }
    Routine Forever() {
        for (;;) {
            log.push_back("tick");
            co_await NextFrame();
        }
    }
    Routine StopsItself() {
        log.push_back("before");
        co_await NextFrame();
        StopAllRoutines();
        log.push_back("after stop");  // runs to the next wait, then dies
        co_await NextFrame();
        log.push_back("never");
    }
};

struct RoutineTest : ::testing::Test {
    void SetUp() override { Tavorin::Testing::ResetProcessState(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(Time::kFixedStep);
    }
    Scene scene;
};
}  // namespace

TEST_F(RoutineTest, EachWait) {
    auto* r = scene.CreateObject("o")->AddComponent<Runner>();
    r->StartRoutine(r->Waits());
    EXPECT_EQ(r->log, (std::vector<std::string>{"start"})) << "runs at once to the first wait";
    Frames(1);
    EXPECT_EQ(r->log.back(), "frame 1");
    // The wait began in frame 1 and needs 30 ticks of 1/60 s, so frame 30 is one too early and
    // frame 31 ends it.
    Frames(29);
    EXPECT_EQ(r->log.back(), "frame 1") << "0.5 s not over after 29 frames";
    Frames(1);
    EXPECT_EQ(r->log.back(), "seconds 31");
    Frames(5);
    EXPECT_EQ(r->log.back(), "seconds 31");
    r->flag = true;
    // Frames 32 to 36 found the flag false; frame 37 is the first to see it set.
    Frames(1);
    EXPECT_EQ(r->log.back(), "until 37");
    Frames(1);
    EXPECT_EQ(r->log[r->log.size() - 2], "nested 38");
    EXPECT_EQ(r->log.back(), "after nested 38");
    EXPECT_EQ(r->RoutineCount(), 0u);
}

TEST_F(RoutineTest, StoppedByDeactivationAndDestruction) {
    GameObject* go = scene.CreateObject("o");
    auto* r = go->AddComponent<Runner>();
    r->StartRoutine(r->Forever());
    Frames(3);
    // One entry comes from StartRoutine itself and one from each of the three frames.
    EXPECT_EQ(r->log.size(), 4u);
    go->SetActive(false);
    go->SetActive(true);
    Frames(3);
    EXPECT_EQ(r->log.size(), 4u) << "deactivation stops routines for good";
    r->StartRoutine(r->Forever());
    scene.Destroy(go);
    Frames(2);  // destroyed with a suspended routine: no leak, no crash (ASan)
}

TEST_F(RoutineTest, StoppingFromInsideIsSafe) {
    auto* r = scene.CreateObject("o")->AddComponent<Runner>();
    r->StartRoutine(r->StopsItself());
    // Started beside the first so that its StopAllRoutines has another suspended routine to end as
    // well.
    RoutineId other = r->StartRoutine(r->Forever());
    EXPECT_TRUE(r->IsRoutineRunning(other));
    Frames(3);
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "never"), 0);
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "after stop"), 1);
    EXPECT_FALSE(r->IsRoutineRunning(other));
    // The routine that made the call must also leave the list, although it was still running at
    // that moment.
    EXPECT_EQ(r->RoutineCount(), 0u);
}
