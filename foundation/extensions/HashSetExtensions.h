#pragma once
// Set edits that say whether they changed anything (std::set, std::unordered_set, ...).
//
//   TryAdd(set, element)     true and added when absent; false and unchanged when present
//   TryRemove(set, element)  true and removed when present; false when absent

#include <utility>

struct HashSetExtensions {
    template <typename Set, typename E>
    static bool TryAdd(Set& set, E&& element) {
        return set.insert(std::forward<E>(element)).second;
    }

    template <typename Set, typename E>
    static bool TryRemove(Set& set, const E& element) {
        return set.erase(element) > 0;
    }
};
