#pragma once
// The game's one addition to the deformation kit's component: re-applying the modifiers after a change.
//
//   DeformedObjectExtensions::SqueezeMesh(deformed)
//       fetches the component's mesh; then, only while the object is visible (active, with an enabled
//       renderer) or its UpdateWhenInvisible switch is on, applies every modifier on the object to it at
//       once (with the collider rebuild when that switch is on). True when it applied.
//
// Nothing re-applies on its own: every change to the sponge's modifiers is followed by a call.

namespace engine {
class DeformedObject;
}

namespace Gameplay {

struct DeformedObjectExtensions {
    static bool SqueezeMesh(engine::DeformedObject& deformed);
};

}  // namespace Gameplay
