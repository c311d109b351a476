/*
 * Sets both cameras' positions directly for the close view and by tweens for the pull-away, which
 * takes one ratio from the environment camera's two distances.
 */
#include "game/camera/CameraController.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Gameplay {

void CameraController::GoNear(int spongeIndex) {
    if (engine::Camera* gameplay = gameplayCamera.Get()) {
        engine::Tweens::Kill(gameplay->GetTransform());
        if (spongeIndex >= 0 && static_cast<std::size_t>(spongeIndex) < gameplayCameraNearPositionList.size())
            gameplay->GetTransform().SetPosition(
                gameplayCameraNearPositionList[static_cast<std::size_t>(spongeIndex)]);
    }
    if (engine::Camera* environment = environmentCamera.Get()) {
        engine::Tweens::Kill(environment->GetTransform());
        environment->GetTransform().SetPosition(environmentCameraNearPosition);
    }
}

void CameraController::GoAway(int /*spongeIndex*/) {
    const float near = environmentCameraNearPosition.Magnitude();
    if (near <= 0.0f)
        return;
    // Distances of 20 (near) and 30 (far) give r = 1.5, so a gameplay camera at (0, 10, -4) goes
    // to (0, 15, -6).
    const float r = environmentCameraFarPosition.Magnitude() / near;
    if (engine::Camera* gameplay = gameplayCamera.Get()) {
        engine::Transform& t = gameplay->GetTransform();
        // Scales the current position, so GoNear has to come between two calls or the factor is
        // applied twice.
        engine::Tweens::Move(t, t.Position() * r, kAwaySeconds);
    }
    if (engine::Camera* environment = environmentCamera.Get())
        engine::Tweens::Move(environment->GetTransform(), environmentCameraFarPosition, kAwaySeconds);
}

}  // namespace Gameplay
