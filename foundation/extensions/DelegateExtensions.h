#pragma once
// Calling delegates that may be missing. A delegate is a std::function; a missing one is empty.
//
//   ActionExtensions::InvokeSafely(action, args...)        calls it unless empty
//   ActionExtensions::GetInvocationListLengthSafely(a)      handlers behind it: 0 when empty, else 1; for a
//                                                          multicast engine::Event its subscriber count
//   FuncExtensions::InvokeSafely(func, args...)            its result, or the result type's default when
//   empty HolmGames::Extensions::EventExtensionMethods::SafeInvoke(action, args...)   as ActionExtensions
//   HolmGames::Extensions::EventExtensionMethods::Chain(source, action)         action(source), then source;
//                                                          the action is required (empty:
//                                                          std::bad_function_call)

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Event.h"

struct ActionExtensions {
    template <typename... Params, typename... Args>
    static void InvokeSafely(const std::function<void(Params...)>& action, Args&&... args) {
        if (action)
            action(std::forward<Args>(args)...);
    }

    // A std::function holds one callable; multicast handler lists are the engine's event objects.
    template <typename... Params>
    static int GetInvocationListLengthSafely(const std::function<void(Params...)>& action) {
        return action ? 1 : 0;
    }

    template <typename... Params>
    static int GetInvocationListLengthSafely(const engine::Event<Params...>& action) {
        return static_cast<int>(action.SubscriberCount());
    }
};

struct FuncExtensions {
    template <typename R, typename... Params, typename... Args>
    static R InvokeSafely(const std::function<R(Params...)>& func, Args&&... args) {
        return func ? func(std::forward<Args>(args)...) : R{};
    }
};

namespace HolmGames::Extensions {

struct EventExtensionMethods {
    template <typename... Params, typename... Args>
    static void SafeInvoke(const std::function<void(Params...)>& action, Args&&... args) {
        if (action)
            action(std::forward<Args>(args)...);
    }

    template <typename T>
    static T Chain(T source, const std::function<void(std::type_identity_t<T>)>& action) {
        action(source);
        return source;
    }
};

}  // namespace HolmGames::Extensions
