/*
 * Thin wrappers that switch a peg's whole object on or off and read its position from its
 * transform.
 */
#include "game/mechanics/Node.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Gameplay {

void Node::Enable() {
    GetGameObject().SetActive(true);
}

void Node::Disable() {
    GetGameObject().SetActive(false);
}

engine::Vector3 Node::Position() const {
    return GetTransform().Position();
}

}  // namespace Gameplay
