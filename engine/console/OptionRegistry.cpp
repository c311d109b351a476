/*
 * Holds the shown containers in order and relays their change notifications through one event.
 * Each entry pairs a shared container with the token of the registry's subscription on it, so
 * whatever drops an entry must also unsubscribe. ContainersChanged is raised once entries_ is up
 * to date.
 */
#include "engine/console/OptionRegistry.h"

#include <algorithm>
#include <utility>

namespace engine::console {

OptionRegistry::~OptionRegistry() {
    // The forwarding callbacks capture this, and a container may outlive the registry through
    // other owners; one left subscribed would call into a destroyed object.
    for (Entry& entry : entries_)
        entry.container->PropertyChanged.Unsubscribe(entry.forward);
}

bool OptionRegistry::Add(std::shared_ptr<OptionContainer> container) {
    if (container == nullptr)
        return false;
    const bool known = std::any_of(entries_.begin(), entries_.end(),
                                   [&](const Entry& e) { return e.container == container; });
    if (known)
        return false;
    // Must come before the push_back, which moves container away and leaves it null.
    const EventToken forward =
        container->PropertyChanged.Subscribe([this](const OptionContainer& sender, const std::string& name) {
            PropertyChanged.Raise(sender, name);
        });
    entries_.push_back({std::move(container), forward});
    ContainersChanged.Raise();
    return true;
}

bool OptionRegistry::Remove(const OptionContainer& container) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& e) { return e.container.get() == &container; });
    if (found == entries_.end())
        return false;
    // Keep it alive until the notification is out: a subscriber may look at it.
    const Entry removed = *found;
    entries_.erase(found);
    removed.container->PropertyChanged.Unsubscribe(removed.forward);
    ContainersChanged.Raise();
    return true;
}

void OptionRegistry::Clear() {
    if (entries_.empty())
        return;
    // Held in a local so the containers live until the notification is out, while subscribers
    // already see a Count of 0.
    const std::vector<Entry> removed = std::move(entries_);
    entries_.clear();
    for (const Entry& entry : removed)
        entry.container->PropertyChanged.Unsubscribe(entry.forward);
    ContainersChanged.Raise();
}

std::vector<std::shared_ptr<OptionContainer>> OptionRegistry::Containers() const {
    std::vector<std::shared_ptr<OptionContainer>> containers;
    containers.reserve(entries_.size());
    for (const Entry& entry : entries_)
        containers.push_back(entry.container);
    return containers;
}

}  // namespace engine::console
