/*
 * Checks how a camera converts points between world, screen and viewport space, and which cameras
 * the static lookups return. The conversions are tested first against hand-computed points, then
 * by round trips through rays and the drawing matrices. The lookups are tested by tagging,
 * disabling, deactivating and destroying cameras, and by switching worlds. Every test gets a fresh
 * fixture with an 800 by 600 screen and its own world, so cameras never carry over from one test
 * to another.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Vector3;

// The tolerance is absolute and applies to each component, whether pixels, viewport fractions or
// world units. Failures are reported at these lines, so looping callers need a trace to tell which
// case failed.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class Cameras : public ::testing::Test {
protected:
    // Create takes no world, so the camera lands in whichever world is current.
    Camera* MakeCamera(const char* name, Vector3 position = {}, Vector3 euler = {}) {
        Camera* camera = GameObject::Create(name)->AddComponent<Camera>();
        camera->GetTransform().SetPosition(position);
        camera->GetTransform().SetEulerAngles(euler);
        return camera;
    }

    // Must stay declared before the world: members are built in order and destroyed in reverse, so
    // the screen size is set for the world's whole life.
    engine::ScopedDeviceFacts screenFacts{[] {
        engine::DeviceFacts facts = engine::Device::Facts();
        facts.screenWidth = 800;
        facts.screenHeight = 600;
        return facts;
    }()};
    engine::World world{std::make_shared<engine::ManualClock>()};
};

TEST_F(Cameras, KnownPointsOfAnUnturnedCamera) {
    Camera* camera = MakeCamera("camera");
    camera->SetFieldOfView(90.0f);  // at depth d the view is 2d high and 2d x 4/3 wide
    EXPECT_FLOAT_EQ(camera->Aspect(), 800.0f / 600.0f);

    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {400, 300, 10});
    ExpectNear(camera->WorldToViewportPoint({0, 10, 10}), {0.5f, 1.0f, 10});         // top edge
    ExpectNear(camera->WorldToViewportPoint({-40.0f / 3.0f, -10, 10}), {0, 0, 10});  // bottom-left corner
    // The z passed in is the depth: at 3 the view's half height is 3 and its half width 3 x 4/3 =
    // 4, which puts the top right pixel corner at (4, 3, 3).
    ExpectNear(camera->ScreenToWorldPoint({800, 600, 3}), {4, 3, 3});
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}).z, 0.0f);  // behind the camera

    // The aspect follows the screen until set.
    camera->SetAspect(2.0f);
    // At depth 1 the half height stays 1, so an aspect of 2 moves the right edge to x = 2; pixel
    // row 300 is the middle, hence y = 0.
    ExpectNear(camera->ScreenToWorldPoint({800, 300, 1}), {2, 0, 1});
    camera->ResetAspect();
    ExpectNear(camera->ScreenToWorldPoint({800, 300, 1}), {4.0f / 3.0f, 0, 1});
}

TEST_F(Cameras, WorldScreenAndRayRoundTrips) {
    const struct {
        Vector3 position;
        Vector3 euler;
        float fieldOfView;
    } poses[] = {
        {{0, 0, 0}, {0, 0, 0}, 60.0f},
        {{0, 12, -8}, {55, 0, 0}, 40.0f},     // looking down at the table, as the game does
        {{3, -2, 5}, {-20, 135, 10}, 75.0f},  // turned about every axis
    };
    const Vector3 points[] = {{0, 0, 0}, {1.5f, 0.5f, -1}, {-2, 1, 2}, {0.25f, -0.75f, 0.5f}};

    for (const auto& pose : poses) {
        Camera* camera = MakeCamera("camera", pose.position, pose.euler);
        camera->SetFieldOfView(pose.fieldOfView);
        for (Vector3 p : points) {
            // Pushed 6 units forward, the points lie at depths 5 to 8, in front of the camera in
            // every pose.
            const Vector3 target =
                camera->GetTransform().TransformPoint(p) + camera->GetTransform().Forward() * 6.0f;
            SCOPED_TRACE(testing::Message() << "pose fov " << pose.fieldOfView << " point " << target.x << ","
                                            << target.y << "," << target.z);
            const Vector3 screen = camera->WorldToScreenPoint(target);
            ASSERT_GT(screen.z, 0.0f);
            ExpectNear(camera->ScreenToWorldPoint(screen), target);
            ExpectNear(camera->ViewportToScreenPoint(camera->WorldToViewportPoint(target)), screen);
            ExpectNear(camera->ScreenToViewportPoint(screen), camera->WorldToViewportPoint(target));

            // The ray through the screen point passes through the world point, from the near plane on.
            const engine::Ray ray = camera->ScreenPointToRay(screen);
            EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
            // This dot product is a distance only because the direction has unit length, as
            // checked above.
            const float along = Vector3::Dot(target - ray.origin, ray.direction);
            ASSERT_GT(along, 0.0f);
            ExpectNear(ray.GetPoint(along), target);
            EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin).z, camera->NearClipPlane(), 1e-4f);

            // The drawing matrices put the point where the viewport says.
            const Vector3 ndc =
                camera->ProjectionMatrix().MultiplyPoint(camera->WorldToCameraMatrix().MultiplyPoint(target));
            const Vector3 viewport = camera->WorldToViewportPoint(target);
            // Normalized device coordinates run from -1 to 1 where the viewport runs from 0 to 1,
            // so viewport 0.75 must match 0.5.
            EXPECT_NEAR(ndc.x, viewport.x * 2.0f - 1.0f, 1e-4f);
            EXPECT_NEAR(ndc.y, viewport.y * 2.0f - 1.0f, 1e-4f);
        }
        // No frame is stepped here, so the camera is removed at once and each pose runs with a
        // single one.
        engine::Object::DestroyImmediate(&camera->GetGameObject());
    }
}

TEST_F(Cameras, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* untagged = MakeCamera("environment");
    Camera* first = MakeCamera("gameplay");
    Camera* second = MakeCamera("spare");
    EXPECT_EQ(Camera::Main(), nullptr);

    // Tagged in reverse order of creation, so the result shows that tagging order does not decide.
    second->GetGameObject().SetTag("MainCamera");
    first->GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), first);  // enabled first

    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    first->SetEnabled(true);  // enabled again: now last in line
    EXPECT_EQ(Camera::Main(), second);
    second->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), first);
    engine::Object::DestroyImmediate(&first->GetGameObject());
    // The second camera is still inactive and the remaining one has no tag, so none qualifies.
    EXPECT_EQ(Camera::Main(), nullptr);
    (void)untagged;
}

TEST_F(Cameras, AllCamerasByDepthAndOnlyOfTheCurrentWorld) {
    Camera* back = MakeCamera("environment");
    Camera* front = MakeCamera("gameplay");
    Camera* middle = MakeCamera("overlay");
    back->SetDepth(-1.0f);
    front->SetDepth(2.0f);
    middle->SetDepth(0.0f);
    // Keeps its starting depth; the expected list puts it right after the middle camera, which was
    // made earlier with depth 0.
    Camera* tie = MakeCamera("tie");
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{back, middle, tie, front}));

    {
        engine::World other(std::make_shared<engine::ManualClock>());  // current while it lives
        GameObject::Create("other camera")->AddComponent<Camera>()->GetGameObject().SetTag("MainCamera");
        EXPECT_EQ(Camera::AllCameras().size(), 1u);
        world.MakeCurrent();
        EXPECT_EQ(Camera::AllCameras().size(), 4u);
        // The tagged camera is still alive, but in the world that is no longer current.
        EXPECT_EQ(Camera::Main(), nullptr);
    }
    // Destroying a world that is not current must leave the current one's cameras listed.
    EXPECT_EQ(Camera::AllCameras().size(), 4u);
}

}  // namespace
