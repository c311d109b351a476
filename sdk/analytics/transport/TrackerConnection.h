#pragma once
// The analytics transport's link to the tracker: one TLS channel, its Tracker client, and the calls in
// flight on it. Attempts run on the send workers; connecting, the state and shutting down on any thread.
//
//   Connect(endpoint)        a new channel and client unless a usable one exists (neither shut down nor in
//                            transient failure); false (an error line) without a host or readable roots
//   State()                  the channel's state; Shutdown without a channel
//   Track(event, deadline)   one Track call, blocking its worker until gRPC hands it back; an error status
//                            is thrown as RpcError, the answer itself is not read
//   TrackAll(events, ...)    the same for one TrackAll call
//   Shutdown()               ends every call in flight, refuses new ones (thrown as RpcError Cancelled),
//                            waits until gRPC has handed each call back, then lets the channel go
//   InFlightCount()          calls started and not yet handed back
//
// Calls are blocking calls on their workers: once one returns gRPC no longer touches it, so Shutdown can let
// the channel go right after the last one. Thread-safe.

#include <grpcpp/support/status.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

#include "analytics/analytics.grpc.pb.h"
#include "sdk/core/Endpoints.h"
#include "sdk/core/RpcError.h"

namespace grpc {
class Channel;
class ClientContext;
}  // namespace grpc

namespace veko {

class TrackerConnection {
public:
    using Deadline = std::chrono::system_clock::duration;
    enum class ChannelState { Idle, Connecting, Ready, TransientFailure, Shutdown };

    TrackerConnection() = default;
    // Shuts down first, so no call outlives the connection.
    ~TrackerConnection();
    TrackerConnection(const TrackerConnection&) = delete;
    TrackerConnection& operator=(const TrackerConnection&) = delete;

    bool Connect(const Endpoint& endpoint);
    bool HasChannel() const;
    ChannelState State() const;
    // "Idle", "Connecting", "Ready", "TransientFailure", "Shutdown".
    static const char* StateName(ChannelState state);

    // The deadline runs from the call's start, in UTC wall-clock time.
    void Track(const analyticspb::Event& event, Deadline deadline);
    void TrackAll(const analyticspb::Events& events, Deadline deadline);

    // Idempotent; a later Connect opens a new channel.
    void Shutdown();
    std::size_t InFlightCount() const;

private:
    struct Call;
    template <typename Request, typename Invoke>
    void Run(const Request& request, Deadline deadline, Invoke invoke);

    mutable std::mutex mutex_;
    std::condition_variable settled_;
    std::shared_ptr<grpc::Channel> channel_;
    std::shared_ptr<analyticspb::Tracker::Stub> client_;
    std::set<std::shared_ptr<Call>> live_;
    bool closed_ = false;
};

}  // namespace veko
