/*
 * Turns the level events into a delayed opening of the panel with one of its two areas shown. The
 * subscriptions run from OnInit to OnDestroy, and steps_ holds the openings that have not run yet.
 */
#include "game/ui/ResultsPanel.h"

#include "game/core/GameplayEvents.h"

namespace UI {

using Gameplay::GameplayEvents;

void ResultsPanel::OnInit() {
    started_ = GameplayEvents::OnLevelStarted.Subscribe([this] { OnLevelStarted(); });
    successful_ = GameplayEvents::OnLevelSuccessful.Subscribe([this] { OnLevelSuccessful(); });
    failed_ = GameplayEvents::OnLevelFailed.Subscribe([this] { OnLevelFailed(); });
}

void ResultsPanel::OnDestroy() {
    Panel::OnDestroy();
    GameplayEvents::OnLevelStarted.Unsubscribe(started_);
    GameplayEvents::OnLevelSuccessful.Unsubscribe(successful_);
    GameplayEvents::OnLevelFailed.Unsubscribe(failed_);
}

void ResultsPanel::OnLevelStarted() {
    // Cancelled before closing, or a waiting step would open the panel again over the new level.
    steps_.CancelAll();
    Close();
}

void ResultsPanel::OnLevelSuccessful() {
    steps_.After(kSuccessDelay, [this] {
        Open();
        // Both areas are set at each opening, since the other one may still be active from an
        // earlier result.
        if (LevelCompleteArea* complete = levelCompleteArea.Get())
            complete->Activate();
        if (LevelFailArea* fail = levelFailArea.Get())
            fail->Deactivate();
    });
}

void ResultsPanel::OnLevelFailed() {
    steps_.After(kFailDelay, [this] {
        Open();
        if (LevelCompleteArea* complete = levelCompleteArea.Get())
            complete->Deactivate();
        if (LevelFailArea* fail = levelFailArea.Get())
            fail->Activate();
    });
}

}  // namespace UI
