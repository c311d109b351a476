#pragma once
// The Trial-stage progress panel: the trial skin's banner and one bar entry per trial level (see
// SkinProgressPanel.h for the base). Its bar is authored with a first and a last entry; the panel makes the
// ones between them.
//
//   EntriesAmount()    GlobalSkinsProcessor::TrialStageLength() (3)
//   OpenOnInit()       the stored stage is Trial
//   init message       the base's init, then InstantiateObjects
//   created            listens to the model's OnSkinChange (re-tints targetShapeBg with the current skin's
//                      UIBackgroundColor, open or not) and to the change-to-Trial process's executed event
//                      (the panel opens itself unless every skin is unlocked)
//   open message       with n >= 3 entries, entries 1 .. n - 2 are destroyed (the first and the last stay);
//                      EntriesAmount() - 2 new ones are inserted after the first; skinIconOutput = the
//                      current skin's BannerIcon at its native size; targetShapeBg tinted; the bar shows
//                      GetProgressOnStage(0). However often it opens, the bar has three entries
//   destroyed          the base's steps, then stops listening
//
// Scene data: skinIconOutput, targetShapeBg, and the bar with its two authored entries.

#include <memory>

#include "engine/ui/Image.h"
#include "game/skins/panels/SkinProgressPanel.h"

class EnvironSkinAssetData;

namespace Prototypes::Kestrel {

class SkinTrialProgressPanel : public SkinProgressPanel {
public:
    engine::Ref<engine::Image> skinIconOutput;
    engine::Ref<engine::Image> targetShapeBg;

    int EntriesAmount() const override;
    bool OpenOnInit() const override;

    void Awake() override;
    void OnDestroy() override;
    void OnSkinChange(const std::shared_ptr<const EnvironSkinAssetData>& asset);
    void OnChangeToTrialExecuted();

protected:
    void OnInit() override;
    void OnOpen() override;
    void InstantiateObjects() override;

private:
    void Tint();

    engine::Ref<GlobalSkinsProcessor> skinSource_;
    engine::EventToken skinChange_;
    engine::EventToken executed_;
};

}  // namespace Prototypes::Kestrel
