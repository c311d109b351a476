/*
 * Casts the UI ray at the pointer and looks through all its hits, not just the front one, so a
 * "UI" object counts even beneath another layer's object.
 */
#include "game/mechanics/InputHelper.h"

#include <algorithm>

#include "engine/core/Layers.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace Gameplay {

bool InputHelper::IsPointerOverUIElement() {
    const int ui = engine::LayerMask::NameToLayer("UI");
    const auto hits = engine::EventSystem::RaycastAll(engine::Input::PointerPosition());
    return std::any_of(hits.begin(), hits.end(),
                       [ui](const engine::RaycastResult& hit) { return hit.layer == ui; });
}

}  // namespace Gameplay
