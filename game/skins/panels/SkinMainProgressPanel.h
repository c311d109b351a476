#pragma once
// The Main-stage progress panel: the current skin's icon, the target's icon and one bar entry per level of
// the stage (see SkinProgressPanel.h for the base).
//
//   EntriesAmount()    GlobalSkinsProcessor::GetMainStageLengh()
//   OpenOnInit()       the stored stage is Main and the model has a target skin
//   created            listens to the model's OnSkinChange: every skin change re-tints targetShapeBg,
//                      targetShapeBgTop and progressBg with the current skin's UIBackgroundColor, open or not
//   open message       prevTargetSkinIconOutput = the current skin's Icon, targetSkinIconOutput = the
//   target's;
//                      the bar's entries are destroyed and EntriesAmount() new ones made from the template;
//                      the three images tinted; the bar shows GetProgressOnStage(0)
//   destroyed          the base's steps, then stops listening
//
// Scene data: prevTargetSkinIconOutput, targetSkinIconOutput, targetShapeBg, targetShapeBgTop, progressBg.

#include <memory>

#include "engine/ui/Image.h"
#include "game/skins/panels/SkinProgressPanel.h"

class EnvironSkinAssetData;

namespace Prototypes::Kestrel {

class SkinMainProgressPanel : public SkinProgressPanel {
public:
    engine::Ref<engine::Image> prevTargetSkinIconOutput;
    engine::Ref<engine::Image> targetSkinIconOutput;
    engine::Ref<engine::Image> targetShapeBg;
    engine::Ref<engine::Image> targetShapeBgTop;
    engine::Ref<engine::Image> progressBg;

    int EntriesAmount() const override;
    bool OpenOnInit() const override;

    void Awake() override;
    void OnDestroy() override;
    void OnSkinChange(const std::shared_ptr<const EnvironSkinAssetData>& asset);

protected:
    void OnOpen() override;
    void InstantiateObjects() override;

private:
    void Tint();

    engine::Ref<GlobalSkinsProcessor> skinSource_;
    engine::EventToken skinChange_;
};

}  // namespace Prototypes::Kestrel
