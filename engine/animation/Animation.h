#pragma once
// Animation: keyed curves, animator states and the animator component.
//
//   AnimationCurve.h       Keyframe, AnimationCurve (a float over time), Vector3Curve
//   AnimatorState.h        a named state of a given length: transform and float tracks, events
//   AnimatorController.h   the states an animator plays, shared by all animators that play them
//   Animator.h             the component: play, scrub, cross-fade, rebind, speed; events on the frame clock
//
// Example: a toggle that fades between two poses
//   auto toggle = std::make_shared<engine::AnimatorController>();
//   toggle->AddState("Off", 0.5f).AnimateLocalPosition("Knob", engine::Vector3Curve::Constant({-1, 0, 0}));
//   toggle->AddState("On", 0.5f).AnimateLocalPosition("Knob", engine::Vector3Curve::Constant({1, 0, 0}));
//   auto* animator = object->AddComponent<engine::Animator>();
//   animator->SetController(toggle);
//   animator->CrossFade("On", 0.1f);  // a tenth of the state's length, 0.05 s

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorState.h"
