/*
 * Turns clock readings into the frame's real, scaled and fixed-step time, all summed in integer
 * nanoseconds and converted to seconds on reading. BeginFrame takes one clock reading per frame
 * and feeds the scaled delta to an accumulator. BeginFixedStep is then called until it returns
 * false, each success moving one step from the accumulator to fixed time. Thus fixed time plus the
 * accumulator equals scaled time.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/World.h"

namespace engine {

namespace {

float Seconds(std::int64_t ns) {
    return static_cast<float>(static_cast<double>(ns) * 1e-9);
}
double SecondsD(std::int64_t ns) {
    return static_cast<double>(ns) * 1e-9;
}
// Whole microseconds, so that float settings such as 0.02f mean exactly 20 ms.
std::int64_t ToNanoseconds(float seconds) {
    // 0.02f is slightly below 0.02; times 1e6 it rounds to 20000 microseconds, giving 20,000,000
    // ns.
    return std::llround(static_cast<double>(seconds) * 1e6) * 1000;
}

}  // namespace

// lastClockNs_ copies originNs_, so originNs_ must stay declared first; the first frame's delta
// counts from construction.
TimeState::TimeState(const Clock& clock)
    : clock_(clock), originNs_(clock.NowNanoseconds()), lastClockNs_(originNs_) {}

float TimeState::DeltaTime() const {
    return inFixedStep_ ? Seconds(fixedStepNs_) : Seconds(scaledDeltaNs_);
}
float TimeState::UnscaledDeltaTime() const {
    return Seconds(unscaledDeltaNs_);
}
double TimeState::ScaledTime() const {
    return SecondsD(inFixedStep_ ? fixedTimeNs_ : scaledNs_);
}
double TimeState::UnscaledTime() const {
    return SecondsD(unscaledNs_);
}
double TimeState::RealtimeSinceStartup() const {
    return SecondsD(clock_.NowNanoseconds() - originNs_);
}

void TimeState::SetTimeScale(float scale) {
    // std::clamp would let NaN through, so it is dropped here and the old scale stays.
    if (std::isnan(scale))
        return;
    timeScale_ = std::clamp(scale, 0.0f, 100.0f);
}

float TimeState::FixedDeltaTime() const {
    return Seconds(fixedStepNs_);
}

void TimeState::SetFixedDeltaTime(float seconds) {
    if (std::isnan(seconds))
        return;
    // The lower bound keeps the step at 100,000 ns or more; with a zero step BeginFixedStep would
    // never return false.
    fixedStepNs_ = ToNanoseconds(std::clamp(seconds, 0.0001f, 3600.0f));
}

float TimeState::MaximumDeltaTime() const {
    return Seconds(maxDeltaNs_);
}

void TimeState::SetMaximumDeltaTime(float seconds) {
    if (std::isnan(seconds))
        return;
    maxDeltaNs_ = (seconds <= 0.0f || std::isinf(seconds)) ? 0 : ToNanoseconds(std::min(seconds, 3600.0f));
}

void TimeState::BeginFrame() {
    const std::int64_t now = clock_.NowNanoseconds();
    // A clock that goes backwards yields a zero delta, so unscaled time never decreases.
    const std::int64_t delta = std::max<std::int64_t>(0, now - lastClockNs_);
    lastClockNs_ = now;
    unscaledDeltaNs_ = delta;
    unscaledNs_ += delta;
    // With the defaults, a 2 s stall adds 2 s to unscaled time but 333,333,333 ns to scaled time,
    // which is 16 fixed steps from an empty accumulator.
    const std::int64_t clamped = maxDeltaNs_ > 0 ? std::min(delta, maxDeltaNs_) : delta;
    scaledDeltaNs_ = timeScale_ == 1.0f
                         ? clamped
                         : std::llround(static_cast<double>(clamped) * static_cast<double>(timeScale_));
    scaledNs_ += scaledDeltaNs_;
    accumulatorNs_ += scaledDeltaNs_;
    ++frameCount_;
}

bool TimeState::BeginFixedStep() {
    // With 50 ms accumulated and a 20 ms step, two calls succeed and the third returns false,
    // leaving 10 ms for later frames.
    if (accumulatorNs_ < fixedStepNs_) {
        inFixedStep_ = false;
        return false;
    }
    accumulatorNs_ -= fixedStepNs_;
    fixedTimeNs_ += fixedStepNs_;
    inFixedStep_ = true;
    return true;
}

// The facade holds no state: each call looks up the current world again, so results follow a
// change of world.
float Time::DeltaTime() {
    return World::Current().GetTime().DeltaTime();
}
float Time::UnscaledDeltaTime() {
    return World::Current().GetTime().UnscaledDeltaTime();
}
double Time::ScaledTime() {
    return World::Current().GetTime().ScaledTime();
}
double Time::UnscaledTime() {
    return World::Current().GetTime().UnscaledTime();
}
double Time::RealtimeSinceStartup() {
    return World::Current().GetTime().RealtimeSinceStartup();
}
float Time::TimeScale() {
    return World::Current().GetTime().TimeScale();
}
void Time::SetTimeScale(float scale) {
    World::Current().GetTime().SetTimeScale(scale);
}
float Time::FixedDeltaTime() {
    return World::Current().GetTime().FixedDeltaTime();
}
void Time::SetFixedDeltaTime(float seconds) {
    World::Current().GetTime().SetFixedDeltaTime(seconds);
}
std::int64_t Time::FrameCount() {
    return World::Current().GetTime().FrameCount();
}
int Time::TargetFrameRate() {
    return World::Current().GetTime().TargetFrameRate();
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    World::Current().GetTime().SetTargetFrameRate(framesPerSecond);
}
bool Time::RunInBackground() {
    return World::Current().GetTime().RunInBackground();
}
void Time::SetRunInBackground(bool run) {
    World::Current().GetTime().SetRunInBackground(run);
}
float Time::MaximumDeltaTime() {
    return World::Current().GetTime().MaximumDeltaTime();
}
void Time::SetMaximumDeltaTime(float seconds) {
    World::Current().GetTime().SetMaximumDeltaTime(seconds);
}

}  // namespace engine
