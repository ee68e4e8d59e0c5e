/*
 * Checks sequences by stepping a hand-driven clock and looking at two kinds of evidence: the
 * floats their tweens write and the strings their callbacks add to a log kept in the test object.
 * A test builds with chained calls, spends one update on starting what was built, since that
 * update moves no clock, and then steps on by chosen amounts. Build order matters where several
 * share one update, because callbacks may append, kill or create others in the middle of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace Engine;

namespace {

class SequenceTest : public TweenFixture {
protected:
    std::vector<std::string> log;
    // The closure copies the text but keeps a bare pointer to the test object, so it may run only
    // while that object lives; TearDown resets the tween state before the object is destroyed.
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

TEST_F(SequenceTest, StartsOnTheNextUpdateAfterItIsBuilt) {
    float x = 0;
    SequenceHandle s = Tween::Sequence()
                           .AppendCallback(Note("start"))
                           .Append(Tween::To(&x, 1.0f, 1.0f).SetEase(Ease::Linear));
    EXPECT_TRUE(log.empty());
    Step(0.5f);  // starts it: time-0 callbacks run, the clock does not move
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(s.Elapsed(), 0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirPlaces) {
    float a = 0, b = 0, c = 0, d = 0;
    auto linear = [](float* v, float duration) { return Tween::To(v, 1.0f, duration).SetEase(Ease::Linear); };
    SequenceHandle s = Tween::Sequence()
                           .Append(linear(&a, 1.0f))
                           .Join(linear(&b, 0.5f))  // with a
                           .AppendInterval(0.5f)
                           .AppendCallback(Note("after interval"))
                           .Append(linear(&c, 1.0f))
                           .Insert(0.25f, linear(&d, 0.5f))
                           .OnComplete(Note("done"));
    // a fills 0 to 1 s and b joins it at 0, the interval ends at 1.5 s, where the callback sits,
    // and c fills the rest up to 2.5 s. d is inserted at 0.25 s and ends at 0.75 s, so it adds no
    // length.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Start();
    struct Expect {
        float a, b, c, d;
        size_t logged;
    } frames[] = {
        {0.25f, 0.5f, 0, 0, 0},    {0.5f, 1, 0, 0.5f, 0}, {0.75f, 1, 0, 1, 0}, {1, 1, 0, 1, 0},
        {1, 1, 0, 1, 0},           {1, 1, 0, 1, 1},       {1, 1, 0.25f, 1, 1}, {1, 1, 0.5f, 1, 1},
        {1, 1, 0.75f, 1, 1},       {1, 1, 1, 1, 2},
    };
    // The rows are consecutive, not independent: row n is the state n * 0.25 s after the start. At
    // 1.5 s, the sixth row, the callback has run while c is still 0.
    for (const Expect& e : frames) {
        Step(0.25f);
        EXPECT_FLOAT_EQ(a, e.a);
        EXPECT_FLOAT_EQ(b, e.b);
        EXPECT_FLOAT_EQ(c, e.c);
        EXPECT_FLOAT_EQ(d, e.d);
        EXPECT_EQ(log.size(), e.logged);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"after interval", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OneLargeStepCrossesEveryStepInOrder) {
    float x = 0;
    int loop = 0;
    // The text pointer is copied because the parameter is gone when the callback runs; loop and x
    // are taken by reference so that the log shows their values at that moment.
    auto say = [&](const char* what) {
        return [&, what] { log.push_back(std::to_string(loop) + what + std::to_string(x)); };
    };
    Tween::Sequence()
        .AppendCallback([&] { ++loop; })
        .Append(Tween::To(&x, 1.0f, 1.0f))
        .AppendCallback(say(" a x="))
        .AppendInterval(1.0f)
        .AppendCallback(say(" b x="))
        .Append(Tween::To(&x, 3.0f, 0.5f))  // reads 1, the first tween's end, when it starts
        .AppendCallback(say(" c x="))
        .SetLoops(2)
        .OnComplete(say(" done x="));
    Start();
    // One pass lasts 2.5 s, so this single update covers both loops.
    Step(10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"1 a x=1.000000", "1 b x=1.000000", "1 c x=3.000000",
                                             "2 a x=1.000000", "2 b x=1.000000", "2 c x=3.000000",
                                             "2 done x=3.000000"}));
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(SequenceTest, YoyoPlaysBackwardsAndForeverKeepsLooping) {
    float x = 0;
    SequenceHandle yoyo = Tween::Sequence()
                              .AppendInterval(0.5f)
                              .AppendCallback(Note("middle"))
                              .Append(Tween::To(&x, 1.0f, 1.0f).SetEase(Ease::Linear))
                              .SetLoops(2, LoopType::Yoyo)
                              .OnComplete(Note("done"));
    Start();
    Step(2.0f);  // forward to the end, then back to 0.5 s before it
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"middle"}));
    Step(1.0f);  // back past the callback to the start
    EXPECT_EQ(x, 0);
    // The second "middle" comes from the backward pass, which meets the callback at 2.5 s in all;
    // the two passes end at 3.0 s, and only then does the completion run.
    EXPECT_EQ(log, (std::vector<std::string>{"middle", "middle", "done"}));
    EXPECT_FALSE(yoyo.IsActive());

    int beats = 0;
    SequenceHandle forever =
        Tween::Sequence().AppendInterval(1.0f).AppendCallback([&] { ++beats; }).SetLoops(-1);
    Start();
    // Beats fall on whole seconds, so 10.5 s gives ten. Stopping half way between two keeps
    // rounding from deciding the count, and five more seconds give five more.
    Step(10.5f);
    EXPECT_EQ(beats, 10);
    Step(1.0f, 5);
    EXPECT_EQ(beats, 15);
    EXPECT_TRUE(forever.IsActive());
}

TEST_F(SequenceTest, KillWithCompleteRunsTheRestAndTheCompletion) {
    float x = 0, y = 0;
    SequenceHandle s = Tween::Sequence()
                           .Append(Tween::To(&x, 1.0f, 1.0f))
                           .AppendCallback(Note("step"))
                           .Append(Tween::To(&y, 2.0f, 1.0f))
                           .SetId("intro")
                           .OnComplete(Note("done"));
    SequenceHandle quiet = Tween::Sequence().AppendInterval(1).OnComplete(Note("quiet done"));
    Start();
    Step(0.5f);
    quiet.Kill();
    // From 0.5 s this finishes x, runs the step callback, finishes y and completes, all without a
    // further update; quiet, killed without the flag, logs nothing.
    s.Kill(true);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"step", "done"}));
    s.Kill(true);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SequenceTest, AppendedTweensArePlayedOnlyByTheSequence) {
    float x = 0;
    TweenHandle inner = Tween::To(&x, 1.0f, 1.0f).SetEase(Ease::Linear);
    SequenceHandle s = Tween::Sequence().AppendInterval(1.0f).Append(inner);
    EXPECT_EQ(TweenManager::ActiveCount(), 1u);
    Start();
    Step(0.5f);
    EXPECT_EQ(x, 0);  // on its own it would be half way
    inner.Kill();     // ignored: the sequence owns it
    EXPECT_TRUE(inner.IsActive());
    // Steps added once the sequence runs are ignored; the tween plays on its own instead. So is a
    // tween already due to start on its own, even when it is appended before its first update.
    float late = 0, early = 0;
    s.Append(Tween::To(&late, 1.0f, 0.5f));
    // Declared ahead because the callback captures both handles by reference: it must see what
    // they hold when it runs, not the empty handles they are here.
    TweenHandle due;
    SequenceHandle other;
    Tween::Sequence().AppendCallback([&] { other.Append(due); });  // runs before `due` starts
    due = Tween::To(&early, 1.0f, 0.5f);
    other = Tween::Sequence();
    Step(0.0f);
    EXPECT_EQ(other.Duration(), 0);
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    Step(1.0f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Step(1.0f);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(early, 1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, CallbacksMayKillAnythingIncludingTheirOwnSequence) {
    float x = 0, y = 0;
    SequenceHandle self;
    self = Tween::Sequence()
               .AppendCallback([&] { self.Kill(); })
               .AppendCallback(Note("after self kill"))
               .Append(Tween::To(&x, 1.0f, 1.0f))
               .OnComplete(Note("self done"));
    Tween::Sequence().AppendInterval(0.5f).Append(Tween::To(&y, 1.0f, 1.0f)).SetId("group");
    Tween::To(&y, 5.0f, 1.0f).SetId("group").OnComplete([&] { log.push_back("group tween done"); });
    Tween::To(&x, 1.0f, 0.25f)
        .SetId("group")
        .OnComplete([&] {
            log.push_back("killer done");
            EXPECT_EQ(TweenManager::KillById("group", true), 2);  // itself has already finished
        });
    Tween::Sequence().AppendInterval(0.3f).AppendCallback([] { TweenManager::Reset(); }).OnComplete(
        Note("reset done"));
    Start();
    EXPECT_FALSE(self.IsActive());
    Step(0.25f);
    // At 0.25 s the killer completes the other two of the group. The sequence would leave y at 1
    // and the plain tween leaves it at 5, so 5 shows that the tween, built later, was finished
    // last.
    EXPECT_EQ(y, 5);
    Step(0.25f);
    // The callback at 0.3 s resets the manager from inside its own update; its sequence goes too,
    // so "reset done" is never logged.
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
    Step(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"killer done", "group tween done"}));
}

TEST_F(SequenceTest, TweensStartedFromCallbacksBeginOnTheNextUpdate) {
    float x = 0, y = 0;
    Tween::To(&x, 1.0f, 0.5f).OnComplete([&] {
        Tween::To(&y, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(Note("second"));
        Tween::Sequence().AppendCallback(Note("nested sequence started"));
    });
    Start();
    Step(1.0f);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(TweenManager::ActiveCount(), 2u);
    Step(0.5f);  // starts both
    EXPECT_EQ(log, (std::vector<std::string>{"nested sequence started"}));
    Step(0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    Step(0.5f);
    EXPECT_EQ(log.back(), "second");
}

}  // namespace
