#pragma once
// Weak handles to engine objects.
//
//   Ref<T>            slot + generation in the one object registry; reads empty once its object is destroyed
//   Ref<T>::Get()     the object, or nullptr once it is destroyed (a reused slot never matches an old handle)
//   ref->...          throws std::logic_error when the object is gone
//   RefCast<T>(ref)   a handle of a derived type, empty when the object is not a T
//   ObjectRegistry    how many objects are alive, and a description of each (a shutdown and test aid)
//
// Handles are 8 bytes, compare by identity and stay safe to read after their world is gone.
// Main thread only, like the objects themselves.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

namespace detail {

// One slot per live object; a slot's generation changes when its object goes, so old handles miss.
class HandleTable {
public:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    struct Handle {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;  // 0 is never a live generation: the empty handle
    };

    Handle Add(Object* object);
    void Remove(Handle handle);
    Object* Find(Handle handle) const {
        if (handle.index >= slots_.size())
            return nullptr;
        const Slot& slot = slots_[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }
    std::size_t LiveCount() const { return live_; }
    std::vector<const Object*> LiveObjects() const;

private:
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
};

inline HandleTable handleTable;

// Throws std::logic_error: reaching through a handle whose object is gone is a caller's fault.
[[noreturn]] void ThrowDeadRef();

std::uint32_t HandleIndexOf(const Object& object);
std::uint32_t HandleGenerationOf(const Object& object);

}  // namespace detail

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null pointer converts like a pointer does
    Ref(T* object) {        // NOLINT: as cheap and as natural as taking the pointer
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs an engine Object type");
        if (object != nullptr) {
            handle_.index = detail::HandleIndexOf(*object);
            handle_.generation = detail::HandleGenerationOf(*object);
        }
    }
    template <typename U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : handle_(other.handle_) {}  // NOLINT: derived to base, like pointers

    T* Get() const { return static_cast<T*>(detail::handleTable.Find(handle_)); }
    // Throw std::logic_error when the object is gone (check with the bool or Get() first).
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True for a handle that never named an object (a destroyed one is not empty, it is dead).
    bool IsEmpty() const { return handle_.generation == 0; }
    void Reset() { handle_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) {
        return a.handle_.index == b.handle_.index && a.handle_.generation == b.handle_.generation;
    }
    std::uint64_t Key() const { return (std::uint64_t{handle_.generation} << 32) | handle_.index; }

private:
    template <typename U>
    friend class Ref;
    template <typename To, typename From>
    friend Ref<To> RefCast(const Ref<From>& from);

    T* Live() const {
        T* object = Get();
        if (object == nullptr)
            detail::ThrowDeadRef();
        return object;
    }

    detail::HandleTable::Handle handle_;
};

template <typename To, typename From>
Ref<To> RefCast(const Ref<From>& from) {
    Ref<To> result;
    if (dynamic_cast<To*>(from.Get()) != nullptr)
        result.handle_ = from.handle_;
    return result;
}

class ObjectRegistry {
public:
    static std::size_t LiveCount() { return detail::handleTable.LiveCount(); }
    // "Name (InstanceId)" for every live object, for a report of what outlived its world.
    static std::vector<std::string> DescribeLive();
};

}  // namespace engine

template <typename T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return std::hash<std::uint64_t>{}(ref.Key());
    }
};
