// The camera moves: close to the sponge at set-up (per sponge index), pulling both cameras away by the same
// factor over 0.5 s after a win, the success timeline's moves, and a set-up that stops a pull-away.

#include <stdexcept>

#include "foundation/timing/CoroutineManager.h"
#include "game/camera/CameraController.h"
#include "game/tests/MechanicsTestSupport.h"

namespace {

using engine::Vector3;
using Gameplay::CameraController;
using HolmGames::CoroutineSystem::CoroutineManager;

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class CameraControllerTest : public gametest::MechanicsTest {
protected:
    CameraControllerTest() {
        auto* environmentObject = engine::GameObject::Create("Environment Camera");
        environmentObject->GetTransform().SetEulerAngles(catalogue.cameraEuler);
        environment = environmentObject->AddComponent<engine::Camera>();
        cameras = engine::GameObject::Create("Cameras")->AddComponent<CameraController>();
        cameras->gameplayCamera = camera;
        cameras->environmentCamera = environment;
        cameras->gameplayCameraNearPositionList = catalogue.GameplayCameraNearPositions();
        cameras->environmentCameraNearPosition = {0.0f, 12.0f, -8.0f};
        cameras->environmentCameraFarPosition = {0.0f, 24.0f, -16.0f};  // twice as far
    }
    Vector3 Gameplay() const { return camera->GetTransform().Position(); }
    Vector3 Environment() const { return environment->GetTransform().Position(); }

    engine::Camera* environment = nullptr;
    CameraController* cameras = nullptr;
};

TEST_F(CameraControllerTest, GoNearPutsBothCamerasCloseToTheSpongeOfTheLevel) {
    const auto rotation = camera->GetTransform().Rotation();
    for (const int index : {1, 0}) {
        cameras->GoNear(index);
        ExpectNear(Gameplay(), catalogue.sponges[static_cast<std::size_t>(index)].gameplayCameraNearPosition,
                   "gameplay");
        ExpectNear(Environment(), {0.0f, 12.0f, -8.0f}, "environment");
    }
    EXPECT_EQ(camera->GetTransform().Rotation(), rotation) << "rotations are kept";
    EXPECT_EQ(CameraController::Instance().gameplayCamera.Get(), camera);

    // The square sponge is narrower: its camera stands closer.
    EXPECT_LT(catalogue.sponges[1].gameplayCameraNearPosition.Magnitude(),
              catalogue.sponges[0].gameplayCameraNearPosition.Magnitude());

    cameras->GoNear(5);  // no position for that index
    ExpectNear(Gameplay(), catalogue.sponges[0].gameplayCameraNearPosition, "gameplay stays");
}

TEST_F(CameraControllerTest, SuccessPullsBothCamerasAwayAt2SecondsAndTheNextLevelBringsThemBackAt35) {
    const Vector3 near = catalogue.sponges[0].gameplayCameraNearPosition;
    InFrame([&] {
        cameras->GoNear(0);
        CoroutineManager::DoAfterGivenTime(2.0f, [this] { cameras->GoAway(0); });
        CoroutineManager::DoAfterGivenTime(3.5f, [this] { cameras->GoNear(0); });
    });
    Step(1.95);
    ExpectNear(Gameplay(), near, "still near");
    Step(0.05);  // 2.0 s: the move begins
    Step(0.45);
    EXPECT_LT(Gameplay().Magnitude(), 2.0f * near.Magnitude() - 0.01f) << "not there before 2.5 s";
    Step(0.05);
    // A far position twice as long as the near one: twice the distance from the origin.
    ExpectNear(Gameplay(), near * 2.0f, "gameplay away");
    ExpectNear(Environment(), {0.0f, 24.0f, -16.0f}, "environment away");
    Step(1.0);
    ExpectNear(Gameplay(), near, "near again at 3.5 s");
    ExpectNear(Environment(), {0.0f, 12.0f, -8.0f}, "environment near again");
}

TEST_F(CameraControllerTest, SetUpStopsAPullAwayStillUnderWay) {
    cameras->GoNear(0);
    InFrame([&] { cameras->GoAway(0); });
    Step(0.2);
    InFrame([&] { cameras->GoNear(1); });
    Step(1.0);
    ExpectNear(Gameplay(), catalogue.sponges[1].gameplayCameraNearPosition, "gameplay");
    ExpectNear(Environment(), {0.0f, 12.0f, -8.0f}, "environment");
}

}  // namespace
