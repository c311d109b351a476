#pragma once

// Holds service handlers back so that a client's deadline passes while its call is still open.
//
//   handler:  if (!gate_.Wait(*context)) return grpc::Status::CANCELLED;
//   test:     gate.AwaitEntered(1, 2s);   // the call has reached the handler
//             gate.Release();             // or let the deadline or the server's Stop end the wait
//
// A waiting handler returns as soon as the gate is released or its call is cancelled: by the client's
// deadline or cancellation, or by TlsTestServer::Stop once its grace period has run out. So a stalled
// handler never keeps a test or the server's shutdown waiting longer than that.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace grpc {
class ServerContextBase;
}

namespace test_support {

class StallGate {
public:
    // Blocks the calling handler; true when released, false when the call was cancelled first.
    // Once released, the gate stays open: later waits return true at once.
    bool Wait(const grpc::ServerContextBase& context);

    // Opens the gate for every current and later waiter.
    void Release();
    bool Released() const;

    // How many waits have begun, counting those that already ended.
    std::size_t Entered() const;
    // Blocks the test until `count` waits have begun, or the timeout passes; true when they have.
    bool AwaitEntered(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool released_ = false;
    std::size_t entered_ = 0;
};

}  // namespace test_support
