#include "foundation/math/VectorExtensionMethods.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "foundation/math/MathfHelper.h"

namespace HolmGames::Extensions {

using engine::Vector3;

namespace {

struct Line {
    float slope;
    float intercept;
};

Line LineThrough(Vector3 a, Vector3 b) {
    return {(b.y - a.y) / (b.x - a.x), (a.y * b.x - a.x * b.y) / (b.x - a.x)};
}

}  // namespace

Vector3 VectorExtensionMethods::RotateX(Vector3 source, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {source.x, source.y * c - source.z * s, source.y * s + source.z * c};
}

Vector3 VectorExtensionMethods::RotateY(Vector3 source, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {source.x * c + source.z * s, source.y, -source.x * s + source.z * c};
}

Vector3 VectorExtensionMethods::RotateZ(Vector3 source, float angle) {
    return engine::Quaternion::Euler(0.0f, 0.0f, angle) * source;
}

float VectorExtensionMethods::GetPitch(Vector3 source) {
    return -std::atan2(source.y, std::sqrt(source.x * source.x + source.z * source.z));
}

float VectorExtensionMethods::GetYaw(Vector3 source) {
    return std::atan2(source.x, source.z);
}

float VectorExtensionMethods::GetXPositionOnLine(Vector3 startOfLine, Vector3 endOfLine, float positionY) {
    const Line line = LineThrough(startOfLine, endOfLine);
    return (positionY - line.intercept) / line.slope;
}

float VectorExtensionMethods::GetYPositionOnLine(Vector3 startOfLine, Vector3 endOfLine, float positionX) {
    const Line line = LineThrough(startOfLine, endOfLine);
    return line.intercept + line.slope * positionX;
}

}  // namespace HolmGames::Extensions

namespace Helper::Extensions {

float VectorExtensionMethods::ToAngle(engine::Vector3 startPoint, engine::Vector3 endPoint) {
    return HolmGames::Utilities::MathfHelper::Angle(startPoint, endPoint);
}

}  // namespace Helper::Extensions
