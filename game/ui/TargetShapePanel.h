#pragma once
// The picture of the level's target shape (a scene component): it pops in at every level start and shrinks
// away after a win.
//
//   enabled / disabled        listens to GameplayEvents::OnLevelStarted and OnLevelSuccessful / stops
//   OnLevelStarted()          scale to 1 in 0.4 s, out-back (a shrink still waiting is dropped)
//   OnLevelSuccessful()       1 s later (game time): scale to 0 in 0.4 s, in-back
//   Initialize(sprite)        targetShape shows the sprite
//
// Scene data: targetShape. Main thread only.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/mechanics/TimedSteps.h"

namespace UI {

class TargetShapePanel : public engine::Component {
public:
    static constexpr float kScaleDuration = 0.4f;
    static constexpr float kShrinkDelay = 1.0f;

    engine::Ref<engine::Image> targetShape;

    void OnEnable() override;
    void OnDisable() override;

    void OnLevelStarted();
    void OnLevelSuccessful();
    void Initialize(const std::shared_ptr<engine::Sprite>& newTargetShapeImage);

private:
    engine::EventToken started_;
    engine::EventToken successful_;
    Gameplay::TimedSteps steps_;
};

}  // namespace UI
