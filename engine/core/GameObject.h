#pragma once
// An object in a scene: name, tag, layer, active flag, a Transform and components.
//
//   Create(name, parent)             a new active object in the current world (root of the active scene
//                                    when parent is null)
//   Find / FindWithTag / FindGameObjectsWithTag   searches of the current world's active objects
//   SetActive / ActiveSelf / ActiveInHierarchy    activity; ActiveInHierarchy needs every ancestor active
//   AddComponent<T>(args...)         constructs T on this object; Awake and OnEnable run inside the call
//                                    when the object is active in hierarchy (see Component.h)
//   GetComponent<T> / GetComponents<T>             on this object, in the order added
//   GetComponentInChildren<T> / GetComponentsInChildren<T>(includeInactive)
//                                    this object and its descendants, depth first; without includeInactive
//                                    only objects active in hierarchy are searched
//   GetComponentInParent<T>(includeInactive)       this object, then its ancestors
//
// Component enabled flags do not affect the searches; only object activity does.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    ~GameObject() override;

    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // First object active in hierarchy with this name, in scene order; nullptr when none.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = tag; }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    // Layers are 0..31; other values are refused with an error line.
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *transform_; }
    Scene& GetScene() const { return *scene_; }
    // Destroy was called on it or an ancestor: it goes at the end of the frame and gets no more callbacks.
    bool DestroyRequested() const { return destroyRequested_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);

    template <typename T>
    T* GetComponent() const {
        return static_cast<T*>(FindOwn(&IsA<T>));
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& c : components_) {
            if (auto* found = dynamic_cast<T*>(c.get()))
                result.push_back(found);
        }
        return result;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(FindInTree(&IsA<T>, includeInactive));
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInTree(&IsA<T>, includeInactive, [&](Component* c) { result.push_back(static_cast<T*>(c)); });
        return result;
    }
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return static_cast<T*>(FindInParents(&IsA<T>, includeInactive));
    }

    std::size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(std::size_t index) const { return *components_[index]; }

private:
    friend class World;
    friend class Transform;
    friend class SceneManager;

    using Match = bool (*)(const Component*);
    template <typename T>
    static bool IsA(const Component* component) {
        return dynamic_cast<const T*>(component) != nullptr;
    }

    GameObject(World& world, std::string name, Scene& scene);
    void Attach(std::unique_ptr<Component> component, unsigned callbacks);
    // Out of line, so that callers' `GetComponent<T>()->` does not trip the null-dereference warning.
    Component* FindOwn(Match match) const;
    Component* FindInTree(Match match, bool includeInactive) const;
    void CollectInTree(Match match, bool includeInactive, const std::function<void(Component*)>& out) const;
    Component* FindInParents(Match match, bool includeInactive) const;

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dormant_ = false;           // being built by a scene or template builder: no callbacks yet
    bool destroyQueued_ = false;     // Destroy was called on this object
    bool destroyRequested_ = false;  // on it or on an ancestor: going at the end of the frame
    bool destroying_ = false;
    Scene* scene_;
    Transform* transform_ = nullptr;
    std::size_t poolIndex_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

namespace detail {

// The object the next Component constructor belongs to (set by AddComponent around the construction).
GameObject*& PendingOwner();

struct PendingOwnerScope {
    explicit PendingOwnerScope(GameObject* owner) : previous(std::exchange(PendingOwner(), owner)) {}
    ~PendingOwnerScope() { PendingOwner() = previous; }
    GameObject* previous;
};

template <typename T>
constexpr unsigned CallbacksOf() {
    // An override that is not public cannot be inspected; it then counts as present.
    unsigned mask = 0;
    if constexpr (requires { &T::FixedUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            mask |= 1u;
    } else {
        mask |= 1u;
    }
    if constexpr (requires { &T::Update; }) {
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
            mask |= 2u;
    } else {
        mask |= 2u;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
            mask |= 4u;
    } else {
        mask |= 4u;
    }
    return mask;
}

}  // namespace detail

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a Component type");
    static_assert(!std::is_same_v<T, Transform>, "every object has its Transform already");
    std::unique_ptr<T> component;
    {
        const detail::PendingOwnerScope owner(this);
        component = std::make_unique<T>(std::forward<Args>(args)...);
    }
    T* result = component.get();
    Attach(std::move(component), detail::CallbacksOf<T>());
    return result;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
