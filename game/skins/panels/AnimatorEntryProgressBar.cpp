/*
 * Turns a progress value into the on and off states of a row of animators, and shrinks or regrows
 * the whole bar as levels are won and started. Subscriptions are made on enable and dropped on
 * disable. Both level handlers act on the same transform's tweens and on steps_, so a new start
 * cancels what the last win set going.
 */
#include "game/skins/panels/AnimatorEntryProgressBar.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameplayEvents.h"
#include "game/skins/GlobalSkinsProcessor.h"

using Gameplay::GameplayEvents;

void AnimatorEntryProgressBar::Awake() {
    UpdateProgress(progress_);
}

void AnimatorEntryProgressBar::OnEnable() {
    started_ = GameplayEvents::OnLevelStarted.Subscribe([this] { OnLevelStarted(); });
    successful_ = GameplayEvents::OnLevelSuccessful.Subscribe([this] { OnLevelSuccessful(); });
}

void AnimatorEntryProgressBar::OnDisable() {
    GameplayEvents::OnLevelStarted.Unsubscribe(started_);
    GameplayEvents::OnLevelSuccessful.Unsubscribe(successful_);
}

void AnimatorEntryProgressBar::UpdateProgress(float progress) {
    const int n = static_cast<int>(AnimatorObjects.size());
    if (engine::RectTransform* rect = resizableTransform.Get()) {
        const float span = resizeEntriesAmountRange.y - resizeEntriesAmountRange.x;
        const float t = std::clamp((static_cast<float>(n) - resizeEntriesAmountRange.x) / span, 0.0f, 1.0f);
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                        sizeRange.x + (sizeRange.y - sizeRange.x) * t);
    }
    // Stored before the early return, so Progress() is up to date even while there are no entries.
    progress_ = progress;
    if (n == 0)
        return;
    const float count = static_cast<float>(n);
    const float base = startWithOneFilled ? 1.0f / count : 0.0f;
    for (int i = 0; i < n; ++i) {
        engine::Animator* entry = AnimatorObjects[static_cast<std::size_t>(i)].Get();
        if (entry == nullptr)
            continue;
        // With 4 entries, one filled at start and progress 0.5, the sum is 0.75 against 0.2375,
        // 0.4875, 0.7375 and 0.9875, so three are on; the 0.05 slack absorbs rounding.
        const bool on = base + progress >= (static_cast<float>(i) + kFilledShare) / count;
        entry->CrossFade(on ? onClipName : offClipName, kTransition, 0);
    }
}

void AnimatorEntryProgressBar::OnLevelStarted() {
    steps_.CancelAll();
    GlobalSkinsProcessor* skins = GlobalSkinsProcessor::Instance();
    if (skins != nullptr && skins->AllRewardedSkinsUnlocked()) {
        GetGameObject().SetActive(false);
        return;
    }
    // Ends a shrink already running, which CancelAll does not reach, since only the waiting step
    // lives in steps_.
    engine::Tweens::Kill(GetTransform());
    engine::Tweens::Scale(GetTransform(), 1.0f, kScaleDuration).SetEase(engine::Ease::OutBack);
}

void AnimatorEntryProgressBar::OnLevelSuccessful() {
    steps_.After(kShrinkDelay, [this] {
        engine::Tweens::Kill(GetTransform());
        engine::Tweens::Scale(GetTransform(), 0.0f, kScaleDuration).SetEase(engine::Ease::InBack);
    });
}
