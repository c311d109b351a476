#pragma once
// Base of everything a world owns and others refer to by handle: GameObject and Component.
//
//   InstanceId / Name / SetName     identity; ids are unique for the life of the process and never reused
//   GetWorld                        the world that owns the object
//   Destroy(object)                 deferred: OnDisable then OnDestroy and freeing at the end of the frame
//   DestroyImmediate(object)        the same now; handles read empty at once
//   Instantiate(templateName, ...)  a copy of a template of the current world (see TemplateRegistry.h)
//   FindObjectOfType<T> ...         searches of the current world's loaded scenes (see World)
//   KeepAcrossSceneLoads(object)    moves the object's root into the persistent scene
//
// The statics are members so that component code can call them unqualified, as in Destroy(GetGameObject()).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Component;
class GameObject;
class Transform;
class World;

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int InstanceId() const { return instanceId_; }
    // A component's name is its object's name.
    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    World& GetWorld() const { return *world_; }

    // Destroying a Transform alone is refused: destroy its object. Null is ignored.
    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);
    static void KeepAcrossSceneLoads(Object* object);

    // At the template's own pose, as a root of the active scene.
    static GameObject* Instantiate(std::string_view templateName);
    // At a world pose, as a root of the active scene.
    static GameObject* Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation);
    // Under `parent`: the template's pose is taken as local, or as world pose when worldPositionStays.
    static GameObject* Instantiate(std::string_view templateName, Transform* parent,
                                   bool worldPositionStays = false);
    // At a world pose under `parent`.
    static GameObject* Instantiate(std::string_view templateName, Vector3 position, Quaternion rotation,
                                   Transform* parent);
    // The same, returning the copy's root component of type T (nullptr when the root has none).
    template <typename T, typename... Args>
    static T* Instantiate(std::string_view templateName, Args&&... args) {
        return static_cast<T*>(FindOnObject(Instantiate(templateName, std::forward<Args>(args)...), &IsA<T>));
    }

    // First component of type T on an object active in hierarchy (or on any object with includeInactive),
    // in scene order: loaded scenes, then the persistent scene; roots in hierarchy order; depth first.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false) {
        return static_cast<T*>(FindFirstComponent(&IsA<T>, includeInactive));
    }
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> result;
        for (Component* c : FindComponents(&IsA<T>, includeInactive, false))
            result.push_back(static_cast<T*>(c));
        return result;
    }
    template <typename T>
    static std::size_t CountObjectsOfType(bool includeInactive = false) {
        return FindComponents(&IsA<T>, includeInactive, false).size();
    }

protected:
    Object();
    explicit Object(World& world);

private:
    friend class World;
    friend class GameObject;
    friend class Component;
    friend std::uint32_t detail::HandleIndexOf(const Object&);
    friend std::uint32_t detail::HandleGenerationOf(const Object&);

    using Match = bool (*)(const Component*);
    template <typename T>
    static bool IsA(const Component* component) {
        return dynamic_cast<const T*>(component) != nullptr;
    }
    // Out of line, so that callers' `FindObjectOfType<T>()->` does not trip the null-dereference warning.
    static Component* FindFirstComponent(Match match, bool includeInactive);
    static std::vector<Component*> FindComponents(Match match, bool includeInactive, bool firstOnly);
    static Component* FindOnObject(GameObject* object, Match match);

    detail::HandleTable::Handle handle_;
    int instanceId_;
    World* world_ = nullptr;
    std::string name_;
};

}  // namespace engine
