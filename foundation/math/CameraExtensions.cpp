/*
 * Relates the distance from a perspective camera to the size of its view, and finds world points
 * behind screen points. Both directions of the size calculation use HalfFieldOfViewTangent, so
 * GetDistanceByWidth undoes the width that GetFrustumSize gives.
 */
#include "foundation/math/CameraExtensions.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

using engine::Mathf;

namespace {

// Half the vertical angle spans from the view axis to the top edge; a field of view of 90 degrees
// gives 1.
float HalfFieldOfViewTangent(const engine::Camera& camera) {
    return std::tan(camera.FieldOfView() * 0.5f * Mathf::Deg2Rad);
}

}  // namespace

engine::Vector2 CameraExtensions::GetFrustumSize(const engine::Camera& camera, float distanceFromCamera) {
    // At 90 degrees and distance 10 the height is 20; an aspect of 1.5 makes the width 30.
    const float height = 2.0f * distanceFromCamera * HalfFieldOfViewTangent(camera);
    return {height * camera.Aspect(), height};
}

void CameraExtensions::GetFrustumSize(const engine::Camera& camera, float distanceFromCamera,
                                      engine::Vector2& frustumSize) {
    frustumSize = GetFrustumSize(camera, distanceFromCamera);
}

float CameraExtensions::GetDistanceByWidth(const engine::Camera& camera, float frustumWidth) {
    // The same numbers backwards: 30 / 1.5 * 0.5 / 1 = 10.
    return frustumWidth / camera.Aspect() * 0.5f / HalfFieldOfViewTangent(camera);
}

engine::Vector3 CameraExtensions::GetScreenToWorldPosition(const engine::Camera& camera,
                                                           engine::Vector3 objectWorldPosition,
                                                           float distanceFromCamera) {
    const engine::Ray ray = camera.ScreenPointToRay(objectWorldPosition);
    return camera.GetTransform().Position() + ray.direction * distanceFromCamera;
}
