/*
 * Re-applies a deformed object's modifiers, refusing when it has no mesh or is invisible without
 * the switch that permits it.
 */
#include "game/mechanics/SqueezeMesh.h"

#include "engine/deform/DeformedObject.h"

namespace Gameplay {

bool DeformedObjectExtensions::SqueezeMesh(engine::DeformedObject& deformed) {
    if (deformed.Mesh() == nullptr)
        return false;
    if (!deformed.IsVisible() && !deformed.UpdateWhenInvisible())
        return false;
    return deformed.ApplyModifiers();
}

}  // namespace Gameplay
