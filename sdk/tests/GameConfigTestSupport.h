/*
 * Lets a test decide what three in-process gRPC services answer and then watch what VekoGameConfig
 * makes of it. The test thread writes a script into a double under its mutex; server threads read
 * it in the handlers and record the requests for inspection. A finished fetch raises
 * GameConfigFetched, whose subscriber here raises fetchedCount, the value Fetch waits on while it
 * runs frames. The client and its endpoint are process-wide, so the fixture sets them up in a
 * fixed order and puts them back in its destructor.
 */
#pragma once
// Fixture for the game-config client's tests: the SDK core fixture plus a real TLS gRPC server on
// 127.0.0.1 hosting scriptable ConfigService, PostInitService and GDPRService doubles, and the SDK's
// endpoint pointed at it with the test CA as its only root, and VekoGameConfig initialised against it.
//
//   config.Answer(values) / Fail(code) / Stall()   what Get does from now on
//   postInit.Answer() / Fail(code) / Stall()       what PostInit does (Stall waits on postInitGate)
//   postInit.AnswerConversionValue(v) / FailConversionValue(code)   what GetConversionValue does
//   gdpr.Fail(code)                                what GiveConsent does (answers by default)
//   WaitUntil(done)                                real-time wait for what a worker or gRPC thread does
//   Fetch()                                        VekoGameConfig::Fetch, then frames until it has ended
//   PumpUntil(done)                                frames (manual clock standing still) until done()
//                                                  or a wall-clock limit; gRPC answers on its own threads

#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "gameconfig/config/v6/services/config.grpc.pb.h"
#include "gameconfig/gdpr/v1/services/gdpr.grpc.pb.h"
#include "gameconfig/postinit/v1/services/postinit.grpc.pb.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/core/Endpoints.h"
#include "sdk/tests/SdkCoreTestSupport.h"
#include "tests/support/StallGate.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TlsTestServer.h"

namespace sdk_test {

using Config = gameconfig::v6::config::resources::Config;
using GetConfigRequest = gameconfig::v6::config::services::GetConfigRequest;

class ConfigServiceDouble final : public gameconfig::v6::config::services::ConfigService::Service {
public:
    enum class Mode { Answer, Fail, Stall };

    explicit ConfigServiceDouble(test_support::StallGate& gate) : gate_(gate) {}

    void Answer(Config answer) {
        const std::lock_guard lock(mutex_);
        mode_ = Mode::Answer;
        answer_ = std::move(answer);
    }
    // Builds the message before any lock is taken and leaves locking to the other overload, since
    // std::mutex must not be locked twice by one thread. With an empty map the loop never calls
    // mutable_game, so the answer has no game part at all, which the client treats as a failed
    // fetch.
    void Answer(const std::map<std::string, std::string>& values) {
        Config answer;
        for (const auto& [key, value] : values)
            (*answer.mutable_game()->mutable_values())[key] = value;
        Answer(std::move(answer));
    }
    void Fail(grpc::StatusCode code, std::string detail) {
        const std::lock_guard lock(mutex_);
        mode_ = Mode::Fail;
        failure_ = grpc::Status(code, std::move(detail));
    }
    // Holds Get on the gate; when released, it answers with the last Answer given.
    void Stall() {
        const std::lock_guard lock(mutex_);
        mode_ = Mode::Stall;
    }

    // Returns a copy made under the lock, so a test can walk through it while further calls
    // arrive.
    std::vector<GetConfigRequest> Requests() const {
        const std::lock_guard lock(mutex_);
        return requests_;
    }
    int Calls() const { return calls_; }
    // Calls whose client had gone (cancelled or past its deadline) when the handler returned.
    int CancelledCalls() const { return cancelled_; }

