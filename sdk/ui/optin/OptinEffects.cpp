/*
 * Builds the particle burst and the two scale animations that play on an emoji. The burst is set
 * up on a new child element and stays idle until the caller plays it, while both animations set
 * the starting scale, show the emoji and then start their tween. GrowEmoji reports its end through
 * a callback; WinkGrow hands its tween back instead.
 */
#include "sdk/ui/optin/OptinEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ui/optin/OptinLayout.h"
#include "sdk/ui/optin/OptinSprites.h"

namespace veko::optin_effects {

engine::ParticleSystem* BurstParticles(engine::RectTransform& parent, const std::string& name, int count) {
    engine::RectTransform* rect = optin_layout::Rect(parent, name, {0.0f, 0.0f}, {10.0f, 10.0f});
    auto* system = rect->GetGameObject().AddComponent<engine::ParticleSystem>();
    system->SetPlayOnAwake(false);
    system->SetLoop(false);
    system->SetDuration(1.5f);
    // With no continuous rate, the burst at time 0 is the sole source of particles. They live 1.2
    // s, inside the 1.5 s duration, and at speed 600 travel about 720 units.
    system->SetRateOverTime(0.0f);
    system->AddBurst(0.0f, count);
    system->SetShapeAngle(180.0f);
    system->SetStartSpeed(engine::MinMaxCurve(600.0f));
    system->SetStartLifetime(engine::MinMaxCurve(1.2f));
    system->SetStartSize(engine::MinMaxCurve(40.0f));
    // A material of its own, so that swapping the picture of one burst leaves the others alone.
    auto material = std::make_shared<engine::Material>("Particles/Standard Unlit");
    material->SetMainTexture(OptinSprites::Square()->Texture());
    system->GetRenderer().SetSharedMaterial(std::move(material));
    return system;
}

void GrowEmoji(engine::Image& emoji, float up, float down, std::function<void()> done) {
    engine::Transform& transform = emoji.GetTransform();
    // Scale goes to zero before the object is activated, so the emoji can't flash at full size.
    transform.SetLocalScale({0.0f, 0.0f, 0.0f});
    emoji.GetGameObject().SetActive(true);
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::Tweens::Scale(transform, 1.5f, up).SetEase(engine::Ease::InOutElastic));
    sequence.Append(engine::Tweens::Scale(transform, 1.0f, down).SetEase(engine::Ease::InOutElastic));
    // Tied to the emoji, so the sequence doesn't outlive it.
    sequence.SetTarget(emoji);
    sequence.OnComplete(std::move(done));
}

engine::Tween WinkGrow(engine::Image& emoji, float seconds) {
    emoji.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    emoji.GetGameObject().SetActive(true);
    return engine::Tweens::Scale(emoji.GetTransform(), 1.0f, seconds).SetEase(engine::Ease::OutElastic);
}

}  // namespace veko::optin_effects
