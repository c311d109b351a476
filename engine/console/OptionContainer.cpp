/*
 * Keeps named switches and actions in one ordered vector and runs them by name. Both Add methods
 * build an Option and hand it to Put, which keeps names unique; reads and calls look the entry up
 * through Find and refuse the wrong kind. A pointer from Find holds only until an added entry
 * makes the vector reallocate.
 */
#include "engine/console/OptionContainer.h"

#include <algorithm>
#include <utility>

namespace engine::console {

OptionContainer::OptionContainer(std::string name) : name_(std::move(name)) {}

void OptionContainer::AddSwitch(std::string name, std::function<bool()> get, std::function<void(bool)> set) {
    Option option;
    option.kind = OptionKind::Switch;
    option.name = std::move(name);
    // An empty getter becomes one that returns false, so GetSwitch can call it unchecked. The
    // setter is stored as given, because its emptiness marks the switch read-only.
    option.get = get ? std::move(get) : [] { return false; };
    option.set = std::move(set);
    Put(std::move(option));
}

void OptionContainer::AddAction(std::string name, std::function<void()> invoke) {
    Option option;
    option.kind = OptionKind::Action;
    option.name = std::move(name);
    option.invoke = invoke ? std::move(invoke) : [] {};
    Put(std::move(option));
}

void OptionContainer::Put(Option option) {
    const auto taken = std::find_if(options_.begin(), options_.end(),
                                    [&](const Option& o) { return o.name == option.name; });
    // The whole entry is overwritten, so a switch can become an action at the same index.
    if (taken != options_.end())
        *taken = std::move(option);
    else
        options_.push_back(std::move(option));
}

const Option* OptionContainer::Find(std::string_view name) const {
    for (const Option& option : options_) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

std::optional<bool> OptionContainer::GetSwitch(std::string_view name) const {
    const Option* option = Find(name);
    if (option == nullptr || option->kind != OptionKind::Switch)
        return std::nullopt;
    return option->get();
}

bool OptionContainer::SetSwitch(std::string_view name, bool value) {
    const Option* option = Find(name);
    if (option == nullptr || option->kind != OptionKind::Switch || !option->set)
        return false;
    // A copy: the setter may add or replace entries of this container.
    const std::function<void(bool)> set = option->set;
    set(value);
    return true;
}

bool OptionContainer::Invoke(std::string_view name) {
    const Option* option = Find(name);
    if (option == nullptr || option->kind != OptionKind::Action)
        return false;
    // Copied for the same reason as in SetSwitch: an action that adds entries could otherwise
    // destroy its own function while it runs.
    const std::function<void()> invoke = option->invoke;
    invoke();
    return true;
}

void OptionContainer::OnPropertyChanged(const std::string& name) {
    PropertyChanged.Raise(*this, name);
}

}  // namespace engine::console
