#pragma once
// Fixture for the analytics transport's tests: the SDK core fixture plus a real TLS gRPC tracker on
// 127.0.0.1, the SDK's tracker endpoint pointed at it with the test CA as its only root, and the
// transport's retry waits and breaker on a manual policy clock.
//
//   tracker.Answer(success) / Fail(code, detail) / Stall()   what Track and TrackAll do from now on;
//   tracker.FailBatches(code, detail)                        only TrackAll fails
//   tracker.Tracked() / Batches() / Calls()                  what reached the server, in arrival order
//   server.Stop()                                            the tracker goes away (clients: Unavailable)
//   Transport()                                              the transport's instance, made on first use
//   PumpUntil(done)                                          frames (game clock standing still) until
//                                                            done() or a wall-clock limit
//   AwaitRetryWaits(n)                                       until n sends wait on the policy clock

#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "analytics/analytics.grpc.pb.h"
#include "engine/core/Object.h"
#include "platform/resilience/ManualPolicyClock.h"
#include "sdk/analytics/transport/VekoGRPC.h"
#include "sdk/core/Endpoints.h"
#include "sdk/tests/SdkCoreTestSupport.h"
#include "tests/support/StallGate.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TlsTestServer.h"

namespace sdk_test {

class TrackerServiceDouble final : public analyticspb::Tracker::Service {
public:
    enum class Mode { Answer, Fail, Stall };

    explicit TrackerServiceDouble(test_support::StallGate& gate) : gate_(gate) {}

    // Answers every call; the transport must not read `success`.
    void Answer(bool success = true) {
        const std::lock_guard lock(mutex_);
        mode_ = Mode::Answer;
        batchesOnly_ = false;
        success_ = success;
    }
    void Fail(grpc::StatusCode code, std::string detail) {
        const std::lock_guard lock(mutex_);
        mode_ = Mode::Fail;
        failure_ = grpc::Status(code, std::move(detail));
        batchesOnly_ = false;
    }
    // Fails TrackAll only; Track answers.
    void FailBatches(grpc::StatusCode code, std::string detail) {
        Fail(code, std::move(detail));
        const std::lock_guard lock(mutex_);
        batchesOnly_ = true;
    }
    // Holds calls on the gate; once released they answer.
    void Stall() {
        const std::lock_guard lock(mutex_);
        mode_ = Mode::Stall;
    }

    // Every request received, answered or not.
    std::vector<analyticspb::Event> Tracked() const {
        const std::lock_guard lock(mutex_);
        return tracked_;
    }
    std::vector<analyticspb::Events> Batches() const {
        const std::lock_guard lock(mutex_);
        return batches_;
    }
    // Ids of the events answered without an error to a client still waiting, single and batched, in
    // arrival order.
    std::vector<std::string> DeliveredIds() const {
        const std::lock_guard lock(mutex_);
        return delivered_;
    }
    int Calls() const {
        const std::lock_guard lock(mutex_);
        return calls_;
    }
    // Time left to each call's deadline when it arrived.
    std::vector<std::chrono::milliseconds> DeadlinesLeft() const {
        const std::lock_guard lock(mutex_);
        return deadlinesLeft_;
    }
    bool AwaitCalls(int count, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) const {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return calls_ >= count; });
    }

    grpc::Status Track(grpc::ServerContext* context, const analyticspb::Event* request,
                       analyticspb::EventResponse* answer) override {
        return Handle(*context, {*request}, answer, false, [&] { tracked_.push_back(*request); });
    }
    grpc::Status TrackAll(grpc::ServerContext* context, const analyticspb::Events* request,
                          analyticspb::EventResponse* answer) override {
        return Handle(*context, {request->events().begin(), request->events().end()}, answer, true,
                      [&] { batches_.push_back(*request); });
    }

