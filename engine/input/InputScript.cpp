/*
 * Stores scripted events in two multimaps, one keyed by frame and one by time, and hands out those
 * due through TakeDue. Both share the counter added_, which lets events from the two maps be
 * merged back into the order they were added.
 */
#include "engine/input/InputScript.h"

#include <algorithm>

namespace engine {

InputScript& InputScript::AtFrame(std::int64_t frame, InputEvent event) {
    byFrame_.emplace(frame, Entry{added_++, event});
    return *this;
}

InputScript& InputScript::AtTime(double seconds, InputEvent event) {
    byTime_.emplace(seconds, Entry{added_++, event});
    return *this;
}

InputScript& InputScript::Tap(std::int64_t frame, Vector2 at) {
    AtFrame(frame, InputEvent::PointerDown(at));
    return AtFrame(frame + 1, InputEvent::PointerUp(at));
}

InputScript& InputScript::Drag(std::int64_t frame, Vector2 from, Vector2 to, int frames) {
    // Zero or negative counts become 1, giving a press and then a release one frame later with no
    // moves between.
    frames = std::max(frames, 1);
    AtFrame(frame, InputEvent::PointerDown(from));
    for (int step = 1; step < frames; ++step) {
        // With frames = 4 and x going from 0 to 100, the moves land on 25, 50 and 75 in the three
        // frames after the press, and the release is at 100.
        const float t = static_cast<float>(step) / static_cast<float>(frames);
        AtFrame(frame + step, InputEvent::PointerMove(Vector2::LerpUnclamped(from, to, t)));
    }
    return AtFrame(frame + frames, InputEvent::PointerUp(to));
}

std::vector<InputEvent> InputScript::TakeDue(std::int64_t frame, double time) {
    std::vector<Entry> entries;
    const auto take = [&entries](auto& queue, auto end) {
        for (auto it = queue.begin(); it != end; ++it)
            entries.push_back(it->second);
        queue.erase(queue.begin(), end);
    };
    // upper_bound stops after keys equal to the argument, so an event due exactly now is included.
    take(byFrame_, byFrame_.upper_bound(frame));
    take(byTime_, byTime_.upper_bound(time));
    // Each queue gives its events in order of key; together they go in the order they were added.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.added < b.added; });
    std::vector<InputEvent> due;
    due.reserve(entries.size());
    for (const Entry& entry : entries)
        due.push_back(entry.event);
    return due;
}

}  // namespace engine
