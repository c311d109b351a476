#pragma once
// One guide line of the hint (the component on the guide-line template): a long dashed sprite through the two
// pegs of a free pair, clipped to the sponge's silhouette by the guide lines' mask.
//
//   Enable(color)    shows the object; the sprite takes `color` at alpha 0 and fades to 0.5 over 0.5 s after
//                    0.5 s, then FadeAnimate
//   FadeAnimate()    the sprite's tweens are killed; alpha 0.5, then an endless 0.5 <-> 1 pulse of 1.1 s
//                    a way (yoyo, sine in-out)
//   Disable()        kills the sprite's tweens and hides the object
//   node1, node2     the pair it joins; spriteRenderer: its sprite (template data)
//
// Destroying it kills its sprite's tweens.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/mechanics/Node.h"

namespace Gameplay {

class DashedLine : public engine::Component {
public:
    static constexpr float kFadeInDelay = 0.5f;
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kPulseSeconds = 1.1f;

    engine::Ref<Node> node1;
    engine::Ref<Node> node2;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Enable(engine::Color lineColor);
    void FadeAnimate();
    void Disable();

    void OnDestroy() override;
};

// The same fade-in and pulse for any sprite renderer (the guide lines and the silhouette share them).
struct SpritePulse {
    static engine::Tween FadeIn(engine::SpriteRenderer& sprite, std::function<void()> onFadedIn);
    static void Pulse(engine::SpriteRenderer& sprite);
};

}  // namespace Gameplay
