#include "engine/input/InputScript.h"

#include <algorithm>

namespace engine {

InputScript& InputScript::AtFrame(std::int64_t frame, InputEvent event) {
    pending_.push_back({true, frame, 0.0, event});
    return *this;
}

InputScript& InputScript::AtTime(double seconds, InputEvent event) {
    pending_.push_back({false, 0, seconds, event});
    return *this;
}

InputScript& InputScript::Tap(std::int64_t frame, Vector2 at) {
    AtFrame(frame, InputEvent::PointerDown(at));
    return AtFrame(frame + 1, InputEvent::PointerUp(at));
}

InputScript& InputScript::Drag(std::int64_t frame, Vector2 from, Vector2 to, int frames) {
    frames = std::max(frames, 1);
    AtFrame(frame, InputEvent::PointerDown(from));
    for (int step = 1; step < frames; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(frames);
        AtFrame(frame + step, InputEvent::PointerMove(Vector2::LerpUnclamped(from, to, t)));
    }
    return AtFrame(frame + frames, InputEvent::PointerUp(to));
}

std::vector<InputEvent> InputScript::TakeDue(std::int64_t frame, double time) {
    std::vector<InputEvent> due;
    auto isDue = [&](const Entry& entry) {
        return entry.byFrame ? entry.frame <= frame : entry.time <= time;
    };
    for (const Entry& entry : pending_) {
        if (isDue(entry)) {
            due.push_back(entry.event);
        }
    }
    std::erase_if(pending_, isDue);
    return due;
}

}  // namespace engine
