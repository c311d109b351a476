// The analytics transport: what handing over one event costs the main thread with an empty backlog and with
// 10,000 events waiting, and how fast a backlog reaches a local TLS tracker compared with a plain grpc++
// client sending the same requests to the same server in the same run.
#include <benchmark/benchmark.h>
#include <grpcpp/grpcpp.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "analytics/analytics.grpc.pb.h"
#include "engine/core/Core.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "sdk/analytics/events/EventJson.h"
#include "sdk/analytics/events/Events.h"
#include "sdk/analytics/transport/VekoGRPC.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/core/Constants.h"
#include "sdk/core/Endpoints.h"
#include "sdk/core/Log.h"
#include "sdk/core/PrefsStorage.h"
#include "sdk/core/Veko.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/TlsChannel.h"
#include "tests/support/TlsTestServer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Answers every call and keeps every request, so that the plain client can send the very same ones.
class RecordingTracker final : public analyticspb::Tracker::Service {
public:
    grpc::Status Track(grpc::ServerContext*, const analyticspb::Event* request,
                       analyticspb::EventResponse* answer) override {
        const std::lock_guard lock(mutex_);
        singles.push_back(*request);
        ids.insert(request->id());
        answer->set_success(true);
        return grpc::Status::OK;
    }
    grpc::Status TrackAll(grpc::ServerContext*, const analyticspb::Events* request,
                          analyticspb::EventResponse* answer) override {
        const std::lock_guard lock(mutex_);
        batches.push_back(*request);
        for (const analyticspb::Event& event : request->events())
            ids.insert(event.id());
        answer->set_success(true);
        return grpc::Status::OK;
    }
    std::size_t Distinct() {
        const std::lock_guard lock(mutex_);
        return ids.size();
    }
    void Clear() {
        const std::lock_guard lock(mutex_);
        singles.clear();
        batches.clear();
        ids.clear();
    }

    std::mutex mutex_;
    std::vector<analyticspb::Event> singles;
    std::vector<analyticspb::Events> batches;
    std::set<std::string> ids;
};

void SetReachable(bool reachable) {
    engine::DeviceFacts facts = engine::Device::Facts();
    facts.reachability = reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                   : engine::NetworkReachability::NotReachable;
    engine::Device::SetFacts(facts);
}

// A world with the SDK's store on disk, as in the game, and the transport pointed at `tracker`.
struct Sdk {
    explicit Sdk(const std::string& trackerAddress = {}, const std::filesystem::path& roots = {}) {
        engine::Prefs::Use(engine::PreferenceStore::OpenFile(directory.Path() / "prefs.sqlite"));
        veko::Log::SetLogLevel(veko::LogLevel::Error);
        veko::Endpoints endpoints;
        if (!trackerAddress.empty()) {
            endpoints.Tracker.Host = trackerAddress.substr(0, trackerAddress.rfind(':'));
            endpoints.Tracker.Port = std::stoi(trackerAddress.substr(trackerAddress.rfind(':') + 1));
            endpoints.Tracker.RootCertificatesFile = roots;
        }
        veko::Endpoints::Use(endpoints);
        (void)veko::Veko::Instance();  // completes the tracking flow
    }
    ~Sdk() {
        if (veko::VekoGRPC* transport = veko::VekoGRPC::Instance(); transport != nullptr)
            engine::Object::DestroyImmediate(&transport->GetGameObject());
        world.RunFrame();
        veko::Endpoints::Use(veko::Endpoints());
        engine::Prefs::Use(nullptr);
        engine::Device::Reset();
    }

    test_support::TemporaryDirectory directory;
    engine::World world{std::make_shared<engine::ManualClock>()};
};

veko::EventPtr LevelEvent(int n) {
    return std::make_shared<veko::LevelEvent>(n % 40 + 1, n, veko::LevelStatus::Success, 12.5f);
}

// One event handed over while offline, with `pending` older events waiting (a previous run's, restored).
void BM_AnalyticsIntake(benchmark::State& state) {
    const int pending = static_cast<int>(state.range(0));
    Sdk sdk;
    SetReachable(false);
    if (pending > 0) {
        std::vector<veko::EventPtr> stored;
        stored.reserve(static_cast<std::size_t>(pending));
        for (int i = 0; i < pending; ++i)
            stored.push_back(LevelEvent(i));
        veko::PrefsStorage::Instance().SetString(veko::Constants::EventDatagRPC,
                                                 veko::EventJson::ListToText(stored));
    }
    veko::VekoGRPC& transport = *veko::VekoGRPC::Instance();
    transport.InitFromProtocol();
    int n = pending;
    for (auto _ : state)
        transport.Send(LevelEvent(++n));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AnalyticsIntake)->Arg(0)->Arg(10000)->Iterations(50)->Unit(benchmark::kMicrosecond);

// A backlog of `count` events delivered once the device is back online, until the tracker holds every one;
// then a plain blocking client sends the same requests, in the order they arrived, over its own TLS channel.
void BM_AnalyticsDelivery(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    test_support::TestCertificates certificates;
    RecordingTracker tracker;
    test_support::TlsTestServer server(certificates);
    server.Host(tracker);
    server.Start();
    test_support::TemporaryDirectory roots;
    const std::filesystem::path caFile = roots.Write("ca.pem", certificates.CaCertificatePem());
    double transportSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        tracker.Clear();
        Sdk sdk(server.Address(), caFile);
        veko::VekoGameConfig::Instance().OnGetGameConfigError();
        veko::VekoGRPC& transport = *veko::VekoGRPC::Instance();
        // The channel is connected first, as the plain client's is.
        transport.Send(LevelEvent(-1));
        while (tracker.Distinct() < 1)
            sdk.world.RunFrame();
        tracker.Clear();
        // A backlog, as after an offline spell; the clock runs from the moment the device is back online.
        SetReachable(false);
        for (int i = 0; i < count; ++i)
            transport.Send(LevelEvent(i));
        SetReachable(true);
        const auto start = Clock::now();
        while (tracker.Distinct() < static_cast<std::size_t>(count))
            sdk.world.RunFrame();
        transportSeconds += std::chrono::duration<double>(Clock::now() - start).count();

        std::shared_ptr<grpc::Channel> channel =
            test_support::MakeTlsChannel(server.Address(), certificates.CaCertificatePem());
        std::unique_ptr<analyticspb::Tracker::Stub> plain = analyticspb::Tracker::NewStub(channel);
        std::vector<analyticspb::Event> singles;
        std::vector<analyticspb::Events> batches;
        {
            const std::lock_guard lock(tracker.mutex_);
            singles = tracker.singles;
            batches = tracker.batches;
        }
        // The connection is made before the clock starts, as the transport's was by its first call.
        channel->WaitForConnected(std::chrono::system_clock::now() + std::chrono::seconds(5));
        const auto plainStart = Clock::now();
        for (const analyticspb::Events& batch : batches) {
            grpc::ClientContext context;
            analyticspb::EventResponse answer;
            plain->TrackAll(&context, batch, &answer);
        }
        for (const analyticspb::Event& single : singles) {
            grpc::ClientContext context;
            analyticspb::EventResponse answer;
            plain->Track(&context, single, &answer);
        }
        plainSeconds += std::chrono::duration<double>(Clock::now() - plainStart).count();
    }
    const double events = static_cast<double>(count) * static_cast<double>(state.iterations());
    state.counters["transport_events_per_s"] = events / transportSeconds;
    state.counters["plain_events_per_s"] = events / plainSeconds;
    state.counters["ratio"] = plainSeconds / transportSeconds;
}
BENCHMARK(BM_AnalyticsDelivery)->Arg(5000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
