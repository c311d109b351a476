#pragma once
// Stand-in for the app-services installations service: the installation id, answered later.
//
//   RequestInstallationId(done)   later, on the main thread: done(id), or done(nullopt) when scripted to fail
// Scripting: SetInstallationId(id) (default: 32 random hexadecimal digits, fixed per instance),
//            SetFails(b), SetDelivery(d), ReleasePending(), RequestCount()
// Main thread.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/standin/Delivery.h"

namespace platform::appservices {

class Installations {
public:
    using Done = std::function<void(const std::optional<std::string>& installationId)>;

    Installations();

    void RequestInstallationId(Done done);

    void SetInstallationId(std::string id) { id_ = std::move(id); }
    void SetFails(bool fails) { fails_ = fails; }
    void SetDelivery(Delivery delivery) { delivery_ = delivery; }
    std::size_t ReleasePending();
    int RequestCount() const { return requests_; }

private:
    std::optional<std::string> Answer() const;

    std::string id_;
    bool fails_ = false;
    Delivery delivery_ = Delivery::Automatic;
    std::vector<Done> pending_;
    int requests_ = 0;
};

}  // namespace platform::appservices
