/*
 * Plays named clips on one object in fixed ticks and checks the pose, the alpha and the callbacks
 * they leave behind. A clip is a function of progress from 0 to 1 or a built-in shape. Play
 * applies the first sample at once, ticks advance it, and the end runs the callback given to Play.
 * Clips must be added before they are played, and one component plays one clip at a time, so a new
 * Play replaces the running one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/FileTestSupport.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "support/ProcessState.h"

using namespace Engine;

namespace {

// The start pose is deliberately not the default one: position (1, 2, 0) and scale 2. A clip that
// returned to zero position or unit scale instead of to its start pose would therefore be caught.
struct ClipAnimationTest : ::testing::Test {
    void SetUp() override {
        Tavorin::Testing::ResetProcessState();
        object = scene.CreateObject("badge");
        object->transform()->SetLocalPosition({1, 2, 0});
        object->transform()->SetLocalScale({2, 2, 2});
        anim = object->AddComponent<ClipAnimation>();
        // One tick before the test body, so the component has been through its start-up when the
        // first clip plays.
        scene.Tick(Time::kFixedStep);
    }
    void Run(float seconds) {
        // Turns seconds into ticks at 60 a second. Rounding matters: 0.4f * 60 is not exact, and
        // cutting off the fraction could lose a tick where rounding gives 24.
        for (int i = 0, n = int(std::lround(seconds * 60)); i < n; ++i) scene.Tick(Time::kFixedStep);
    }
    Scene scene;
    GameObject* object = nullptr;
    ClipAnimation* anim = nullptr;
};

}  // namespace

TEST_F(ClipAnimationTest, CustomClipPlaysToItsEndThenCallsBack) {
    std::vector<float> samples;
    anim->AddClip("grow", 0.5f, [&](GameObject* o, float t) {
        samples.push_back(t);
        o->transform()->SetLocalScale(Vector3::one() * (1 + t));
    });
    int done = 0;
    anim->Play("grow", [&] { ++done; });
    EXPECT_TRUE(anim->IsPlaying("grow"));
    // Read before any tick, so Play itself must have taken the sample at 0.
    EXPECT_EQ(samples.front(), 0);
    Run(0.4f);
    EXPECT_EQ(done, 0);
    // 24 ticks are 0.4 s of a 0.5 s clip, so progress is 0.8.
    EXPECT_NEAR(samples.back(), 0.8f, 1e-3);
    Run(0.2f);
    EXPECT_EQ(done, 1);
    // The run overshoots to 0.6 s, yet the last sample is exactly 1, which leaves the scale at 1 +
    // 1 = 2 and not short of it.
    EXPECT_FLOAT_EQ(samples.back(), 1);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 2);
    Run(0.5f);
    // The callback belongs to one playback, so further ticks must not run it again.
    EXPECT_EQ(done, 1);
}

TEST_F(ClipAnimationTest, StopAndReplaceSkipTheCallbackLoopsKeepGoing) {
    int done = 0;
    anim->AddClip("a", 1, [](GameObject*, float) {});
    anim->AddClip(
        "b", 1, [](GameObject*, float) {}, true);
    anim->Play("a", [&] { ++done; });
    Run(0.5f);
    // Stopped at half of its 1 s; the second that follows would have reached the end had it still
    // been running.
    anim->Stop();
    Run(1);
    anim->Play("a", [&] { ++done; });
    anim->Play("b");
    // Long enough for the replaced clip to have ended and for the loop to have wrapped three
    // times.
    Run(3.5f);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(anim->IsPlaying("b"));
    EXPECT_FALSE(anim->IsPlaying("a"));
    EXPECT_EQ(anim->CurrentClip(), "b");
    // A callback may start the next clip.
    anim->Play("a", [&] { anim->Play("b"); });
    // The ending of the first clip must not wipe out the one its own callback has just started.
    Run(1.1f);
    EXPECT_TRUE(anim->IsPlaying("b"));
}

TEST_F(ClipAnimationTest, BuiltInShapesMoveAroundTheStartPoseAndReturn) {
    // Each flag says whether the shape may touch that part of the pose; a false flag is checked as
    // strictly as a true one.
    struct Case {
        ClipShape shape;
        bool changesScale, changesRotation, changesPosition;
    } cases[] = {{ClipShape::Pulse, true, false, false}, {ClipShape::Shake, false, true, false},
                 {ClipShape::Pop, true, false, false},   {ClipShape::Bounce, false, false, true},
                 {ClipShape::Spin, false, true, false},  {ClipShape::Float, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.shape));
        Transform* t = object->transform();
        t->SetLocalEulerAngles({0, 0, 30});
        // The same name is used on each pass, so the new shape takes the place of the one before.
        anim->AddClip("shape", c.shape, 1.0f);
        anim->Play("shape");
        // At 0.3 of the way each of these shapes is away from its start pose; the further 0.8 s
        // below takes it to 1.1 s, past the end.
        Run(0.3f);
        EXPECT_EQ(t->localScale() != Vector3(2, 2, 2), c.changesScale);
        EXPECT_EQ(t->localEulerAngles() != Vector3(0, 0, 30), c.changesRotation);
        EXPECT_EQ(t->localPosition() != Vector3(1, 2, 0), c.changesPosition);
        Run(0.8f);
        EXPECT_FALSE(anim->IsPlaying());
        EXPECT_NEAR((t->localScale() - Vector3(2, 2, 2)).Length(), 0, 1e-4);
        EXPECT_NEAR((t->localEulerAngles() - Vector3(0, 0, 30)).Length(), 0, 1e-3);
        EXPECT_NEAR((t->localPosition() - Vector3(1, 2, 0)).Length(), 0, 1e-4);
    }
    // Pop starts from nothing.
    anim->Play("shape");
    anim->AddClip("pop", ClipShape::Pop, 1.0f);
    anim->Play("pop");
    EXPECT_NEAR(object->transform()->localScale().x, 0, 1e-5);
}

TEST_F(ClipAnimationTest, FadesUseTheCallbackOrACanvasGroup) {
    float alpha = -1;
    anim->setAlpha = [&](float a) { alpha = a; };
    anim->AddClip("out", ClipShape::FadeOut, 0.5f);
    anim->AddClip("in", ClipShape::FadeIn, 0.5f);
    anim->Play("out");
    EXPECT_FLOAT_EQ(alpha, 1);
    Run(0.6f);
    EXPECT_FLOAT_EQ(alpha, 0);

    // This component gets no alpha callback, so the fade has to reach the group on its own object.
    GameObject* panel = scene.CreateUIObject("panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* fade = panel->AddComponent<ClipAnimation>();
    fade->AddClip("in", ClipShape::FadeIn, 0.5f);
    scene.Tick(Time::kFixedStep);
    fade->Play("in");
    EXPECT_FLOAT_EQ(group->alpha, 0);
    Run(0.25f);
    // 15 ticks are half of the clip. One tick changes alpha by about 0.033, so the tolerance of
    // 0.02 does not forgive a fade that is a whole tick off.
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
}

TEST_F(ClipAnimationTest, DefaultClipLengthsNamesAndUnknownNames) {
    Testing::LogCapture log;
    anim->Play();
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"badge", "no clips"}));
    anim->AddClip("first", 0.7f, [](GameObject*, float) {});
    anim->AddClip("second", ClipShape::Pulse, 0.3f, true);
    anim->AddClip("first", 0.9f, [](GameObject*, float) {});  // replaces, keeps its place
    EXPECT_EQ(anim->ClipNames(), (std::vector<std::string>{"first", "second"}));
    EXPECT_FLOAT_EQ(anim->Length("first"), 0.9f);
    EXPECT_FLOAT_EQ(anim->Length("missing"), 0);
    // With no default named, the clip added first is played; this is why a replaced clip has to
    // keep its place.
    anim->Play();
    EXPECT_TRUE(anim->IsPlaying("first"));
    anim->defaultClip = "second";
    anim->Play();
    EXPECT_TRUE(anim->IsPlaying("second"));
    // An unknown name only warns: the clip already running is left alone.
    anim->Play("missing");
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"badge", "missing"}));
    EXPECT_TRUE(anim->IsPlaying("second"));
}

TEST_F(ClipAnimationTest, PlayAutomaticallyOnStartAndReEnableStopsOnDisable) {
    GameObject* o = scene.CreateObject("alert");
    auto* a = o->AddComponent<ClipAnimation>();
    // Added before the first tick, so there is a clip to play when the component starts.
    a->AddClip("wiggle", ClipShape::Shake, 0.5f, true);
    a->playAutomatically = true;
    scene.Tick(Time::kFixedStep);
    EXPECT_TRUE(a->IsPlaying("wiggle"));
    o->SetActive(false);
    // No tick runs between the switch and the check, here or after re-enabling, so both must take
    // effect at once.
    EXPECT_FALSE(a->IsPlaying());
    o->SetActive(true);
    EXPECT_TRUE(a->IsPlaying("wiggle"));
}
