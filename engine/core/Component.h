#pragma once
// A piece of behaviour on a GameObject. Derive from it and override the callbacks you need.
//
// Lifecycle, per component:
//   Awake        once, when its object is first active in hierarchy: inside AddComponent for an active
//                object, else at the object's first activation; also for disabled components
//   OnEnable     each time it becomes active and enabled (after Awake)
//   Start        once, before its first FixedUpdate, Update or LateUpdate (not in the frame it was added
//                when that frame's update has begun)
//   FixedUpdate  per fixed step; Update, LateUpdate per frame; only while active and enabled
//   OnDisable    each time it stops being active and enabled (disable, deactivation, destruction)
//   OnDestroy    once, when destroyed, if Awake ran
//   OnApplicationPause(paused), OnApplicationQuit: to every component whose Awake ran
//
// Walk orders: activation runs parent first, objects depth first, components in the order added;
// deactivation and destruction run the exact reverse (children first, last first). Destruction runs every
// OnDisable of the tree, then every OnDestroy. The callbacks are public only so the engine can tell
// which ones a class overrides; do not call them yourself.
//
// Construct components only through GameObject::AddComponent; GetGameObject() works in the constructor.
//
// Routines (see Routine.h): StartRoutine runs the first step at once and returns a handle; a routine ends
// silently when its host stops being active and enabled or is destroyed. A host can start routines from
// its Awake on, while it is enabled on an object active in hierarchy; elsewhere StartRoutine logs an
// error and gives an empty handle.
// Messages: AcceptMessage declares a handler for World::SendMessage by name.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

namespace detail {
struct RoutineState;
struct ComponentTables;
}  // namespace detail

class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    const std::string& Name() const override;
    void SetName(std::string name) override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return enabledDispatched_; }

    // Shortcuts to the same searches on GetGameObject() (defined in GameObject.h).
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    RoutineHandle StartRoutine(Routine routine);
    // Starts the routine registered under `name` with RegisterRoutine; logs an error for an unknown name.
    RoutineHandle StartRoutine(std::string_view name);
    // Stops a routine this component hosts; an empty or finished handle, or another host's, does nothing.
    void StopRoutine(const RoutineHandle& handle);
    // Stops every routine this component started by `name`.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    Component();

    // Makes `factory` startable by name (StartRoutine(name)); a later registration of the name replaces it.
    void RegisterRoutine(std::string name, std::function<Routine()> factory);
    // Declares that this component takes the message `message`; the argument is empty when none was sent.
    void AcceptMessage(std::string message, std::function<void(const std::string& argument)> handler);
    void AcceptMessage(std::string message, std::function<void()> handler);

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;

    // Which callbacks the concrete class overrides, so the frame loop walks only those.
    enum Callback : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

    // Runs the handler of `message` if this component takes it; false when it does not.
    bool ReceiveMessage(std::string_view message, const std::string& argument);
    detail::ComponentTables& Tables();

    GameObject* gameObject_;
    unsigned callbacks_ = kFixedUpdate | kUpdate | kLateUpdate;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledDispatched_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
    bool objectLeaving_ = false;  // a copy of its object's DestroyRequested(), so frame walks read only this
    bool destroying_ = false;
    bool destroyCalled_ = false;
    int listIndex_[3] = {-1, -1, -1};  // places in the world's fixed, update and late-update lists
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
    std::unique_ptr<detail::ComponentTables> tables_;
};

}  // namespace engine

#include "engine/core/GameObject.h"  // defines the search shortcuts above
