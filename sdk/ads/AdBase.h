#pragma once
// The format-neutral base of the ad unit wrappers: the ad unit id, the loaded flag and the reload back-off.
//
//   Request()        virtual; nothing here
//   StartBackoff()   waits ln(retry count + 1) seconds of game time on the SDK's routine host, then
//                    Request(); at once, without a wait or a log line, when that is 0 (no failure since the
//                    last success). A back-off already waiting is not stopped.
//   ResetBackoff()   stops the waiting back-off, retry count 0
//
// A back-off that outlives its wrapper does nothing. Main thread.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace veko {

class AdBase {
public:
    AdBase(const AdBase&) = delete;
    AdBase& operator=(const AdBase&) = delete;
    virtual ~AdBase();

    engine::Event<> OnAdLoaded;
    engine::Event<> OnAdFailed;

    virtual void Request() {}

    void StartBackoff();
    void ResetBackoff();

    const std::string& AdUnit() const { return adUnit_; }
    int RetryCount() const { return retryCount_; }

protected:
    AdBase(std::string adUnit, bool autoFetch);

    bool autoFetch_;
    std::string adUnit_;
    bool isLoaded_ = false;
    int retryCount_ = 0;
    engine::RoutineHandle runner_;

private:
    static engine::Routine Backoff(std::weak_ptr<AdBase*> self, float delay, std::string adUnit);

    // Routines hold this weakly, so that a back-off of a destroyed wrapper ends without a request.
    std::shared_ptr<AdBase*> self_;
};

}  // namespace veko
