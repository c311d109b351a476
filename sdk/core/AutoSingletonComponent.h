#pragma once
// The SDK's scene-component singleton: the first T to be created registers itself, and Instance() finds it,
// or makes it when there is none.
//
//   class Tracker : public veko::AutoSingletonComponent<Tracker> {
//   public:
//       void Awake() override {
//           AutoSingletonComponent::Awake();            // the base step first: registration
//           KeepAcrossSceneLoads(&GetGameObject());     // each class decides this itself
//       }
//   };
//
//   Instance()            main thread. With no live registered T and the application playing
//                         (Device::Facts().isPlaying) in a world: a new object "_Veko_" + the type's name
//                         (e.g. "_Veko_CoroutineRunner") with a T on it, which registers in its Awake.
//                         Returns the registered T; nullptr only when not playing (or no world exists).
//   Awake (base step)     registers this component unless a live T is registered already; a later one stays
//                         alive, unregistered, and Instance() keeps returning the first
//   OnApplicationQuit     clears the registration; nothing is destroyed. A class that overrides it without
//                         calling the base keeps its registration.
//
// A destroyed registered component counts as none: the registration is a weak handle.

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "sdk/core/VekoComponent.h"

namespace veko {

namespace detail {
// The unqualified name of a type: "CoroutineRunner" for veko::CoroutineRunner, "Box<int>" for ns::Box<int>.
std::string ShortTypeName(const std::type_info& type);
}  // namespace detail

template <typename T>
class AutoSingletonComponent : public VekoComponent {
public:
    static T* Instance() {
        T* live = registered_.Get();
        if (live == nullptr && engine::Device::Facts().isPlaying && engine::World::TryCurrent() != nullptr) {
            engine::GameObject* object = engine::GameObject::Create(ObjectName());
            T* added = object->template AddComponent<T>();
            live = registered_.Get();
            if (live == nullptr) {
                // Made while a scene or template is being built: its Awake comes later, it counts from now.
                registered_ = added;
                live = added;
            }
        }
        return live;
    }

    // "_Veko_" followed by the type's name.
    static std::string ObjectName() { return "_Veko_" + detail::ShortTypeName(typeid(T)); }

    void Awake() override {
        T* current = registered_.Get();
        if (current != nullptr && current != this)
            return;
        registered_ = dynamic_cast<T*>(this);
    }

    void OnApplicationQuit() override { registered_.Reset(); }

protected:
    AutoSingletonComponent() = default;

private:
    static inline engine::Ref<T> registered_;
};

}  // namespace veko
