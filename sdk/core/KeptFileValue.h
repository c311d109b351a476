#pragma once
// A process-wide value read from a file on first use and then kept (the SDK's settings and endpoints). Every
// value ever handed out stays alive, so a reference taken before a reload or a Use stays valid. Thread-safe.
//
//   Get(load)               the current value; without one, load(path)'s value becomes current (nothing: no
//                           value, and the next call loads again)
//   GetOr(load, fallback)   the same, and fallback() becomes current when the load gives nothing
//   Use(value)              installs a value as if loaded
//   SetPath(path) / Path()  where the file is; setting it forgets the current value
//
// onKeep runs, under the lock, on every value before it becomes current.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace veko {

template <typename T>
class KeptFileValue {
public:
    using Load = std::function<std::optional<T>(const std::filesystem::path& path)>;

    explicit KeptFileValue(std::filesystem::path defaultPath, std::function<void(const T&)> onKeep = {})
        : path_(std::move(defaultPath)), onKeep_(std::move(onKeep)) {}

    const T* Get(const Load& load) {
        const std::lock_guard lock(mutex_);
        return LoadedLocked(load);
    }
    const T& GetOr(const Load& load, const std::function<T()>& fallback) {
        const std::lock_guard lock(mutex_);
        if (const T* value = LoadedLocked(load))
            return *value;
        return KeepLocked(fallback());
    }
    const T& Use(T value) {
        const std::lock_guard lock(mutex_);
        return KeepLocked(std::move(value));
    }
    void SetPath(std::filesystem::path path) {
        const std::lock_guard lock(mutex_);
        path_ = std::move(path);
        current_ = nullptr;
    }
    std::filesystem::path Path() {
        const std::lock_guard lock(mutex_);
        return path_;
    }

private:
    const T* LoadedLocked(const Load& load) {
        if (current_ != nullptr)
            return current_;
        std::optional<T> loaded = load(path_);
        return loaded ? &KeepLocked(std::move(*loaded)) : nullptr;
    }
    const T& KeepLocked(T value) {
        if (onKeep_)
            onKeep_(value);
        kept_.push_back(std::make_unique<T>(std::move(value)));
        current_ = kept_.back().get();
        return *current_;
    }

    std::mutex mutex_;
    std::filesystem::path path_;
    std::function<void(const T&)> onKeep_;
    const T* current_ = nullptr;
    std::vector<std::unique_ptr<T>> kept_;
};

}  // namespace veko
