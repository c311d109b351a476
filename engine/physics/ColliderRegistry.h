#pragma once
// The colliders that ray casts consider: those enabled on active objects, of every world, in the order
// they were enabled. Internal to the physics module; colliders add and remove themselves.

#include <vector>

namespace engine {

class Collider;

class ColliderRegistry {
public:
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static const std::vector<Collider*>& All();
};

}  // namespace engine