private:
    grpc::Status Handle(grpc::ServerContext& context, const std::vector<analyticspb::Event>& events,
                        analyticspb::EventResponse* answer, bool batch, const std::function<void()>& record) {
        Mode mode;
        grpc::Status failure;
        {
            const std::lock_guard lock(mutex_);
            record();
            ++calls_;
            deadlinesLeft_.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(
                context.deadline() - std::chrono::system_clock::now()));
            mode = mode_;
            if (mode == Mode::Fail && batchesOnly_ && !batch)
                mode = Mode::Answer;
            failure = failure_;
            answer->set_success(success_);
        }
        changed_.notify_all();
        if (mode == Mode::Fail)
            return failure;
        if (mode == Mode::Stall && !gate_.Wait(context))
            return grpc::Status::CANCELLED;
        // A client that gave up (deadline, cancellation) does not get this answer.
        if (context.IsCancelled())
            return grpc::Status::CANCELLED;
        const std::lock_guard lock(mutex_);
        for (const analyticspb::Event& event : events)
            delivered_.push_back(event.id());
        return grpc::Status::OK;
    }

    test_support::StallGate& gate_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    Mode mode_ = Mode::Answer;
    bool success_ = true;
    bool batchesOnly_ = false;
    grpc::Status failure_;
    std::vector<analyticspb::Event> tracked_;
    std::vector<analyticspb::Events> batches_;
    std::vector<std::string> delivered_;
    std::vector<std::chrono::milliseconds> deadlinesLeft_;
    int calls_ = 0;
};

class TrackerTest : public SdkCoreTest {
protected:
    static constexpr std::chrono::milliseconds kLimit{5000};

    explicit TrackerTest(std::chrono::milliseconds deadline = veko::VekoGRPC::gRPCDeadline) {
        server.Host(tracker);
        server.Start();
        caFile = directory.Write("ca.pem", certificates.CaCertificatePem());
        UseTrackerEndpoint(server.Address(), caFile);
        veko::VekoGRPC::UseTiming(policyClock, deadline);
    }
    ~TrackerTest() override {
        gate.Release();
        // The transport joins its workers here, while the server and the clock they use still exist.
        if (veko::VekoGRPC* transport = veko::VekoGRPC::Instance(); transport != nullptr)
            engine::Object::DestroyImmediate(&transport->GetGameObject());
        veko::VekoGRPC::UseTiming(nullptr);
        veko::Endpoints::Use(veko::Endpoints());
    }

    static void UseTrackerEndpoint(const std::string& address, const std::filesystem::path& roots) {
        veko::Endpoints endpoints;
        endpoints.Tracker.Host = address.substr(0, address.rfind(':'));
        endpoints.Tracker.Port = std::stoi(address.substr(address.rfind(':') + 1));
        endpoints.Tracker.RootCertificatesFile = roots;
        veko::Endpoints::Use(endpoints);
    }

    static veko::VekoGRPC& Transport() { return *veko::VekoGRPC::Instance(); }

    bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = kLimit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            world.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    bool AwaitRetryWaits(std::size_t count) { return policyClock->WaitForWaiters(count, kLimit); }

    // The warning lines of one tag, in order.
    std::vector<std::string> WarningsOf(std::string_view tag) const {
        std::vector<std::string> found;
        const std::string prefix = "[WARN]Veko/" + std::string(tag) + ": ";
        for (const std::string& line : log.Messages(engine::LogType::Warning)) {
            if (line.starts_with(prefix))
                found.push_back(line.substr(prefix.size()));
        }
        return found;
    }

    test_support::TestCertificates certificates;
    test_support::TemporaryDirectory directory;
    std::filesystem::path caFile;
    std::shared_ptr<platform::resilience::ManualPolicyClock> policyClock =
        std::make_shared<platform::resilience::ManualPolicyClock>();
    test_support::StallGate gate;
    TrackerServiceDouble tracker{gate};
    test_support::TlsTestServer server{certificates};
};

}  // namespace sdk_test
