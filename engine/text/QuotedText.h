#pragma once
// A value quoted in an error line, cut to a bounded prefix so that a huge value cannot make a huge line.
//
//   QuotedText::Prefix("abc")               "\"abc\""
//   QuotedText::Prefix(400 KB of text)      "\"" + the first kMaxBytes bytes + "\"... (409600 bytes)"
//
// The cut never splits a UTF-8 sequence.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class QuotedText {
public:
    static constexpr std::size_t kMaxBytes = 120;

    static std::string Prefix(std::string_view text, std::size_t maxBytes = kMaxBytes);
    // The text itself when it fits, else its prefix followed by "... (N bytes)"; no quotes.
    static std::string Bounded(std::string_view text, std::size_t maxBytes = kMaxBytes);
};

}  // namespace engine
