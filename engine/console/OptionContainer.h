#pragma once
// A set of named console entries: switches (a bool read and written through two functions) and actions
// (a function to run). The debug console shows every registered container as a group of its entries.
//
//   OptionContainer(name)            the group's heading
//   AddSwitch(name, get, set)        a switch; set may be empty (then the switch is shown read-only)
//   AddAction(name, invoke)          an action
//   Options / Find(name)             the entries in the order added; nullptr for an unknown name
//   GetSwitch(name)                  the switch's value; nothing for an unknown name or an action
//   SetSwitch(name, value)           false for an unknown name, an action or a read-only switch
//   Invoke(name)                     false for an unknown name or a switch
//   PropertyChanged / OnPropertyChanged(name)
//                                    the change notification: whoever changes a value behind the console's
//                                    back calls OnPropertyChanged so the console re-reads it (a write
//                                    through SetSwitch raises nothing: the console knows of it)
//
// Names are unique within a container: adding a name that is taken replaces the old entry in its place.
//
// Derive from it to make an options object whose members appear as entries:
//   struct GameOptions : engine::console::OptionContainer {
//       GameOptions() : OptionContainer("Game") {
//           AddSwitch("DontEnd", [] { return dontEnd; }, [](bool on) { dontEnd = on; });
//           AddAction("NextLevel", [this] { NextLevel(); });
//       }
//   };

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine::console {

enum class OptionKind { Switch, Action };

struct Option {
    OptionKind kind = OptionKind::Action;
    std::string name;
    std::function<bool()> get;      // switches
    std::function<void(bool)> set;  // switches; empty: read-only
    std::function<void()> invoke;   // actions

    bool IsReadOnly() const { return kind == OptionKind::Switch && !set; }
};

class OptionContainer {
public:
    explicit OptionContainer(std::string name);
    virtual ~OptionContainer() = default;
    OptionContainer(const OptionContainer&) = delete;
    OptionContainer& operator=(const OptionContainer&) = delete;

    const std::string& Name() const { return name_; }

    void AddSwitch(std::string name, std::function<bool()> get, std::function<void(bool)> set);
    void AddAction(std::string name, std::function<void()> invoke);

    const std::vector<Option>& Options() const { return options_; }
    const Option* Find(std::string_view name) const;

    std::optional<bool> GetSwitch(std::string_view name) const;
    bool SetSwitch(std::string_view name, bool value);
    bool Invoke(std::string_view name);

    // Sender and property name.
    Event<const OptionContainer&, const std::string&> PropertyChanged;
    void OnPropertyChanged(const std::string& name);

private:
    void Put(Option option);

    std::string name_;
    std::vector<Option> options_;
};

}  // namespace engine::console
