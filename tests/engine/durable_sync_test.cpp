// Saves copied to durable storage (the browser's): when a copy is due, and that every kind of
// committed write asks for one.
#include "engine/storage/DurableSync.h"

#include <gtest/gtest.h>

#include "engine/FileTestSupport.h"
#include "engine/prefs/Prefs.h"
#include "engine/storage/Storage.h"
#include "support/ProcessState.h"

namespace Engine {
namespace {

// The delay counts from the first unsaved change: 1.0 + 0.5 makes the copy due at 1.5, and the
// change at 1.3 does not move that to 1.8.
TEST(SyncScheduleTest, ACopyStartsHalfASecondAfterTheFirstChangeAndOneAtATime) {
    SyncSchedule s(0.5);
    EXPECT_FALSE(s.Due(0)) << "nothing changed";
    s.Changed(1.0);
    s.Changed(1.3);  // later changes do not push the copy back
    EXPECT_FALSE(s.Due(1.4));
    EXPECT_TRUE(s.Due(1.5));
    s.Started();
    s.Changed(1.6);
    EXPECT_FALSE(s.Due(3.0)) << "a second copy waits for the first";
    s.Finished(true, 3.0);
    EXPECT_TRUE(s.Due(3.0)) << "overdue: it starts as soon as the first has ended";
    s.Started();
    // A failure starts the delay again from the time it ended, 4.0 + 0.5 = 4.5, so a broken
    // storage is not hammered on each check.
    s.Finished(false, 4.0);
    EXPECT_TRUE(s.Dirty()) << "a failed copy puts its changes back";
    EXPECT_FALSE(s.Due(4.4));
    EXPECT_TRUE(s.Due(4.5));
}

class DurableSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tavorin::Testing::ResetProcessState();
        Storage::SetDataPath(dir.path);
        // The copier only keeps the callback, so a copy stays in flight until the test calls
        // EndCopy.
        DurableSync::SetCopier([this](std::function<void(bool)> done) {
            ++copies;
            running = std::move(done);
        });
    }
    void TearDown() override { Tavorin::Testing::ResetProcessState(); }
    // The callback is taken out of `running` before it is called, because ending one copy can
    // start the next, which stores a new callback there. Clearing it afterwards would lose that
    // one.
    void EndCopy(bool ok = true) { std::exchange(running, {})(ok); }

    Testing::TempFolder dir;
    int copies = 0;
    std::function<void(bool)> running;
};

TEST_F(DurableSyncTest, EveryCommittedWriteIsCopiedAndAFlushWaitsForTheLastCopy) {
    int flushed = 0;
    DurableSync::FlushNow([&] { ++flushed; });
    EXPECT_EQ(copies, 0);
    EXPECT_EQ(flushed, 1) << "nothing changed: done at once";

    const std::function<void()> writes[] = {
        [] { Storage::WriteFileAtomic(Storage::PathInData("game_game_data.txt"), "Cat/*"); },
        [] { Storage::Remove(Storage::PathInData("game_game_data.txt")); },
        [] { Prefs::SetInt("coin_value", 200); },
    };
    ASSERT_TRUE(Prefs::Open(Storage::PathInData("prefs.sqlite")));
    for (const auto& write : writes) {
        const int before = copies;
        write();
        DurableSync::Pump();
        EXPECT_EQ(copies, before) << "the copy waits for company";
        // A flush does not wait out the delay: the copy starts inside this call, while the Pump
        // above started none.
        DurableSync::FlushNow([&] { ++flushed; });
        ASSERT_EQ(copies, before + 1);
        EndCopy();
    }
    EXPECT_EQ(flushed, 4);

    // A change while a copy runs is copied after it, before the flush counts as done.
    Prefs::SetInt("coin_value", 300);
    DurableSync::FlushNow([&] { ++flushed; });
    Prefs::SetInt("coin_value", 400);
    // Copy 4 began before the value 400 was set, so both flushes wait for copy 5. Its failure then
    // ends the two together, taking the count from 4 to 6.
    DurableSync::FlushNow([&] { ++flushed; });
    EXPECT_EQ(copies, 4);
    EndCopy();
    EXPECT_EQ(copies, 5);
    EXPECT_EQ(flushed, 4);
    EndCopy(false);
    EXPECT_EQ(copies, 5) << "a failing storage is left to the schedule, not retried at once";
    EXPECT_EQ(flushed, 6) << "the flush gives up instead of holding the page";
    Prefs::Close();
}

}  // namespace
}  // namespace Engine
