/*
 * Plays registered clips on a small tree of bones and checks poses, track order and callbacks
 * after exact amounts of time. A clip writes offsets from progress 0 to 1 into a pose, which is
 * laid over the rest pose of the bones. Each numbered track holds a current entry and a queue:
 * SetAnimation replaces both, while AddAnimation appends. Tracks are posed together, so clips on
 * different tracks can act on the same bone. Skeleton data is found by name and has to be
 * registered before a component can use it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/FileTestSupport.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/ProcessState.h"

using namespace Engine;

namespace {

// Builds critter > body > head and leg, with the component on the root. Its complete listener
// collects clip names from all tracks, so tests can compare the order of endings with one list.
struct SkeletalAnimationTest : ::testing::Test {
    void SetUp() override {
        Tavorin::Testing::ResetProcessState();
        SkeletonData::Register("critter", {
                                              {"walk", 1.0f,
                                               [](SkeletonPose& p, float t) {
                                                   // Progress is a share of the clip and not seconds,
                                                   // and the move is added to the rest position:
                                                   // halfway through, the leg at x = 5 stands at 5.5.
                                                   p.Move("leg", {t, 0, 0});
                                               }},
                                              {"jump", 0.5f,
                                               [](SkeletonPose& p, float t) {
                                                   // The empty name poses the root object itself.
                                                   p.Move("", {0, t, 0});
                                               }},
                                              {"idle", 2.0f,
                                               [](SkeletonPose& p, float t) {
                                                   // A bone can be given by its path or, as the leg is
                                                   // in the next line, by its bare name even though it
                                                   // sits below the body.
                                                   p.Rotate("body/head", {0, 0, 10 * t});
                                                   p.Scale("leg", 2);
                                               }},
                                          });
        root = scene.CreateObject("critter");
        GameObject* body = scene.CreateObject("body", root);
        head = scene.CreateObject("head", body)->transform();
        leg = scene.CreateObject("leg", body)->transform();
        // A rest position away from zero shows whether clips add to it or overwrite it.
        leg->SetLocalPosition({5, 0, 0});
        anim = root->AddComponent<SkeletalAnimation>();
        anim->SetSkeletonData("critter");
        anim->AddCompleteListener([this](TrackEntry& e) { completed.push_back(e.animation()); });
        scene.Tick(Time::kFixedStep);
    }
    void Run(float seconds) {
        for (int i = 0, n = int(std::lround(seconds * 60)); i < n; ++i) scene.Tick(Time::kFixedStep);
    }
    Scene scene;
    GameObject* root = nullptr;
    Transform* head = nullptr;
    Transform* leg = nullptr;
    SkeletalAnimation* anim = nullptr;
    std::vector<std::string> completed;
};

}  // namespace

TEST_F(SkeletalAnimationTest, OneShotCompletesOnceAndHoldsItsLastPose) {
    auto entry = anim->SetAnimation(0, "walk", false);
    ASSERT_TRUE(entry);
    int own = 0;
    // Set on the entry itself, next to the listener of the whole component; both must be told of
    // the same ending.
    entry->onComplete = [&](TrackEntry& e) {
        ++own;
        EXPECT_EQ(&e, entry.get());
    };
    Run(0.5f);
    EXPECT_NEAR(leg->localPosition().x, 5.5f, 1e-3);
    Run(0.6f);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(completed, std::vector<std::string>{"walk"});
    EXPECT_TRUE(entry->IsComplete());
    // A finished one-shot stays the current animation of its track, holding the leg at 5 + 1 = 6
    // until something replaces it.
    EXPECT_EQ(anim->CurrentAnimation(0), "walk");
    EXPECT_NEAR(leg->localPosition().x, 6, 1e-4);
    // Holding the last pose must not count as ending again.
    Run(2);
    EXPECT_EQ(own, 1);
}

TEST_F(SkeletalAnimationTest, LoopCompletesAtEveryLoopEnd) {
    anim->SetAnimation(0, "jump", true);
    // 1.6 s of a 0.5 s loop passes the ends at 0.5, 1.0 and 1.5. The remaining 0.1 s is 0.2 of the
    // clip, which is the height checked below.
    Run(1.6f);
    EXPECT_EQ(completed.size(), 3u);
    EXPECT_NEAR(root->transform()->localPosition().y, 0.2f, 1e-3);
    // At double speed the next 0.5 s moves the track from 1.6 to 2.6, past the ends at 2.0 and
    // 2.5, so the count goes from 3 to 5.
    anim->timeScale = 2;
    Run(0.5f);
    EXPECT_EQ(completed.size(), 5u);
}

TEST_F(SkeletalAnimationTest, QueuedEntriesStartAfterThePreviousOrItsDelay) {
    anim->SetAnimation(0, "walk", false);
    // A delay of 0 means waiting for the entry before to end, not starting at once.
    auto idle = anim->AddAnimation(0, "idle", true, 0);
    ASSERT_TRUE(idle);
    Run(0.9f);
    EXPECT_EQ(anim->CurrentAnimation(0), "walk");
    Run(0.2f);
    EXPECT_EQ(anim->CurrentAnimation(0), "idle");
    // The switch falls at 1.0 s and the time is now 1.1 s: what is left over of the tick goes to
    // the new entry, so queued clips do not drift.
    EXPECT_NEAR(idle->trackTime(), 0.1f, 1e-3);

    // A positive delay counts from the start of the entry before.
    anim->SetAnimation(1, "walk", false);
    // The switch comes at 0.3 s, well before the 1 s clip would end, so a positive delay can cut
    // the entry before short.
    anim->AddAnimation(1, "jump", false, 0.3f);
    Run(0.2f);
    EXPECT_EQ(anim->CurrentAnimation(1), "walk");
    Run(0.2f);
    EXPECT_EQ(anim->CurrentAnimation(1), "jump");

    // Behind a loop: at the end of the loop running when queued.
    Run(1.0f);  // idle at 1.5 s of 2
    anim->AddAnimation(0, "jump", false, 0);
    // Brings the loop to 1.9 s of its 2, still short of the end; the next 0.2 s crosses it.
    Run(0.4f);
    EXPECT_EQ(anim->CurrentAnimation(0), "idle");
    Run(0.2f);
    EXPECT_EQ(anim->CurrentAnimation(0), "jump");

    // On an empty track the delay is a wait before the first pose.
    auto late = anim->AddAnimation(2, "walk", false, 0.5f);
    // The entry is already current while it waits. Its time starts at -0.5, so after 0.4 s it is
    // still about -0.1.
    EXPECT_EQ(anim->CurrentAnimation(2), "walk");
    Run(0.4f);
    EXPECT_LT(late->trackTime(), 0);
}

TEST_F(SkeletalAnimationTest, SetAnimationDropsTheQueueAndCallbacksMayChain) {
    anim->SetAnimation(0, "walk", false);
    anim->AddAnimation(0, "idle", true, 0);
    // Removes the running clip and the one queued behind it, and neither reports an ending.
    auto jump = anim->SetAnimation(0, "jump", false);
    // The switch-over pattern of a toggle: one clip once, then a loop.
    jump->onComplete = [this](TrackEntry&) { anim->SetAnimation(0, "idle", true); };
    Run(0.6f);
    EXPECT_EQ(anim->CurrentAnimation(0), "idle");
    Run(1.0f);
    EXPECT_EQ(anim->CurrentAnimation(0), "idle");
    // The replaced walk is absent, and the idle loop has run only about 1.1 s of its 2, so it has
    // no end to report yet.
    EXPECT_EQ(completed, std::vector<std::string>{"jump"});
}

TEST_F(SkeletalAnimationTest, TracksLayerAndClearingRestoresTheRestPose) {
    anim->SetAnimation(0, "walk", true);
    anim->SetAnimation(1, "idle", true);
    Run(0.5f);
    EXPECT_NEAR(leg->localPosition().x, 5.5f, 1e-3);
    EXPECT_NEAR(leg->localScale().x, 2, 1e-5);
    // 0.5 s is a quarter of the 2 s clip, so the head has turned 10 * 0.25 = 2.5 degrees.
    EXPECT_NEAR(head->localEulerAngles().z, 2.5f, 1e-3);

    anim->ClearTrack(1);
    EXPECT_EQ(anim->CurrentAnimation(1), "");
    // Checked without a tick: clearing puts back at once what that track had posed. The leg keeps
    // the offset of the other track.
    EXPECT_NEAR(leg->localScale().x, 1, 1e-5);
    EXPECT_NEAR(head->localEulerAngles().z, 0, 1e-5);
    EXPECT_NEAR(leg->localPosition().x, 5.5f, 1e-3);

    anim->ClearTracks();
    EXPECT_EQ(anim->CurrentAnimation(0), "");
    EXPECT_NEAR(leg->localPosition().x, 5, 1e-5);
    Run(2);
    // Clearing is not completing: the walk was cut at 0.5 s of its 1, so nothing may be reported
    // later either.
    EXPECT_TRUE(completed.empty());
    // Once left alone, the bones are the game's again.
    leg->SetLocalPosition({9, 0, 0});
    Run(0.1f);
    EXPECT_FLOAT_EQ(leg->localPosition().x, 9);
}

TEST_F(SkeletalAnimationTest, UnknownNamesWarnAndChangeNothing) {
    Testing::LogCapture log;
    anim->SetAnimation(0, "walk", true);
    EXPECT_EQ(anim->SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(anim->AddAnimation(0, "fly", true, 0), nullptr);
    // A negative track is refused like an unknown clip: a null entry, with the running animation
    // untouched.
    EXPECT_EQ(anim->SetAnimation(-1, "walk", true), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"critter", "fly"}));
    EXPECT_EQ(anim->CurrentAnimation(0), "walk");
    EXPECT_FLOAT_EQ(anim->ClipLength("idle"), 2);
    EXPECT_FLOAT_EQ(anim->ClipLength("fly"), 0);

    auto* other = scene.CreateObject("ghost")->AddComponent<SkeletalAnimation>();
    other->SetSkeletonData("nobody");
    // The clip name exists in other data, but this component found no skeleton of its own, so
    // there is nothing to play.
    EXPECT_EQ(other->SetAnimation(0, "walk", false), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"ghost", "nobody"}));
    EXPECT_EQ(other->CurrentAnimation(0), "");

    // A clip posing a bone that is not there warns once.
    SkeletonData::Register("broken", {{"wave", 1, [](SkeletonPose& p, float t) {
                                           p.Move("arm", {t, 0, 0});
                                       }}});
    auto* broken = scene.CreateObject("statue")->AddComponent<SkeletalAnimation>();
    broken->SetSkeletonData("broken");
    broken->SetAnimation(0, "wave", true);
    // Counted after the clip was set, so the one warning must come from the 30 ticks that follow,
    // each of which poses the bone.
    size_t before = log.Count(LogLevel::Warning);
    Run(0.5f);
    EXPECT_EQ(log.Count(LogLevel::Warning), before + 1);
    EXPECT_TRUE(log.Has(LogLevel::Warning, {"statue", "arm"}));
}

// Events fire once each time their moment passes, loops included, a large step firing every
// moment it passes in order; a clip that does not loop fires them once.
TEST_F(SkeletalAnimationTest, ClipEventsFireAsTheClipPassesThem) {
    SkeletonClip blink{"blink", 1.0f, [](SkeletonPose&, float) {}};
    blink.events = {{0.25f, "open"}, {0.75f, "shut"}};
    SkeletonClip once = blink;
    // A copy with the same events under another name, so one clip can be played as a loop and the
    // other as a one-shot.
    once.name = "once";
    SkeletonData::Register("eyes", {blink, once});
    anim->SetSkeletonData("eyes");
    std::vector<std::string> fired;
    anim->AddEventListener([&](TrackEntry& e, const std::string& name) { fired.push_back(e.animation() + ":" + name); });

    anim->SetAnimation(0, "blink", true);
    Run(0.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"blink:open"}));
    // Goes from 0.5 s to 1.5 s, past the second event at 0.75 and, in the next round, the first at
    // 1.25.
    Run(1.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"blink:open", "blink:shut", "blink:open"}));
    fired.clear();
    // Goes from 1.5 s to 3.5 s, past 1.75, 2.25, 2.75 and 3.25.
    scene.Tick(2.0f);  // one long frame passes four moments
    EXPECT_EQ(fired, (std::vector<std::string>{"blink:shut", "blink:open", "blink:shut", "blink:open"}));

    fired.clear();
    anim->SetAnimation(0, "once", false);
    // Three times the length of the clip: holding the last pose must not fire the events again.
    Run(3.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"once:open", "once:shut"}));
}
