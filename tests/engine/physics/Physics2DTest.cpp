/*
 * Runs the 2D physics through a scene and checks movement, contact callbacks, queries and the way
 * bodies join and leave the world. The fixture makes round bodies in a world without gravity and
 * advances whole frames of one fixed step each. A logging component on some bodies records each
 * callback by kind and by the other object's name, so tests can compare exact sequences. Positions
 * flow both ways: a step moves the transforms, and a moved transform is taken over by the next
 * step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace Engine;

namespace {

// Notes every contact callback, and can hide the other object from inside one.
struct ContactLog : Component, ICollision2DHandler {
    std::vector<std::string> calls;
    bool hideSelfOnEnter = false;
    bool destroyOtherOnEnter = false;

    // The other object is held by a reference that can be empty, so the name is read only after a
    // check.
    void Note(const char* kind, const Collision2D& c) {
        calls.push_back(std::string(kind) + " " + (c.gameObject ? c.gameObject->name : "?"));
    }
    void OnCollisionEnter2D(const Collision2D& c) override {
        Note("enter", c);
        // Hiding takes effect at once, in the middle of delivery, whereas Destroy waits for the
        // end of the frame. The two flags therefore test different moments of removal.
        if (hideSelfOnEnter) gameObject()->SetActive(false);
        if (destroyOtherOnEnter) scene()->Destroy(c.gameObject.Get());
    }
    void OnCollisionStay2D(const Collision2D& c) override { Note("stay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("exit", c); }
};

struct Physics2DTest : ::testing::Test {
    Scene scene;

    Physics2DTest() { Physics2D::SetGravity({0, 0}); }
    ~Physics2DTest() override {
        // The scene is a member and would otherwise outlive this body, so it is emptied first; the
        // bodies are then gone before the world they lived in is reset.
        scene.Clear();
        Physics2D::ResetForTests();
    }

    Rigidbody2D* Ball(const std::string& name, Vector2 at, float radius = 0.5f,
                      Rigidbody2D::BodyType type = Rigidbody2D::BodyType::Dynamic) {
        GameObject* o = scene.CreateObject(name);
        o->transform()->SetPosition({at.x, at.y, 0});
        auto* body = o->AddComponent<Rigidbody2D>();
        body->SetBodyType(type);
        o->AddComponent<CircleCollider2D>()->radius = radius;
        return body;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(Time::kFixedStep);
    }
};

TEST_F(Physics2DTest, TheSceneStepsBodiesAndTheirTransformsFollow) {
    Physics2D::SetGravity({0, -10});
    Rigidbody2D* ball = Ball("ball", {0, 10});
    // The helper places bodies at depth 0, so the depth is set here to see whether stepping
    // preserves it.
    ball->gameObject()->transform()->SetPosition({0, 10, 3});
    Frames(60);
    const Vector3 p = ball->transform()->position();
    // One second of free fall: about 5 units down (semi-implicit Euler falls slightly further).
    EXPECT_NEAR(p.y, 5, 0.1f);
    EXPECT_FLOAT_EQ(p.z, 3) << "depth is kept";
    EXPECT_NEAR(ball->velocity().y, -10, 1e-3f);
    EXPECT_EQ(ball->position(), p.xy());
}

TEST_F(Physics2DTest, SimulateRunsWholeFixedStepsAndDropsWhatALongFrameCannotCatchUp) {
    Rigidbody2D* ball = Ball("ball", {0, 0});
    ball->SetVelocity({60, 0});  // one unit per step
    struct Case {
        float seconds;
        float expectedX;
        const char* label;
    };
    // The rows share one running simulation: each expected position builds on the steps and the
    // leftover time of the rows before, so their order matters. One second would need 60 steps;
    // those above the cap are dropped, and the last row moves the ball by one step only.
    const Case cases[] = {
        {1.0f / 120, 0, "half a step: nothing yet"},
        {1.0f / 120, 1, "the other half completes a step"},
        {1.0f / 60, 2, "a fixed frame is exactly one step"},
        {1.0f, 2 + Physics2D::kMaxStepsPerFrame, "a stalled frame is capped"},
        {1.0f / 60, 3 + Physics2D::kMaxStepsPerFrame, "and its remainder is not caught up later"},
    };
    for (const Case& c : cases) {
        Physics2D::Simulate(c.seconds);
        EXPECT_NEAR(ball->position().x, c.expectedX, 1e-3f) << c.label;
    }
}

TEST_F(Physics2DTest, KinematicMovePositionArrivesInOneStepAndPushesDynamicBodies) {
    Rigidbody2D* pusher = Ball("pusher", {-2, 0}, 0.5f, Rigidbody2D::BodyType::Kinematic);
    Rigidbody2D* ball = Ball("ball", {0, 0});
    // The centres end 1.2 apart while the radii add up to 1, so this first move does not touch the
    // ball.
    pusher->MovePosition({-1.2f, 0});
    Frames(1);
    EXPECT_NEAR(pusher->position().x, -1.2f, 1e-4f);
    EXPECT_EQ(pusher->velocity(), Vector2(0, 0)) << "the move leaves no velocity behind";
    // The pusher advances 0.1 per frame and ends at -1.2 + 1.7 = 0.5. It meets the ball's starting
    // place at about -1, so the remaining moves have to push the ball ahead.
    for (int step = 1; step <= 17; ++step) {
        pusher->MovePosition({-1.2f + 0.1f * step, 0});
        Frames(1);
    }
    EXPECT_GT(ball->position().x, 0.5f) << "the dynamic body was pushed out of the way";
    Frames(30);
    EXPECT_NEAR(pusher->position().x, 0.5f, 0.05f) << "the kinematic body is never pushed back";
}

TEST_F(Physics2DTest, MovingATransformOrResizingAColliderReachesTheWorld) {
    Rigidbody2D* a = Ball("a", {0, 0});
    Rigidbody2D* b = Ball("b", {3, 0});
    auto* log = a->gameObject()->AddComponent<ContactLog>();
    Frames(1);
    b->transform()->SetPosition({1.5f, 0, 0});  // 1.5 apart, radii 0.5: no contact yet
    Frames(1);
    EXPECT_NEAR(b->position().x, 1.5f, 1e-4f);
    EXPECT_TRUE(log->calls.empty());
    // The radii now add up to 1.7, more than the distance of 1.5, so the bodies touch although
    // neither was moved. The new radius has to reach the world by the next step.
    b->GetComponent<CircleCollider2D>()->radius = 1.2f;
    Frames(1);
    ASSERT_FALSE(log->calls.empty());
    EXPECT_EQ(log->calls.front(), "enter b");
}

TEST_F(Physics2DTest, ContactsEnterOnceStayWhileTouchingAndExitOnSeparation) {
    Rigidbody2D* a = Ball("a", {0, 0});
    Rigidbody2D* b = Ball("b", {0.9f, 0});
    Ball("far", {10, 0});
    auto* logA = a->gameObject()->AddComponent<ContactLog>();
    auto* logB = b->gameObject()->AddComponent<ContactLog>();
    // The centres are 0.9 apart with radii adding up to 1, so they touch from the first step: one
    // enter, then a stay for each of the other two frames.
    Frames(3);
    a->transform()->SetPosition({-5, 0, 0});
    // The second frame after the move checks that exit is reported once and that no stay follows
    // it.
    Frames(2);
    const std::vector<std::string> expectedA{"enter b", "stay b", "stay b", "exit b"};
    const std::vector<std::string> expectedB{"enter a", "stay a", "stay a", "exit a"};
    EXPECT_EQ(logA->calls, expectedA);
    EXPECT_EQ(logB->calls, expectedB);
}

TEST_F(Physics2DTest, HandlersMayHideOrDestroyBodiesWhileContactsAreDelivered) {
    // The middle ball touches both neighbours in the same step and hides itself on the first
    // contact: it hears no second one, and the world keeps stepping without the hidden body.
    Rigidbody2D* middle = Ball("middle", {0, 0});
    Ball("left", {-0.9f, 0});
    Ball("right", {0.9f, 0});
    auto* log = middle->gameObject()->AddComponent<ContactLog>();
    log->hideSelfOnEnter = true;
    Frames(1);
    // One entry means that neither the second enter nor an exit reached the body after it hid
    // itself.
    ASSERT_EQ(log->calls.size(), 1u);
    EXPECT_FALSE(middle->IsInWorld());
    EXPECT_EQ(Physics2D::BodyCount(), 2);

    Rigidbody2D* hunter = Ball("hunter", {5, 0});
    Rigidbody2D* prey = Ball("prey", {5.9f, 0});
    hunter->gameObject()->AddComponent<ContactLog>()->destroyOtherOnEnter = true;
    // A reference that turns empty when the object is destroyed; a plain pointer could not be
    // tested afterwards.
    Ref<GameObject> preyObject = prey->gameObject();
    Frames(2);
    EXPECT_FALSE(preyObject) << "destroyed at the end of the frame of the contact";
    // Left, right and hunter remain; middle is hidden and prey is destroyed.
    EXPECT_EQ(Physics2D::BodyCount(), 3);
}

TEST_F(Physics2DTest, AFenceKeepsBodiesInsideAndQueriesPassThroughIt) {
    GameObject* area = scene.CreateObject("area");
    area->AddComponent<Rigidbody2D>()->SetBodyType(Rigidbody2D::BodyType::Static);
    auto* fence = area->AddComponent<BoxCollider2D>();
    fence->size = {4, 4};
    fence->fence = true;
    Rigidbody2D* ball = Ball("ball", {0, 0}, 0.25f);
    // Without the fence, two seconds at this speed would carry the ball 40 units to the right. The
    // edge lies at 2, so its centre may reach 2 - 0.25 = 1.75, plus a little slack for the solver.
    ball->SetVelocity({20, 12});
    Frames(120);
    const Vector2 p = ball->position();
    EXPECT_LE(p.x, 2 - 0.25f + 0.02f);
    EXPECT_LE(p.y, 2 - 0.25f + 0.02f);
    EXPECT_GE(p.x, -2 + 0.25f - 0.02f);

    // The circle lies right on the fence's edge, so the fence is missing from the result because
    // of its kind and not its distance.
    for (Collider* c : Physics::OverlapCircle({2, 0}, 0.1f)) EXPECT_NE(c, fence);
    EXPECT_FALSE(Physics::Raycast({0, 0, -10}, {0, 0, 1})) << "a fence is not a touch target";
    fence->fence = false;
    // No frame runs after the switch, so the query has to see the change without a step. The
    // circle starts at 1.95 and overlaps the now solid box, which ends at 2.
    auto hits = Physics::OverlapCircle({2.05f, 0}, 0.1f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front(), fence);
}

TEST_F(Physics2DTest, TheWorldLeavesTheSceneWithItsLastBody) {
    Rigidbody2D* ball = Ball("ball", {0, 0});
    ball->SetVelocity({60, 0});
    Frames(1);
    ball->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::BodyCount(), 0);
    EXPECT_EQ(ball->velocity(), Vector2(60, 0)) << "kept while out of the world";
    ball->gameObject()->SetActive(true);
    Frames(1);
    // One unit before hiding and one after make 2; a velocity lost on leaving the world would keep
    // the ball at 1.
    EXPECT_NEAR(ball->position().x, 2, 1e-3f) << "back in the world with its velocity";
}

}  // namespace
