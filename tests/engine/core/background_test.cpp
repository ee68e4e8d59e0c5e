// Work off the frame, on a worker thread and in the browser's way, a step at the start of each frame.
#include "engine/core/Background.h"

#include <gtest/gtest.h>

#include <atomic>

#include "engine/core/MainThread.h"
#include "support/ProcessState.h"

namespace Engine {
namespace {

// The parameter picks the mode: false runs the steps on a worker thread, true runs them in slices
// from MainThread::RunPending.
class BackgroundJobTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Tavorin::Testing::ResetProcessState();
        BackgroundJob::SetSliced(GetParam());
    }
    void TearDown() override { Tavorin::Testing::ResetProcessState(); }
};

TEST_P(BackgroundJobTest, StepsRunInOrderAndThenRunsOnTheMainThreadAfterTheLast) {
    // Atomic because a worker may be counting while the test runs. The plain thenAt is written by
    // the continuation, inside RunPending on this thread.
    std::atomic<int> steps{0};
    int thenAt = -1;
    BackgroundJob job({[&] { ++steps; }, [&] { ++steps; }, [&] { ++steps; }}, [&] { thenAt = steps; });
    if (GetParam()) {
        EXPECT_EQ(steps, 0) << "slices start at the next frame, never inside the caller's";
        for (int frame = 1; frame <= 3; ++frame) {
            // Each call stands for the start of a frame. The third runs the last step and the
            // continuation together, so no fourth is needed.
            MainThread::RunPending();
            EXPECT_EQ(steps, frame) << "one step a frame";
        }
        EXPECT_EQ(thenAt, 3) << "the last frame's step is followed by the continuation";
    } else {
        job.Wait();
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(thenAt, -1) << "the continuation waits for the main thread";
        MainThread::RunPending();
        EXPECT_EQ(thenAt, 3);
    }
}

TEST_P(BackgroundJobTest, ACancelledJobStopsBetweenStepsWithoutItsContinuation) {
    int steps = 0;
    bool then = false;
    {
        BackgroundJob job({[&] { ++steps; }, [&] { ++steps; }}, [&] { then = true; });
        if (GetParam()) MainThread::RunPending();
        job.Cancel();
    }
    for (int frame = 0; frame < 3; ++frame) MainThread::RunPending();
    // Slices had exactly one frame before the cancel. A worker may have got through none, one or
    // both steps by then, so only the upper bound holds.
    EXPECT_LE(steps, GetParam() ? 1 : 2);
    EXPECT_FALSE(then);
}

TEST_P(BackgroundJobTest, WaitFinishesTheStepsHere) {
    int steps = 0;
    bool then = false;
    BackgroundJob job({[&] { ++steps; }, [&] { ++steps; }}, [&] { then = true; });
    // In sliced mode no frame has run yet, so Wait itself has to run both steps on the calling
    // thread.
    job.Wait();
    EXPECT_EQ(steps, 2);
    MainThread::RunPending();
    EXPECT_TRUE(then);
}

INSTANTIATE_TEST_SUITE_P(ThreadOrSlices, BackgroundJobTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Slices" : "Thread"; });

}  // namespace
}  // namespace Engine
