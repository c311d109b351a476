#pragma once
// Vector helpers of the global namespace.
//
//   Vector3Extensions::But(v, x, y, z)                 v with each given component replaced: But(v, {}, 0.0f)
//   Vector3Extensions::Snap(v, interval)               each component to the nearest multiple of interval,
//                                                      halves to even (2.5 -> 2, -2.5 -> -2)
//   Vector3Extensions::GetClosestPointOnInfiniteLine   projection onto the line through two points; the start
//                                                      point when they coincide
//   Vector3Extensions::ProjectPointLine                closest point of the segment (its start when it is
//                                                      shorter than 1e-6)
//   Vector3Extensions::DistancePointLine               distance to the segment
//   Vector3IntExtensions::Sign(v)                      each component 1 when >= 0, else -1

#include <optional>

#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"

struct Vector3Extensions {
    static engine::Vector3 But(engine::Vector3 original, std::optional<float> x = std::nullopt,
                               std::optional<float> y = std::nullopt, std::optional<float> z = std::nullopt);
    static engine::Vector3 Snap(engine::Vector3 original, float SnapInterval);
    static engine::Vector3 GetClosestPointOnInfiniteLine(engine::Vector3 point, engine::Vector3 line_start,
                                                         engine::Vector3 line_end);
    static engine::Vector3 ProjectPointLine(engine::Vector3 point, engine::Vector3 lineStart,
                                            engine::Vector3 lineEnd);
    static float DistancePointLine(engine::Vector3 point, engine::Vector3 lineStart, engine::Vector3 lineEnd);
};

struct Vector3IntExtensions {
    static engine::Vector3Int Sign(engine::Vector3Int vectorInt);
};
