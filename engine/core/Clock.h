#pragma once
// Where the frame loop reads time from: the real clock in the game, a manual clock in tests.
//
//   Clock          interface: monotonic nanoseconds, and a sleep used by frame pacing
//   RealClock      steady system clock; sleeps for real
//   ManualClock    stands still until Advance(); its sleep returns at once (tests step time themselves)

#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic time in nanoseconds since an arbitrary origin.
    virtual std::int64_t NowNanoseconds() const = 0;
    // Blocks until NowNanoseconds() reaches `nanoseconds` (or returns at once when it has).
    virtual void SleepUntil(std::int64_t nanoseconds) = 0;
};

class RealClock final : public Clock {
public:
    std::int64_t NowNanoseconds() const override;
    void SleepUntil(std::int64_t nanoseconds) override;
};

class ManualClock final : public Clock {
public:
    std::int64_t NowNanoseconds() const override { return now_; }
    void SleepUntil(std::int64_t) override {}

    // Moves time forward by `seconds`, rounded to the nanosecond; negative values are ignored.
    void Advance(double seconds);
    void AdvanceNanoseconds(std::int64_t nanoseconds);

private:
    std::int64_t now_ = 0;
};

}  // namespace engine
