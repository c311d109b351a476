/*
 * Hides a stage change behind a material effect: OnEnable raises the cover and its completion
 * starts the model's process, whose executed event lowers the cover and switches the object off.
 * Both directions go through Animate and are held in fade_, which is killed before the second one
 * replaces the first.
 */
#include "game/skins/panels/ToTrialPanel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweens.h"
#include "game/skins/GlobalSkinsProcessor.h"

namespace Gameplay {

const int ToTrialPanel::AnimationTime = engine::Shader::PropertyToID("_AnimationTime");

void ToTrialPanel::OnEnable() {
    if (GlobalSkinsProcessor* skins = GlobalSkinsProcessor::Instance()) {
        skins_ = skins;
        executed_ = skins->ChangeToTrialProcess().OnProcessExecuted().Subscribe(
            [this] { OnChangeToTrialExecuted(); });
    }
    // The material is shared and keeps its last value, so a panel disabled part-way would
    // otherwise start partly covered.
    if (panelMaterial)
        panelMaterial->SetFloat(AnimationTime, 0.0f);
    const engine::Ref<GlobalSkinsProcessor> skins = skins_;
    fade_ = Animate(1.0f).OnComplete([skins] {
        if (GlobalSkinsProcessor* model = skins.Get())
            model->StartChangeToTrialProcess();
    });
}

void ToTrialPanel::OnDisable() {
    fade_.Kill();
    if (GlobalSkinsProcessor* skins = skins_.Get())
        skins->ChangeToTrialProcess().OnProcessExecuted().Unsubscribe(executed_);
    executed_ = {};
}

void ToTrialPanel::OnChangeToTrialExecuted() {
    // The cover may still be rising when the process executes, and two tweens must not write the
    // same property at once.
    fade_.Kill();
    const engine::Ref<engine::GameObject> self(&GetGameObject());
    fade_ = Animate(0.0f).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (engine::GameObject* object = self.Get())
            object->SetActive(false);
    });
}

engine::ValueTween<float> ToTrialPanel::Animate(float to) {
    // With no panelMaterial wired, a throwaway material gives the tween something to drive, so the
    // completions that carry the stage change forward still run.
    std::shared_ptr<engine::Material> material =
        panelMaterial ? panelMaterial : std::make_shared<engine::Material>();
    auto get = [material] { return material->GetFloat(AnimationTime); };
    auto set = [material](float value) { material->SetFloat(AnimationTime, value); };
    auto tween = engine::Tweens::To(get, set, to, kFadeDuration);
    tween.SetTarget(*this);
    return tween;
}

}  // namespace Gameplay
