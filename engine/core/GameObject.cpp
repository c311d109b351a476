/*
 * Builds an object together with its transform, attaches further components and searches them. The
 * static functions forward to the current world, and activity changes and new components are
 * reported to the object's own world, which acts on them. Tree searches go down through the
 * transforms' children and parent searches go up through their parents, with a match function
 * deciding which component fits.
 */
#include "engine/core/GameObject.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, Scene& scene) : Object(world), scene_(&scene) {
    SetName(std::move(name));
    std::unique_ptr<Transform> transform;
    {
        // Component's constructor reads the pending owner and throws without one, so the scope
        // must enclose the construction.
        const detail::PendingOwnerScope owner(this);
        transform.reset(new Transform());
    }
    transform_ = transform.get();
    // Clears the default mask, which claims all three frame callbacks.
    transform_->callbacks_ = 0;
    // The transform is the first component, so searches of this object test it before any other.
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Current().CreateGameObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) {
    return World::Current().FindGameObject(name);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return World::Current().FindWithTag(tag);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return World::Current().FindGameObjectsWithTag(tag);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Logger::Error("Layer " + std::to_string(layer) + " of \"" + Name() + "\" is outside 0..31");
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    // Read before the change, so that ActivityChanged can tell the earlier state from the new one.
    const bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    GetWorld().ActivityChanged(*this, wasActive);
}

void GameObject::Attach(std::unique_ptr<Component> component, unsigned callbacks) {
    // Stays valid after the move below, because only the owning pointer changes hands. The mask
    // and the leaving flag are set before the world hears of the component.
    Component& added = *component;
    added.callbacks_ = callbacks;
    added.objectLeaving_ = destroyRequested_;
    components_.push_back(std::move(component));
    GetWorld().ComponentAttached(added);
}

Component* GameObject::FindOwn(Match match) const {
    for (const auto& c : components_) {
        if (match(c.get()))
            return c.get();
    }
    return nullptr;
}

Component* GameObject::FindInTree(Match match, bool includeInactive) const {
    // An inactive object ends the search of its whole subtree, as nothing below it can be active
    // in hierarchy.
    if (!includeInactive && !activeInHierarchy_)
        return nullptr;
    for (const auto& c : components_) {
        if (match(c.get()))
            return c.get();
    }
    // Each child's subtree is finished before the next child: with children B and C, and D under
    // B, the order is this object, B, D, C.
    for (const Transform* child : transform_->children_) {
        if (Component* found = child->GetGameObject().FindInTree(match, includeInactive))
            return found;
    }
    return nullptr;
}

void GameObject::CollectInTree(Match match, bool includeInactive,
                               const std::function<void(Component*)>& out) const {
    if (!includeInactive && !activeInHierarchy_)
        return;
    for (const auto& c : components_) {
        if (match(c.get()))
            out(c.get());
    }
    for (const Transform* child : transform_->children_)
        child->GetGameObject().CollectInTree(match, includeInactive, out);
}

Component* GameObject::FindInParents(Match match, bool includeInactive) const {
    for (const GameObject* object = this; object != nullptr;) {
        // An inactive object is skipped but the climb goes on, because its ancestors may still be
        // active.
        if (includeInactive || object->activeInHierarchy_) {
            for (const auto& c : object->components_) {
                if (match(c.get()))
                    return c.get();
            }
        }
        const Transform* parent = object->transform_->parent_;
        object = parent != nullptr ? &parent->GetGameObject() : nullptr;
    }
    return nullptr;
}

}  // namespace engine
