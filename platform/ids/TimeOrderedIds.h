#pragma once
// 64-bit time-ordered ids: later ids of one generator compare greater, and none repeats.
//
// Layout, from the most significant bit
//   1 bit    0 (ids are positive signed 64-bit numbers)
//   41 bits  milliseconds since 2015-01-01 00:00:00 UTC (kEpochUnixMilliseconds); lasts until 2084
//   10 bits  generator number, 0..1023, fixed per generator
//   12 bits  sequence number within the same millisecond, 0..4095
//
//   TimeOrderedIdGenerator ids(0);                 generator 0 on the system's UTC clock
//   std::int64_t id = ids.Next();
//   TimeOrderedIdGenerator::Split(id).milliseconds  when it was drawn
//
// The generator keeps the time of its last id and never goes below it, so ids of one generator rise strictly:
//   - the clock stands still or runs backwards: the last id's millisecond is reused and its sequence goes on;
//   - 4096 ids were drawn within one millisecond: the id's millisecond moves one ahead of the clock (it
//     borrows from the future rather than blocking the caller). Once the clock passes the borrowed time the
//     ids follow the clock again.
// A clock before the epoch counts as the epoch itself. Next() throws std::overflow_error when the time no
// longer fits into 41 bits (after 2084) instead of wrapping to a repeated or negative id. The constructor
// throws std::invalid_argument for a generator number outside 0..1023.
//
// Any thread: Next() takes a lock of its own. The clock is the system's UTC clock unless one is given
// (tests).

#include <cstdint>
#include <functional>
#include <mutex>

namespace platform::ids {

class TimeOrderedIdGenerator {
public:
    // Unix milliseconds (UTC) now.
    using Clock = std::function<std::int64_t()>;

    static constexpr std::int64_t kEpochUnixMilliseconds = 1420070400000;  // 2015-01-01 00:00:00 UTC
    static constexpr int kTimeBits = 41;
    static constexpr int kGeneratorBits = 10;
    static constexpr int kSequenceBits = 12;
    static constexpr std::int64_t kMaxMilliseconds = (std::int64_t{1} << kTimeBits) - 1;
    static constexpr int kMaxGenerator = (1 << kGeneratorBits) - 1;
    static constexpr int kMaxSequence = (1 << kSequenceBits) - 1;

    struct Parts {
        std::int64_t milliseconds = 0;  // since kEpochUnixMilliseconds
        int generator = 0;
        int sequence = 0;
        friend bool operator==(const Parts&, const Parts&) = default;
    };

    explicit TimeOrderedIdGenerator(int generatorNumber);
    TimeOrderedIdGenerator(int generatorNumber, Clock clock);

    std::int64_t Next();

    int GeneratorNumber() const { return generator_; }

    static std::int64_t Compose(const Parts& parts);
    static Parts Split(std::int64_t id);
    // The system's UTC clock in Unix milliseconds.
    static std::int64_t SystemUnixMilliseconds();

private:
    const int generator_;
    const Clock clock_;
    std::mutex mutex_;
    std::int64_t lastMilliseconds_ = -1;  // since the epoch; -1 before the first id
    int sequence_ = 0;
};

}  // namespace platform::ids
