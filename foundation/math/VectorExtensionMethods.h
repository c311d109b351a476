#pragma once
// Rotations, pitch and yaw of 3D vectors, and points on a line in the x-y plane.
//
// HolmGames::Extensions::VectorExtensionMethods
//   RotateX(v, radians), RotateY(v, radians)   right-handed: a quarter turn about x carries +y to +z, about y
//                                              carries +z to +x
//   RotateZ(v, degrees)                        the engine's rotation Euler(0, 0, degrees) applied to v
//   GetPitch(v)                                radians, positive when v points downwards
//   GetYaw(v)                                  radians, 0 along +z, positive toward +x
//   GetYPositionOnLine(start, end, x)          y of the line through start and end (x-y plane) at x
//   GetXPositionOnLine(start, end, y)          x of that line at y. A vertical line has no finite result
//                                              in either, a horizontal one none in GetXPositionOnLine
// Helper::Extensions::VectorExtensionMethods
//   ToAngle(startPoint, endPoint)              the same as HolmGames::Utilities::MathfHelper::Angle

#include "engine/math/Vector3.h"

namespace HolmGames::Extensions {

struct VectorExtensionMethods {
    static engine::Vector3 RotateX(engine::Vector3 source, float angle);
    static engine::Vector3 RotateY(engine::Vector3 source, float angle);
    static engine::Vector3 RotateZ(engine::Vector3 source, float angle);
    static float GetPitch(engine::Vector3 source);
    static float GetYaw(engine::Vector3 source);
    static float GetXPositionOnLine(engine::Vector3 startOfLine, engine::Vector3 endOfLine, float positionY);
    static float GetYPositionOnLine(engine::Vector3 startOfLine, engine::Vector3 endOfLine, float positionX);
};

}  // namespace HolmGames::Extensions

namespace Helper::Extensions {

struct VectorExtensionMethods {
    static float ToAngle(engine::Vector3 startPoint, engine::Vector3 endPoint);
};

}  // namespace Helper::Extensions
