#pragma once
// A scripted list of input events, each due at a frame number or at a time, for tests and replays.
//
//   script.AtFrame(3, InputEvent::PointerDown({100, 200}))   applied by the BeginFrame of frame 3
//   script.AtTime(0.5, InputEvent::KeyDown(KeyCode::Z))      applied by the first BeginFrame at time >= 0.5 s
//   script.Tap(5, {100, 200})                                down in frame 5, up in frame 6
//
// An event whose frame or time has already passed is applied by the next BeginFrame. Events due together are
// applied in the order they were added. Events wait in order of their frame or time, so a frame's TakeDue
// costs what it returns, not the length of the script.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputScript {
public:
    InputScript& AtFrame(std::int64_t frame, InputEvent event);
    InputScript& AtTime(double seconds, InputEvent event);
    // Pointer down at `frame` and up at the same place one frame later.
    InputScript& Tap(std::int64_t frame, Vector2 at);
    // Pointer down at `frame`, moves in a straight line over `frames` frames, up at `to` on the last one.
    InputScript& Drag(std::int64_t frame, Vector2 from, Vector2 to, int frames);

    // Removes and returns the events due at this frame and time.
    std::vector<InputEvent> TakeDue(std::int64_t frame, double time);
    bool Empty() const { return byFrame_.empty() && byTime_.empty(); }

private:
    struct Entry {
        std::uint64_t added = 0;  // the order of adding, across both kinds
        InputEvent event;
    };
    // Equal keys keep the order they were inserted in.
    std::multimap<std::int64_t, Entry> byFrame_;
    std::multimap<double, Entry> byTime_;
    std::uint64_t added_ = 0;
};

}  // namespace engine
