#pragma once
// The segmented bar of the skin progress panels (a scene component): each entry is an animator switched
// between a filled and an empty state.
//
//   UpdateProgress(p)   with n entries: resizableTransform (when set) gets the width lerp(sizeRange.x,
//                       sizeRange.y, t), t = (n - resizeEntriesAmountRange.x) / (range.y - range.x) clamped
//                       to 0..1 (anchors kept); progress = p; entry i cross-fades (0.1 of the state's length)
//                       to onClipName when base + p >= (i + 0.95) / n, else to offClipName, base being 1 / n
//                       with startWithOneFilled and 0 otherwise. With one filled at start and n levels in
//                       the stage, after k won levels entries 0 to k are on
//   created             applies the stored progress
//   enabled / disabled  listens to GameplayEvents::OnLevelStarted and OnLevelSuccessful / stops
//   level started       every skin unlocked: the bar's object is deactivated. Otherwise it scales to 1 in
//                       0.4 s, out-back (a shrink still waiting is dropped)
//   level won           1 s later (game time): scales to 0 in 0.4 s, in-back
//
// Scene data: onClipName, offClipName, startWithOneFilled (default true), resizableTransform, sizeRange,
// resizeEntriesAmountRange. AnimatorObjects is filled by the panels. Main thread only.

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "game/mechanics/TimedSteps.h"

class AnimatorEntryProgressBar : public engine::Component {
public:
    static constexpr float kFilledShare = 0.95f;
    static constexpr float kTransition = 0.1f;
    static constexpr float kScaleDuration = 0.4f;
    static constexpr float kShrinkDelay = 1.0f;

    std::string onClipName = "On";
    std::string offClipName = "Off";
    bool startWithOneFilled = true;
    std::vector<engine::Ref<engine::Animator>> AnimatorObjects;
    engine::Ref<engine::RectTransform> resizableTransform;
    engine::Vector2 sizeRange;
    engine::Vector2 resizeEntriesAmountRange;

    float Progress() const { return progress_; }
    void UpdateProgress(float progress);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnLevelStarted();
    void OnLevelSuccessful();

private:
    float progress_ = 0.0f;
    engine::EventToken started_;
    engine::EventToken successful_;
    Gameplay::TimedSteps steps_;
};
