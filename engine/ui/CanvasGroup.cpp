/*
 * Combines the enabled canvas groups on an object and its ancestors into one alpha or one yes or
 * no. The three queries share ForEachGroup and walk the parents anew on each call, so a changed
 * group counts from the next query on.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Calls visit(group) for every enabled group on the object and its ancestors, nearest first, until visit
// returns false.
template <typename Visit>
void ForEachGroup(const GameObject& object, Visit&& visit) {
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        for (const CanvasGroup* group : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (group->IsActiveAndEnabled() && !visit(*group))
                return;
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        alpha *= group.alpha_;
        // Every group contributes, so the walk never stops early: two nested groups at 0.5 give
        // 0.25.
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    // The assignment is also the return value: the first group that refuses ends the walk and
    // leaves allowed false.
    ForEachGroup(object, [&](const CanvasGroup& group) { return allowed = group.interactable_; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) { return allowed = group.blocksRaycasts_; });
    return allowed;
}

}  // namespace engine
