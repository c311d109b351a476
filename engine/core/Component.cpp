/*
 * Ties a component to its object and hands most requests on: name and transform to the object,
 * enabling and routines to the world. The owner comes from a slot filled around the construction,
 * so a derived constructor can already use its object. Named routines and message handlers sit in
 * tables that are made at the first registration and searched name by name.
 */
#include "engine/core/Component.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"

namespace engine {

namespace detail {

// Returned by reference so that PendingOwnerScope can swap an owner in and put the previous one
// back, which lets a component's constructor add further components. The slot is shared by all
// threads and has no lock.
GameObject*& PendingOwner() {
    static GameObject* owner = nullptr;
    return owner;
}

struct ComponentTables {
    std::vector<std::pair<std::string, std::function<Routine()>>> routines;
    std::vector<std::pair<std::string, std::function<void(const std::string&)>>> messages;
};

}  // namespace detail

Component::Component() : gameObject_(detail::PendingOwner()) {
    // Ownership and the lifecycle depend on it: a component outside an object would be unreachable.
    if (gameObject_ == nullptr)
        throw std::logic_error("components are made with GameObject::AddComponent");
    world_ = &gameObject_->GetWorld();
}

// Defaulted here, where ComponentTables is complete, because the unique_ptr member must be able to
// delete it.
Component::~Component() = default;

Transform& Component::GetTransform() const {
    return gameObject_->GetTransform();
}

const std::string& Component::Name() const {
    return gameObject_->Name();
}

void Component::SetName(std::string name) {
    gameObject_->SetName(std::move(name));
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    // Stored before the call, since SyncComponent is given only the component and not the new
    // value.
    enabled_ = enabled;
    GetWorld().SyncComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetWorld().Routines().Start(*this, std::move(routine), {});
}

RoutineHandle Component::StartRoutine(std::string_view name) {
    if (tables_) {
        for (const auto& [registered, factory] : tables_->routines) {
            if (registered != name)
                continue;
            const auto make = factory;  // the routine may register routines while it starts
            return GetWorld().Routines().Start(*this, make(), std::string(name));
        }
    }
    // Reached both when nothing was ever registered and when the name is unknown.
    Logger::Error("Routine \"" + std::string(name) + "\" is not registered on \"" + Name() + "\"");
    return {};
}

void Component::StopRoutine(const RoutineHandle& handle) {
    GetWorld().Routines().Stop(handle, *this);
}

void Component::StopRoutine(std::string_view name) {
    GetWorld().Routines().StopNamed(*this, name);
}

void Component::StopAllRoutines() {
    GetWorld().Routines().StopAll(*this);
}

detail::ComponentTables& Component::Tables() {
    if (!tables_)
        tables_ = std::make_unique<detail::ComponentTables>();
    return *tables_;
}

void Component::RegisterRoutine(std::string name, std::function<Routine()> factory) {
    auto& routines = Tables().routines;
    for (auto& entry : routines) {
        if (entry.first == name) {
            entry.second = std::move(factory);
            return;
        }
    }
    routines.emplace_back(std::move(name), std::move(factory));
}

void Component::AcceptMessage(std::string message, std::function<void(const std::string& argument)> handler) {
    auto& messages = Tables().messages;
    for (auto& entry : messages) {
        if (entry.first == message) {
            entry.second = std::move(handler);
            return;
        }
    }
    messages.emplace_back(std::move(message), std::move(handler));
}

void Component::AcceptMessage(std::string message, std::function<void()> handler) {
    // The wrapper drops the argument, so both handler forms share one table and a name registered
    // in one form replaces the other.
    AcceptMessage(std::move(message), [h = std::move(handler)](const std::string&) { h(); });
}

// Names are unique in the table, so at most one handler runs; true reports that one was found and
// called.
bool Component::ReceiveMessage(std::string_view message, const std::string& argument) {
    if (!tables_)
        return false;
    for (const auto& [name, handler] : tables_->messages) {
        if (name != message)
            continue;
        const auto call = handler;  // the handler may replace its own entry
        call(argument);
        return true;
    }
    return false;
}

}  // namespace engine
