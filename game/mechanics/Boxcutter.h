#pragma once
// The box cutter that flies in to cut the last band on undo (the component on the cutter's object).
//
//   Activate(target, onCut)   kills a flight still running (its completions never come); the cutter is put
//                             at target + (10, 10, -10) and shown; it moves to `target` in 0.4 s, where onCut
//                             is called, then to target + (10, 1, -10) in 1.4 s, where it hides: the cut
//                             comes 0.4 s after the call and the cutter is gone after 1.8 s (default easing)
//   Stop()                    a level reset: the flight, if any, ends here without its completions and the
//                             cutter hides, so no cut of an old attempt reaches the new one
//   IsFlying()                a flight is under way
//
// Main thread only.

#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace Gameplay {

class Boxcutter : public engine::Component {
public:
    static constexpr engine::Vector3 kStartOffset{10.0f, 10.0f, -10.0f};
    static constexpr engine::Vector3 kExitOffset{10.0f, 1.0f, -10.0f};
    static constexpr float kInSeconds = 0.4f;
    static constexpr float kOutSeconds = 1.4f;

    void Activate(engine::Vector3 targetPos, std::function<void()> onCut);
    void Stop();
    bool IsFlying() const { return cutterSequence_.IsActive(); }

private:
    engine::Sequence cutterSequence_;
};

}  // namespace Gameplay
