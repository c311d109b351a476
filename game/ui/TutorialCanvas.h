#pragma once
// The two-step hand tutorial of a first session (the component on the tutorial's canvas template, which
// the HUD hub copies once per scene when the SDK reports the first session).
//
//   enabled         hides the hand, ActionIndex() = 0, renders its canvas with the main camera at plane
//                   distance 23, subscribes to OnFirstTouch, OnButtonUp and OnGiveUp; after the next update
//                   step 1 begins: hand and mask_hor shown, mask_ver hidden, the hand put at holder 1 and
//                   moved to holder 2 in 1.5 s, again and again; the text pulses to 1.2 and back, 2 s each
//                   way
//   disabled        removes the subscriptions
//   OnFirstTouch    the hand stops and hides until the release
//   OnButtonUp      in step 1: step 2 begins (ActionIndex() = 1, mask_hor hidden, mask_ver shown, the hand
//                   from holder 3 to holder 4 in 1.5 s, again and again; the text's pulse starts over). In
//                   step 2: the text stops and hides, and the tutorial's object is destroyed
//   OnGiveUp        the hand shows again and repeats the current step's gesture, now 2 s per pass
//
// The tutorial keeps no state of its own: two valid bands end it, give-ups in between or not; a level of one
// band ends it with that band (there is no second band in it to guide).
// Template data: tutorialText, hand, handFinalPositionHolder1..4, mask_hor, mask_ver, canvas.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UI {

class TutorialCanvas : public engine::Component {
public:
    static constexpr float kPlaneDistance = 23.0f;
    static constexpr float kGestureSeconds = 1.5f;
    static constexpr float kGiveUpGestureSeconds = 2.0f;
    static constexpr float kTextPulseScale = 1.2f;
    static constexpr float kTextPulseSeconds = 2.0f;

    engine::Ref<engine::Text> tutorialText;
    engine::Ref<engine::Image> hand;
    engine::Ref<engine::Transform> handFinalPositionHolder1;
    engine::Ref<engine::Transform> handFinalPositionHolder2;
    engine::Ref<engine::Transform> handFinalPositionHolder3;
    engine::Ref<engine::Transform> handFinalPositionHolder4;
    engine::Ref<engine::SpriteMask> mask_hor;
    engine::Ref<engine::SpriteMask> mask_ver;
    engine::Ref<engine::Canvas> canvas;

    int ActionIndex() const { return actionIndex_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void StartFirstStep();
    void OnFirstTouch();
    void OnButtonUp();
    void OnGiveUp();
    // The hand from `from` to `to` in `seconds`, again and again.
    void Gesture(const engine::Ref<engine::Transform>& from, const engine::Ref<engine::Transform>& to,
                 float seconds);
    void PulseText();
    void ShowHand(bool shown);
    static void Show(const engine::Ref<engine::SpriteMask>& mask, bool shown);

    int actionIndex_ = 0;
    engine::EventToken firstTouch_;
    engine::EventToken buttonUp_;
    engine::EventToken giveUp_;
};

}  // namespace UI
