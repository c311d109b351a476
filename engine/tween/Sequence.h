#pragma once
// Sequences: a timeline of tweens, intervals and callbacks, itself a tween (loops, delay, callbacks and
// control as in Tween.h). Fill a sequence right after making it, before a Tweens stage moves it: once
// it has begun playing, additions are refused with an error line.
//
//   Append(part)                 at the current end
//   Join(part)                   at the start of the last thing added, to run beside it
//   Insert(seconds, part)        at a time of its own
//   AppendInterval(seconds)      empty time at the end
//   AppendCallback(fn)           a call at the current end
//   InsertCallback(seconds, fn)  a call at a time of its own
//
// A part must be fresh: not yet moved by a Tweens stage, in no other sequence. It then belongs to
// the sequence: its own delay and loops count inside its place (endless loops play once), its callbacks
// still run, and it is controlled (killed, completed, paused) only through the sequence. A part records
// its start value when the sequence reaches it, so two moves appended on one object chain smoothly.
// A part whose target object dies stops moving; the sequence plays on.
// Callbacks run when the sequence's time passes them, in time order, either way: a yoyo pass going back
// runs them in reverse (a callback at the turning point runs once). A long frame runs every part and
// callback it passes in between, in time order, and leftover time flows on into the parts after them.
//
// Example: turn, wait half a second, turn back, forever
//   engine::Tweens::NewSequence()
//       .Append(engine::Tweens::RotateLocal(t, {0, 0, 90}, 0.75f).SetEase(engine::Ease::InOutBack))
//       .AppendInterval(0.5f)
//       .SetLoops(-1, engine::LoopType::Yoyo);

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public BasicTween<Sequence> {
public:
    Sequence() = default;

    Sequence& Append(const Tween& part);
    Sequence& Join(const Tween& part);
    Sequence& Insert(float atSeconds, const Tween& part);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    friend class Tweens;
    explicit Sequence(std::weak_ptr<detail::TweenNode> node) : BasicTween<Sequence>(std::move(node)) {}
    // Places a part (or a callback) at `start`, or at the current end when start is negative.
    void Place(detail::TweenTime start, const Tween* part, std::function<void()> callback);
};

}  // namespace engine
