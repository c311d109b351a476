#pragma once
// The level flow's announcements and its two shared values, for the whole game.
//
//   OnLevelStarted                 a level was set up (first level, next level, retry, reset)
//   OnLevelSuccessful              the level was won
//   OnLevelEndAnimationsCompleted  the animations after a win ended; the next level follows at once
//   OnLevelFailed                  the level was lost
//   OnFirstTouch                   a touch-down was accepted
//   OnButtonUp                     a valid band was released
//   OnGiveUp                       a release was not a valid move
//   OnUndo                         the last band was cut away
//   NoSnapAccuracy / SetNoSnapAccuracy   accuracy of the last finished level from the raw errors (an integer
//                                        value held in a float); 0 until a level finishes
//   IsInputOn / SetIsInputOn       gate of the per-frame touch reading and of the undo button; starts off
//
// GameplayController derives from GameplayEvents, so everything here also reads as a member of it:
// GameplayController::OnLevelStarted is GameplayEvents::OnLevelStarted. Listeners that do not need the
// controller itself include only this header.
//
// Only the level flow raises the events. Subscribers run in subscription order, synchronously within the
// raise; a raise without subscribers does nothing. Everything here lives for the process: nothing is reset
// between levels or scene loads. Main thread only.
//
// Example (a listener that follows its enabled state):
//   void OnEnable() override { token_ = Gameplay::GameplayEvents::OnUndo.Subscribe([this] { ++undos_; }); }
//   void OnDisable() override { Gameplay::GameplayEvents::OnUndo.Unsubscribe(token_); }

#include "engine/core/Event.h"

namespace Gameplay {

class GameplayEvents {
public:
    static inline engine::Event<> OnLevelStarted;
    static inline engine::Event<> OnLevelSuccessful;
    static inline engine::Event<> OnLevelEndAnimationsCompleted;
    static inline engine::Event<> OnLevelFailed;
    static inline engine::Event<> OnFirstTouch;
    static inline engine::Event<> OnButtonUp;
    static inline engine::Event<> OnGiveUp;
    static inline engine::Event<> OnUndo;

    static float NoSnapAccuracy() { return noSnapAccuracy_; }
    static void SetNoSnapAccuracy(float accuracy) { noSnapAccuracy_ = accuracy; }
    static bool IsInputOn() { return isInputOn_; }
    static void SetIsInputOn(bool on) { isInputOn_ = on; }

protected:
    GameplayEvents() = default;

private:
    static inline float noSnapAccuracy_ = 0.0f;
    static inline bool isInputOn_ = false;
};

}  // namespace Gameplay