    // The script is copied on arrival, so a stalled call keeps the answer that was set when it
    // came in, even if Answer is called before the gate opens. The wait happens outside the lock;
    // otherwise a stalled call would block the setters and Requests().
    grpc::Status Get(grpc::ServerContext* context, const GetConfigRequest* request, Config* answer) override {
        Mode mode;
        {
            const std::lock_guard lock(mutex_);
            requests_.push_back(*request);
            mode = mode_;
            *answer = answer_;
        }
        // Counted after the request is stored, so a test that has seen Calls() reach 1 will find
        // that request in Requests().
        ++calls_;
        if (mode == Mode::Fail) {
            const std::lock_guard lock(mutex_);
            return failure_;
        }
        if (mode == Mode::Stall && !gate_.Wait(*context)) {
            ++cancelled_;
            return grpc::Status::CANCELLED;
        }
        if (context->IsCancelled())
            ++cancelled_;
        return grpc::Status::OK;
    }

private:
    test_support::StallGate& gate_;
    mutable std::mutex mutex_;
    Mode mode_ = Mode::Answer;
    Config answer_;
    grpc::Status failure_;
    std::vector<GetConfigRequest> requests_;
    std::atomic<int> calls_{0};
    std::atomic<int> cancelled_{0};
};

using PostInitRequest = gameconfig::v1::postinit::services::PostInitRequest;
using GetConversionValueRequest = gameconfig::v1::postinit::services::GetConversionValueRequest;
using GiveConsentRequest = gameconfig::v1::gdpr::services::GiveConsentRequest;

// Holds two independent scripts: Answer, Fail and Stall steer PostInit, while the two conversion
// setters steer GetConversionValue. Changing one leaves the other as it was.
class PostInitServiceDouble final : public gameconfig::v1::postinit::services::PostInitService::Service {
public:
    using Nothing = gameconfig::v1::postinit::services::Nothing;
    using ConversionValue = gameconfig::v1::postinit::services::ConversionValue;
    enum class Mode { Answer, Fail, Stall };

    explicit PostInitServiceDouble(test_support::StallGate& gate) : gate_(gate) {}

    void Answer() { SetMode(Mode::Answer, grpc::Status::OK); }
    void Fail(grpc::StatusCode code, std::string detail) {
        SetMode(Mode::Fail, grpc::Status(code, std::move(detail)));
    }
    void Stall() { SetMode(Mode::Stall, grpc::Status::OK); }
    // Resetting the status is what ends an earlier FailConversionValue, because the handler checks
    // the status before it looks at the value.
    void AnswerConversionValue(std::int64_t value) {
        const std::lock_guard lock(mutex_);
        conversionFailure_ = grpc::Status::OK;
        conversionValue_ = value;
    }
    void FailConversionValue(grpc::StatusCode code, std::string detail) {
        const std::lock_guard lock(mutex_);
        conversionFailure_ = grpc::Status(code, std::move(detail));
    }

    std::vector<PostInitRequest> Requests() const {
        const std::lock_guard lock(mutex_);
        return requests_;
    }
    // Time left to each PostInit call's deadline when it reached the server; max() without one.
    std::vector<std::chrono::system_clock::duration> DeadlinesLeft() const {
        const std::lock_guard lock(mutex_);
        return deadlinesLeft_;
    }
    std::vector<GetConversionValueRequest> ConversionRequests() const {
        const std::lock_guard lock(mutex_);
        return conversionRequests_;
    }
    // Becomes true with the first GetConversionValue call whose deadline lies less than a year
    // ahead (24 * 365 hours) and is not reset by later calls without one.
    bool ConversionCallHadDeadline() const { return conversionHadDeadline_; }
    int Calls() const { return calls_; }

    grpc::Status PostInit(grpc::ServerContext* context, const PostInitRequest* request, Nothing*) override {
        Mode mode;
        grpc::Status failure;
        {
            const std::lock_guard lock(mutex_);
            requests_.push_back(*request);
            // Measured on arrival, so it comes out a little below what the client set: a limit of
            // 5 s may read as 4.99 s. Compare it with a tolerance, not for equality.
            deadlinesLeft_.push_back(context->deadline() - std::chrono::system_clock::now());
            mode = mode_;
            failure = failure_;
        }
        ++calls_;
        if (mode == Mode::Fail)
            return failure;
        if (mode == Mode::Stall && !gate_.Wait(*context))
            return grpc::Status::CANCELLED;
        return grpc::Status::OK;
    }

    grpc::Status GetConversionValue(grpc::ServerContext* context, const GetConversionValueRequest* request,
                                    ConversionValue* answer) override {
        const std::lock_guard lock(mutex_);
        conversionRequests_.push_back(*request);
        // gRPC reports "no deadline" as a time point decades away.
        if (context->deadline() < std::chrono::system_clock::now() + std::chrono::hours(24 * 365))
            conversionHadDeadline_ = true;
        if (!conversionFailure_.ok())
            return conversionFailure_;
        answer->set_value(conversionValue_);
        return grpc::Status::OK;
    }

private:
    // Mode and status change under one lock, so the handler, which copies both under the same
    // lock, cannot pair Fail with the status of an earlier script.
    void SetMode(Mode mode, grpc::Status failure) {
        const std::lock_guard lock(mutex_);
        mode_ = mode;
        failure_ = std::move(failure);
    }

