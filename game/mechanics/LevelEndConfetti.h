#pragma once
// The confetti of a won level (a scene component).
//
//   enabled            subscribes Play to GameplayEvents::OnLevelSuccessful, then Stop; disabled:
//                      unsubscribes
//   Play()             shows every particle system's object (they play as they wake); 1.6 s of game time
//                      later each one is stopped and played again, in order
//   Stop()             hides every particle system's object
//
// Scene data: particles. Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "game/mechanics/TimedSteps.h"

namespace Gameplay {

class LevelEndConfetti : public engine::Component {
public:
    static constexpr float kReplayDelay = 1.6f;

    std::vector<engine::Ref<engine::ParticleSystem>> particles;

    void Play();
    void Stop();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventToken successful_;
    TimedSteps steps_;
};

}  // namespace Gameplay
