#pragma once
// Fixture for the game-config client's tests: the SDK core fixture plus a real TLS gRPC server on
// 127.0.0.1 hosting a scriptable ConfigService, and the SDK's endpoint pointed at it with the test CA
// as its only root, and VekoGameConfig initialised against it.
//
//   config.Answer(values) / Fail(code) / Stall()   what Get does from now on
//   Fetch()                                        VekoGameConfig::Fetch, then frames until it has ended
//   PumpUntil(done)                                frames (manual clock standing still) until done()
//                                                  or a wall-clock limit; gRPC answers on its own threads

#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "gameconfig/config/v6/services/config.grpc.pb.h"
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

    std::vector<GetConfigRequest> Requests() const {
        const std::lock_guard lock(mutex_);
        return requests_;
    }
    int Calls() const { return calls_; }
    // Calls whose client had gone (cancelled or past its deadline) when the handler returned.
    int CancelledCalls() const { return cancelled_; }

    grpc::Status Get(grpc::ServerContext* context, const GetConfigRequest* request, Config* answer) override {
        Mode mode;
        {
            const std::lock_guard lock(mutex_);
            requests_.push_back(*request);
            mode = mode_;
            *answer = answer_;
        }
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

class GameConfigTest : public SdkCoreTest {
protected:
    GameConfigTest() {
        server.Host(config);
        server.Start();
        caFile = directory.Write("ca.pem", certificates.CaCertificatePem());
        UseEndpoint(server.Address(), caFile);
        veko::VekoGameConfig::Instance().Init();
        fetched = veko::VekoGameConfig::Instance().GameConfigFetched.Subscribe([this] { ++fetchedCount; });
    }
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

    // One fetch, waited for until GameConfigFetched has been raised once more.
    bool Fetch() {
        const int before = fetchedCount;
        veko::VekoGameConfig::Instance().Fetch();
        return PumpUntil([&] { return fetchedCount > before; });
    }

    test_support::TestCertificates certificates;
    test_support::TemporaryDirectory directory;
    std::filesystem::path caFile;
    test_support::StallGate gate;
    ConfigServiceDouble config{gate};
    test_support::TlsTestServer server{certificates};
    engine::EventToken fetched;
    int fetchedCount = 0;
};

}  // namespace sdk_test
