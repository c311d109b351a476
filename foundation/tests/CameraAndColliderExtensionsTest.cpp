#include <gtest/gtest.h>

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/random/Random.h"
#include "foundation/math/CameraExtensions.h"
#include "foundation/math/ColliderExtensionMethods.h"

namespace {

using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraExtensionsTest : public ::testing::Test {
protected:
    CameraExtensionsTest() : world(std::make_shared<engine::ManualClock>()) {
        camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60.0f);
        camera->SetAspect(0.5f);
    }

    engine::World world;
    engine::Camera* camera = nullptr;
};

TEST_F(CameraExtensionsTest, FrustumSizeAndItsInverse) {
    const Vector2 size = CameraExtensions::GetFrustumSize(*camera, 10.0f);
    EXPECT_NEAR(size.x, 5.7735f, 1e-4f);
    EXPECT_NEAR(size.y, 11.547f, 1e-3f);
    Vector2 out;
    CameraExtensions::GetFrustumSize(*camera, 10.0f, out);
    EXPECT_EQ(out, size);
    EXPECT_NEAR(CameraExtensions::GetDistanceByWidth(*camera, 5.7735f), 10.0f, 1e-4f);
}

TEST_F(CameraExtensionsTest, ScreenToWorldIsMeasuredFromTheCameraNotTheNearPlane) {
    camera->ResetAspect();  // the 540 x 960 desktop screen
    camera->GetTransform().SetPosition({1, 2, 3});
    ExpectNear(CameraExtensions::GetScreenToWorldPosition(*camera, {270, 480, 0}, 5.0f), {1, 2, 8});

    // The top edge of the screen lies half the field of view above the axis.
    const Vector3 top = CameraExtensions::GetScreenToWorldPosition(*camera, {270, 960, 0}, 2.0f);
    ExpectNear(top, Vector3{1, 2, 3} + Vector3{0, 0.5f, 0.8660254f} * 2.0f);

    camera->GetTransform().SetEulerAngles({0, 90, 0});  // now looking along +x
    ExpectNear(CameraExtensions::GetScreenToWorldPosition(*camera, {270, 480, 0}, 5.0f), {6, 2, 3});
}

TEST_F(CameraExtensionsTest, RayThroughAScreenPointStartsOnTheNearPlane) {
    camera->SetAspect(1.0f);
    const engine::Ray ray = camera->ScreenPointToRay({270, 480, 0});
    ExpectNear(ray.origin, {0, 0, 0.3f});
    ExpectNear(ray.direction, {0, 0, 1});
    // The right edge at aspect 1 and 60 degrees: tan 30 to the side per unit forward.
    const engine::Ray edge = camera->ScreenPointToRay({540, 480, 0});
    ExpectNear(edge.direction, Vector3{0.57735f, 0, 1}.Normalized());
}

class ColliderExtensionsTest : public ::testing::Test {
protected:
    ColliderExtensionsTest() : world(std::make_shared<engine::ManualClock>()) {}
    engine::World world;
};

TEST_F(ColliderExtensionsTest, RandomPointDrawsEachAxisOfTheWorldBoundsInOrder) {
    auto* box = engine::GameObject::Create("box")->AddComponent<engine::BoxCollider>();
    box->SetSize({2, 4, 6});
    box->SetCenter({1, 0, 0});
    box->GetTransform().SetPosition({10, 0, 0});
    box->GetTransform().SetEulerAngles({0, 90, 0});  // local x now runs along world -z
    const engine::Bounds bounds = box->Bounds();
    ExpectNear(bounds.Min(), {7, -2, -2});
    ExpectNear(bounds.Max(), {13, 2, 0});

    engine::Random::InitState(7);
    const float x = engine::Random::Range(bounds.Min().x, bounds.Max().x);
    const float y = engine::Random::Range(bounds.Min().y, bounds.Max().y);
    const float z = engine::Random::Range(bounds.Min().z, bounds.Max().z);
    engine::Random::InitState(7);
    EXPECT_EQ(Helper::Extensions::ColliderExtensionMethods::GetRandomPointInBounds(*box), (Vector3{x, y, z}));
}

}  // namespace
