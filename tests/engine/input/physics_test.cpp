/*
 * Checks the physics queries directly, without running frames: rays, overlaps and layer masks
 * against a small fixed set of colliders. The fixture places the objects so that distances can be
 * worked out by hand, and the queries find the scene's colliders without being handed the scene.
 * Some tests then activate, disable or destroy objects and query again at once, which shows that
 * such changes take effect without a tick.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

using namespace Engine;

namespace {

// A row of colliders in front of the origin, looking along +z.
struct InputPhysicsQueries : ::testing::Test {
    Scene scene;
    GameObject* hidden = nullptr;

    InputPhysicsQueries() {
        Add<BoxCollider>("box", {0, 0, 5});  // 2 x 2 x 2: faces at z 4 and 6
        Add<SphereCollider>("sphere", {5, 0, 5})->radius = 1;
        Add<CircleCollider2D>("circle", {-5, 0, 0})->radius = 1;
        GameObject* turned = Add<BoxCollider>("turned", {0, 5, 5})->gameObject();
        turned->transform()->SetLocalScale({2, 1, 1});
        turned->transform()->SetLocalEulerAngles({0, 0, 45});
        // Stands between the ray's start and the box, so it would be the first hit if inactive
        // objects counted.
        hidden = Add<BoxCollider>("hidden", {0, 0, 2})->gameObject();
        hidden->SetActive(false);
        Add<BoxCollider>("ground", {10, 0, 5})->gameObject()->layer = Physics::NameToLayer("Ground");
    }

    // Boxes get a size of 2 here; the `if constexpr` drops that line for collider types it does
    // not fit. The component is returned so the caller can set a radius or reach the object.
    template <class T>
    T* Add(const std::string& name, Vector3 position) {
        GameObject* o = scene.CreateObject(name);
        o->transform()->SetPosition(position);
        T* c = o->AddComponent<T>();
        if constexpr (std::is_same_v<T, BoxCollider>) c->size = {2, 2, 2};
        return c;
    }
};

struct RayCase {
    Vector3 origin, direction;
    float maxDistance;
    LayerMask mask;
    const char* expected;  // "" = no hit
    float distance;
    const char* label;
};

TEST_F(InputPhysicsQueries, RaycastFindsTheNearestColliderOfTheMask) {
    constexpr float inf = Physics::kInfinity;
    const LayerMask all = Physics::kAllLayers;
    const LayerMask ground = Physics::GetMask({"Ground"});
    const Vector3 ahead{0, 0, 1};
    // Expected distances run from z = -10: the box and sphere fronts are at z = 4, giving 14, and
    // the disc at z = 0 gives 10. The turned box measures 4 x 2 after scaling. At x = 1.2 the ray
    // is 1.2 * 0.707 = 0.85 from its long axis, inside the half height of 1; at 1.6 it is 1.13 and
    // misses.
    const RayCase cases[] = {
        {{0, 0, -10}, ahead, inf, all, "box", 14, "front face; the inactive box before it is ignored"},
        {{0, 0, -10}, ahead, 10, all, "", 0, "too short"},
        {{0, 0, -10}, {0, 0, 7}, inf, all, "box", 14, "direction not normalised"},
        {{5, 0, -10}, ahead, inf, all, "sphere", 14, "sphere"},
        {{5, 1.1f, -10}, ahead, inf, all, "", 0, "sphere grazed off"},
        {{-5, 0.9f, -10}, ahead, inf, all, "circle", 10, "disc on its plane"},
        {{-5, 1.5f, -10}, ahead, inf, all, "", 0, "disc missed"},
        {{1.2f, 5, -10}, ahead, inf, all, "turned", 14, "turned and stretched box, inside"},
        {{1.6f, 5, -10}, ahead, inf, all, "", 0, "turned and stretched box, outside"},
        {{-3, 0, 5}, {1, 0, 0}, inf, all, "box", 2, "box from the side"},
        {{10, 0, -10}, ahead, inf, all & ~ground, "", 0, "ground layer masked out"},
        {{10, 0, -10}, ahead, inf, ground, "ground", 14, "ground layer in the mask"},
        {{0, 0, 5}, ahead, inf, all, "", 0, "starting inside a box"},
        {{0, 0, -10}, {0, 0, 0}, inf, all, "", 0, "no direction"},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.label);
        auto hit = Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask);
        if (std::string(c.expected).empty()) {
            // The message is only built when the check fails, so an empty hit is not read here.
            EXPECT_FALSE(hit) << hit->gameObject->name;
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->gameObject->name, c.expected);
        EXPECT_EQ(hit->collider->gameObject(), hit->gameObject);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        // The point is worked out with the normalised direction, so the distance must be in world
        // units even for the case whose direction has length 7.
        EXPECT_NEAR(Vector3::Distance(hit->point, c.origin + c.direction.Normalized() * c.distance), 0,
                    1e-3f);
    }
}

TEST_F(InputPhysicsQueries, HitNormalsFaceTheRay) {
    auto side = Physics::Raycast({-3, 0, 5}, {1, 0, 0});
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->normal.x, -1, 1e-4f);
    auto sphere = Physics::Raycast({5, 0, -10}, {0, 0, 1});
    ASSERT_TRUE(sphere);
    EXPECT_NEAR(sphere->normal.z, -1, 1e-4f);
    // The stretched, turned box: its face normal is perpendicular to the face, not just rotated.
    auto turned = Physics::Raycast({0, 15, 5}, {0, -1, 0});
    ASSERT_TRUE(turned);
    EXPECT_NEAR(turned->normal.Length(), 1, 1e-4f);
    // The ray meets the upper long face, whose normal is about (-0.71, 0.71, 0), so y must be
    // positive.
    EXPECT_GT(turned->normal.y, 0);
}

TEST_F(InputPhysicsQueries, RaycastAllListsHitsNearestFirstAndSkipsInactiveObjects) {
    auto hits = Physics::RaycastAll({-3, 0, 5}, {1, 0, 0});
    // The ray meets the box at x = -1, the sphere at 4 and the ground box at 9, so the distances
    // are 2, 7 and 12.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->name, "box");
    EXPECT_EQ(hits[1].gameObject->name, "sphere");
    EXPECT_EQ(hits[2].gameObject->name, "ground");

    hidden->SetActive(true);
    EXPECT_EQ(Physics::Raycast({0, 0, -10}, {0, 0, 1})->gameObject->name, "hidden");
    // Only the collider is switched off while its object stays active; that alone must take it out
    // of the queries.
    hidden->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast({0, 0, -10}, {0, 0, 1})->gameObject->name, "box");
    scene.DestroyImmediate(scene.Find("box"));
    EXPECT_FALSE(Physics::Raycast({0, 0, -10}, {0, 0, 1}));
}

TEST_F(InputPhysicsQueries, OverlapSphereSeesVolumesAndOverlapCircleSeesDiscs) {
    auto names = [](const std::vector<Collider*>& cs) {
        std::string out;
        for (Collider* c : cs) out += (out.empty() ? "" : ",") + c->gameObject()->name;
        return out;
    };
    // The box face at z = 4 is 1.5 away, so a radius of 0.6 falls short and 1.6 reaches it. The
    // hidden box contains this centre, but it is inactive until later in the test.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 2.5f}, 0.6f)), "");
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 2.5f}, 1.6f)), "box");
    // The nearest point of the box is its edge at (1, 1, 5), which is 0.71 away.
    EXPECT_EQ(names(Physics::OverlapSphere({1.5f, 1.5f, 5}, 0.8f)), "box") << "corner region of the box";
    // The box face at x = 1 is exactly 2 away, so touching counts as overlap.
    EXPECT_EQ(names(Physics::OverlapSphere({3, 0, 5}, 2.0f)), "box,sphere");
    EXPECT_EQ(names(Physics::OverlapSphere({-5, 0, 0}, 0.5f)), "") << "discs are not volumes";
    EXPECT_EQ(names(Physics::OverlapSphere({10, 0, 5}, 0.5f, Physics::GetMask({"Default"}))), "");
    hidden->SetActive(true);
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 2.5f}, 0.6f)), "hidden");

    EXPECT_EQ(names(Physics::OverlapCircle({-5.5f, 0.5f}, 0.1f)), "circle");
    EXPECT_EQ(names(Physics::OverlapCircle({-7, 0}, 0.9f)), "");
    // The disc's rim is at x = -6, one unit from this centre: 0.9 misses it and 1.1 reaches it.
    EXPECT_EQ(names(Physics::OverlapCircle({-7, 0}, 1.1f)), "circle");
    EXPECT_EQ(names(Physics::OverlapCircle({0, 0}, 0.5f)), "") << "boxes are not discs";
}

TEST(InputPhysicsLayers, NamesAndMasks) {
    EXPECT_EQ(Physics::NameToLayer("Default"), 0);
    EXPECT_EQ(Physics::LayerToName(Physics::NameToLayer("UI")), "UI");
    for (const char* name : {"Animal", "Ground", "Decor", "Cell"}) {
        const int layer = Physics::NameToLayer(name);
        ASSERT_GE(layer, 0) << name;
        EXPECT_EQ(Physics::LayerToName(layer), name);
    }
    EXPECT_EQ(Physics::NameToLayer("Nope"), -1);
    EXPECT_EQ(Physics::NameToLayer(""), -1);
    EXPECT_EQ(Physics::LayerToName(40), "");

    std::vector<std::string> warnings;
    // The sink collects warnings in a local vector, so the old sink is put back right after the
    // one call being watched.
    auto old = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    const LayerMask mask = Physics::GetMask({"Animal", "Nope", "Cell"});
    Log::SetSink(old);
    // An unknown name adds no bit to the mask and brings one warning that names it. Its layer is
    // -1, which must never be used as a shift.
    EXPECT_EQ(mask, (LayerMask{1} << Physics::NameToLayer("Animal")) |
                        (LayerMask{1} << Physics::NameToLayer("Cell")));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Nope"), std::string::npos);
}

}  // namespace
