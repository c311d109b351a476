/*
 * Shows the particle objects on the success event and replays them once after a delay. Enabling
 * also hides them, so a scene starts without confetti.
 */
#include "game/mechanics/LevelEndConfetti.h"

#include "engine/core/GameObject.h"
#include "game/core/GameplayEvents.h"

namespace Gameplay {

void LevelEndConfetti::OnEnable() {
    successful_ = GameplayEvents::OnLevelSuccessful.Subscribe([this] { Play(); });
    Stop();
}

void LevelEndConfetti::OnDisable() {
    GameplayEvents::OnLevelSuccessful.Unsubscribe(successful_);
    // The delayed replay captures this, so it must not outlive the enabled component.
    steps_.CancelAll();
}

void LevelEndConfetti::Play() {
    for (const auto& ref : particles) {
        if (engine::ParticleSystem* system = ref.Get())
            system->GetGameObject().SetActive(true);
    }
    steps_.After(kReplayDelay, [this] {
        for (const auto& ref : particles) {
            // Looked up again at replay time, since a system may have been destroyed during the
            // 1.6 s wait.
            if (engine::ParticleSystem* system = ref.Get()) {
                system->Stop();
                system->Play();
            }
        }
    });
}

void LevelEndConfetti::Stop() {
    for (const auto& ref : particles) {
        if (engine::ParticleSystem* system = ref.Get())
            system->GetGameObject().SetActive(false);
    }
}

}  // namespace Gameplay
