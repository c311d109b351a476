#pragma once
// A value that another thread delivers to the main thread, and that a routine can co_await.
//
//   AsyncSource<T> source;          made on the main thread; posts to the current world's main-thread queue
//   AsyncResult<T> r = source.Result();
//   source.SetResult(value);        from any thread; the result reads done after the next queue drain
//   T v = co_await r;               in a Routine: resumes in the routines stage after the drain
//   r.IsDone(), r.Value()           main thread only
//
// The first SetResult wins. When the world (and so its queue) is gone, a late SetResult is dropped.
// AsyncResult<void> and AsyncSource<void> carry no value: SetResult() takes no argument.

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

namespace detail {

struct Unit {};

template <typename T>
struct AsyncState : AsyncStateBase {
    using Stored = std::conditional_t<std::is_void_v<T>, Unit, T>;
    std::optional<Stored> value;
};

std::weak_ptr<MainThreadQueue> CurrentMainThreadQueue();

}  // namespace detail

template <typename T>
class AsyncResult : public detail::RoutineAwaitable {
public:
    AsyncResult() = default;

    bool IsDone() const { return state_ && state_->done; }
    // Only once IsDone().
    template <typename U = T>
    requires(!std::is_void_v<U>) const U& Value() const { return *state_->value; }

    bool await_ready() const noexcept { return !state_ || state_->done; }
    void await_suspend(Routine::Handle routine) { Wait::AsyncDone(state_).await_suspend(routine); }
    T await_resume() const {
        if constexpr (!std::is_void_v<T>)
            return *state_->value;
    }

private:
    template <typename U>
    friend class AsyncSource;
    explicit AsyncResult(std::shared_ptr<detail::AsyncState<T>> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::AsyncState<T>> state_;
};

template <typename T>
class AsyncSource {
public:
    AsyncSource() : AsyncSource(detail::CurrentMainThreadQueue()) {}
    explicit AsyncSource(std::weak_ptr<MainThreadQueue> queue)
        : queue_(std::move(queue)), state_(std::make_shared<detail::AsyncState<T>>()) {}

    AsyncResult<T> Result() const { return AsyncResult<T>(state_); }

    template <typename U = T>
    requires(!std::is_void_v<U>) void SetResult(U value) const {
        Deliver([state = state_, v = std::move(value)]() mutable { state->value.emplace(std::move(v)); });
    }
    template <typename U = T>
    requires std::is_void_v<U>
    void SetResult() const {
        Deliver([state = state_] { state->value.emplace(); });
    }

private:
    template <typename Fill>
    void Deliver(Fill fill) const {
        const auto queue = queue_.lock();
        if (!queue)
            return;
        queue->Post([state = state_, fill = std::move(fill)]() mutable {
            if (state->done)
                return;
            fill();
            state->done = true;
        });
    }

    std::weak_ptr<MainThreadQueue> queue_;
    std::shared_ptr<detail::AsyncState<T>> state_;
};

}  // namespace engine
