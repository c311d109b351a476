#pragma once
// 4x4 matrix of 32-bit floats, stored column-major (m[column * 4 + row]) as OpenGL expects.
// Points are column vectors: MultiplyPoint(p) = M * (p, 1).

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    std::array<float, 16> m{};

    static Matrix4x4 Identity();
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 s);
    // Translation * Rotation * Scale.
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    // OpenGL clip space; the camera looks along -z of its view space.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float zNear, float zFar);

    float operator()(int row, int column) const { return m[static_cast<size_t>(column * 4 + row)]; }
    float& operator()(int row, int column) { return m[static_cast<size_t>(column * 4 + row)]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    // Full projective transform (divides by w).
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform: ignores the projective row.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Direction transform: no translation.
    Vector3 MultiplyVector(Vector3 v) const;
    // General inverse; the identity for a singular matrix.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
};

}  // namespace engine
