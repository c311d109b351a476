#pragma once
// A map of text keys to text values that may be missing, kept in the order the entries were added: an
// event's data and its user properties. Keys are unique.
//
//   Add(key, value)   appends; a key already present keeps its first value and Add returns false
//   Find(key)         the value's slot, or nullptr when the key is absent
//   iteration         in the order added

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veko {

class EventMap {
public:
    using Text = std::optional<std::string>;
    using Entry = std::pair<std::string, Text>;

    EventMap() = default;
    EventMap(std::initializer_list<Entry> entries);

    bool Add(std::string key, Text value);
    const Text* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void Clear() { entries_.clear(); }

    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    // The keys in order (tests and log lines).
    std::vector<std::string> Keys() const;

    friend bool operator==(const EventMap&, const EventMap&) = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace veko
