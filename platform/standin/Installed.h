#pragma once
// The one current instance of a stand-in, replaceable by tests (like engine::Prefs::Use for the store).
//
//   T& Installed<T>::Current()          the installed instance; a default-built T until one is installed
//   Installed<T>::Install(instance)     makes `instance` current (nullptr: a fresh default T); returns the
//                                       previous one
//
// Stand-ins derive from it:  class AttributionSdk : public Installed<AttributionSdk> { ... };
// Main thread, like the SDK code that calls the stand-ins.

#include <memory>
#include <utility>

namespace platform {

template <typename T>
class Installed {
public:
    static T& Current() {
        std::shared_ptr<T>& slot = Slot();
        if (!slot)
            slot = std::make_shared<T>();
        return *slot;
    }

    static std::shared_ptr<T> Install(std::shared_ptr<T> instance) {
        std::shared_ptr<T> previous = std::exchange(Slot(), std::move(instance));
        return previous;
    }

private:
    static std::shared_ptr<T>& Slot() {
        static std::shared_ptr<T> slot;
        return slot;
    }
};

}  // namespace platform