    test_support::StallGate& gate_;
    mutable std::mutex mutex_;
    Mode mode_ = Mode::Answer;
    grpc::Status failure_;
    grpc::Status conversionFailure_;
    std::int64_t conversionValue_ = 0;
    std::vector<PostInitRequest> requests_;
    std::vector<std::chrono::system_clock::duration> deadlinesLeft_;
    std::vector<GetConversionValueRequest> conversionRequests_;
    std::atomic<bool> conversionHadDeadline_{false};
    std::atomic<int> calls_{0};
};

// Has no mode: a default-constructed grpc::Status is OK, so consent succeeds until Fail is called.
// Requests are recorded in either case.
class GDPRServiceDouble final : public gameconfig::v1::gdpr::services::GDPRService::Service {
public:
    using Nothing = gameconfig::v1::gdpr::services::Nothing;

    void Fail(grpc::StatusCode code, std::string detail) {
        const std::lock_guard lock(mutex_);
        failure_ = grpc::Status(code, std::move(detail));
    }
    std::vector<GiveConsentRequest> Requests() const {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

    grpc::Status GiveConsent(grpc::ServerContext*, const GiveConsentRequest* request, Nothing*) override {
        const std::lock_guard lock(mutex_);
        requests_.push_back(*request);
        return failure_;
    }

private:
    mutable std::mutex mutex_;
    grpc::Status failure_;
    std::vector<GiveConsentRequest> requests_;
};

class GameConfigTest : public SdkCoreTest {
protected:
    // The order matters: the services are hosted before the server starts, the endpoint is set
    // from the started server's address, and Init comes after that so the client is set up with
    // this endpoint.
    GameConfigTest() {
        server.Host(config);
        server.Host(postInit);
        server.Host(gdpr);
        server.Start();
        caFile = directory.Write("ca.pem", certificates.CaCertificatePem());
        UseEndpoint(server.Address(), caFile);
        veko::VekoGameConfig::Instance().Init();
        fetched = veko::VekoGameConfig::Instance().GameConfigFetched.Subscribe([this] { ++fetchedCount; });
    }
    // The subscription captures this and the singleton outlives the fixture, so it has to go
    // first. Members are destroyed after this body, which means the server still exists while the
    // client shuts down.
    ~GameConfigTest() override {
        auto& gameConfig = veko::VekoGameConfig::Instance();
        gameConfig.GameConfigFetched.Unsubscribe(fetched);
        gameConfig.OnApplicationQuit();
        veko::Endpoints::SetFilePath(veko::Endpoints::kDefaultFilePath);
    }

    static void UseEndpoint(const std::string& host, const std::filesystem::path& roots) {
        veko::Endpoints endpoints;
        endpoints.GameConfig.Host = host.substr(0, host.rfind(':'));
        endpoints.GameConfig.Port = std::stoi(host.substr(host.rfind(':') + 1));
        endpoints.GameConfig.RootCertificatesFile = roots;
        veko::Endpoints::Use(endpoints);
    }

    // The condition is tested before the first frame, so one that already holds returns true
    // without running any. On timeout the result is false. The 2 ms sleep leaves time for the gRPC
    // threads between frames.
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            world.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // For work on worker or gRPC threads: waits in real time, without running frames.
    static bool WaitUntil(const std::function<bool()>& done,
                          std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
        // The predicate runs while other threads are still at work, so it should read locked or
        // atomic state such as Requests() or Calls().
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // One fetch, waited for until GameConfigFetched has been raised once more.
    bool Fetch() {
        // Read before the call because a fetch can end inside it, as one whose request cannot be
        // built does. Read afterwards, the count would already include that raise and the wait
        // would run into its limit. True means the fetch ended, not that it succeeded.
        const int before = fetchedCount;
        veko::VekoGameConfig::Instance().Fetch();
        return PumpUntil([&] { return fetchedCount > before; });
    }

    // Members are destroyed in reverse order, so the declaration order is part of the design: the
    // server goes before the doubles it hosts, and the doubles go before the gates they hold by
    // reference.
    test_support::TestCertificates certificates;
    test_support::TemporaryDirectory directory;
    std::filesystem::path caFile;
    test_support::StallGate gate;
    ConfigServiceDouble config{gate};
    // Separate from the gate used by Get, so a stalled PostInit and a stalled Get can be released
    // independently.
    test_support::StallGate postInitGate;
    PostInitServiceDouble postInit{postInitGate};
    GDPRServiceDouble gdpr;
    test_support::TlsTestServer server{certificates};
    engine::EventToken fetched;
    int fetchedCount = 0;
};

}  // namespace sdk_test
