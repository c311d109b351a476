#pragma once
// Routines: C++20 coroutines hosted by a component and stepped by the frame loop.
//
//   Routine                     a coroutine's return type; lazy: nothing runs until a component starts it
//   Component::StartRoutine(r)  runs the first step at once, inside the call; returns a RoutineHandle
//   RoutineHandle               weak handle: IsRunning(), stop it through its host, or co_await it
//   co_await WaitForNextFrame()      resumes in the next frame's routines stage
//   co_await WaitForSeconds(s)       s seconds of scaled time (frozen while the time scale is 0)
//   co_await WaitForRealSeconds(s)   s seconds of unscaled time
//   co_await WaitUntil(condition)    resumes in the first routines stage where condition() is true
//   co_await handle                  until that routine has ended (finished or stopped); at once if it has
//   co_await asyncResult             until the result is set (see AsyncResult.h); gives its value
//
// Waits are checked in the routines stage, once per frame, in the order routines were started. Frame,
// time and condition waits are never over in the frame that began them, so even a 0 s wait resumes in a
// later frame, never inside StartRoutine. Times are measured from the start of the frame that began the
// wait, in whole microseconds. A routine waiting for another one resumes in the same stage that routine
// ends in. A stopped routine's coroutine frame is destroyed (its locals' destructors run); a routine that
// stops itself ends at its next co_await. An exception that escapes a routine ends it and is rethrown to
// whoever resumed it (StartRoutine, or RunFrame from the routines stage).
//
// Write routines as member or free functions taking their inputs by value: a coroutine lambda's captures
// live in the lambda object, not in the coroutine frame.
//
// Example:
//   engine::Routine Pulse(engine::Transform& t) {
//       for (;;) {
//           t.SetLocalScale({2, 2, 2});
//           co_await engine::WaitForSeconds(0.5);
//           t.SetLocalScale({1, 1, 1});
//           co_await engine::WaitForSeconds(0.5);
//       }
//   }
//   pulse_ = StartRoutine(Pulse(GetTransform()));

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

class RoutineScheduler;
class Wait;

namespace detail {
struct RoutineState;
struct AsyncStateBase;
// Types a Routine may co_await derive from this.
struct RoutineAwaitable {};
}  // namespace detail

class RoutineHandle {
public:
    RoutineHandle() = default;
    // Started and not yet ended.
    bool IsRunning() const;
    // Names no routine at all (never assigned), as opposed to one that has ended.
    bool IsEmpty() const;
    explicit operator bool() const { return !IsEmpty(); }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
        return !a.state_.owner_before(b.state_) && !b.state_.owner_before(a.state_);
    }

private:
    friend class RoutineScheduler;
    friend class Wait;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    std::weak_ptr<detail::RoutineState> state_;
};

class Routine {
public:
    struct promise_type {
        detail::RoutineState* state = nullptr;  // set when a component starts the routine

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        // Only the engine's waits can be awaited, so every suspension has a wake-up rule.
        template <typename A>
        requires std::derived_from<std::remove_cvref_t<A>, detail::RoutineAwaitable> A &&
            await_transform(A&& awaitable)
        noexcept { return std::forward<A>(awaitable); }
        Wait await_transform(const RoutineHandle& handle) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // True once started (the host owns it then) or moved from.
    bool IsEmpty() const { return !handle_; }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() { return std::exchange(handle_, {}); }

    Handle handle_{};
};

// A wait a routine can co_await; a plain value that can be kept and awaited later
// (each co_await starts it anew).
class Wait : public detail::RoutineAwaitable {
public:
    enum class Kind { NextFrame, ScaledTime, RealTime, Condition, RoutineEnd, AsyncResult };

    static Wait NextFrame() { return Wait(Kind::NextFrame); }
    // Negative and NaN durations count as 0; they are rounded to whole microseconds.
    static Wait ScaledSeconds(double seconds);
    static Wait RealSeconds(double seconds);
    static Wait Until(std::function<bool()> condition);
    static Wait RoutineEnd(const RoutineHandle& handle);
    // For AsyncResult: over once the shared state reads done.
    static Wait AsyncDone(std::shared_ptr<detail::AsyncStateBase> state);

    Kind GetKind() const { return kind_; }

    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    explicit Wait(Kind kind) : kind_(kind) {}
    const std::function<bool()>& Condition() const { return std::get<std::function<bool()>>(payload_); }
    const std::weak_ptr<detail::RoutineState>& Awaited() const {
        return std::get<std::weak_ptr<detail::RoutineState>>(payload_);
    }
    const std::shared_ptr<detail::AsyncStateBase>& Async() const {
        return std::get<std::shared_ptr<detail::AsyncStateBase>>(payload_);
    }

    Kind kind_;
    std::int64_t nanoseconds_ = 0;
    // Set for the kinds that need it; a variant keeps the common frame and time waits cheap to make.
    std::variant<std::monostate, std::function<bool()>, std::weak_ptr<detail::RoutineState>,
                 std::shared_ptr<detail::AsyncStateBase>>
        payload_;
};

inline Wait WaitForNextFrame() {
    return Wait::NextFrame();
}
inline Wait WaitForSeconds(double seconds) {
    return Wait::ScaledSeconds(seconds);
}
inline Wait WaitForRealSeconds(double seconds) {
    return Wait::RealSeconds(seconds);
}
inline Wait WaitUntil(std::function<bool()> condition) {
    return Wait::Until(std::move(condition));
}

inline Wait Routine::promise_type::await_transform(const RoutineHandle& handle) noexcept {
    return Wait::RoutineEnd(handle);
}

}  // namespace engine
