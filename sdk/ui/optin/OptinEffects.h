#pragma once
// The emoji effects after a warm-up answer, shared by popup types 1 and 2.
//
//   BurstParticles(parent, name, count)   a one-shot particle burst, not playing until Play()
//   GrowEmoji(emoji, up, down, done)      the emoji from scale 0, shown, to 1.5 in `up` s and to 1 in `down`
//   s
//                                         (in-out elastic); `done` when it ends (not when the emoji dies)
//   WinkGrow(emoji, seconds)              from 0.5 to 1 in `seconds` (out-elastic); the handle returned
//
// Main thread.

#include <functional>
#include <string>

#include "engine/tween/Tween.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace veko::optin_effects {

engine::ParticleSystem* BurstParticles(engine::RectTransform& parent, const std::string& name, int count);
void GrowEmoji(engine::Image& emoji, float up, float down, std::function<void()> done);
engine::Tween WinkGrow(engine::Image& emoji, float seconds);

}  // namespace veko::optin_effects
