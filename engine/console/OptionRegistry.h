#pragma once
// The option containers the debug console shows, in the order they were added.
//
//   Add(container)        shows it; false (nothing changes) for null or one already added. The registry
//                         shares ownership, so a container lives while it is shown
//   Remove(container)     false when it was not added
//   Containers()          a snapshot, safe to keep while containers are added or removed
//   Clear()               removes every container
//   ContainersChanged     after every Add and Remove that changed something
//   PropertyChanged       any added container's notification, passed on (sender, property name)
//
// Example: the game's options in the console
//   auto options = std::make_shared<GameOptions>();
//   engine::console::DebugConsole::Init().Options().Add(options);

#include <memory>
#include <string>
#include <vector>

#include "engine/console/OptionContainer.h"
#include "engine/core/Event.h"

namespace engine::console {

class OptionRegistry {
public:
    OptionRegistry() = default;
    ~OptionRegistry();
    OptionRegistry(const OptionRegistry&) = delete;
    OptionRegistry& operator=(const OptionRegistry&) = delete;

    bool Add(std::shared_ptr<OptionContainer> container);
    bool Remove(const OptionContainer& container);
    void Clear();
    std::vector<std::shared_ptr<OptionContainer>> Containers() const;
    std::size_t Count() const { return entries_.size(); }

    Event<> ContainersChanged;
    Event<const OptionContainer&, const std::string&> PropertyChanged;

private:
    struct Entry {
        std::shared_ptr<OptionContainer> container;
        EventToken forward;
    };

    std::vector<Entry> entries_;
};

}  // namespace engine::console
