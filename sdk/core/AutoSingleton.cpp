#include "sdk/core/AutoSingleton.h"

#include <vector>

namespace veko {

namespace {

std::mutex& ForgetLock() {
    static std::mutex* const lock = new std::mutex();
    return *lock;
}

std::vector<void (*)()>& Forgetters() {
    static std::vector<void (*)()>* const forgetters = new std::vector<void (*)()>();
    return *forgetters;
}

}  // namespace

void ForgetAutoSingletons() {
    std::vector<void (*)()> forgetters;
    {
        const std::lock_guard<std::mutex> lock(ForgetLock());
        forgetters = Forgetters();
    }
    for (void (*forget)() : forgetters)
        forget();
}

namespace detail {

void OnForgetAutoSingletons(void (*forget)()) {
    const std::lock_guard<std::mutex> lock(ForgetLock());
    Forgetters().push_back(forget);
}

}  // namespace detail

}  // namespace veko
