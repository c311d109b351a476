#pragma once
// Cooperative cancellation shared between the thread that starts work and the workers doing it.
//
//   CancellationTokenSource  owns the flag: Cancel(), IsCancellationRequested(), Token()
//   CancellationToken        read side handed to the work: IsCancellationRequested(), Register(callback)
//   CancellationRegistration keeps a callback registered; destroying it (or Dispose) removes it
//
// Everything here is thread-safe. Copies of a source or a token share one flag, so a source can be stored
// (for instance in a policy context) and cancelled from anywhere.

#include <functional>
#include <memory>
#include <stop_token>

namespace platform::resilience {

// Move-only. Once Dispose() returns, the callback is not running and will never run; when the callback is
// running on another thread at that moment, Dispose() waits for it to finish (never on its own thread).
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&&) noexcept = default;
    CancellationRegistration& operator=(CancellationRegistration&&) noexcept = default;
    ~CancellationRegistration() = default;

    void Dispose() { callback_.reset(); }

private:
    friend class CancellationToken;
    using Callback = std::stop_callback<std::function<void()>>;
    explicit CancellationRegistration(std::unique_ptr<Callback> callback) : callback_(std::move(callback)) {}

    std::unique_ptr<Callback> callback_;
};

class CancellationToken {
public:
    // A token that is never cancelled.
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return token_.stop_requested(); }
    // False for None(): nothing can ever cancel it.
    bool CanBeCancelled() const { return token_.stop_possible(); }

    // The callback runs once, on the thread that calls Cancel(), before Cancel() returns; when the token is
    // already cancelled it runs at once, inside Register. It must not throw (that ends the program).
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::stop_token token) : token_(std::move(token)) {}

    std::stop_token token_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() = default;

    // Idempotent: the registered callbacks run once, on the first call.
    void Cancel() { source_.request_stop(); }
    bool IsCancellationRequested() const { return source_.stop_requested(); }
    CancellationToken Token() const { return CancellationToken(source_.get_token()); }

private:
    std::stop_source source_;
};

}  // namespace platform::resilience
