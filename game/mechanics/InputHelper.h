#pragma once
// Whether the pointer is over the HUD, so that taps on buttons do not start bands.
//
//   IsPointerOverUIElement()   the UI ray cast at the pointer's position (EventSystem::RaycastAll) hits an
//                              object on layer "UI"

namespace Gameplay {

struct InputHelper {
    static bool IsPointerOverUIElement();
};

}  // namespace Gameplay
