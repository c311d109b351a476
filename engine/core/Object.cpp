/*
 * Each object enters the handle table when its base is constructed and leaves it when that base is
 * destroyed, which makes handles to it read empty. Destroying and keeping go through the object's
 * own world, while instantiating and searching use the current world.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace engine {

namespace {
int nextInstanceId = 1;
}  // namespace

// world_ stays null here; the other constructor delegates to this one, so registration and
// numbering happen once per object.
Object::Object() : handle_(detail::handleTable.Add(this)), instanceId_(nextInstanceId++) {}

Object::Object(World& world) : Object() {
    world_ = &world;
}

Object::~Object() {
    detail::handleTable.Remove(handle_);
}

void Object::Destroy(Object* object) {
    if (object != nullptr)
        object->GetWorld().Destroy(*object);
}

void Object::DestroyImmediate(Object* object) {
    if (object != nullptr)
        object->GetWorld().DestroyImmediate(*object);
}

void Object::KeepAcrossSceneLoads(Object* object) {
    if (object == nullptr)
        return;
    // A component stands for its object, so both branches hand a GameObject to the scene code.
    if (auto* component = dynamic_cast<Component*>(object)) {
        object->GetWorld().Scenes().KeepAcrossSceneLoads(component->GetGameObject());
    } else if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        object->GetWorld().Scenes().KeepAcrossSceneLoads(*gameObject);
    }
}

GameObject* Object::Instantiate(std::string_view templateName) {
    return World::Current().Instantiate(templateName);
}

GameObject* Object::Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation) {
    return World::Current().Instantiate(templateName, position, rotation);
}

GameObject* Object::Instantiate(std::string_view templateName, Transform* parent, bool worldPositionStays) {
    return World::Current().Instantiate(templateName, parent, worldPositionStays);
}

GameObject* Object::Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    return World::Current().Instantiate(templateName, position, rotation, parent);
}

std::vector<Component*> Object::FindComponents(Match match, bool includeInactive, bool firstOnly) {
    std::vector<Component*> found;
    World::Current().ForEachComponent(includeInactive, [&](Component& c) {
        if (match(&c))
            found.push_back(&c);
        // The callback returns false as soon as firstOnly has its one match; otherwise it returns
        // true after each component.
        return !(firstOnly && !found.empty());
    });
    return found;
}

Component* Object::FindFirstComponent(Match match, bool includeInactive) {
    const auto found = FindComponents(match, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

Component* Object::FindOnObject(GameObject* object, Match match) {
    // Null can come straight from the Instantiate template, which passes its result on unchecked.
    if (object == nullptr)
        return nullptr;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        if (match(&object->ComponentAt(i)))
            return &object->ComponentAt(i);
    }
    return nullptr;
}

}  // namespace engine
