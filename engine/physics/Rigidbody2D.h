#pragma once
// A 2D body's settings for trajectory helpers.
//
//   GravityScale / SetGravityScale   factor on the 2D gravity, default 1
//   Drag / SetDrag                   linear drag coefficient, default 0

#include "engine/core/Component.h"

namespace engine {

class Rigidbody2D : public Component {
public:
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale) { gravityScale_ = scale; }
    float Drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag; }

private:
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
};

}  // namespace engine
