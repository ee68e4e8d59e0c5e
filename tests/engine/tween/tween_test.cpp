/*
 * Checks easing curves as plain functions, then tweens in motion, from single floats to paths and
 * shakes, and last the allocations of an update. A tween test binds tweens to local variables,
 * makes one update that starts them, steps the clock and compares the variables with values worked
 * out by hand. Tweens write through pointers and callbacks into those locals, so none may be
 * updated after its local has gone; a handle, by contrast, may outlive its tween.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "TweenFixture.h"

using namespace Engine;

namespace {

using TweenTest = TweenFixture;

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop covers the whole enum only as long as InOutBounce is the last enumerator and the
    // values run from 0 without gaps. Inputs outside 0 to 1 must give the end values, and all four
    // results are compared exactly.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease ease = static_cast<Ease>(i);
        EXPECT_EQ(Evaluate(ease, 0), 0.0f) << i;
        EXPECT_EQ(Evaluate(ease, 1), 1.0f) << i;
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << i;
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f) << i;
    }
}

TEST(EaseTest, CurvesHaveTheirShape) {
    // The expected values follow from the formulas: InOutCubic at 0.75 is 1 - 0.5^3 / 2 = 0.9375,
    // and OutExpo at 0.5 is 1 - 2^-5 = 0.96875.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InOutElastic, 0.5f, 0.5f},   {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << int(c.ease);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);   // pulls back before leaving
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);  // overshoots before settling
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}

TEST_F(TweenTest, EveryEaseLandsExactlyOnTheEndValue) {
    // Sized up front, because each tween is given the address of its element and growth could move
    // them.
    std::vector<float> values(static_cast<int>(Ease::InOutBounce) + 1, 0.25f);
    for (size_t i = 0; i < values.size(); ++i)
        Tween::To(&values[i], 7.3f, 0.4f).SetEase(static_cast<Ease>(i));
    Start();
    Step(1.0f / 60, 30);
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i], 7.3f) << i;
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(TweenTest, StartsOnTheNextUpdateAndReadsItsStartValueThen) {
    float x = 0, y = 0;
    TweenHandle linear = Tween::To(&x, 10.0f, 1.0f).SetEase(Ease::Linear);
    Tween::To(&y, 1.0f, 1.0f);  // default ease
    x = 2;  // changed after building: the tween starts from here
    Step(0.5f);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(linear.Elapsed(), 0);
    Step(0.5f);
    // From the 2 read at the start to 10, half way is 6; a start value read when the tween was
    // built would give 5.
    EXPECT_FLOAT_EQ(x, 6);
    EXPECT_FLOAT_EQ(y, 0.75f);  // OutQuad at half time
    EXPECT_FLOAT_EQ(linear.Elapsed(), 0.5f);
    EXPECT_EQ(linear.Duration(), 1.0f);
    Step(0.5f);
    EXPECT_EQ(x, 10);
    EXPECT_FALSE(linear.IsActive());
}

TEST_F(TweenTest, DelayPostponesReadingTheStartValue) {
    float x = 0;
    Tween::To(&x, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Start();
    Step(0.25f);
    x = 0.5f;
    Step(0.5f);  // 0.25 s past the delay
    // The start value 0.5 was read when the delay ended, so a quarter of the way to 1 is 0.5 +
    // 0.25 * 0.5 = 0.625.
    EXPECT_FLOAT_EQ(x, 0.625f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndForever) {
    // With loops of 1 s, the whole part of elapsed is the loops done and the fraction is the place
    // in the current one. Yoyo at 11.25 s has eleven loops behind it, so it runs backwards and
    // stands at 1 - 0.25 = 0.75. A finished yoyo rests at 0 after two loops and at 1 after three.
    struct Case {
        int loops;
        LoopType type;
        float elapsed, expected;
        bool active;
    } cases[] = {
        {3, LoopType::Restart, 1.5f, 0.5f, true},   {3, LoopType::Restart, 3.5f, 1.0f, false},
        {2, LoopType::Yoyo, 1.25f, 0.75f, true},    {2, LoopType::Yoyo, 2.5f, 0.0f, false},
        {3, LoopType::Yoyo, 5.0f, 1.0f, false},     {-1, LoopType::Restart, 10.25f, 0.25f, true},
        {-1, LoopType::Yoyo, 11.25f, 0.75f, true},
    };
    for (const Case& c : cases) {
        float x = 0;
        TweenHandle h = Tween::To(&x, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        Start();
        Step(c.elapsed);
        EXPECT_NEAR(x, c.expected, 1e-4f) << c.loops << " " << int(c.type) << " " << c.elapsed;
        EXPECT_EQ(h.IsActive(), c.active) << c.loops << " " << int(c.type) << " " << c.elapsed;
        // The endless cases would otherwise go on writing to x, which ends with this iteration.
        TweenManager::Reset();
    }
}

TEST_F(TweenTest, KillAndCompleteDecideAboutTheEndValueAndCallback) {
    float a = 0, b = 0, c = 0;
    int done = 0;
    TweenHandle ha = Tween::To(&a, 1.0f, 1.0f).OnComplete([&] { ++done; });
    TweenHandle hb = Tween::To(&b, 1.0f, 1.0f).OnComplete([&] { ++done; });
    TweenHandle hc = Tween::To(&c, 1.0f, 1.0f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++done; });
    Start();
    Step(0.25f);
    float before = a;
    ha.Kill();
    EXPECT_EQ(done, 0);
    hb.Kill(true);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(done, 1);
    hc.Complete();  // an even number of yoyo loops ends where it began
    EXPECT_EQ(c, 0);
    EXPECT_EQ(done, 2);
    Step(1.0f);
    EXPECT_EQ(a, before);
    // Stale handles read as inactive and ignore every call.
    for (TweenHandle h : {ha, hb, hc}) {
        EXPECT_FALSE(h.IsActive());
        EXPECT_FALSE(h.IsPlaying());
        // Setters on a stale handle must do nothing and still return something to chain on; done
        // would become 100 if the new callback were stored and run.
        h.SetEase(Ease::InBack).SetLoops(3).OnComplete([&] { done = 100; }).Kill(true);
        EXPECT_EQ(h.Duration(), 0);
    }
    EXPECT_EQ(done, 2);
}

TEST_F(TweenTest, KillByIdAndByTarget) {
    TweenTarget owner, other;
    float v[5] = {};
    Tween::To(&v[0], 1.0f, 1.0f).SetId("pulse");
    Tween::Sequence().Append(Tween::To(&v[1], 1.0f, 1.0f)).SetId("pulse");
    Tween::To(&v[2], 1.0f, 1.0f).SetId("other");
    Tween::To(&v[3], 1.0f, 1.0f).SetTarget(&owner);
    Tween::To(&v[4], 1.0f, 1.0f).SetTarget(&other);
    EXPECT_EQ(TweenManager::ActiveCount(), 5u);
    EXPECT_TRUE(TweenManager::IsTweening("pulse"));
    EXPECT_EQ(TweenManager::KillById("pulse", true), 2);  // before they started, too
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 1);
    EXPECT_FALSE(TweenManager::IsTweening("pulse"));
    EXPECT_EQ(TweenManager::KillById("pulse"), 0);
    Start();
    Step(0.5f);
    EXPECT_TRUE(TweenManager::IsTweening(&owner));
    EXPECT_EQ(TweenManager::KillByTarget(&owner), 1);
    EXPECT_FALSE(TweenManager::IsTweening(&owner));
    EXPECT_TRUE(TweenManager::IsTweening(&other));
    EXPECT_EQ(TweenManager::ActiveCount(), 2u);
    float stopped = v[3];
    Step(0.25f);
    EXPECT_EQ(v[3], stopped);
    EXPECT_GT(v[2], 0.75f);
}

TEST_F(TweenTest, DestroyedTargetIsNeverTouchedAgain) {
    auto owner = std::make_unique<TweenTarget>();
    // The lambdas need a pointer that does not own the object: the reset of owner below must
    // really destroy it while the tweens still hold its address.
    TweenTarget* raw = owner.get();
    int sets = 0;
    bool completed = false;
    TweenHandle viaSetter = Tween::To({[raw] { return raw->value; }, [raw, &sets](float v) {
                                          raw->value = v;
                                          ++sets;
                                      }},
                                      1.0f, 1.0f)
                                .SetTarget(raw)
                                .OnComplete([&] { completed = true; });
    // The fast path writes straight into the object; the sanitizer would catch a late write.
    Tween::To(&raw->value, 5.0f, 2.0f).SetTarget(raw);
    SequenceHandle sequence = Tween::Sequence()
                                  .AppendInterval(0.5f)
                                  .Append(Tween::To(&raw->value, 2.0f, 1.0f).SetTarget(raw))
                                  .OnComplete([&] { completed = true; });
    Start();
    // At 0.6 s all three are running. The sequence is 0.1 s into its inner tween, the only part of
    // it with a target, so losing that target has to end the whole sequence.
    Step(0.6f);
    EXPECT_GT(sets, 0);
    int setsBefore = sets;
    owner.reset();
    Step(0.1f);
    Step(5.0f);
    EXPECT_EQ(sets, setsBefore);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(viaSetter.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(TweenTest, VectorAndColourTweensReachTheirEnds) {
    Vector2 v2{1, 1};
    Color color = Color::black();
    Vector3 held{0, 0, 0};
    Vector3 angles{0, 0, 350};
    Tween::To(&v2, Vector2{3, -1}, 0.5f);
    Tween::To(&color, Color::white().WithAlpha(0.5f), 0.5f);
    Tween::To({[&] { return held; }, [&](Vector3 v) { held = v; }}, Vector3{1, 2, 3}, 0.5f);
    // From 350 to 10 degrees the short way is +20, so the angle runs on to 370 and is not wrapped
    // back to 10.
    Tween::Rotate(&angles, Vector3{0, 0, 10}, 1.0f).SetEase(Ease::Linear);
    Start();
    Step(0.5f);
    EXPECT_NEAR(angles.z, 360, 1e-3f);  // through 360, not back through 180
    Step(0.5f);
    EXPECT_EQ(v2, (Vector2{3, -1}));
    EXPECT_EQ(color, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(held, (Vector3{1, 2, 3}));
    EXPECT_NEAR(angles.z, 370, 1e-3f);
}

TEST_F(TweenTest, ValueTweenIgnoresTheCurrentValue) {
    std::vector<float> seen;
    Tween::Value(4, 8, [&](float v) { seen.push_back(v); }, 1.0f).SetEase(Ease::Linear);
    Start();
    Step(0.5f, 2);
    // The 4 comes from the update that starts the tween, which already calls the setter; the two
    // steps add 6 and 8.
    EXPECT_EQ(seen, (std::vector<float>{4, 6, 8}));
}

TEST_F(TweenTest, PathRunsAtConstantSpeedThroughItsPointsToTheLast) {
    Vector3 p{0, 0, 0};
    // Uneven spacing on a line: the curve's own parameter would run fast on the long segment.
    Tween::Path(&p, {{1, 0, 0}, {4, 0, 0}}, 2.0f, 20).SetEase(Ease::Linear);
    Start();
    Step(1.0f);
    // The path is 4 long, so at half the time x is 2, although the point in the middle of the list
    // of three is x = 1.
    EXPECT_NEAR(p.x, 2.0f, 0.02f);
    Step(1.0f);
    EXPECT_EQ(p, (Vector3{4, 0, 0}));

    Vector3 q{0, 0, 0};
    std::vector<Vector3> corners{{1, 0, 0}, {1, 1, 0}, {0, 1, 2}};
    std::vector<float> closest(corners.size(), 1e9f);
    Tween::Path(&q, corners, 1.0f).SetEase(Ease::InOutSine);
    Start();
    // The straight legs add up to about 4.24, so an average frame moves about 0.007, and a corner
    // passed between two frames is still seen well within the 0.02 allowed below.
    for (int i = 0; i < 600; ++i) {
        Step(1.0f / 600);
        for (size_t c = 0; c < corners.size(); ++c)
            closest[c] = std::min(closest[c], Vector3::Distance(q, corners[c]));
    }
    for (size_t c = 0; c < corners.size(); ++c) EXPECT_LT(closest[c], 0.02f) << c;
    EXPECT_EQ(q, corners.back());
}

TEST_F(TweenTest, JumpHopsAndLandsOnTheEnd) {
    Vector3 p{0, 1, 0};
    Tween::Jump(&p, Vector3{4, 1, 2}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    Start();
    Step(0.25f);  // top of the first hop
    EXPECT_NEAR(p.x, 1, 1e-4f);
    EXPECT_NEAR(p.y, 3, 1e-4f);
    Step(0.25f);  // landing between hops
    EXPECT_NEAR(p.y, 1, 1e-4f);
    Step(0.5f);
    EXPECT_EQ(p, (Vector3{4, 1, 2}));
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndReturnsToTheStart) {
    const Vector3 start{1, 2, 3};
    Vector3 p = start;
    Tween::Shake(&p, 0.5f, Vector3{0.5f, 0.25f, 1}, 20, 90, false);
    Start();
    float farthest = 0;
    // 29 frames stop at about 0.483 s, just short of the 0.5 s duration, so each sample is taken
    // while the shake runs; the two frames after the loop carry it past the end.
    for (int i = 0; i < 29; ++i) {
        Step(1.0f / 60);
        Vector3 d = p - start;
        EXPECT_LE(std::abs(d.x), 0.5f + 1e-5f);
        EXPECT_LE(std::abs(d.y), 0.25f + 1e-5f);
        EXPECT_LE(std::abs(d.z), 1.0f + 1e-5f);
        farthest = std::max(farthest, d.Length());
    }
    // Without this, a shake that never moved would pass the bounds above.
    EXPECT_GT(farthest, 0.2f);
    Step(1.0f / 60, 2);
    EXPECT_EQ(p, start);
}

TEST_F(TweenTest, UnscaledTweensFollowRealTime) {
    float scaled = 0, unscaled = 0;
    Tween::To(&scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween::To(&unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Start();
    // Called directly because Step gives both clocks the same time; here the scaled one gets 0 and
    // the unscaled one 0.5 s.
    TweenManager::Update(0, 0.5f);  // paused game time
    EXPECT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, PausedTweenHoldsItsValue) {
    float x = 0;
    TweenHandle h = Tween::To(&x, 1.0f, 1.0f).SetEase(Ease::Linear);
    Start();
    Step(0.25f);
    h.Pause();
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    h.Play();
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 0.75f);
}

TEST_F(TweenTest, UpdatingRunningTweensAllocatesNothing) {
    std::vector<float> floats(200);
    Vector3 position{}, path{}, jump{}, shake{};
    Color color = Color::black();
    int calls = 0;
    // Every third float loops three times. The longest, i = 198, lasts 3 * 0.596 = 1.788 s, so the
    // 2.5 s measured below include the finish of each tween and not only steady running.
    for (size_t i = 0; i < floats.size(); ++i)
        Tween::To(&floats[i], 1.0f, 0.2f + i * 0.002f).SetLoops(i % 3 == 0 ? 3 : 1, LoopType::Yoyo);
    Tween::To({[&] { return position; }, [&](Vector3 v) { position = v; }}, Vector3{1, 2, 3}, 1.0f)
        .OnUpdate([&] { ++calls; });
    Tween::To(&color, Color::white(), 1.0f);
    Tween::Path(&path, {{1, 0, 0}, {1, 1, 0}}, 1.0f);
    Tween::Jump(&jump, Vector3{2, 0, 0}, 1, 3, 1.0f);
    Tween::Shake(&shake, 1.0f, Vector3{1, 1, 1});
    SequenceHandle endless = Tween::Sequence()
                                 .Append(Tween::To(&floats[0], 2.0f, 0.3f))
                                 .AppendCallback([&] { ++calls; })
                                 .AppendInterval(0.2f)
                                 .SetLoops(-1, LoopType::Yoyo);
    // Ends the endless sequence from another one's callback at 0.4 s, which lets the final count
    // reach 0 and puts a kill inside the measured time.
    Tween::Sequence()
        .AppendInterval(0.4f)
        .AppendCallback([&] { endless.Kill(); })
        .Join(Tween::To(&floats[1], 3.0f, 0.5f).SetDelay(0.1f))
        .OnComplete([&] { ++calls; });
    Start();

    // The count starts here since building and starting may allocate; the updates after it may
    // not.
    AllocCounter::Scope allocations;
    Step(1.0f / 60, 150);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_GT(calls, 0);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

}  // namespace
