#pragma once
// The context of one policy execution: a name and a small key/value bag that the execution's callbacks
// (for instance a retry's onRetry) can read. One execution uses it at a time; it is not locked.

#include <any>
#include <map>
#include <string>
#include <utility>

namespace platform::resilience {

class PolicyContext {
public:
    PolicyContext() = default;
    explicit PolicyContext(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    // Replaces any value stored under the key.
    void Set(const std::string& key, std::any value) { values_[key] = std::move(value); }
    bool Contains(const std::string& key) const { return values_.count(key) != 0; }
    // Null when the key is missing or holds another type.
    template <class T>
    T* Get(const std::string& key) {
        const auto it = values_.find(key);
        return it == values_.end() ? nullptr : std::any_cast<T>(&it->second);
    }
    template <class T>
    const T* Get(const std::string& key) const {
        const auto it = values_.find(key);
        return it == values_.end() ? nullptr : std::any_cast<T>(&it->second);
    }

private:
    std::string name_;
    std::map<std::string, std::any> values_;
};

}  // namespace platform::resilience
