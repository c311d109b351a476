#pragma once
// Haptics kit: preset taps and one continuous haptic. A desktop has no actuator, so the kit drives
// nothing: it keeps the state a device would have and records every call, for tests and tools.
//
//   PlayPreset(preset)                 one tap of a preset kind
//   PlayContinuous(intensity, sharpness, duration, fallback, options)
//                                      starts the continuous haptic (replacing one that runs) for
//                                      `duration` seconds of real time; a device without continuous
//                                      haptics plays the fallback preset instead
//   UpdateContinuous(intensity, sharpness)   changes the running one; nothing runs: no effect
//   StopContinuous()                   ends the running one
//   StopAll()                          ends every haptic
//   ContinuousActive / ContinuousIntensity / ContinuousSharpness   the running one, as a device would have it
//   Calls / ClearCalls / Reset         the record (Reset also ends the running haptic)
//
// Intensity and sharpness are clamped into 0..1 and durations below 0 become 0. The continuous haptic
// ends `duration` seconds after its start on the current world's real-time clock (with no world it runs
// until stopped). Process-wide, main thread only.
//
// Example (a test):
//   engine::Haptics::Reset();
//   engine::Haptics::PlayPreset(engine::HapticPreset::MediumImpact);
//   EXPECT_EQ(engine::Haptics::Calls().back().preset, engine::HapticPreset::MediumImpact);

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

enum class HapticPreset { Success, LightImpact, MediumImpact, HeavyImpact };

// "Success", "LightImpact", "MediumImpact", "HeavyImpact".
std::string_view HapticPresetName(HapticPreset preset);

// How a continuous haptic is started; the defaults are the plain phone haptic.
struct ContinuousHapticOptions {
    Ref<Component> host;  // a component whose end stops the haptic; empty: none
    bool gamepadRumble = false;
    int controllerId = -1;
    bool threaded = false;
    bool fullIntensity = true;
};

struct HapticCall {
    enum class Kind { Preset, ContinuousStart, ContinuousUpdate, ContinuousStop, StopAll };
    Kind kind = Kind::Preset;
    HapticPreset preset = HapticPreset::Success;  // Preset: the kind played; ContinuousStart: the fallback
    float intensity = 0.0f;                       // ContinuousStart and ContinuousUpdate, after clamping
    float sharpness = 0.0f;
    float duration = 0.0f;            // ContinuousStart
    ContinuousHapticOptions options;  // ContinuousStart
};

class Haptics {
public:
    static void PlayPreset(HapticPreset preset);
    static void PlayContinuous(float intensity, float sharpness, float duration, HapticPreset fallback,
                               const ContinuousHapticOptions& options = {});
    static void UpdateContinuous(float intensity, float sharpness);
    static void StopContinuous();
    static void StopAll();

    static bool ContinuousActive();
    // Of the running continuous haptic; 0 when none runs.
    static float ContinuousIntensity();
    static float ContinuousSharpness();

    static const std::vector<HapticCall>& Calls();
    static void ClearCalls();
    static void Reset();
};

}  // namespace engine
