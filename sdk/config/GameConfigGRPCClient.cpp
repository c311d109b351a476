/*
 * Runs unary gRPC calls to the game-config services over one channel and hands their outcomes to
 * the main-thread queue, except PostInit, which blocks its caller and reports failure by throwing.
 * Init must succeed first; until then a request ends in a no-channel error. Each started call is
 * first admitted to the shared Calls record and settled there by its completion. Quit closes that
 * record, cancels what is live and waits until it is empty, and queued outcomes check the record
 * again before they run a handler.
 */
#include "sdk/config/GameConfigGRPCClient.h"

#include <grpcpp/grpcpp.h>
#include <grpcpp/security/credentials.h>

#include <exception>
#include <future>
#include <utility>

#include "engine/core/World.h"
#include "protocol/RpcStatusText.h"
#include "sdk/core/Log.h"

namespace veko {

namespace {

constexpr const char* kRequestTag = "RequestGameConfigAsync";

// Taken when a request is made, not when it completes on a gRPC thread. The weak pointer keeps a
// pending call from prolonging the queue's life; without a world it is empty, and the outcome is
// dropped.
std::weak_ptr<engine::MainThreadQueue> CurrentQueue() {
    engine::World* world = engine::World::TryCurrent();
    return world != nullptr ? world->MainThreadPtr() : std::weak_ptr<engine::MainThreadQueue>();
}

void LogFailure(const std::string& reason) {
    Log::Debug("GameConfig request failed with " + reason, kRequestTag);
}

// One unary call whose outcome is handled on the main thread.
template <class Request, class Answer>
struct MainThreadCall {
    // gRPC works on the context, request and answer through raw pointers until the call completes,
    // so they live in one shared object that the completion callback holds.
    grpc::ClientContext context;
    Request request;
    Answer answer;
    grpc::Status status;
    std::function<void(const Answer& answer)> onAnswer;
    std::function<void(const std::string& error)> onError;
    std::weak_ptr<engine::MainThreadQueue> queue;
};

// Handlers run from the main-thread queue, which must never see an exception.
template <class Handler, class... Args>
void RunHandler(const Handler& handler, const char* tag, const Args&... args) {
    try {
        // Handlers are optional: calling an empty std::function would throw, so it is skipped.
        if (handler) {
            handler(args...);
        }
    } catch (const std::exception& error) {
        Log::Exception(error, tag);
    } catch (...) {
        Log::Exception("unknown error", tag);
    }
}

// OnError takes no argument, so the reason for a failure reaches only the log, through LogFailure.
void RunErrorHandler(const GameConfigGRPCClient::OnError& onError) {
    RunHandler(onError, kRequestTag);
}

}  // namespace

// The test and the insertion share one lock. A call is therefore either in the set when Quit
// copies it, or refused; it cannot slip in between and start uncancelled. After false the caller
// must not start the call.
bool GameConfigGRPCClient::Calls::Admit(const std::shared_ptr<grpc::ClientContext>& context) {
    const std::lock_guard lock(mutex);
    if (closed) {
        return false;
    }
    live.insert(context);
    return true;
}

// The set orders its entries by the pointer they hold, so a newly built shared pointer to the same
// context finds the entry. Every admitted call has to come here once, or Quit would wait for ever.
void GameConfigGRPCClient::Calls::Settle(const std::shared_ptr<grpc::ClientContext>& context) {
    const std::lock_guard lock(mutex);
    live.erase(context);
    settled.notify_all();
}

// Queued tasks ask this when they run, since Quit may have come after they were posted.
bool GameConfigGRPCClient::Calls::Closed() const {
    const std::lock_guard lock(mutex);
    return closed;
}

struct GameConfigGRPCClient::Call {
    grpc::ClientContext context;
    GetConfigRequest request;
    Config answer;
    grpc::Status status;
    OnResponse onResponse;
    OnError onError;
    std::weak_ptr<engine::MainThreadQueue> queue;
};

// Calls is shared with the completion callbacks, so the last of them can still finish with its
// mutex while the client is being destroyed.
GameConfigGRPCClient::GameConfigGRPCClient() : calls_(std::make_shared<Calls>()) {}

// Quit may have run already; a second run finds no live call and returns at once.
GameConfigGRPCClient::~GameConfigGRPCClient() {
    Quit();
}

void GameConfigGRPCClient::Init(const Endpoint& endpoint) {
    // Both early returns leave the stubs untouched, so after a failed first Init they are still
    // null and requests take their no-channel path.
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
    // Creating the channel does not wait for a connection, so an unreachable host shows up only as
    // a failed call.
    channel_ = grpc::CreateChannel(endpoint.Target(), credentials_);
    client_ = gameconfig::v6::config::services::ConfigService::NewStub(channel_);
    crossClient_ = gameconfig::v1::crosspromo::services::CrossPromoService::NewStub(channel_);
    postInitClient_ = gameconfig::v1::postinit::services::PostInitService::NewStub(channel_);
    gdprClient_ = gameconfig::v1::gdpr::services::GDPRService::NewStub(channel_);
}

// Neither handler runs inside this call: even a missing channel is reported through the queue.
// Once the client has quit, neither handler runs at all.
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
    // The pointer refers to the context but shares ownership of the whole Call, so an entry in the
    // live set keeps the request and answer alive too.
    if (!calls_->Admit(std::shared_ptr<grpc::ClientContext>(call, &call->context))) {
        return;  // quitting: no answer is wanted any more
    }
    client_->async()->Get(&call->context, &call->request, &call->answer,
                          [calls = calls_, call](grpc::Status status) {
                              call->status = std::move(status);
                              Complete(calls, call);
                          });
}

