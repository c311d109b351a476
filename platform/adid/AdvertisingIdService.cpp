/*
 * Counts each request, refuses it when scripted to, and otherwise answers later, through the
 * main-thread queue or, when held, from ReleasePending. A request without a callback is still
 * counted and accepted.
 */
#include "platform/adid/AdvertisingIdService.h"

namespace platform::adid {

bool AdvertisingIdService::RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback) {
    ++requests_;
    if (!accepts_)
        return false;
    if (!callback)
        return true;
    if (delivery_ == Delivery::Held) {
        pending_.push_back(std::move(callback));
        return true;
    }
    // An automatic answer carries the script of the moment it was asked.
    PostToMainThread([answer = answer_, callback = std::move(callback)] {
        callback(answer.advertisingId, answer.trackingEnabled, answer.error);
    });
    return true;
}

std::size_t AdvertisingIdService::ReleasePending() {
    // The list is taken over before any callback runs, so a request held from inside one waits for
    // the next release. Held answers read answer_ now, not at request time.
    std::vector<AdvertisingIdCallback> pending = std::move(pending_);
    pending_.clear();
    for (const AdvertisingIdCallback& callback : pending)
        Answer(callback);
    return pending.size();
}

void AdvertisingIdService::Answer(const AdvertisingIdCallback& callback) const {
    callback(answer_.advertisingId, answer_.trackingEnabled, answer_.error);
}

}  // namespace platform::adid
