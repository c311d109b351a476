#pragma once
// The analytics transport's link to the tracker: one TLS channel and its Tracker client. The sender makes
// its calls on the client; connecting, the state and shutting down work from any thread.
//
//   Connect(endpoint)   a new channel and client unless a usable one exists (neither shut down nor in
//                       transient failure); false without a host or readable roots (an error line, once
//                       until a connect succeeds again)
//   State()             the channel's state; Shutdown without a channel
//   Client()            the client; none before a connect or after Shutdown
//   RawClient()         a client of the same channel for messages already in their wire form
//   Shutdown()          lets the channel go; a later Connect opens a new one
//
// Thread-safe.

#include <grpcpp/generic/generic_stub.h>

#include <memory>
#include <mutex>

#include "analytics/analytics.grpc.pb.h"
#include "sdk/core/Endpoints.h"

namespace veko {

class TrackerConnection {
public:
    enum class ChannelState { Idle, Connecting, Ready, TransientFailure, Shutdown };

    TrackerConnection() = default;
    TrackerConnection(const TrackerConnection&) = delete;
    TrackerConnection& operator=(const TrackerConnection&) = delete;

    bool Connect(const Endpoint& endpoint);
    bool HasChannel() const;
    ChannelState State() const;
    // "Idle", "Connecting", "Ready", "TransientFailure", "Shutdown".
    static const char* StateName(ChannelState state);
    std::shared_ptr<analyticspb::Tracker::Stub> Client() const;
    std::shared_ptr<grpc::GenericStub> RawClient() const;

    static constexpr const char* kTrackPath = "/analyticspb.Tracker/Track";
    static constexpr const char* kTrackAllPath = "/analyticspb.Tracker/TrackAll";

    // Idempotent.
    void Shutdown();

private:
    mutable std::mutex mutex_;
    std::shared_ptr<grpc::Channel> channel_;
    std::shared_ptr<analyticspb::Tracker::Stub> client_;
    std::shared_ptr<grpc::GenericStub> rawClient_;
    bool failing_ = false;
};

}  // namespace veko
