/*
 * Keeps the pairs in a plain vector, so order is insertion order and a lookup is a linear scan;
 * Add searches before it appends, which keeps keys unique.
 */
#include "sdk/analytics/events/EventMap.h"

#include <algorithm>

namespace veko {

EventMap::EventMap(std::initializer_list<Entry> entries) {
    // Goes through Add, so of two entries with the same key only the first stays.
    for (const Entry& entry : entries)
        Add(entry.first, entry.second);
}

bool EventMap::Add(std::string key, Text value) {
    if (Contains(key))
        return false;
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
}

const EventMap::Text* EventMap::Find(std::string_view key) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& entry) { return entry.first == key; });
    // Points into the vector, so a later Add or Clear can invalidate it.
    return found == entries_.end() ? nullptr : &found->second;
}

std::vector<std::string> EventMap::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_)
        keys.push_back(entry.first);
    return keys;
}

}  // namespace veko
