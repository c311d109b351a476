/*
 * Keeps a single process-wide State holding the call record and the one continuous haptic. Play,
 * update and stop methods append a HapticCall before they touch the continuous state, so a call
 * that changes nothing is still recorded. No timer ends a haptic: the queries and UpdateContinuous
 * go through Running(), which clears an expired one at the moment it is asked.
 */
#include "engine/haptics/Haptics.h"

#include <algorithm>
#include <limits>

#include "engine/core/World.h"

namespace engine {

namespace {

struct Continuous {
    bool running = false;
    float intensity = 0.0f;
    float sharpness = 0.0f;
    // Infinity means no time limit, so a state reset with {} can never count as timed out.
    double endsAt = std::numeric_limits<double>::infinity();
    Ref<Component> host;
};

struct State {
    std::vector<HapticCall> calls;
    Continuous continuous;
};

State& Kit() {
    static State state;
    return state;
}

float Unit(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Returns 0.0 without a world, which is not a usable time; callers test World::TryCurrent() before
// they compare or store it.
double Now() {
    const World* world = World::TryCurrent();
    return world != nullptr ? world->GetTime().RealtimeSinceStartup() : 0.0;
}

// Lets a continuous haptic run out (its time is over or its host is gone).
Continuous& Running() {
    Continuous& c = Kit().continuous;
    if (c.running) {
        // An empty host means none was given and must not end the haptic; a host that was set but
        // now tests false has gone.
        const bool hostGone = !c.host.IsEmpty() && !c.host;
        const bool timeUp = World::TryCurrent() != nullptr && Now() >= c.endsAt;
        if (hostGone || timeUp)
            c = {};
    }
    return c;
}

}  // namespace

std::string_view HapticPresetName(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Success:
            return "Success";
        case HapticPreset::LightImpact:
            return "LightImpact";
        case HapticPreset::MediumImpact:
            return "MediumImpact";
        case HapticPreset::HeavyImpact:
            return "HeavyImpact";
    }
    return "Unknown";
}

void Haptics::PlayPreset(HapticPreset preset) {
    HapticCall call;
    call.kind = HapticCall::Kind::Preset;
    call.preset = preset;
    Kit().calls.push_back(call);
}

void Haptics::PlayContinuous(float intensity, float sharpness, float duration, HapticPreset fallback,
                             const ContinuousHapticOptions& options) {
    HapticCall call;
    call.kind = HapticCall::Kind::ContinuousStart;
    call.preset = fallback;
    call.intensity = Unit(intensity);
    call.sharpness = Unit(sharpness);
    call.duration = std::max(duration, 0.0f);
    call.options = options;
    Kit().calls.push_back(call);

    Continuous& c = Kit().continuous;
    c.running = true;
    c.intensity = call.intensity;
    c.sharpness = call.sharpness;
    // Started at 10.0 with duration 0.5, it ends at the first query at or after 10.5. A duration
    // of 0 is already over at the next query.
    c.endsAt = World::TryCurrent() != nullptr ? Now() + static_cast<double>(call.duration)
                                              : std::numeric_limits<double>::infinity();
    c.host = options.host;
}

void Haptics::UpdateContinuous(float intensity, float sharpness) {
    HapticCall call;
    call.kind = HapticCall::Kind::ContinuousUpdate;
    call.intensity = Unit(intensity);
    call.sharpness = Unit(sharpness);
    Kit().calls.push_back(call);
    // Goes through Running() rather than Kit().continuous so that an update arriving after the end
    // cannot alter a finished haptic.
    Continuous& c = Running();
    if (c.running) {
        c.intensity = call.intensity;
        c.sharpness = call.sharpness;
    }
}

void Haptics::StopContinuous() {
    HapticCall call;
    call.kind = HapticCall::Kind::ContinuousStop;
    Kit().calls.push_back(call);
    Kit().continuous = {};
}

void Haptics::StopAll() {
    HapticCall call;
    call.kind = HapticCall::Kind::StopAll;
    Kit().calls.push_back(call);
    Kit().continuous = {};
}

bool Haptics::ContinuousActive() {
    return Running().running;
}

float Haptics::ContinuousIntensity() {
    return Running().intensity;
}

float Haptics::ContinuousSharpness() {
    return Running().sharpness;
}

// The reference is to the live record: later calls grow it, and ClearCalls or Reset empties it.
const std::vector<HapticCall>& Haptics::Calls() {
    return Kit().calls;
}

void Haptics::ClearCalls() {
    Kit().calls.clear();
}

void Haptics::Reset() {
    Kit() = {};
}

}  // namespace engine