// Throws RpcError when there is no channel, when the client has quit and when the status is not
// OK; a plain return means success. No main-thread queue is involved.
void GameConfigGRPCClient::PostInit(const PostInitRequest& request,
                                    std::chrono::system_clock::time_point deadline) {
    struct BlockingCall {
        grpc::ClientContext context;
        PostInitRequest request;
        gameconfig::v1::postinit::services::Nothing answer;
        std::promise<grpc::Status> status;
    };
    if (!postInitClient_) {
        throw RpcError(grpc::Status(grpc::StatusCode::UNAVAILABLE, "no channel to the game-config endpoint"));
    }
    auto call = std::make_shared<BlockingCall>();
    call->request = request;
    call->context.set_deadline(deadline);
    std::future<grpc::Status> status = call->status.get_future();
    const std::shared_ptr<grpc::ClientContext> context(call, &call->context);
    if (!calls_->Admit(context)) {
        throw RpcError(grpc::Status(grpc::StatusCode::CANCELLED, "the client has quit"));
    }
    postInitClient_->async()->PostInit(&call->context, &call->request, &call->answer,
                                       [calls = calls_, call, context](grpc::Status outcome) {
                                           // The waiting thread gets its outcome before the call
                                           // is settled, so by the time Quit returns the promise
                                           // has been fulfilled.
                                           call->status.set_value(std::move(outcome));
                                           calls->Settle(context);
                                       });
    // Blocks until the callback has run. The deadline bounds the wait, and Quit on another thread
    // can end it sooner by cancelling the context.
    const grpc::Status outcome = status.get();
    if (!outcome.ok()) {
        throw RpcError(outcome);
    }
}

// Unlike RequestGameConfigAsync, this passes the error text to its handler. Exactly one of the two
// handlers is chosen, by the status, and an exception in it is logged without running the other.
void GameConfigGRPCClient::GetConversionValue(GetConversionValueRequest request, OnConversionValue onAnswer,
                                              OnCallError onError) {
    constexpr const char* kTag = "GetConversionValue";
    if (!postInitClient_) {
        if (const auto queue = CurrentQueue().lock()) {
            queue->Post([onError = std::move(onError)] {
                RunHandler(onError, kTag, std::string("no channel to the game-config endpoint"));
            });
        }
        return;
    }
    using CallState = MainThreadCall<GetConversionValueRequest, ConversionValue>;
    auto call = std::make_shared<CallState>();
    call->request = std::move(request);
    call->onAnswer = std::move(onAnswer);
    call->onError = std::move(onError);
    call->queue = CurrentQueue();
    const std::shared_ptr<grpc::ClientContext> context(call, &call->context);
    if (!calls_->Admit(context)) {
        return;
    }
    postInitClient_->async()->GetConversionValue(
        &call->context, &call->request, &call->answer, [calls = calls_, call, context](grpc::Status status) {
            call->status = std::move(status);
            if (const auto queue = call->queue.lock()) {
                // The task captures the call itself, because the handler reads the answer after
                // this gRPC callback has returned.
                queue->Post([calls, call] {
                    if (calls->Closed()) {
                        return;
                    }
                    if (call->status.ok()) {
                        RunHandler(call->onAnswer, kTag, call->answer);
                    } else {
                        RunHandler(call->onError, kTag, protocol::RpcErrorText(call->status));
                    }
                });
            }
            // Settled outside the queue test, so a vanished queue cannot leave Quit waiting. It
            // also comes after the post, so this call queues nothing once it has left the live
            // set.
            calls->Settle(context);
        });
}

