/*
 * Routes cues through one static pointer, falling back to an object whose cues do nothing, so
 * callers need no null check.
 */
#include "game/mechanics/MechanicsFeedback.h"

namespace Gameplay {

MechanicsFeedback* MechanicsFeedback::installed_ = nullptr;

MechanicsFeedback& MechanicsFeedback::Current() {
    static MechanicsFeedback silent;
    return installed_ != nullptr ? *installed_ : silent;
}

void MechanicsFeedback::Install(MechanicsFeedback* feedback) {
    installed_ = feedback;
}

MechanicsFeedback::ScopedInstall::ScopedInstall(MechanicsFeedback& feedback) : previous_(installed_) {
    installed_ = &feedback;
}

// Nested installs must end in reverse order, or an older pointer comes back.
MechanicsFeedback::ScopedInstall::~ScopedInstall() {
    installed_ = previous_;
}

}  // namespace Gameplay
