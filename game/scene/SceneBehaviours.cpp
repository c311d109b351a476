/*
 * Small independent components, each acting on its own engine callback and sharing no state.
 */
#include "game/scene/SceneBehaviours.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "foundation/helpers/TransformExtensions.h"

void DestroyOnDisableBehaviour::OnDisable() {
    Destroy(&GetGameObject());
}

void DisableIfNoSprite::Awake() {
    const engine::SpriteRenderer* renderer = spriteRenderer.Get();
    // An unwired renderer counts as having no sprite.
    if (renderer == nullptr || !renderer->Sprite())
        GetGameObject().SetActive(false);
}

void GlobalScaleSetter::Awake() {
    if (!setX && !setY && !setZ)
        return;
    engine::Transform& t = GetTransform();
    const engine::Vector3 now = t.LossyScale();
    // With only setX and scale.x = 2, a world scale of (1, 3, 1) becomes (2, 3, 1).
    TransformExtensions::SetGlobalScale(
        t, {setX ? scale.x : now.x, setY ? scale.y : now.y, setZ ? scale.z : now.z});
}

void RotationBehaviour::Awake() {
    if (sbjTransform.IsEmpty())
        sbjTransform = &GetTransform();
}

void RotationBehaviour::FixedUpdate() {
    // The step is multiplied on the right, which turns about the local axes; on the left it would
    // turn about the parent's.
    if (engine::Transform* t = sbjTransform.Get())
        t->SetLocalRotation(t->LocalRotation() * engine::Quaternion::Euler(anglePerTick));
}
