#pragma once
// Stand-in for the platform's advertising-identifier request: asynchronous, and the answer may be empty or
// carry an error, or the platform may not take the request at all.
//
//   RequestAdvertisingIdentifierAsync(callback)   false when the platform cannot take the request (the
//                                                 callback is then never called); otherwise the callback gets
//                                                 (id, tracking enabled, error text) later, on the main
//                                                 thread
// Scripting (tests, desktop build):
//   SetAnswer(answer)        what answers carry from now on; default: empty id, tracking off, no error
//   SetAcceptsRequests(b)    false: every request is refused
//   SetDelivery(d)           Automatic (next queue drain, the default) or Held until ReleasePending()
//   ReleasePending()         answers every held request now, in request order
//   PendingCount(), RequestCount()
// Main thread.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/standin/Delivery.h"
#include "platform/standin/Installed.h"

namespace platform::adid {

struct AdvertisingIdAnswer {
    std::string advertisingId;
    bool trackingEnabled = false;
    std::string error;
};

using AdvertisingIdCallback =
    std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;

class AdvertisingIdService : public Installed<AdvertisingIdService> {
public:
    bool RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback);

    void SetAnswer(AdvertisingIdAnswer answer) { answer_ = std::move(answer); }
    void SetAcceptsRequests(bool accepts) { accepts_ = accepts; }
    void SetDelivery(Delivery delivery) { delivery_ = delivery; }
    std::size_t ReleasePending();
    std::size_t PendingCount() const { return pending_.size(); }
    int RequestCount() const { return requests_; }

private:
    void Answer(const AdvertisingIdCallback& callback) const;

    AdvertisingIdAnswer answer_;
    bool accepts_ = true;
    Delivery delivery_ = Delivery::Automatic;
    std::vector<AdvertisingIdCallback> pending_;
    int requests_ = 0;
};

}  // namespace platform::adid
