#include "sdk/config/GameConfigGRPCClient.h"

#include <grpcpp/grpcpp.h>
#include <grpcpp/security/credentials.h>

#include <exception>
#include <utility>

#include "engine/core/World.h"
#include "protocol/RpcStatusText.h"
#include "sdk/core/Log.h"

namespace veko {

namespace {

constexpr const char* kRequestTag = "RequestGameConfigAsync";

std::weak_ptr<engine::MainThreadQueue> CurrentQueue() {
    engine::World* world = engine::World::TryCurrent();
    return world != nullptr ? world->MainThreadPtr() : std::weak_ptr<engine::MainThreadQueue>();
}

void LogFailure(const std::string& reason) {
    Log::Debug("GameConfig request failed with " + reason, kRequestTag);
}

// Handlers run from the main-thread queue, which must never see an exception.
void RunErrorHandler(const GameConfigGRPCClient::OnError& onError) {
    try {
        if (onError) {
            onError();
        }
    } catch (const std::exception& error) {
        Log::Exception(error, kRequestTag);
    } catch (...) {
        Log::Exception("unknown error", kRequestTag);
    }
}

}  // namespace

struct GameConfigGRPCClient::Call {
    grpc::ClientContext context;
    GetConfigRequest request;
    Config answer;
    grpc::Status status;
    OnResponse onResponse;
    OnError onError;
    std::weak_ptr<engine::MainThreadQueue> queue;
};

GameConfigGRPCClient::GameConfigGRPCClient() : calls_(std::make_shared<Calls>()) {}

GameConfigGRPCClient::~GameConfigGRPCClient() {
    Quit();
}

void GameConfigGRPCClient::Init(const Endpoint& endpoint) {
    if (endpoint.Empty()) {
        Log::Error("No game-config host is configured", "Init");
        return;
    }
    grpc::SslCredentialsOptions tls;
    if (!endpoint.ReadRootCertificates(tls.pem_root_certs)) {
        Log::Error("Cannot read the root certificates " + endpoint.RootCertificatesFile.string(), "Init");
        return;
    }
    credentials_ = grpc::SslCredentials(tls);
    channel_ = grpc::CreateChannel(endpoint.Target(), credentials_);
    client_ = gameconfig::v6::config::services::ConfigService::NewStub(channel_);
    crossClient_ = gameconfig::v1::crosspromo::services::CrossPromoService::NewStub(channel_);
    postInitClient_ = gameconfig::v1::postinit::services::PostInitService::NewStub(channel_);
    gdprClient_ = gameconfig::v1::gdpr::services::GDPRService::NewStub(channel_);
}

void GameConfigGRPCClient::RequestGameConfigAsync(GetConfigRequest request, OnResponse onResponse,
                                                  OnError onError) {
    if (!client_) {
        FailLater("no channel to the game-config endpoint", std::move(onError));
        return;
    }
    auto call = std::make_shared<Call>();
    call->request = std::move(request);
    call->onResponse = std::move(onResponse);
    call->onError = std::move(onError);
    call->queue = CurrentQueue();
    call->context.set_deadline(std::chrono::system_clock::now() + kGetDeadline);
    {
        const std::lock_guard lock(calls_->mutex);
        if (calls_->closed) {
            return;  // quitting: no answer is wanted any more
        }
        calls_->live.insert(call);
    }
    client_->async()->Get(&call->context, &call->request, &call->answer,
                          [calls = calls_, call](grpc::Status status) {
                              call->status = std::move(status);
                              Complete(calls, call);
                          });
}

// On a gRPC thread: hand the outcome to the main thread, then let Quit know this call is back.
void GameConfigGRPCClient::Complete(const std::shared_ptr<Calls>& calls, const std::shared_ptr<Call>& call) {
    if (const auto queue = call->queue.lock()) {
        queue->Post([calls, call] {
            {
                const std::lock_guard lock(calls->mutex);
                if (calls->closed) {
                    return;  // quit meanwhile: nobody waits for this answer any more
                }
            }
            if (!call->status.ok()) {
                LogFailure(protocol::RpcErrorText(call->status));
                RunErrorHandler(call->onError);
                return;
            }
            try {
                if (call->onResponse) {
                    call->onResponse(call->answer);
                }
            } catch (const std::exception& error) {
                LogFailure(error.what());
                RunErrorHandler(call->onError);
            } catch (...) {
                LogFailure("unknown error");
                RunErrorHandler(call->onError);
            }
        });
    }
    const std::lock_guard lock(calls->mutex);
    calls->live.erase(call);
    calls->settled.notify_all();
}

void GameConfigGRPCClient::FailLater(const char* reason, OnError onError) const {
    const auto queue = CurrentQueue().lock();
    if (!queue) {
        return;
    }
    queue->Post([reason = std::string(reason), onError = std::move(onError)] {
        LogFailure(reason);
        RunErrorHandler(onError);
    });
}

void GameConfigGRPCClient::Quit() {
    std::set<std::shared_ptr<Call>> live;
    {
        const std::lock_guard lock(calls_->mutex);
        calls_->closed = true;
        live = calls_->live;
    }
    // Unlocked: gRPC may run a cancelled call's completion inside TryCancel, on this thread.
    for (const auto& call : live) {
        call->context.TryCancel();
    }
    std::unique_lock lock(calls_->mutex);
    calls_->settled.wait(lock, [this] { return calls_->live.empty(); });
}

std::size_t GameConfigGRPCClient::InFlightCount() const {
    const std::lock_guard lock(calls_->mutex);
    return calls_->live.size();
}

}  // namespace veko
