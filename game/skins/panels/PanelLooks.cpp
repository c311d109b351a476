/*
 * Both components recompute their output in LateUpdate from the current state and keep nothing
 * between frames. EntryRow measures its own rect and rewrites those of its active children;
 * MaterialFloatLook copies one material float to a canvas group or to its own transform. An unset
 * reference or an empty row skips the work.
 */
#include "game/skins/panels/PanelLooks.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

namespace SkinPanels {

void EntryRow::LateUpdate() {
    auto* row = GetGameObject().GetComponent<engine::RectTransform>();
    if (row == nullptr)
        return;
    std::vector<engine::RectTransform*> cells;
    const engine::Transform& transform = GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        engine::Transform* child = transform.GetChild(i);
        if (child != nullptr && child->GetGameObject().ActiveSelf()) {
            if (auto* rect = child->GetGameObject().GetComponent<engine::RectTransform>())
                cells.push_back(rect);
        }
    }
    if (cells.empty())
        return;
    const float count = static_cast<float>(cells.size());
    // A row 300 wide gives three children min(100, 80) = 80 each, and six children 50 each.
    const float cell = std::min(row->Rect().width / count, maxCell);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i]->SetAnchorPreset(engine::AnchorPreset::MiddleCenter);
        // The floor of 1 keeps the width positive when gap is as large as the cell.
        cells[i]->SetSizeDelta({std::max(cell - gap, 1.0f), cellHeight});
        // Offsets are symmetric about the row's centre: three cells of 80 sit at -80, 0 and 80,
        // two at -40 and 40.
        cells[i]->SetAnchoredPosition({(static_cast<float>(i) - (count - 1.0f) / 2.0f) * cell, 0.0f});
    }
}

void MaterialFloatLook::LateUpdate() {
    engine::Graphic* source = graphic.Get();
    if (source == nullptr)
        return;
    const float value = source->Material()->GetFloat(property) * scale;
    if (target == Target::Alpha) {
        if (engine::CanvasGroup* g = group.Get())
            g->SetAlpha(value);
        return;
    }
    GetTransform().SetLocalScale(engine::Vector3::One() * value);
}

void MaterialFloatLook::OnDisable() {
    if (engine::Graphic* source = graphic.Get())
        source->Material()->SetFloat(property, 0.0f);
}

}  // namespace SkinPanels
