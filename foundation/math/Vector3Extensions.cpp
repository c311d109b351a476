#include "foundation/math/Vector3Extensions.h"

#include <cmath>

#include "engine/math/Mathf.h"

using engine::Mathf;
using engine::Vector3;
using engine::Vector3Int;

Vector3 Vector3Extensions::But(Vector3 original, std::optional<float> x, std::optional<float> y,
                               std::optional<float> z) {
    return {x.value_or(original.x), y.value_or(original.y), z.value_or(original.z)};
}

Vector3 Vector3Extensions::Snap(Vector3 original, float SnapInterval) {
    // nearbyint rounds halves to even in the default rounding mode.
    const auto snap = [SnapInterval](float v) { return std::nearbyint(v / SnapInterval) * SnapInterval; };
    return {snap(original.x), snap(original.y), snap(original.z)};
}

Vector3 Vector3Extensions::GetClosestPointOnInfiniteLine(Vector3 point, Vector3 line_start,
                                                         Vector3 line_end) {
    const Vector3 d = line_end - line_start;
    const float lengthSquared = Vector3::Dot(d, d);
    if (lengthSquared < Mathf::Epsilon)
        return line_start;
    return line_start + d * (Vector3::Dot(point - line_start, d) / lengthSquared);
}

Vector3 Vector3Extensions::ProjectPointLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
    Vector3 d = lineEnd - lineStart;
    const float length = d.Magnitude();
    if (length > 1e-6f)
        d /= length;
    const float t = Mathf::Clamp(Vector3::Dot(point - lineStart, d), 0.0f, length);
    return lineStart + d * t;
}

float Vector3Extensions::DistancePointLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd) {
    return (ProjectPointLine(point, lineStart, lineEnd) - point).Magnitude();
}

Vector3Int Vector3IntExtensions::Sign(Vector3Int vectorInt) {
    const auto sign = [](int v) { return v >= 0 ? 1 : -1; };
    return {sign(vectorInt.x), sign(vectorInt.y), sign(vectorInt.z)};
}
