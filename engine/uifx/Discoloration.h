#pragma once
// Takes the colour out of a UI graphic while switched on, for the renderer's colour effect.
//
//   IsOn / SetOn       on while the component is enabled on an active object (SetOn enables or disables it)
//   Factor             how far towards grey, 0..1 (default 1: fully grey)
//   Apply(colour)      the colour the renderer draws instead: blended by Factor towards its own luminance
//                      (0.299 r + 0.587 g + 0.114 b), alpha kept; the colour itself while off
//
// Example: grey until bought
//   entry->GetComponentInChildren<engine::uifx::Discoloration>()->SetOn(!purchased);

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine::uifx {

class Discoloration : public Component {
public:
    bool IsOn() const { return IsActiveAndEnabled(); }
    void SetOn(bool on) { SetEnabled(on); }
    float Factor() const { return factor_; }
    void SetFactor(float factor);

    Color Apply(Color color) const;

private:
    float factor_ = 1.0f;
};

}  // namespace engine::uifx
