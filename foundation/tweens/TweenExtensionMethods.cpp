/*
 * Kills tweens behind a guard and builds path and placement tweens on a transform. The path method
 * turns a speed into a duration before it creates its tween. The placement method starts two
 * tweens and hands back one.
 */
#include "foundation/tweens/TweenExtensionMethods.h"

#include "engine/log/Logger.h"

namespace Helper::Extensions {

void TweenExtensionMethods::SafeKill(const engine::Tween& tween, bool complete) {
    if (tween.IsEmpty() || !tween.IsActive())
        return;
    tween.Kill(complete);
}

engine::ValueTween<engine::Vector3> TweenExtensionMethods::DOPathWithSpeed(
    engine::Transform& transform, const std::vector<engine::Vector3>& path, float speed) {
    float length = 0.0f;
    // Starting at 1 pairs each point with the one before it: (0,0,0), (3,0,0), (3,4,0) give 3 + 4
    // = 7, so a speed of 2 lasts 3.5 s.
    for (std::size_t i = 1; i < path.size(); ++i)
        length += engine::Vector3::Distance(path[i - 1], path[i]);
    float seconds = 0.0f;
    // A NaN speed fails this test too and keeps the 0.
    if (speed > 0.0f)
        seconds = length / speed;
    else
        engine::Logger::Error("DOPathWithSpeed needs a speed above 0");
    return engine::Tweens::Path(transform, path, seconds, engine::PathType::Linear, 10);
}

engine::ValueTween<engine::Vector3> TweenExtensionMethods::DOLocate(engine::Transform& transform,
                                                                    const engine::Transform& location,
                                                                    float duration) {
    engine::Tweens::RotateQuaternion(transform, location.Rotation(), duration);
    return engine::Tweens::Move(transform, location.Position(), duration);
}

}  // namespace Helper::Extensions
