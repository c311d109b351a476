/*
 * Draws ids that rise even when the clock does not. Next() reconciles a clock reading with the
 * last time and sequence under the lock, then Compose packs the parts that Split can take apart.
 */
#include "platform/ids/TimeOrderedIds.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform::ids {

TimeOrderedIdGenerator::TimeOrderedIdGenerator(int generatorNumber)
    : TimeOrderedIdGenerator(generatorNumber, &TimeOrderedIdGenerator::SystemUnixMilliseconds) {}

TimeOrderedIdGenerator::TimeOrderedIdGenerator(int generatorNumber, Clock clock)
    : generator_(generatorNumber), clock_(std::move(clock)) {
    // Compose does not mask its parts, so 1024 would spill into the time bits.
    if (generatorNumber < 0 || generatorNumber > kMaxGenerator) {
        throw std::invalid_argument("generator number " + std::to_string(generatorNumber) +
                                    " is outside 0.." + std::to_string(kMaxGenerator));
    }
    if (!clock_) {
        throw std::invalid_argument("a time-ordered id generator needs a clock");
    }
}

std::int64_t TimeOrderedIdGenerator::Next() {
    // Read outside the lock: a thread may arrive with an older reading than one already used,
    // which the comparison below absorbs.
    const std::int64_t now = std::max<std::int64_t>(clock_() - kEpochUnixMilliseconds, 0);
    const std::lock_guard lock(mutex_);
    std::int64_t milliseconds = now;
    int sequence = 0;
    if (now <= lastMilliseconds_) {
        // Same millisecond, or the clock went back: go on from the last id.
        milliseconds = lastMilliseconds_;
        sequence = sequence_ + 1;
        // With the last id at 500 and sequence 4095, a reading of 500 gives 501 and sequence 0;
        // another reading of 500 then gives 501 and 1.
        if (sequence > kMaxSequence) {
            ++milliseconds;
            sequence = 0;
        }
    }
    // Checked before the fields are written, so a throwing call leaves the last id's state
    // untouched.
    if (milliseconds > kMaxMilliseconds) {
        throw std::overflow_error("time-ordered ids are exhausted: the time no longer fits into 41 bits");
    }
    lastMilliseconds_ = milliseconds;
    sequence_ = sequence;
    return Compose({milliseconds, generator_, sequence});
}

std::int64_t TimeOrderedIdGenerator::Compose(const Parts& parts) {
    // Time shifts by 22 bits, generator by 12: parts 1, 2, 3 give 4194304 + 8192 + 3 = 4202499.
    return (parts.milliseconds << (kGeneratorBits + kSequenceBits)) |
           (std::int64_t{parts.generator} << kSequenceBits) | std::int64_t{parts.sequence};
}

TimeOrderedIdGenerator::Parts TimeOrderedIdGenerator::Split(std::int64_t id) {
    return {(id >> (kGeneratorBits + kSequenceBits)) & kMaxMilliseconds,
            static_cast<int>((id >> kSequenceBits) & kMaxGenerator), static_cast<int>(id & kMaxSequence)};
}

std::int64_t TimeOrderedIdGenerator::SystemUnixMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace platform::ids
