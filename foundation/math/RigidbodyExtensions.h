#pragma once
// 3D trajectories stepped like the physics step, and small per-component vector helpers (global namespace).
// dt is the physics step, g the 3D gravity, both read at each call; 32-bit floats throughout.
//
//   CalculateMovement(body, stepCount, stepsBetween [, addedSpeed [, addedForce]])
//        stepCount points of the body (its transform's position, velocity, mass, drag) under g; the added
//        force acts for one step. stepsBetween counts physics steps between two points, rounded up
//   CalculateMovement(position, velocity, acc, stepCount, stepsBetween, addedSpeed, addedForce, mass, drag)
//   CalculateNewPos(x, v, a, drag, stepCount)  {position, velocity} after ceil(stepCount) steps (none for 0
//   or
//        less, at most INT_MAX); each step v = max(0, 1 - dt drag) (v + a dt), x += v dt + a dt^2 / 2
//   CalculateVDrag(v, a, drag, stepCount)      stepCount steps of v = (1 - dt drag)(v + a dt), the factor
//        not held at 0
//   CalculateTime(body, target [, addedSpeed [, addedForce]])   per axis the two times {t1, t2} at which the
//        body reaches the target's coordinate under g; at constant speed when there is no real root; 0 when
//        it is there already and still; otherwise NaN or infinite where no time exists
//   Sqrt, PointMul, PointDiv   per component;  ZtoY (x, z), YtoZero (x, 0, z), YtoZ (x, 0, y)

#include <array>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

struct RigidbodyExtensions {
    static std::vector<engine::Vector3> CalculateMovement(
        const engine::Rigidbody& that, int stepCount, float timeBeteenStep,
        engine::Vector3 addedSpeed = engine::Vector3::Zero(),
        engine::Vector3 addedForce = engine::Vector3::Zero());
    static std::vector<engine::Vector3> CalculateMovement(engine::Vector3 position, engine::Vector3 velocity,
                                                          engine::Vector3 acc, int stepCount,
                                                          float timeBeteenStep, engine::Vector3 addedSpeed,
                                                          engine::Vector3 addedForce, float mass, float drag);
    static std::array<engine::Vector3, 2> CalculateNewPos(engine::Vector3 x, engine::Vector3 v,
                                                          engine::Vector3 a, float drag,
                                                          float deltaTimeCount);
    static engine::Vector3 CalculateVDrag(engine::Vector3 v, engine::Vector3 a, float drag,
                                          int deltaTimeCount);
    static std::array<engine::Vector3, 2> CalculateTime(const engine::Rigidbody& that,
                                                        engine::Vector3 targetPos,
                                                        engine::Vector3 addedSpeed = engine::Vector3::Zero(),
                                                        engine::Vector3 addedForce = engine::Vector3::Zero());

    static engine::Vector3 Sqrt(engine::Vector3 v);
    static engine::Vector3 PointMul(engine::Vector3 a, engine::Vector3 b);
    static engine::Vector3 PointDiv(engine::Vector3 a, engine::Vector3 b);
    static engine::Vector2 ZtoY(engine::Vector3 v) { return {v.x, v.z}; }
    static engine::Vector3 YtoZero(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }
    static engine::Vector3 YtoZ(engine::Vector2 v) { return {v.x, 0.0f, v.y}; }
};
