#pragma once
// Alpha and input switches for a whole UI subtree.
//
//   Alpha / SetAlpha                   0..1 (clamped), multiplies the alpha of every graphic below
//   Interactable / SetInteractable     false makes every control below non-interactable
//   BlocksRaycasts / SetBlocksRaycasts false lets ray casts pass through every graphic below
//
// Nested groups combine: alphas multiply, the two switches AND. A disabled group (or one on an inactive
// object) counts as absent. The statics give the combined value for an object, from every enabled group on
// it and its ancestors:
//   EffectiveAlpha(object)     product of the alphas (1 without groups)
//   AllowsInteraction(object)  every group interactable
//   AllowsRaycasts(object)     every group blocks ray casts
//
// Example: fade a panel out and let touches through while it fades
//   group->SetBlocksRaycasts(false);
//   group->SetAlpha(0.5f);

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }

    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
