/*
 * Checks the order of component callbacks, the timing of destruction and the maths of transforms.
 * Recorder components append each callback to one shared log, and the tests compare that log after
 * ticking the scene or switching objects on and off. The transform tests need no ticks: they set
 * local values and read world positions, directions and corners straight back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "support/ProcessState.h"

using namespace Engine;

namespace {
// Lives outside the components so that entries such as OnDestroy can still be read once their
// component is gone. It is shared by the tests, so SetUp clears it.
std::vector<std::string> g_log;

struct Recorder : Component {
    std::string tagName;
    explicit Recorder(std::string t = "r") : tagName(std::move(t)) {}
    void Awake() override { g_log.push_back(tagName + ".Awake"); }
    void OnEnable() override { g_log.push_back(tagName + ".OnEnable"); }
    void Start() override { g_log.push_back(tagName + ".Start"); }
    void Update() override { g_log.push_back(tagName + ".Update"); }
    void LateUpdate() override { g_log.push_back(tagName + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(tagName + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tagName + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_log.push_back(tagName + (p ? ".Pause" : ".Resume")); }
};

struct LifecycleTest : ::testing::Test {
    void SetUp() override {
        g_log.clear();
        Tavorin::Testing::ResetProcessState();
    }
    Scene scene;
};
}  // namespace

TEST_F(LifecycleTest, OrderOverTwoFramesAndDestroy) {
    GameObject* go = scene.CreateObject("a");
    go->AddComponent<Recorder>("a");
    scene.Tick(Time::kFixedStep);
    scene.Tick(Time::kFixedStep);
    scene.Destroy(go);
    EXPECT_NE(scene.Find("a"), nullptr) << "deferred until the end of the frame";
    // Destroy has only marked the object: no OnDisable or OnDestroy has been logged yet.
    EXPECT_EQ(g_log.back(), "a.LateUpdate");
    scene.Tick(Time::kFixedStep);
    EXPECT_EQ(scene.Find("a"), nullptr);
    // It still lives through the frame that follows the Destroy call, then is disabled and destroyed.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                               "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate",
                                               "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesButIsNotEnabledUntilActivated) {
    GameObject* parent = scene.CreateObject("p");
    parent->SetActive(false);
    GameObject* child = scene.CreateObject("c", parent);
    // Under an inactive parent the component gets Awake but neither OnEnable nor Start, even after
    // a tick.
    child->AddComponent<Recorder>("c");
    scene.Tick(Time::kFixedStep);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.Awake"}));
    parent->SetActive(true);
    // OnEnable runs inside SetActive, without a tick. Start waits for the next tick, which makes
    // it the third entry, after Awake and OnEnable.
    EXPECT_EQ(g_log.back(), "c.OnEnable");
    scene.Tick(Time::kFixedStep);
    EXPECT_EQ(g_log[2], "c.Start");
    parent->SetActive(false);
    EXPECT_EQ(g_log.back(), "c.OnDisable");
    // A child inactive itself is not enabled by its parent's activation.
    child->SetActive(false);
    g_log.clear();
    parent->SetActive(true);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(LifecycleTest, DestroyingAnotherObjectDuringUpdate) {
    struct Killer : Component {
        GameObject* victim = nullptr;
        void Update() override {
            if (victim) scene()->Destroy(victim);
            // Cleared after use, since this Update runs again in the next tick, when the victim no
            // longer exists.
            victim = nullptr;
        }
    };
    GameObject* a = scene.CreateObject("a");
    GameObject* b = scene.CreateObject("b");
    b->AddComponent<Recorder>("b");
    GameObject* bChild = scene.CreateObject("bc", b);
    bChild->AddComponent<Recorder>("bc");
    a->AddComponent<Killer>()->victim = b;
    scene.Tick(Time::kFixedStep);
    // A Destroy made during Update takes effect by the end of the same tick. The child goes with
    // its parent, leaving only "a".
    EXPECT_EQ(scene.Find("b"), nullptr);
    EXPECT_EQ(scene.ObjectCount(), 1u);
    auto count = [](const std::string& s) { return std::count(g_log.begin(), g_log.end(), s); };
    // The child could be reached both through its parent and as an object of its own, so the exact
    // count guards against destroying it twice.
    EXPECT_EQ(count("b.OnDestroy"), 1);
    EXPECT_EQ(count("bc.OnDestroy"), 1);
    scene.Tick(Time::kFixedStep);  // nothing dangling
}

TEST_F(LifecycleTest, RefReadsNullAfterDestroyAndPauseReachesInactiveObjects) {
    GameObject* go = scene.CreateObject("x");
    auto* rec = go->AddComponent<Recorder>("x");
    go->SetActive(false);
    scene.BroadcastApplicationPause(true);
    scene.BroadcastApplicationPause(false);
    // The object was inactive for both broadcasts, so pause messages do not depend on being
    // active.
    EXPECT_EQ(g_log.back(), "x.Resume");
    Ref<Recorder> ref(rec);
    EXPECT_TRUE(ref);
    // From here the raw pointer rec dangles, while the Ref notices the destruction and reads null.
    scene.DestroyImmediate(go);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST(TransformTest, SetParentKeepsOrResetsWorldPosition) {
    Scene scene;
    GameObject* parent = scene.CreateObject("p");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = scene.CreateObject("c");
    child->transform()->SetLocalPosition({10, 2, 0});
    // Passing true keeps the world placement, so the local values are recomputed: under a parent
    // scaled by 2, the local scale becomes 0.5.
    child->SetParent(parent, true);
    Vector3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(child->transform()->localScale().x, 0.5f, 1e-4);
    GameObject* other = scene.CreateObject("o");
    other->transform()->SetLocalPosition({1, 1, 0});
    // Passing false keeps the local values and lets the object move: (1,1) turns to (-1,1),
    // doubles to (-2,2) and ends at (8,2).
    other->SetParent(parent, false);
    p = other->transform()->position();
    // (1,1) rotated 90 degrees, doubled, moved by 10.
    EXPECT_NEAR(p.x, 8, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_EQ(scene.Find("p/o"), other);
    EXPECT_EQ(other->Path(), "p/o");
}

TEST(TransformTest, EulerRoundTripAndForward) {
    for (Vector3 e : {Vector3{30, 0, 0}, Vector3{0, 45, 0}, Vector3{10, 20, 30}, Vector3{350, 120, 5}}) {
        Vector3 back = Matrix4::Rotate(e).GetEuler();
        // Compares the rotations, not the angles, because different angles can describe the same
        // rotation, as 350 and -10 degrees do.
        Matrix4 a = Matrix4::Rotate(e), b = Matrix4::Rotate(back);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(a.m[r][c], b.m[r][c], 1e-4);
    }
    Scene scene;
    GameObject* cam = scene.CreateObject("cam");
    cam->transform()->SetLocalEulerAngles({0, 90, 0});
    Vector3 f = cam->transform()->forward();
    // A quarter turn about y takes forward from +z to +x, which pins down the direction of
    // positive rotation.
    EXPECT_NEAR(f.x, 1, 1e-5);
    EXPECT_NEAR(f.z, 0, 1e-5);
}

TEST(TransformTest, RectLayoutAgainstParent) {
    Scene scene;
    GameObject* root = scene.CreateUIObject("canvas");
    // The root is centred on the origin, so its edges lie at x = -375 and 375 and y = -667 and
    // 667.
    root->rectTransform()->sizeDelta = {750, 1334};
    GameObject* bar = scene.CreateUIObject("bar", root);
    RectTransform* rt = bar->rectTransform();
    // Stretched across the top, 96 high.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    // Where the anchors are apart, sizeDelta is added to the span between them: 750 - 64 = 686.
    // Where they coincide, as in y, it is the size itself: 96.
    rt->sizeDelta = {-64, 96};
    rt->SetAnchoredPosition({0, -10});
    EXPECT_FLOAT_EQ(rt->rect().width, 686);
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // The central pivot splits the missing 64 evenly, 32 on each side. Corner 0 is the bottom left
    // and corner 1 the top left.
    EXPECT_FLOAT_EQ(corners[0].x, -375 + 32);
    // With the pivot on the top edge, the offset of -10 puts that edge at 657, and the bottom 96
    // lower at 561.
    EXPECT_FLOAT_EQ(corners[1].y, 667 - 10);
    EXPECT_FLOAT_EQ(corners[0].y, 667 - 10 - 96);
}
