#pragma once
// Awaiting a time span or a tween's length from a routine.
//
//   co_await AwaitExtensionMethods::GetAwaiter(timeSpan)   resumes once `timeSpan` of real time has passed
//   co_await AwaitExtensionMethods::GetAwaiter(tween)      resumes once the tween's full length (its delay
//                                                          and every loop, read at the call) of real time
//                                                          has passed, whatever the tween does meanwhile
//
// Both delays count in whole milliseconds, truncated toward zero; the tween's length is turned into
// milliseconds in 32-bit float arithmetic. The wait is the engine's real-time wait: it ignores the time
// scale and nothing sleeps; the routine resumes in the first routines stage after the delay. A negative or
// NaN delay counts as 0; an infinite one (a tween with endless loops) never ends.

#include <chrono>
#include <cmath>

#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

namespace Helper::Extensions {

struct AwaitExtensionMethods {
    template <typename Rep, typename Period>
    static engine::Wait GetAwaiter(std::chrono::duration<Rep, Period> timeSpan) {
        const double milliseconds = std::chrono::duration<double, std::milli>(timeSpan).count();
        return DelayOfMilliseconds(std::trunc(milliseconds));
    }

    static engine::Wait GetAwaiter(const engine::Tween& tweener) {
        const float milliseconds = tweener.FullDuration() * 1000.0f;
        return DelayOfMilliseconds(static_cast<double>(std::trunc(milliseconds)));
    }

private:
    static engine::Wait DelayOfMilliseconds(double milliseconds) {
        return engine::WaitForRealSeconds(milliseconds / 1000.0);
    }
};

}  // namespace Helper::Extensions
