#pragma once
// A 3D body's state for trajectory helpers; its position is its transform's world position.
//
//   Velocity / SetVelocity   world units per second, default zero
//   Mass / SetMass           default 1
//   Drag / SetDrag           linear drag coefficient, default 0

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody : public Component {
public:
    Vector3 Velocity() const { return velocity_; }
    void SetVelocity(Vector3 velocity) { velocity_ = velocity; }
    float Mass() const { return mass_; }
    void SetMass(float mass) { mass_ = mass; }
    float Drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag; }

private:
    Vector3 velocity_;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
};

}  // namespace engine
