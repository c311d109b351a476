#pragma once
// Delayed steps that belong to one owner and one attempt: each runs after its wait on the timing service
// (CoroutineManager, scaled game time) unless CancelAll ran in between or the owner is gone. A level reset
// cancels its owner's steps, so no step of an old attempt reaches the new one.
//
//   After(seconds, action)   schedules `action`; like the timing service, never inside the call
//   CancelAll()              every step scheduled so far is dropped; later ones run as usual
//
// Cancelling leaves the timing service alone (its routines wake and find nothing to do), so it is safe from
// any callback and while the scene is being torn down. Main thread only.

#include <functional>
#include <memory>

namespace Gameplay {

class TimedSteps {
public:
    void After(float seconds, std::function<void()> action);
    void CancelAll() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

}  // namespace Gameplay
