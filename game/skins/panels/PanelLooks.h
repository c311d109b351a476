#pragma once
// Small scene helpers that give the skin panels their look on our renderer (scene data, no game rules).
//
//   EntryRow            spreads its active children evenly along its width each frame (the progress bars'
//                       entries): cell = min(width / n, maxCell), children centred, `gap` between them
//   MaterialFloatLook   shows a float of a graphic's material that our UI renderer does not read: each frame
//                       the value, times `scale`, becomes a canvas group's alpha (Target::Alpha) or the
//                       object's uniform local scale (Target::Scale). The dissolve panel's "_AnimationTime"
//                       and the dissolve's "_Radius" are shown this way; disabling puts the value back to 0

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace SkinPanels {

class EntryRow : public engine::Component {
public:
    float maxCell = 80.0f;
    float gap = 8.0f;
    float cellHeight = 34.0f;

    void LateUpdate() override;
};

class MaterialFloatLook : public engine::Component {
public:
    enum class Target { Alpha, Scale };

    engine::Ref<engine::Graphic> graphic;
    engine::Ref<engine::CanvasGroup> group;
    std::string property;
    Target target = Target::Alpha;
    float scale = 1.0f;

    void LateUpdate() override;
    // The value goes back to 0, so the next showing starts from nothing.
    void OnDisable() override;
};

}  // namespace SkinPanels
