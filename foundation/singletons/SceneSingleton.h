#pragma once
// SceneSingleton<T>: one scene component of type T reachable from anywhere; found or created.
//
//   Instance()   the registered instance; when there is none (or it was destroyed) registers the first
//                component of T in the loaded scenes, inactive objects included (SceneObjectUtils order),
//                or else creates a root object "~" + T's simple name in the active scene with a new T on it
//                (not kept across scene loads). Never null.
//   Awake()      the creation callback: a T created while another live T is registered takes over the
//                registration (the newest wins; the older one is left as it is). A T created while none is
//                registered stays unregistered until the next Instance finds it. Overrides call this first.
//
// Nothing here persists or locks; main thread only.
//
// Example:
//   class Sound : public Helper::Patterns::Singleton::SceneSingleton<Sound> { ... };
//   Sound::Instance().Play("tap");

#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/helpers/SceneObjectUtils.h"

namespace Helper::Patterns::Singleton {

namespace detail {
// The type's name without its namespaces: "CoroutineManager" for
// HolmGames::CoroutineSystem::CoroutineManager.
std::string SimpleTypeName(const std::type_info& type);
}  // namespace detail

template <typename T>
class SceneSingleton : public engine::Component {
public:
    static T& Instance();

    void Awake() override;

protected:
    SceneSingleton() = default;

private:
    static inline engine::Ref<T> instance_;
};

template <typename T>
T& SceneSingleton<T>::Instance() {
    static_assert(std::is_base_of_v<SceneSingleton<T>, T>, "T derives from SceneSingleton<T>");
    if (T* registered = instance_.Get())
        return *registered;

    const auto all = Helper::Utility::SceneObjectUtils::FindObjectsOfTypeAll<T>();
    if (!all.empty()) {
        instance_ = all.front();
        return *all.front();
    }
    // Its Awake finds nothing registered and leaves the registration to us.
    auto* object = engine::GameObject::Create("~" + detail::SimpleTypeName(typeid(T)));
    T* created = object->template AddComponent<T>();
    instance_ = created;
    return *created;
}

template <typename T>
void SceneSingleton<T>::Awake() {
    T* registered = instance_.Get();
    T* self = static_cast<T*>(this);
    if (registered != nullptr && registered != self)
        instance_ = self;
}

}  // namespace Helper::Patterns::Singleton