// Only failures are reported: a successful call posts nothing to the main thread.
void GameConfigGRPCClient::GiveConsent(GiveConsentRequest request, OnCallError onError) {
    constexpr const char* kTag = "GiveConsent";
    if (!gdprClient_) {
        if (const auto queue = CurrentQueue().lock()) {
            queue->Post([onError = std::move(onError)] {
                RunHandler(onError, kTag, std::string("no channel to the game-config endpoint"));
            });
        }
        return;
    }
    using Nothing = gameconfig::v1::gdpr::services::Nothing;
    using CallState = MainThreadCall<GiveConsentRequest, Nothing>;
    auto call = std::make_shared<CallState>();
    call->request = std::move(request);
    call->onError = std::move(onError);
    call->queue = CurrentQueue();
    const std::shared_ptr<grpc::ClientContext> context(call, &call->context);
    if (!calls_->Admit(context)) {
        return;
    }
    gdprClient_->async()->GiveConsent(
        &call->context, &call->request, &call->answer, [calls = calls_, call, context](grpc::Status status) {
            call->status = std::move(status);
            // The status is tested here on the gRPC thread, which spares the queue a task on
            // success.
            if (!call->status.ok()) {
                if (const auto queue = call->queue.lock()) {
                    queue->Post([calls, call] {
                        if (!calls->Closed()) {
                            RunHandler(call->onError, kTag, protocol::RpcErrorText(call->status));
                        }
                    });
                }
            }
            calls->Settle(context);
        });
}

// On a gRPC thread: hand the outcome to the main thread, then let Quit know this call is back.
void GameConfigGRPCClient::Complete(const std::shared_ptr<Calls>& calls, const std::shared_ptr<Call>& call) {
    if (const auto queue = call->queue.lock()) {
        queue->Post([calls, call] {
            if (calls->Closed()) {
                return;  // quit meanwhile: nobody waits for this answer any more
            }
            if (!call->status.ok()) {
                LogFailure(protocol::RpcErrorText(call->status));
                RunErrorHandler(call->onError);
                return;
            }
            try {
                // Called directly and not through RunHandler, because an exception here counts as
                // a failed request. A handler that throws halfway is therefore followed by
                // onError.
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
    // This pointer is built anew but holds the same context address as the admitted one, so it
    // removes that entry.
    calls->Settle(std::shared_ptr<grpc::ClientContext>(call, &call->context));
}

// Nothing was admitted for such a request, so nothing has to be settled. Without a queue the
// failure is dropped, log line included.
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
    std::set<std::shared_ptr<grpc::ClientContext>> live;
    {
        const std::lock_guard lock(calls_->mutex);
        calls_->closed = true;
        // The copy holds its own references, so a context stays valid for TryCancel even if its
        // call settles and leaves the shared set meanwhile.
        live = calls_->live;
    }
    // Unlocked: gRPC may run a cancelled call's completion inside TryCancel, on this thread.
    for (const auto& context : live) {
        context->TryCancel();
    }
    std::unique_lock lock(calls_->mutex);
    // Each settling call wakes this wait, which tests the set again: with two live calls it sleeps
    // on after the first and returns after the second. The lock is released while waiting, so
    // Settle can get in.
    calls_->settled.wait(lock, [this] { return calls_->live.empty(); });
}

// Counts admitted calls not yet settled; one whose outcome still waits in the main-thread queue
// may already be gone from the count.
std::size_t GameConfigGRPCClient::InFlightCount() const {
    const std::lock_guard lock(calls_->mutex);
    return calls_->live.size();
}

}  // namespace veko
