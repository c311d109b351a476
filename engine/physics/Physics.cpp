/*
 * Casts a ray by testing the registered colliders one after another, narrowing the search distance
 * with each nearer hit, and stores the physics settings. The settings share one process-wide
 * object, which the getters and setters reach through a single accessor.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderRegistry.h"

namespace engine {
namespace {

// The initialisers are the defaults that ResetSettings restores.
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

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, RaycastHit* hit) {
    // Cleared before the early returns, so a miss never leaves an older hit behind.
    if (hit != nullptr)
        *hit = RaycastHit{};
    const World* world = World::TryCurrent();
    const Vector3 unit = direction.Normalized();
    // Written as a negation so that NaN is refused along with negative distances, while infinity
    // passes.
    if (world == nullptr || unit == Vector3::Zero() || !(maxDistance >= 0.0f))
        return false;

    const Ray ray(origin, unit);
    // Unsigned, so the shift brings in zeros even when the top bit is set. The default mask has
    // only bit 2 clear, which skips layer 2.
    const auto mask = static_cast<unsigned>(layerMask);
    RaycastHit best;
    float bestDistance = maxDistance;
    bool found = false;
    for (const Collider* collider : ColliderRegistry::All()) {
        if (&collider->GetWorld() != world)
            continue;
        if (((mask >> collider->GetGameObject().Layer()) & 1u) == 0)
            continue;
        RaycastHit candidate;
        // Each collider searches only nearer than the best hit so far.
        if (!collider->Raycast(ray, bestDistance, &candidate))
            continue;
        // At equal distance the earlier collider in the registry's order stays. The first hit
        // skips this test, so one at exactly maxDistance is kept.
        if (found && !(candidate.distance < bestDistance))
            continue;
        best = candidate;
        bestDistance = candidate.distance;
        found = true;
    }
    if (found && hit != nullptr)
        *hit = best;
    return found;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit* hit) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, hit);
}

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
