/*
 * Keeps the states in the order they were added and finds them by exact name with a linear scan;
 * the default is a plain pointer into that same list.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/log/Logger.h"

namespace engine {

AnimatorState& AnimatorController::AddState(std::string name, float length, bool loop) {
    for (const auto& state : states_) {
        if (state->Name() == name) {
            // The length and loop given with a duplicate name are dropped, so tracks and events
            // chained onto the result land on the existing state.
            Logger::Error("AnimatorController: a state named \"" + name + "\" exists already");
            return *state;
        }
    }
    states_.push_back(std::make_unique<AnimatorState>(std::move(name), length, loop));
    if (default_ == nullptr)
        default_ = states_.back().get();
    return *states_.back();
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const auto& state : states_) {
        if (state->Name() == name)
            return state.get();
    }
    return nullptr;
}

bool AnimatorController::SetDefaultState(std::string_view name) {
    const AnimatorState* state = FindState(name);
    if (state == nullptr)
        return false;
    default_ = state;
    return true;
}

}  // namespace engine
