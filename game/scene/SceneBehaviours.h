#pragma once
// Small behaviours the game's scenes put on objects; none is called by other game code.
//
//   DestroyOnDisableBehaviour   disabled: destroys its own object
//   DisableIfNoSprite           created: deactivates its own object when spriteRenderer shows no sprite
//   PointerDownRaycastTrigger   OnPointerDownRaycasted() raises OnPointerDownRaycastHit (nothing in the game
//                               calls it yet; IRaycastableOnPointerDown is the interface callers would use)
//   GlobalScaleSetter           created: when setX, setY or setZ is set, the world scale becomes `scale` on
//                               the set axes and stays as it is on the others; none set: nothing changes
//   RotationBehaviour           every physics step: sbjTransform (its own transform unless wired) turns by
//   the
//                               Euler angles anglePerTick (degrees) about its own axes
//
// Fields are scene data, read when the component is created (build the object inactive, or in a scene or
// template builder, to set them first). Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

class DestroyOnDisableBehaviour : public engine::Component {
public:
    void OnDisable() override;
};

class DisableIfNoSprite : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Awake() override;
};

class IRaycastableOnPointerDown {
public:
    virtual ~IRaycastableOnPointerDown() = default;
    virtual void OnPointerDownRaycasted() = 0;
};

class PointerDownRaycastTrigger : public engine::Component, public IRaycastableOnPointerDown {
public:
    engine::Event<> OnPointerDownRaycastHit;

    void OnPointerDownRaycasted() override { OnPointerDownRaycastHit.Raise(); }
};

class GlobalScaleSetter : public engine::Component {
public:
    bool setX = false;
    bool setY = false;
    bool setZ = false;
    engine::Vector3 scale = engine::Vector3::One();

    void Awake() override;
};

class RotationBehaviour : public engine::Component {
public:
    engine::Ref<engine::Transform> sbjTransform;
    engine::Vector3 anglePerTick;

    void Awake() override;
    void FixedUpdate() override;
};
