#pragma once
// The states an animator can play: shared through std::shared_ptr by every animator that plays them
// (all copies of a template share one).
//
//   AddState(name, length, loop)   a new state; the first one added is the default state. A name that
//                                  exists already is refused with an error line, and the existing state
//                                  is returned unchanged
//   FindState(name)                nullptr when there is none
//   DefaultState / SetDefaultState the state an animator starts in (and returns to on Rebind)
//
// Example: a stamp rig that comes down and goes back up, with its paint moment
//   auto rig = std::make_shared<engine::AnimatorController>();
//   rig->AddState("Idle", 0.0f);
//   rig->AddState("Stamping", 2.0f)
//       .AnimateLocalPosition("Head", engine::Vector3Curve::Linear({{0, {0, 6, 0}}, {1, {0, 1, 0}}, {2, {0,
//       6, 0}}})) .AddEvent(1.0f, "Paint", [](engine::Animator&) { /* ... */ });
//   object->AddComponent<engine::Animator>()->SetController(rig);

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorState.h"

namespace engine {

class AnimatorController {
public:
    AnimatorState& AddState(std::string name, float length, bool loop = false);
    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorState* DefaultState() const { return default_; }
    // False (and nothing changes) for an unknown name.
    bool SetDefaultState(std::string_view name);
    std::size_t StateCount() const { return states_.size(); }

private:
    std::vector<std::unique_ptr<AnimatorState>> states_;  // stable addresses: animators hold them
    const AnimatorState* default_ = nullptr;
};

}  // namespace engine
