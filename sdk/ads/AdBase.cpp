/*
 * Retries ad requests after a wait that grows with the logarithm of the retry count. StartBackoff
 * hands a coroutine to the shared runner and keeps its handle, which ResetBackoff uses to end it.
 * The count is read and zeroed here but not raised.
 */
#include "sdk/ads/AdBase.h"

#include <cmath>
#include <exception>
#include <utility>

#include "engine/text/NumberText.h"
#include "sdk/core/CoroutineRunner.h"
#include "sdk/core/Log.h"

namespace veko {

namespace {

// Keeps an exception thrown by an overridden Request from leaving the back-off; it is logged
// instead.
void RequestGuarded(AdBase& ad) {
    try {
        ad.Request();
    } catch (...) {
        Log::Exception(std::current_exception(), "Backoff");
    }
}

}  // namespace

AdBase::AdBase(std::string adUnit, bool autoFetch)
    : autoFetch_(autoFetch), adUnit_(std::move(adUnit)), self_(std::make_shared<AdBase*>(this)) {}

AdBase::~AdBase() {
    ResetBackoff();
}

void AdBase::StartBackoff() {
    // Count 0 gives ln 1 = 0, count 1 about 0.69 s and count 9 about 2.3 s.
    const float delay = std::log(static_cast<float>(retryCount_ + 1));
    CoroutineRunner* runner = CoroutineRunner::Instance();
    if (runner == nullptr) {
        // No routine host (not playing): only the request that needs no wait can go out.
        if (delay <= 0.0f)
            RequestGuarded(*this);
        return;
    }
    runner_ = runner->Begin(Backoff(self_, delay, adUnit_));
}

void AdBase::ResetBackoff() {
    if (runner_.IsRunning()) {
        if (CoroutineRunner* runner = CoroutineRunner::Instance())
            runner->End(runner_);
    }
    runner_ = {};
    retryCount_ = 0;
}

// Static with by-value parameters, as the coroutine frame can outlive both the caller and the
// wrapper.
engine::Routine AdBase::Backoff(std::weak_ptr<AdBase*> self, float delay, std::string adUnit) {
    if (delay > 0.0f) {
        const std::string seconds = engine::NumberText::ToString(delay);
        Log::Debug("Backing off for " + seconds + "s: " + adUnit, "Backoff");
        co_await engine::WaitForSeconds(delay);
        Log::Debug("Requesting ad " + adUnit + " after " + seconds + "s", "Backoff");
    }
    // Locked after the wait, since the wrapper may have been destroyed meanwhile.
    if (const std::shared_ptr<AdBase*> ad = self.lock())
        RequestGuarded(**ad);
}

}  // namespace veko
