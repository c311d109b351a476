// A small process for the transport's kill test: the real transport over a queue file, pointed at a test
// tracker, handing over events one a frame and printing each id once Send has returned ("A <id>"), so that
// the test knows what was accepted when it kills the process.
//
//   analytics_transport_child QUEUE CA HOST:PORT DEADLINE_MS PREFIX COUNT [drain]
//
// With "drain" it goes on until the queue is empty, quits normally and prints "C <counts>" last.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Core.h"
#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"
#include "platform/resilience/SteadyPolicyClock.h"
#include "sdk/analytics/events/Events.h"
#include "sdk/analytics/transport/VekoGRPC.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/core/Endpoints.h"
#include "sdk/core/Veko.h"

int main(int argc, char** argv) {
    if (argc < 7) {
        std::fprintf(stderr, "usage: %s QUEUE CA HOST:PORT DEADLINE_MS PREFIX COUNT [drain]\n", argv[0]);
        return 2;
    }
    const std::string address = argv[3];
    const std::string prefix = argv[5];
    const int count = std::atoi(argv[6]);
    const bool drain = argc > 7 && std::string(argv[7]) == "drain";

    engine::World world(std::make_shared<engine::ManualClock>());
    engine::Prefs::Use(engine::PreferenceStore::InMemory());
    engine::DeviceFacts facts = engine::Device::Facts();
    facts.reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    engine::Device::SetFacts(facts);
    veko::Endpoints endpoints;
    endpoints.Tracker.Host = address.substr(0, address.rfind(':'));
    endpoints.Tracker.Port = std::stoi(address.substr(address.rfind(':') + 1));
    endpoints.Tracker.RootCertificatesFile = argv[2];
    veko::Endpoints::Use(endpoints);
    veko::VekoGRPC::UseQueue(argv[1]);
    veko::VekoGRPC::UseTiming(platform::resilience::SteadyPolicyClock::Shared(),
                              std::chrono::milliseconds(std::atoi(argv[4])));

    (void)veko::Veko::Instance();
    veko::VekoGameConfig::Instance().OnGetGameConfigError();
    veko::VekoGRPC& transport = *veko::VekoGRPC::Instance();
    for (int i = 0; i < count; ++i) {
        auto event = std::make_shared<veko::GenericEvent>("kill_test");
        event->SetId(prefix + "-" + std::to_string(i));
        transport.Send(event);
        std::printf("A %s\n", event->Id().c_str());
        std::fflush(stdout);
        world.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!drain) {
        for (;;) {
            world.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (transport.Queue().GetCounts().pending > 0 && std::chrono::steady_clock::now() < until) {
        world.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    world.Quit();
    std::printf("C %s\n", transport.Queue().CountsText().c_str());
    std::fflush(stdout);
    return 0;
}
