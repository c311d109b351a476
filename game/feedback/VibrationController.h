#pragma once
// The game's haptic patterns over the haptics kit (engine/haptics), behind a persisted on/off switch.
//
// Switch
//   Enabled()                 the stored int under EnabledKey equals 1; a missing entry is stored as 1 first
//                             (without an explicit save)
//   SetEnabled(on)            stores 1 or 0 (without an explicit save); turning it on plays one medium
//                             impact at once, even while the debug console's panel is shown
//
// Patterns. "Gated": nothing at all unless Enabled() and the debug console's panel is not visible.
//   StretchVibrate(id)        gated: StopContinuousVibrations(id), MediumVibrate, then a continuous haptic
//                             of intensity 0.31, sharpness 0 for 10 s (fallback: medium impact)
//   UpdateStretchVibrate(d)   the running continuous haptic's intensity = 0.2 + 0.55 d, sharpness 0 (d is
//                             the stretch fraction, 0..1)
//   StopContinuousVibrations(id)   stops the continuous haptic, then StopVibration(id)
//   StopVibration(id)         stops and forgets the routine registered under id in ActiveVibrations(), if any
//   StopAllHaptics()          every haptic of the kit
//   SuccessVibrate()          gated: one success preset
//   StampVibrate()            gated: HeavyVibrate, and 0.1 s of game time later one success preset (not
//                             gated again: it was scheduled after the gate passed)
//   HeavyVibrate / MediumVibrate   gated: one heavy / medium impact
//   LightVibrate / BulbVibrate     gated: one medium impact (the medium preset, not the light one)
//   AccuracyVibrate(duration) gated: a continuous haptic of intensity 0.2 for `duration` s (fallback medium),
//                             and duration + 0.1 s of game time later MediumVibrate
//   RollVibrate(id, intensity, sharpness, duration)   gated: StopVibration(id), one light impact; on Android
//                             a medium impact `duration` s of real time later, elsewhere a continuous haptic
//                             of the given values (fallback: light impact)
//   DiscreteVibrate()         a routine for the caller to start: on Android it first waits a frame; then
//                             continuous haptics of intensity 0.31, 0.5 and 0.6 for 1 s each and 0.75 for
//                             10 s, each followed by a real-time wait of its length
//
// Continuous haptics start with the kit's plain options (no host, no rumble, controller -1, not threaded,
// full intensity). Delays run on the timing service (CoroutineManager). Main thread only.

#include <map>
#include <string_view>

#include "engine/core/Routine.h"

namespace Core {

class VibrationController {
public:
    static constexpr const char* EnabledKey = "VibrationEnabledKey";

    static bool Enabled();
    static void SetEnabled(bool on);

    // Routines registered per caller id, so that StopVibration can stop them (nothing registers one yet).
    static std::map<int, engine::RoutineHandle>& ActiveVibrations();

    static void StretchVibrate(int id);
    static void UpdateStretchVibrate(float distance);
    static void StopContinuousVibrations(int id);
    static void StopVibration(int id);
    static void StopAllHaptics();
    static void SuccessVibrate();
    static void StampVibrate();
    static void HeavyVibrate();
    static void MediumVibrate();
    static void LightVibrate();
    static void BulbVibrate();
    static void AccuracyVibrate(float duration);
    static void RollVibrate(int id, float intensity, float sharpness, float duration);
    static engine::Routine DiscreteVibrate();

private:
    static bool Gate();
};

}  // namespace Core
