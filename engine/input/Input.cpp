/*
 * Holds the one process-wide input state, the script and the queue of events handed in between
 * frames. BeginFrame feeds both sources into the state.
 */
#include "engine/input/Input.h"

#include <vector>

namespace engine {

namespace {

struct Current {
    InputState state;
    InputScript script;
    std::vector<InputEvent> queued;
};

Current& Instance() {
    static Current current;
    return current;
}

}  // namespace

void Input::BeginFrame(std::int64_t frame, double time) {
    Current& current = Instance();
    // Must come before any Apply, or the flags set by this frame's events would be wiped.
    current.state.BeginFrame();
    for (const InputEvent& event : current.script.TakeDue(frame, time)) {
        current.state.Apply(event);
    }
    for (const InputEvent& event : current.queued) {
        current.state.Apply(event);
    }
    // Without this the same events would be applied again next frame.
    current.queued.clear();
}

void Input::Queue(const InputEvent& event) {
    Instance().queued.push_back(event);
}

void Input::SetScript(InputScript script) {
    Instance().script = std::move(script);
}

void Input::Reset() {
    Instance() = Current{};
}

const InputState& Input::State() {
    return Instance().state;
}

}  // namespace engine
