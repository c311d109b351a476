#pragma once
// Frustum sizes and screen-to-world points of a perspective camera (global namespace).
//
//   GetFrustumSize(camera, distance)             (width, height) of the view at that distance
//   GetFrustumSize(camera, distance, out size)   the same, written to size
//   GetDistanceByWidth(camera, width)            the distance at which the view is that wide
//   GetScreenToWorldPosition(camera, screen, d)  the point d along the ray through screen pixel (x, y),
//                                                measured from the camera's position (not the near plane)

#include "engine/camera/Camera.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

struct CameraExtensions {
    static engine::Vector2 GetFrustumSize(const engine::Camera& camera, float distanceFromCamera);
    static void GetFrustumSize(const engine::Camera& camera, float distanceFromCamera,
                               engine::Vector2& frustumSize);
    static float GetDistanceByWidth(const engine::Camera& camera, float frustumWidth);
    static engine::Vector3 GetScreenToWorldPosition(const engine::Camera& camera,
                                                    engine::Vector3 objectWorldPosition,
                                                    float distanceFromCamera);
};
