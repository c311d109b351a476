#pragma once
// The two cameras of the game scene (a scene singleton): the gameplay camera frames the sponge, the
// environment camera the table around it. Both go close to the sponge at every level set-up and pull away
// together after a win.
//
//   GoNear(spongeIndex)   at once: the gameplay camera's world position = gameplayCameraNearPositionList
//                         [spongeIndex] (left where it is for an index beyond the list), the environment
//                         camera's = environmentCameraNearPosition; rotations are kept. Moves still under way
//                         stop, so a pull-away cannot run on into the next level.
//   GoAway(spongeIndex)   the index is not used. With r = |environmentCameraFarPosition| /
//                         |environmentCameraNearPosition|, the gameplay camera moves from p to r x p and the
//                         environment camera to environmentCameraFarPosition, both over 0.5 s (default
//                         easing): both recede from the world origin by the same factor. A near position at
//                         the origin moves nothing.
//
// Scene data: gameplayCamera, environmentCamera, the near and far positions. Main thread only.

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/singletons/SceneSingleton.h"

namespace Gameplay {

class CameraController : public Helper::Patterns::Singleton::SceneSingleton<CameraController> {
public:
    static constexpr float kAwaySeconds = 0.5f;

    engine::Ref<engine::Camera> gameplayCamera;
    engine::Ref<engine::Camera> environmentCamera;
    engine::Vector3 environmentCameraNearPosition;
    engine::Vector3 environmentCameraFarPosition;
    std::vector<engine::Vector3> gameplayCameraNearPositionList;

    void GoNear(int spongeIndex);
    void GoAway(int spongeIndex);
};

// Camera positions kept as scene data; nothing in the game reads them.
class CameraPositionListHolder : public engine::Component {
public:
    std::vector<engine::Vector3> gameplayCameraNearPositionList;
    std::vector<engine::Vector3> gameplayCameraAwayPositionList;
};

}  // namespace Gameplay
