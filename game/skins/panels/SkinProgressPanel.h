#pragma once
// The skin progress panels (panels of the panel framework), namespace Prototypes::Kestrel:
//   SkinProgressPanel        the base: the bar, its entry template and the entries' parent
//   SkinMainProgressPanel    the Main stage (SkinMainProgressPanel.h)
//   SkinTrialProgressPanel   the Trial stage (SkinTrialProgressPanel.h)
//
// Base behaviour:
//   init message       listens to the skins model's OnStageProgressStep, handing each progress to the bar's
//                      UpdateProgress (so the open and the closed panel's bars both follow); opens at start
//                      when OpenOnInit()
//   destroyed          the framework's own steps, then stops listening (while the model exists)
//   EntriesAmount()    entries of the bar (0 here); OpenOnInit() false here; InstantiateObjects() nothing
//
// Scene data: animatorEntryProgressBar, progressBarEntryTemplate (a template whose root carries the entry's
// Animator), progressEntriesTransform. The model is GlobalSkinsProcessor's instance. Main thread only.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelManager.h"
#include "game/skins/panels/AnimatorEntryProgressBar.h"

class GlobalSkinsProcessor;

namespace Prototypes::Kestrel {

class SkinProgressPanel : public engine::panels::Panel {
public:
    engine::Ref<AnimatorEntryProgressBar> animatorEntryProgressBar;
    std::string progressBarEntryTemplate;
    engine::Ref<engine::Transform> progressEntriesTransform;

    virtual int EntriesAmount() const { return 0; }
    virtual bool OpenOnInit() const { return false; }

    void OnStageProgressStep(float progress);
    void OnDestroy() override;

protected:
    void OnInit() override;
    virtual void InstantiateObjects() {}

    // The model, or nullptr (none in the scene, or gone).
    static GlobalSkinsProcessor* Skins();
    // A new entry from the template under progressEntriesTransform; nullptr when the template has none.
    engine::Animator* MakeEntry();
    // Deactivated at once (not drawn, not counted) and destroyed at the end of the frame.
    static void RemoveEntry(engine::Animator* entry);

private:
    engine::Ref<GlobalSkinsProcessor> progressSource_;
    engine::EventToken progress_;
};

}  // namespace Prototypes::Kestrel
