/*
 * Links a progress panel to the skins model and to its bar: each progress step goes straight on to
 * the bar, and derived panels use the entry helpers to fill it. The model subscribed to is
 * remembered, so that the matching token goes back to the same one.
 */
#include "game/skins/panels/SkinProgressPanel.h"

#include "engine/core/GameObject.h"
#include "game/skins/GlobalSkinsProcessor.h"

namespace Prototypes::Kestrel {

GlobalSkinsProcessor* SkinProgressPanel::Skins() {
    return GlobalSkinsProcessor::Instance();
}

void SkinProgressPanel::OnInit() {
    if (GlobalSkinsProcessor* skins = Skins()) {
        progressSource_ = skins;
        progress_ = skins->OnStageProgressStep.Subscribe([this](float p) { OnStageProgressStep(p); });
    }
    if (OpenOnInit())
        SetOpenAtStart(true);
}

void SkinProgressPanel::OnDestroy() {
    Panel::OnDestroy();
    // Uses the remembered model and not Skins(), which may be null or another instance by now. The
    // handler captures this panel, so it must not outlive it.
    if (GlobalSkinsProcessor* skins = progressSource_.Get())
        skins->OnStageProgressStep.Unsubscribe(progress_);
}

void SkinProgressPanel::OnStageProgressStep(float progress) {
    if (AnimatorEntryProgressBar* bar = animatorEntryProgressBar.Get())
        bar->UpdateProgress(progress);
}

engine::Animator* SkinProgressPanel::MakeEntry() {
    return engine::Object::Instantiate<engine::Animator>(progressBarEntryTemplate,
                                                         progressEntriesTransform.Get());
}

void SkinProgressPanel::RemoveEntry(engine::Animator* entry) {
    if (entry == nullptr)
        return;
    entry->GetGameObject().SetActive(false);
    engine::Object::Destroy(&entry->GetGameObject());
}

}  // namespace Prototypes::Kestrel
