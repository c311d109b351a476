/*
 * Intersects a ray with the box by narrowing one range of ray parameters, tMin to tMax, axis by
 * axis.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <limits>

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float* distance) const {
    // Starting at 0 rejects boxes wholly behind the origin.
    float tMin = 0.0f;
    float tMax = std::numeric_limits<float>::infinity();
    const Vector3 lo = Min();
    const Vector3 hi = Max();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction[axis];
        // A ray parallel to this slab never crosses its planes, so it either misses outright or
        // leaves the range unchanged.
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        tMin = std::fmax(tMin, t0);
        tMax = std::fmin(tMax, t1);
        if (tMin > tMax) return false;
    }
    // Counted in lengths of ray.direction, and left unwritten on a miss.
    if (distance != nullptr) *distance = tMin;
    return true;
}

}  // namespace engine
