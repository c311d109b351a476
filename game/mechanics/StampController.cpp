/*
 * Carries out the stamp sequence after a win: Activate dresses the decals, copies the stamp and
 * starts the animation, then leaves the sound and the painting to two timed steps. Paint aims one
 * screen shot and fires it. Initialize has to run between two wins, since Activate overwrites
 * currentStamp_ without destroying the copy it held.
 */
#include "game/mechanics/StampController.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/log/Logger.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "game/level/Level.h"
#include "game/mechanics/MechanicsFeedback.h"

namespace Gameplay {

void StampController::Initialize() {
    steps_.CancelAll();
    if (Stamp* stamp = currentStamp_.Get())
        Destroy(&stamp->GetGameObject());
    currentStamp_.Reset();
}

void StampController::Activate(const Level& level) {
    // Without a stamp picture this is null, and the null is still passed on below, so the decals
    // do not keep the picture of an earlier level.
    const std::shared_ptr<engine::Texture2D> picture = level.stamp ? level.stamp->Texture() : nullptr;
    for (engine::DecalPainter* decal : {paintDecal1.Get(), paintDecal2.Get()}) {
        if (decal != nullptr) {
            decal->SetShape(picture);
            decal->SetTexture(picture);
        }
    }
    if (engine::DecalPainter* shadow = paintDecal2.Get()) {
        engine::Color c = shadow->Color();
        // The opacity is a percentage: 40 becomes an alpha of 0.4, while the decal's red, green
        // and blue stay as they are.
        c.a = static_cast<float>(level.ShadowStampOpacity) / 100.0f;
        shadow->SetColor(c);
    }

    engine::Animator* rig = stampAnimator.Get();
    // A negative index would wrap to a huge value here, so the test below also checks the sign of
    // the original.
    const auto index = static_cast<std::size_t>(level.SpongeIndex);
    if (level.SpongeIndex >= 0 && index < stampTemplates.size() && rig != nullptr)
        currentStamp_ = engine::Object::Instantiate<Stamp>(stampTemplates[index], &rig->GetTransform());
    else
        engine::Logger::Error("StampController: no stamp for sponge index " +
                              std::to_string(level.SpongeIndex));
    if (rig != nullptr)
        rig->Play("Stamping", 0, 0.0f);

    steps_.After(kSoundDelay, [] { MechanicsFeedback::Current().PlayStampSound(); });
    steps_.After(kPaintDelay, [this] { Paint(); });
}

void StampController::Paint() {
    MechanicsFeedback::Current().StampVibrate();
    if (SpongeController* sponges = spongeController.Get())
        sponges->SetSpongeMaterialForStamp();
    // Aiming comes before Fire, which uses the stored point. When AimAtSponge returns early, the
    // shot still goes off at the point set before.
    AimAtSponge();
    if (engine::PaintFromScreen* screen = hitScreen.Get())
        screen->Fire();
}

void StampController::AimAtSponge() {
    engine::PaintFromScreen* screen = hitScreen.Get();
    const SpongeController* sponges = spongeController.Get();
    const Sponge* sponge = sponges != nullptr ? sponges->CurrentSponge() : nullptr;
    if (screen == nullptr || sponge == nullptr)
        return;
    const engine::Camera* camera = screen->Camera() != nullptr ? screen->Camera() : engine::Camera::Main();
    const auto* collider = sponge->GetGameObject().GetComponent<engine::Collider>();
    if (camera == nullptr || collider == nullptr)
        return;
    const engine::Bounds bounds = collider->Bounds();
    // Bounds centred on (0, 0.5, 0) and 1 high give (0, 1, 0).
    const engine::Vector3 topCentre{bounds.center.x, bounds.Max().y, bounds.center.z};
    const engine::Vector3 onScreen = camera->WorldToScreenPoint(topCentre);
    screen->SetScreenPoint({onScreen.x, onScreen.y});
}

}  // namespace Gameplay
