#pragma once
// Fixture for the analytics transport's tests: the SDK core fixture plus a real TLS gRPC tracker on
// 127.0.0.1, the SDK's tracker endpoint pointed at it with the test CA as its only root, the transport's
// queue in a file of the test's own directory, and its retry waits and breaker on a manual policy clock.
//
//   tracker.Answer(success) / Fail(code, detail) / Stall()   what Track and TrackAll do from now on;
//   tracker.FailBatches(code, detail)                        only TrackAll fails
//   tracker.RefuseBatchesOver(n)                             TrackAll of more than n events: refused as
//                                                            too large
//   tracker.Chaos(seed, failPercent, stallPercent)           each call at random: Unavailable, held until
//                                                            its deadline, or answered
//   tracker.Tracked() / Batches() / Calls()                  what reached the server, in arrival order
//   server.Stop()                                            the tracker goes away (clients: Unavailable)
//   Transport()                                              the transport's instance, made on first use
//   PumpUntil(done)                                          frames (game clock standing still) until
//                                                            done() or a wall-clock limit
//   AwaitRetryWait()                                         frames until the sender waits to retry, with
//                                                            no call in flight

#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "analytics/analytics.grpc.pb.h"
#include "engine/core/Object.h"
#include "engine/device/Device.h"
#include "sdk/analytics/events/Events.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/core/Veko.h"
#include "platform/resilience/ManualPolicyClock.h"
#include "sdk/analytics/transport/VekoGRPC.h"
#include "sdk/core/Constants.h"
#include "sdk/core/Endpoints.h"
#include "sdk/core/PrefsStorage.h"
#include "sdk/tests/SdkCoreTestSupport.h"
#include "tests/support/StallGate.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TlsTestServer.h"

namespace sdk_test {

class TrackerServiceDouble final : public analyticspb::Tracker::Service {
public:
    enum class Mode { Answer, Fail, Stall, Chaos };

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
    void RefuseBatchesOver(int events) {
        const std::lock_guard lock(mutex_);
        refuseOver_ = events;
    }
    void Chaos(unsigned seed, int failPercent, int stallPercent) {
        const std::lock_guard lock(mutex_);
        mode_ = Mode::Chaos;
        random_.seed(seed);
        failPercent_ = failPercent;
        stallPercent_ = stallPercent;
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
    // The epoch (a number the test sets, for example the runs of a client so far) of each delivery.
    std::vector<int> DeliveredEpochs() const {
        const std::lock_guard lock(mutex_);
        return deliveredEpochs_;
    }
    void SetEpoch(int epoch) {
        const std::lock_guard lock(mutex_);
        epoch_ = epoch;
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
            if (mode == Mode::Chaos) {
                const int roll = static_cast<int>(random_() % 100);
                mode = roll < failPercent_ ? Mode::Fail
                                           : (roll < failPercent_ + stallPercent_ ? Mode::Stall : Mode::Answer);
                failure = grpc::Status(grpc::StatusCode::UNAVAILABLE, "chaos");
            }
            if (batch && refuseOver_ > 0 && static_cast<int>(events.size()) > refuseOver_) {
                mode = Mode::Fail;
                failure = grpc::Status(grpc::StatusCode::RESOURCE_EXHAUSTED,
                                       "Received message larger than max (test limit)");
            }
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
        for (const analyticspb::Event& event : events) {
            delivered_.push_back(event.id());
            deliveredEpochs_.push_back(epoch_);
        }
        return grpc::Status::OK;
    }

    test_support::StallGate& gate_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    Mode mode_ = Mode::Answer;
    bool success_ = true;
    bool batchesOnly_ = false;
    int refuseOver_ = 0;
    std::minstd_rand random_;
    int failPercent_ = 0;
    int stallPercent_ = 0;
    grpc::Status failure_;
    std::vector<analyticspb::Event> tracked_;
    std::vector<analyticspb::Events> batches_;
    std::vector<std::string> delivered_;
    std::vector<int> deliveredEpochs_;
    int epoch_ = 0;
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
        veko::VekoGRPC::UseQueue(directory.Path() / "queue.sqlite");
        // The facade completes the tracking flow at its creation, and sets the log level as it starts: made
        // here, before a test sets the level it wants.
        (void)veko::Veko::Instance();
    }
    ~TrackerTest() override {
        gate.Release();
        // The transport joins its workers here, while the server and the clock they use still exist.
        if (veko::VekoGRPC* transport = veko::VekoGRPC::Instance(); transport != nullptr)
            engine::Object::DestroyImmediate(&transport->GetGameObject());
        veko::VekoGRPC::UseTiming(nullptr);
        veko::VekoGRPC::UseQueue({});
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

    static void SetOnline(bool online) {
        engine::DeviceFacts facts = engine::Device::Facts();
        facts.reachability = online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                    : engine::NetworkReachability::NotReachable;
        engine::Device::SetFacts(facts);
    }
    // The first game-config fetch has ended (a failure counts): with the tracking flow complete, the
    // transport may send.
    static void OpenGate() { veko::VekoGameConfig::Instance().OnGetGameConfigError(); }
    // Steps the retry waits until the tracker has had `calls` calls.
    bool StepUntilCalls(int calls) {
        return PumpUntil([&] {
            if (tracker.Calls() >= calls)
                return true;
            if (Transport().Sender()->RetryWaiting())
                Advance(std::chrono::seconds(3));
            return false;
        });
    }
    std::vector<std::string> ErrorsOf(std::string_view tag) const {
        return LinesOf(engine::LogType::Error, "[ERROR]Veko/", tag);
    }
    static veko::EventPtr Generic(const std::string& name) {
        return std::make_shared<veko::GenericEvent>(name);
    }
    bool Delivered(std::size_t count, std::chrono::milliseconds limit = kLimit) {
        return PumpUntil([&] { return tracker.DeliveredIds().size() >= count; }, limit);
    }
    // Frames until the queue holds nothing.
    bool Drained(std::chrono::milliseconds limit = kLimit) {
        return PumpUntil([] { return Transport().Queue().GetCounts().pending == 0; }, limit);
    }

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

    bool AwaitRetryWait() {
        return PumpUntil([] {
            const veko::EventSender* sender = Transport().Sender();
            return sender != nullptr && sender->RetryWaiting() && sender->InFlightCount() == 0;
        });
    }
    // Steps the policy clock and waits until the sender has taken the step.
    void Advance(std::chrono::milliseconds by) {
        policyClock->Advance(by);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }

    // The warning lines of one tag, in order.
    std::vector<std::string> WarningsOf(std::string_view tag) const {
        return LinesOf(engine::LogType::Warning, "[WARN]Veko/", tag);
    }
    std::vector<std::string> LinesOf(engine::LogType type, std::string_view level, std::string_view tag) const {
        std::vector<std::string> found;
        const std::string prefix = std::string(level) + std::string(tag) + ": ";
        for (const std::string& line : log.Messages(type)) {
            if (line.starts_with(prefix))
                found.push_back(line.substr(prefix.size()));
        }
        return found;
    }
    static bool HasOldStore() {
        return veko::PrefsStorage::Instance().HasKey(veko::Constants::EventDatagRPC);
    }
    static std::vector<std::string> IdsOf(const std::vector<veko::EventPtr>& events) {
        std::vector<std::string> ids;
        for (const veko::EventPtr& event : events)
            ids.push_back(event->Id());
        return ids;
    }

    engine::ScopedDeviceFacts restoreFacts{engine::Device::Facts()};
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
