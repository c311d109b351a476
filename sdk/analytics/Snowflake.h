#pragma once
// The SDK's session ids: one time-ordered id generator (platform/ids/TimeOrderedIds.h) with generator
// number 0, for the whole process.
//
//   Snowflake::Instance().Generate()   a new positive 64-bit id: 41 bits of milliseconds since 2015-01-01
//                                      UTC, 10 bits of generator number (0), 12 bits of sequence. Later ids
//                                      compare greater and none repeats, also when the clock runs backwards
//                                      (see TimeOrderedIds.h); throws std::overflow_error after 2084.
// Any thread.

#include <cstdint>

#include "platform/ids/TimeOrderedIds.h"
#include "sdk/core/AutoSingleton.h"

namespace veko {

class Snowflake : public AutoSingleton<Snowflake> {
public:
    static constexpr int kGeneratorNumber = 0;

    std::int64_t Generate() { return generator_.Next(); }

private:
    friend class AutoSingleton<Snowflake>;
    Snowflake() : generator_(kGeneratorNumber) {}

    platform::ids::TimeOrderedIdGenerator generator_;
};

}  // namespace veko
