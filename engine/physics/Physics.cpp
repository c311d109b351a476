#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {

struct Settings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    Vector2 gravity2D{0.0f, -9.81f};
    int velocityIterations = 8;
};

Settings& Current() {
    static Settings settings;
    return settings;
}

}  // namespace

Vector3 Physics::Gravity() {
    return Current().gravity;
}
void Physics::SetGravity(Vector3 gravity) {
    Current().gravity = gravity;
}
Vector2 Physics::Gravity2D() {
    return Current().gravity2D;
}
void Physics::SetGravity2D(Vector2 gravity) {
    Current().gravity2D = gravity;
}
int Physics::VelocityIterations() {
    return Current().velocityIterations;
}
// The 2D solver divides the step by this count.
void Physics::SetVelocityIterations(int iterations) {
    Current().velocityIterations = std::max(iterations, 1);
}
float Physics::FixedDeltaTime() {
    return Time::FixedDeltaTime();
}
void Physics::ResetSettings() {
    Current() = Settings{};
}

}  // namespace engine
