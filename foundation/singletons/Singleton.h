#pragma once
// Singleton<T>: one scene component of type T reachable from anywhere; found, never created.
//
//   Instance()        the kept instance; when there is none (or it was destroyed) searches the loaded scenes
//                     for the first component of T on an active object, keeps it and calls its OnRefInit;
//                     nullptr when there is none (searched again at the next access)
//   TryInit(s)        keeps `s` and calls its OnRefInit when no live instance is kept; otherwise nothing
//   ReInit(s)         (derived classes) keeps `s` unconditionally and calls its OnRefInit
//   OnRefInit()       (derived classes) hook called on an instance when it becomes the kept one
//
// A search that finds more than one active component logs the error line below and keeps the first found.
// Outside play mode (DeviceFacts::isPlaying false) Instance searches without keeping or calling the hook.
// Main thread only. Instance takes a per-type lock; it is recursive, so OnRefInit may reach Instance again.
//
// Example:
//   class Skins : public Singleton<Skins> {
//   protected:
//       void OnRefInit() override { Load(); }
//   };
//   if (Skins* skins = Skins::Instance()) skins->Select(3);

#include <mutex>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/device/Device.h"
#include "engine/log/Logger.h"

template <typename T>
class Singleton : public engine::Component {
public:
    static constexpr const char* kTooManyError =
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton!";

    static T* Instance();
    static void TryInit(T* singleton);

protected:
    Singleton() = default;

    // `singleton` must not be null (refused with an error line).
    static void ReInit(T* singleton);
    virtual void OnRefInit() {}

private:
    static void Keep(T* singleton);

    static inline engine::Ref<T> instance_;
    static inline std::recursive_mutex lock_;
};

template <typename T>
T* Singleton<T>::Instance() {
    static_assert(std::is_base_of_v<Singleton<T>, T>, "T derives from Singleton<T>");
    const std::lock_guard<std::recursive_mutex> guard(lock_);
    if (T* kept = instance_.Get())
        return kept;

    instance_ = engine::Object::FindObjectOfType<T>();
    if (!engine::Device::Facts().isPlaying) {
        instance_.Reset();
        return engine::Object::FindObjectOfType<T>();
    }
    // Kept before the hook, so a hook that reaches Instance gets this instance and no second search.
    if (T* found = instance_.Get())
        static_cast<Singleton<T>*>(found)->OnRefInit();
    if (engine::Object::CountObjectsOfType<T>() > 1)
        engine::Logger::Error(kTooManyError);
    return instance_.Get();
}

template <typename T>
void Singleton<T>::TryInit(T* singleton) {
    if (instance_.Get() == nullptr)
        Keep(singleton);
}

template <typename T>
void Singleton<T>::ReInit(T* singleton) {
    Keep(singleton);
}

template <typename T>
void Singleton<T>::Keep(T* singleton) {
    if (singleton == nullptr) {
        engine::Logger::Error("[Singleton] No instance given to keep");
        return;
    }
    instance_ = singleton;
    static_cast<Singleton<T>*>(singleton)->OnRefInit();
}
