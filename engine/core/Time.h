#pragma once
// Frame time of a world, and the static `Time` facade that reads the current world's.
//
//   DeltaTime / UnscaledDeltaTime        seconds of this frame, scaled and real (the fixed step inside
//                                        FixedUpdate)
//   ScaledTime / UnscaledTime            seconds since the world began, as of this frame's start
//   RealtimeSinceStartup                 real seconds since the world began, read from the clock now
//   TimeScale / SetTimeScale             0 freezes scaled time, scaled waits and fixed steps; within [0, 100]
//   FixedDeltaTime / SetFixedDeltaTime   physics step in scaled seconds, default 0.02, at least 0.0001
//   FrameCount                           frames begun so far (1 during the first frame)
//   TargetFrameRate                      frames per second the real loop sleeps to; -1 (or 0) = unlimited
//   RunInBackground                      whether the game keeps running while its window is in the background
//   MaximumDeltaTime                     longest frame that scaled time takes in, default 1/3 s; 0 = no limit
//
// The frame's real delta is clamped to MaximumDeltaTime before the time scale applies, so a stall
// (a dragged window, a debugger) cannot flood the frame with fixed steps; unscaled time is never clamped.
// Time is kept in whole nanoseconds, so steps of a manual clock add up exactly.

#include <cstdint>

namespace engine {

class Clock;

class TimeState {
public:
    explicit TimeState(const Clock& clock);

    float DeltaTime() const;
    float UnscaledDeltaTime() const;
    double ScaledTime() const;
    double UnscaledTime() const;
    double RealtimeSinceStartup() const;

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale);
    float FixedDeltaTime() const;
    void SetFixedDeltaTime(float seconds);
    std::int64_t FrameCount() const { return frameCount_; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    bool RunInBackground() const { return runInBackground_; }
    void SetRunInBackground(bool run) { runInBackground_ = run; }
    float MaximumDeltaTime() const;
    void SetMaximumDeltaTime(float seconds);

    // For the frame loop and the routine scheduler.
    std::int64_t ScaledNanoseconds() const { return scaledNs_; }
    std::int64_t UnscaledNanoseconds() const { return unscaledNs_; }
    std::int64_t FrameStartNanoseconds() const { return lastClockNs_; }
    void BeginFrame();
    // Takes one fixed step off the accumulator when a whole one is there; DeltaTime() then reads the step.
    bool BeginFixedStep();
    void EndFixedSteps() { inFixedStep_ = false; }

private:
    const Clock& clock_;
    std::int64_t originNs_;
    std::int64_t lastClockNs_;
    std::int64_t unscaledNs_ = 0;
    std::int64_t scaledNs_ = 0;
    std::int64_t unscaledDeltaNs_ = 0;
    std::int64_t scaledDeltaNs_ = 0;
    std::int64_t fixedStepNs_ = 20'000'000;
    std::int64_t fixedTimeNs_ = 0;
    std::int64_t accumulatorNs_ = 0;
    std::int64_t maxDeltaNs_ = 333'333'333;
    std::int64_t frameCount_ = 0;
    float timeScale_ = 1.0f;
    int targetFrameRate_ = -1;
    bool runInBackground_ = false;
    bool inFixedStep_ = false;
};

// Static access to the current world's time (see World::Current()).
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double ScaledTime();
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static std::int64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool RunInBackground();
    static void SetRunInBackground(bool run);
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
};

}  // namespace engine
