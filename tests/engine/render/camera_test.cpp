/*
 * Checks the camera's mapping between world points, screen pixels and rays, and which camera
 * counts as the main one. One parameterised test sends a point to the screen and back under both
 * projections, with straight and turned cameras; the others compare known pixels and switch
 * cameras off one by one. The fixture provides the scene and a tagged camera at z = -10.
 */
#include "RenderFixture.h"

namespace RenderTest {
namespace {

struct CameraCase {
    const char* name;
    bool orthographic;
    Vector3 position, euler;
    Vector3 world;
};

struct RenderCameraTest : RenderFixture, ::testing::WithParamInterface<CameraCase> {};

TEST_P(RenderCameraTest, WorldScreenRoundTripAndRay) {
    const CameraCase& c = GetParam();
    // Half the reference size, so a mapping with 750 x 1334 built in would not go unnoticed.
    RawInput::SetScreenSize({375, 667});
    Camera* camera = AddCamera(Color::black());
    camera->orthographic = c.orthographic;
    camera->orthographicSize = 4;
    camera->fieldOfView = 50;
    camera->transform()->SetLocalPosition(c.position);
    camera->transform()->SetLocalEulerAngles(c.euler);

    Vector3 screen = camera->WorldToScreenPoint(c.world);
    // z is the depth in front of the camera, and ScreenToWorldPoint needs it to find the way back.
    EXPECT_GT(screen.z, 0);
    Vector3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-3f);
    EXPECT_NEAR(back.y, c.world.y, 1e-3f);
    EXPECT_NEAR(back.z, c.world.z, 1e-3f);

    Ray ray = camera->ScreenPointToRay(screen.xy());
    // The ray passes through the point.
    Vector3 toPoint = c.world - ray.origin;
    // The dot product is a distance along the ray only because the direction has length 1, which
    // is checked last.
    float along = Vector3::Dot(toPoint, ray.direction);
    EXPECT_NEAR((ray.GetPoint(along) - c.world).Length(), 0, 1e-3f);
    EXPECT_NEAR(ray.direction.Length(), 1, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderCameraTest,
    ::testing::Values(CameraCase{"OrthoStraight", true, {0, 0, -10}, {}, {1.5f, -2, 3}},
                      CameraCase{"OrthoTurned", true, {1, 2, -5}, {10, 30, 5}, {2, 1, 4}},
                      CameraCase{"PerspectiveStraight", false, {0, 0, -10}, {}, {1, 2, 0}},
                      CameraCase{"PerspectiveLookingDown", false, {0, 8, -12}, {35, -20, 0}, {-1, 0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderFixture, CameraMapsKnownPointsToPixels) {
    Camera* camera = AddCamera(Color::black());
    // Orthographic size 5 on 1334 pixels: 133.4 pixels per unit around the centre.
    Vector3 p = camera->WorldToScreenPoint({1, -1, 0});
    EXPECT_NEAR(p.x, 375 + 133.4f, 1e-2f);
    EXPECT_NEAR(p.y, 667 - 133.4f, 1e-2f);
    // The camera stands at z = -10 and the point at z = 0, so the depth is 10.
    EXPECT_NEAR(p.z, 10, 1e-4f);
    // 90 degrees vertical: a point as far up as it is deep sits at the top edge.
    camera->orthographic = false;
    camera->fieldOfView = 90;
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 10, 0}).y, 1334, 1e-2f);
}

TEST_F(RenderFixture, MainCameraPrefersTheTaggedOne) {
    GameObject* other = scene.CreateObject("other");
    Camera* first = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);
    Camera* tagged = AddCamera(Color::black());
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    // A camera drops out in two ways: its component was disabled above, here its whole object is
    // deactivated.
    other->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace RenderTest
