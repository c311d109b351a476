/*
 * Turns named patterns into calls on the haptics kit, with the timing service running the parts
 * that come later. Patterns that start a haptic pass Gate() first, except DiscreteVibrate; updates
 * and stops skip it, so a haptic already running can still be ended once the switch is off. State
 * is process-wide: the stored switch, the kit's haptics and the map of routines by id.
 */
#include "game/feedback/VibrationController.h"

#include "engine/console/DebugConsole.h"
#include "engine/device/Device.h"
#include "engine/haptics/Haptics.h"
#include "engine/prefs/Prefs.h"
#include "foundation/timing/CoroutineManager.h"

namespace Core {

namespace {

using engine::HapticPreset;
using engine::Haptics;
using HolmGames::CoroutineSystem::CoroutineManager;

constexpr float kStretchIntensity = 0.31f;
constexpr float kStretchSeconds = 10.0f;
constexpr float kAfterStampSeconds = 0.1f;

bool IsAndroid() {
    return engine::Device::Facts().platform == engine::RuntimePlatform::Android;
}

}  // namespace

bool VibrationController::Enabled() {
    if (!engine::Prefs::HasKey(EnabledKey))
        engine::Prefs::SetInt(EnabledKey, 1);
    return engine::Prefs::GetInt(EnabledKey) == 1;
}

void VibrationController::SetEnabled(bool on) {
    engine::Prefs::SetInt(EnabledKey, on ? 1 : 0);
    if (on)
        Haptics::PlayPreset(HapticPreset::MediumImpact);
}

std::map<int, engine::RoutineHandle>& VibrationController::ActiveVibrations() {
    static std::map<int, engine::RoutineHandle> active;
    return active;
}

bool VibrationController::Gate() {
    return Enabled() && !engine::console::DebugConsole::IsPanelVisible();
}

void VibrationController::StretchVibrate(int id) {
    if (!Gate())
        return;
    // Ends the previous stretch before starting a new one. This sits behind the gate, so a refused
    // call leaves a running haptic alone.
    StopContinuousVibrations(id);
    MediumVibrate();
    Haptics::PlayContinuous(kStretchIntensity, 0.0f, kStretchSeconds, HapticPreset::MediumImpact);
}

void VibrationController::UpdateStretchVibrate(float distance) {
    // A distance of 0.2 gives 0.31, the starting intensity of StretchVibrate; 0.5 gives 0.475 and
    // 1 gives 0.75.
    Haptics::UpdateContinuous(0.2f + 0.55f * distance, 0.0f);
}

void VibrationController::StopContinuousVibrations(int id) {
    // The kit's stop takes no id, so it ends the continuous haptic whichever id started it; the id
    // matters just for the map.
    Haptics::StopContinuous();
    StopVibration(id);
}

void VibrationController::StopVibration(int id) {
    auto& active = ActiveVibrations();
    const auto found = active.find(id);
    if (found == active.end())
        return;
    // Stop first, erase second: the handle lives in the map entry.
    CoroutineManager::StopChildCoroutine(found->second);
    active.erase(found);
}

void VibrationController::StopAllHaptics() {
    Haptics::StopAll();
}

void VibrationController::SuccessVibrate() {
    if (Gate())
        Haptics::PlayPreset(HapticPreset::Success);
}

void VibrationController::StampVibrate() {
    if (!Gate())
        return;
    HeavyVibrate();
    CoroutineManager::DoAfterGivenTime(kAfterStampSeconds,
                                       [] { Haptics::PlayPreset(HapticPreset::Success); });
}

void VibrationController::HeavyVibrate() {
    if (Gate())
        Haptics::PlayPreset(HapticPreset::HeavyImpact);
}

void VibrationController::MediumVibrate() {
    if (Gate())
        Haptics::PlayPreset(HapticPreset::MediumImpact);
}

void VibrationController::LightVibrate() {
    if (Gate())
        Haptics::PlayPreset(HapticPreset::MediumImpact);
}

void VibrationController::BulbVibrate() {
    if (Gate())
        Haptics::PlayPreset(HapticPreset::MediumImpact);
}

void VibrationController::AccuracyVibrate(float duration) {
    if (!Gate())
        return;
    Haptics::StopContinuous();
    Haptics::PlayContinuous(0.2f, 0.0f, duration, HapticPreset::MediumImpact);
    // Unlike the delayed preset in StampVibrate, this goes through MediumVibrate, so the gate is
    // checked again when the time comes. A duration of 0.5 puts the impact at 0.6 s.
    CoroutineManager::DoAfterGivenTime(duration + 0.1f, [] { MediumVibrate(); });
}

void VibrationController::RollVibrate(int id, float intensity, float sharpness, float duration) {
    if (!Gate())
        return;
    StopVibration(id);
    Haptics::PlayPreset(HapticPreset::LightImpact);
    if (IsAndroid())
        CoroutineManager::DoAfterGivenUnscaledTime(duration,
                                                   [] { Haptics::PlayPreset(HapticPreset::MediumImpact); });
    else
        Haptics::PlayContinuous(intensity, sharpness, duration, HapticPreset::LightImpact);
}

engine::Routine VibrationController::DiscreteVibrate() {
    if (IsAndroid())
        co_await engine::WaitForNextFrame();
    // Each wait matches the length of its haptic, so the steps follow one another: three of 1 s,
    // then one of 10 s, about 13 s in all. The gate is not consulted between steps.
    for (const float intensity : {0.31f, 0.5f, 0.6f}) {
        Haptics::PlayContinuous(intensity, 0.0f, 1.0f, HapticPreset::LightImpact);
        co_await engine::WaitForRealSeconds(1.0);
    }
    Haptics::PlayContinuous(0.75f, 0.0f, 10.0f, HapticPreset::LightImpact);
    co_await engine::WaitForRealSeconds(10.0);
}

}  // namespace Core
