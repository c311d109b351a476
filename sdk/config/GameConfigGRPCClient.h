#pragma once
// The game-config client's transport: one TLS channel to the game-config endpoint and its four service
// stubs (configuration, cross-promotion, post-install, consent).
//
//   Init(endpoint)                             open the TLS channel (port 443 and the system's roots unless
//                                              the endpoint says otherwise) and create the stubs in order
//   RequestGameConfigAsync(request, ok, fail)  one Get with a 7 s deadline; returns at once; exactly one of
//                                              ok(answer) / fail() runs later on the main thread
//   PostInit(request, deadline)                one PostInit, blocking the calling worker until gRPC hands
//                                              it back; an error status is thrown as RpcError
//   GetConversionValue(request, ok, fail)      one GetConversionValue without deadline; returns at once;
//                                              exactly one of ok(answer) / fail(error) runs on the main
//                                              thread
//   GiveConsent(request, fail)                 one GiveConsent without deadline; returns at once; the answer
//                                              is ignored, fail(error) runs on the main thread on an error
//   Quit()                                     cancel every call in flight and wait until gRPC has handed
//                                              each one back; their completions and later requests are
//                                              dropped (a PostInit then throws Cancelled)
//   InFlightCount()                            calls started and not yet handed back by gRPC
//
// Threads: gRPC completes calls on its own threads; a completion only posts to the main-thread queue of
// the world that was current when the call started, and every handler runs there. Each call's state is
// shared by the call and its completion, so nothing a gRPC thread still touches is ever freed under it.
// PostInit and InFlightCount may be called from any thread; everything else is main-thread only.

#include <grpcpp/support/status.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

#include "gameconfig/config/v6/services/config.grpc.pb.h"
#include "gameconfig/crosspromo/v1/services/promo.grpc.pb.h"
#include "gameconfig/gdpr/v1/services/gdpr.grpc.pb.h"
#include "gameconfig/postinit/v1/services/postinit.grpc.pb.h"
#include "sdk/core/Endpoints.h"
#include "sdk/core/RpcError.h"

namespace grpc {
class Channel;
class ChannelCredentials;
class ClientContext;
}  // namespace grpc

namespace veko {

class GameConfigGRPCClient {
public:
    using Config = gameconfig::v6::config::resources::Config;
    using GetConfigRequest = gameconfig::v6::config::services::GetConfigRequest;
    using PostInitRequest = gameconfig::v1::postinit::services::PostInitRequest;
    using GetConversionValueRequest = gameconfig::v1::postinit::services::GetConversionValueRequest;
    using ConversionValue = gameconfig::v1::postinit::services::ConversionValue;
    using GiveConsentRequest = gameconfig::v1::gdpr::services::GiveConsentRequest;
    using OnResponse = std::function<void(const Config& answer)>;
    using OnError = std::function<void()>;
    using OnConversionValue = std::function<void(const ConversionValue& answer)>;
    // The error as the SDK logs it: the status text, or why no call was made.
    using OnCallError = std::function<void(const std::string& error)>;

    static constexpr std::chrono::seconds kGetDeadline{7};

    GameConfigGRPCClient();
    // Quits first, so no call outlives the client.
    ~GameConfigGRPCClient();
    GameConfigGRPCClient(const GameConfigGRPCClient&) = delete;
    GameConfigGRPCClient& operator=(const GameConfigGRPCClient&) = delete;

    // An endpoint without a host, or with a root-certificate file that cannot be read, leaves the client
    // without a channel (an error line): every request then fails, rather than going to roots the
    // endpoint did not ask for.
    void Init(const Endpoint& endpoint);
    bool HasChannel() const { return channel_ != nullptr; }

    // No headers and no cancellation token of the caller's; the deadline runs from the call's start, in
    // UTC wall-clock time. A failed, refused or late call logs "GameConfig request failed with " and the
    // status at debug level, then runs onError; so does an error thrown by onResponse. Without a channel
    // the failure follows at the next queue drain; after Quit the request is dropped and neither runs.
    void RequestGameConfigAsync(GetConfigRequest request, OnResponse onResponse, OnError onError);

    // For a worker thread: no headers and no cancellation token of the caller's; `deadline` in UTC
    // wall-clock time. Without a channel it throws Unavailable, after Quit Cancelled, without a call.
    void PostInit(const PostInitRequest& request, std::chrono::system_clock::time_point deadline);

    // No headers, no deadline, no cancellation token: such a call ends only with an answer, a channel
    // failure or Quit. Without a channel fail runs at the next queue drain; after Quit nothing runs.
    void GetConversionValue(GetConversionValueRequest request, OnConversionValue onAnswer,
                            OnCallError onError);
    void GiveConsent(GiveConsentRequest request, OnCallError onError);

    // Idempotent. Blocks until every cancelled call has come back from gRPC,
    // which it does promptly after a cancel.
    void Quit();

    std::size_t InFlightCount() const;

private:
    struct Call;
    // Shared with the completions that gRPC runs on its threads. A live entry points into its call's state
    // and keeps it alive.
    struct Calls {
        mutable std::mutex mutex;
        std::condition_variable settled;
        std::set<std::shared_ptr<grpc::ClientContext>> live;
        bool closed = false;

        // False once closed: the call must not start.
        bool Admit(const std::shared_ptr<grpc::ClientContext>& context);
        void Settle(const std::shared_ptr<grpc::ClientContext>& context);
        bool Closed() const;
    };

    static void Complete(const std::shared_ptr<Calls>& calls, const std::shared_ptr<Call>& call);
    void FailLater(const char* reason, OnError onError) const;

    std::shared_ptr<grpc::ChannelCredentials> credentials_;
    std::shared_ptr<grpc::Channel> channel_;
    std::unique_ptr<gameconfig::v6::config::services::ConfigService::Stub> client_;
    std::unique_ptr<gameconfig::v1::crosspromo::services::CrossPromoService::Stub> crossClient_;
    std::unique_ptr<gameconfig::v1::postinit::services::PostInitService::Stub> postInitClient_;
    std::unique_ptr<gameconfig::v1::gdpr::services::GDPRService::Stub> gdprClient_;
    std::shared_ptr<Calls> calls_;
};

}  // namespace veko
