#pragma once
// The full-screen panel that covers the change to the Trial stage (a scene component, namespace Gameplay).
// The skins model activates its object when the Main stage ends.
//
//   enabled              listens to the change-to-Trial process's executed event; "_AnimationTime" of
//                        panelMaterial goes 0 -> 1 in 1 s (the tween's default ease); at its end
//                        GlobalSkinsProcessor::StartChangeToTrialProcess
//   process executed     "_AnimationTime" 1 -> 0 in 1 s, linear; then the panel deactivates its own object
//   disabled             stops listening; a running fade stops
//
// "_AnimationTime": 0 = not covered, 1 = fully covered. Scene data: panelMaterial. Main thread only.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

class GlobalSkinsProcessor;

namespace Gameplay {

class ToTrialPanel : public engine::Component {
public:
    static constexpr float kFadeDuration = 1.0f;
    static const int AnimationTime;

    std::shared_ptr<engine::Material> panelMaterial;

    void OnEnable() override;
    void OnDisable() override;
    void OnChangeToTrialExecuted();

private:
    engine::ValueTween<float> Animate(float to);

    engine::Ref<GlobalSkinsProcessor> skins_;
    engine::EventToken executed_;
    engine::Tween fade_;
};

}  // namespace Gameplay
