#pragma once
// The panel shown instead of the progress panels once every skin is unlocked (a panel of the framework).
//
//   init message       listens to GameplayEvents::OnLevelStarted and the model's OnSkinChange; with every
//                      skin unlocked it opens at start (tinted at once)
//   level started      opens itself when every skin is unlocked
//   skin changed       with every skin unlocked: targetShapeBg and targetShapeBgTop take the current skin's
//                      UIBackgroundColor
//   destroyed          the framework's own steps, then stops listening (the model while it exists)
//
// Scene data: targetShapeBg, targetShapeBgTop. Main thread only.

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelManager.h"
#include "engine/ui/Image.h"

class EnvironSkinAssetData;
class GlobalSkinsProcessor;

class NoProgressPanel : public engine::panels::Panel {
public:
    engine::Ref<engine::Image> targetShapeBg;
    engine::Ref<engine::Image> targetShapeBgTop;

    void OnDestroy() override;
    void OnLevelStarted();
    void OnSkinChange(const std::shared_ptr<const EnvironSkinAssetData>& asset);

protected:
    void OnInit() override;

private:
    bool EverySkinUnlocked() const;
    void Tint();

    engine::Ref<GlobalSkinsProcessor> skins_;
    engine::EventToken started_;
    engine::EventToken skinChange_;
};
