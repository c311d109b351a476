#pragma once
// Random identifiers and the clock of the analytics records.
//
//   Guid::NewText()            a new random (version 4) GUID: 36 characters, lower-case hexadecimal, hyphens
//                              after characters 8, 12, 16 and 20
//   Guid::IsText(text)         whether text has exactly that form (any version)
//   UnixTime::NowMilliseconds()    UTC time in milliseconds since the Unix epoch
//   UnixTime::LocalOffsetSeconds() offset of the local time zone from UTC at this moment (east positive)
// Any thread.

#include <cstdint>
#include <string>
#include <string_view>

namespace veko {

class Guid {
public:
    static std::string NewText();
    static bool IsText(std::string_view text);
};

class UnixTime {
public:
    static std::int64_t NowMilliseconds();
    static double LocalOffsetSeconds();
};

}  // namespace veko
