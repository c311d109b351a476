#pragma once
// HolmGames::Utilities::MathfHelper: stepped values, compass-like angles and 2D segment tests, in 32-bit
// floats. HolmMathf offers the same Step and Angle.
//
//   Step(value, min, max, stepCount)    value snapped down (toward min) to one of stepCount steps of
//                                       [min, max]; a value within 0.001 of max is returned unchanged.
//                                       The step index is truncated toward zero; a NaN index counts as 0 and
//                                       one beyond the int range saturates
//   Angle(startPoint, endPoint)         degrees from +z to the direction in the x-z plane (0..180); the one
//                                       exception: straight toward -x gives -90
//   GetOrientation(p, q, r)             0 collinear, 1 clockwise, 2 counter-clockwise
//   IsOnSegment(p, q, r)                q inside the closed axis-aligned box of p and r
//   IsLinesIntersect(p1, q1, p2, q2)    segments p1-q1 and p2-q2 meet (touching ends count)
//   IsOnLine(point, a, b)               the detour a -> point -> b is less than 0.1 longer than a -> b

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace HolmGames::Utilities {

struct MathfHelper {
    static float Step(float value, float min, float max, int stepCount);
    static float Angle(engine::Vector3 startPoint, engine::Vector3 endPoint);
    static bool IsOnSegment(engine::Vector2 p, engine::Vector2 q, engine::Vector2 r);
    static int GetOrientation(engine::Vector2 p, engine::Vector2 q, engine::Vector2 r);
    static bool IsLinesIntersect(engine::Vector2 p1, engine::Vector2 q1, engine::Vector2 p2,
                                 engine::Vector2 q2);
    static bool IsOnLine(engine::Vector2 point, engine::Vector2 linePointA, engine::Vector2 linePointB);
};

struct HolmMathf {
    static float Step(float value, float min, float max, int stepCount) {
        return MathfHelper::Step(value, min, max, stepCount);
    }
    static float Angle(engine::Vector3 startPoint, engine::Vector3 endPoint) {
        return MathfHelper::Angle(startPoint, endPoint);
    }
};

}  // namespace HolmGames::Utilities
