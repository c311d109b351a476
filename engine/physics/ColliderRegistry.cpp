/*
 * Keeps raw, non-owning pointers in one list shared by the whole process, so a collider must be
 * removed before it is destroyed.
 */
#include "engine/physics/ColliderRegistry.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Collider*>& List() {
    static std::vector<Collider*> colliders;
    return colliders;
}

}  // namespace

void ColliderRegistry::Add(Collider& collider) {
    List().push_back(&collider);
}

void ColliderRegistry::Remove(Collider& collider) {
    std::erase(List(), &collider);
}

const std::vector<Collider*>& ColliderRegistry::All() {
    return List();
}

}  // namespace engine
