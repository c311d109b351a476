#pragma once
// A plain lazy singleton: AutoSingleton<T>::Instance() builds the one T on first use and returns it ever
// after.
//
//   class Tool : public veko::AutoSingleton<Tool> {
//       friend class veko::AutoSingleton<Tool>;  // the constructor may stay private
//       Tool() = default;
//   };
//   Tool::Instance().DoSomething();
//
// Any thread: concurrent first readers wait for the one construction and all get the same object. The object
// is never destroyed, so worker threads and other singletons can still use it while the process exits.
//
// ForgetAutoSingletons()   tests only, between tests, with no other thread inside the SDK: every singleton
//                          made so far is set aside (kept alive, never used again by Instance()), so the next
//                          Instance() builds a fresh one. Lets each test start from an SDK nothing has touched.

#include <atomic>
#include <mutex>
#include <vector>

namespace veko {

void ForgetAutoSingletons();

namespace detail {
// Called with the lock of the type's first construction held, once per type.
void OnForgetAutoSingletons(void (*forget)());
}  // namespace detail

template <typename T>
class AutoSingleton {
public:
    static T& Instance() {
        T* live = instance_.load(std::memory_order_acquire);
        if (live != nullptr)
            return *live;
        const std::lock_guard<std::mutex> lock(construction_);
        live = instance_.load(std::memory_order_relaxed);
        if (live == nullptr) {
            if (!forgettable_) {
                detail::OnForgetAutoSingletons(&Forget);
                forgettable_ = true;
            }
            live = new T();
            instance_.store(live, std::memory_order_release);
        }
        return *live;
    }

protected:
    AutoSingleton() = default;
    ~AutoSingleton() = default;

private:
    // The set-aside object stays reachable: a thread still holding it, and the leak checker, see live memory.
    static void Forget() {
        static std::vector<T*>* const setAside = new std::vector<T*>();
        if (T* old = instance_.exchange(nullptr, std::memory_order_acq_rel); old != nullptr)
            setAside->push_back(old);
    }

    static inline std::atomic<T*> instance_{nullptr};
    static inline std::mutex construction_;
    static inline bool forgettable_ = false;
};

}  // namespace veko
