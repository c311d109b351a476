#pragma once
// Helper::Extensions::TweenExtensionMethods: a kill that tolerates empty handles, and two ready-made moves.
//
//   SafeKill(tween, complete = false)
//                       kills a live tween (a finished one kept alive too), first jumping it to its end with
//                       callbacks when `complete`; an empty or killed handle is left alone
//   DOPathWithSpeed(transform, path, speed)
//                       a linear path tween of the world position through the points in order (full 3D, 10
//                       samples a segment, no turning), default ease, lasting the length of `path` (point to
//                       point; fewer than two points: 0) over `speed`. A speed not above 0 is refused with an
//                       error line and gives a zero-length tween.
//   DOLocate(transform, location, seconds)
//                       turns the world rotation and moves the world position onto `location`'s, both read
//                       now, over `seconds`; returns the move only, the turn runs on by itself

#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"

namespace Helper::Extensions {

struct TweenExtensionMethods {
    static void SafeKill(const engine::Tween& tween, bool complete = false);
    static engine::ValueTween<engine::Vector3> DOPathWithSpeed(engine::Transform& transform,
                                                               const std::vector<engine::Vector3>& path,
                                                               float speed);
    static engine::ValueTween<engine::Vector3> DOLocate(engine::Transform& transform,
                                                        const engine::Transform& location, float duration);
};

}  // namespace Helper::Extensions
