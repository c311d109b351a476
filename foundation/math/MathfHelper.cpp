/*
 * Snaps values to steps, measures headings in the x-z plane and tests 2D points against segments.
 * IsLinesIntersect combines the turn directions from GetOrientation with the box check of
 * IsOnSegment, while IsOnLine works from distances alone.
 */
#include "foundation/math/MathfHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace HolmGames::Utilities {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

float MathfHelper::Step(float value, float min, float max, int stepCount) {
    // Keeps a value at the top out of the truncation below, where rounding could drop it a whole
    // step.
    if (std::fabs(value - max) < 0.001f)
        return value;
    const float step = (max - min) / static_cast<float>(stepCount);
    // A zero step count or step makes the index NaN or infinite; saturate instead of converting blindly.
    const int index = Mathf::ToIntSaturated(static_cast<double>((value - min) / step));
    // With min 0, max 10 and 4 steps, a step is 2.5; the value 6 has index 2 and gives 5.
    return min + step * static_cast<float>(index);
}

float MathfHelper::Angle(Vector3 startPoint, Vector3 endPoint) {
    // Measured from +x toward +z, so 90 - a turns it into an angle from +z.
    const float a = std::atan2(endPoint.z - startPoint.z, endPoint.x - startPoint.x) * Mathf::Rad2Deg;
    if (startPoint.x <= endPoint.x)
        return 90.0f - a;
    // Toward (-1, -1) in x and z, a is -135; 90 - a would give 225, this gives 135.
    if (startPoint.z > endPoint.z)
        return a + 270.0f;
    // Toward (-1, 1), a is 135 and the result 45, the same as for its mirror image (1, 1).
    if (startPoint.z < endPoint.z)
        return a - 90.0f;
    return 90.0f - a;
}

bool MathfHelper::IsOnSegment(Vector2 p, Vector2 q, Vector2 r) {
    // Says nothing about q being on the line itself; IsLinesIntersect calls it only after finding
    // the three points collinear.
    return q.x <= std::max(p.x, r.x) && q.x >= std::min(p.x, r.x) && q.y <= std::max(p.y, r.y) &&
           q.y >= std::min(p.y, r.y);
}

int MathfHelper::GetOrientation(Vector2 p, Vector2 q, Vector2 r) {
    // The cross product of p-q and q-r, negated: (0,0), (1,0), (1,1) gives -1, a counter-clockwise
    // turn.
    const float v = (q.y - p.y) * (r.x - q.x) - (q.x - p.x) * (r.y - q.y);
    if (std::fabs(v) < Mathf::Epsilon)
        return 0;
    return v > 0.0f ? 1 : 2;
}

bool MathfHelper::IsLinesIntersect(Vector2 p1, Vector2 q1, Vector2 p2, Vector2 q2) {
    const int o1 = GetOrientation(p1, q1, p2);
    const int o2 = GetOrientation(p1, q1, q2);
    const int o3 = GetOrientation(p2, q2, p1);
    const int o4 = GetOrientation(p2, q2, q1);
    if (o1 != o2 && o3 != o4)
        return true;
    // Collinear cases: an end point of one segment lying on the other.
    if (o1 == 0 && IsOnSegment(p1, p2, q1))
        return true;
    if (o2 == 0 && IsOnSegment(p1, q2, q1))
        return true;
    if (o3 == 0 && IsOnSegment(p2, p1, q2))
        return true;
    if (o4 == 0 && IsOnSegment(p2, q1, q2))
        return true;
    return false;
}

bool MathfHelper::IsOnLine(Vector2 point, Vector2 linePointA, Vector2 linePointB) {
    const float detour = Vector2::Distance(point, linePointA) + Vector2::Distance(point, linePointB) -
                         Vector2::Distance(linePointA, linePointB);
    // Beyond an end the detour grows by twice the overshoot, so a point 0.04 past it adds 0.08 and
    // still passes.
    return std::fabs(detour) < 0.1f;
}

}  // namespace HolmGames::Utilities
