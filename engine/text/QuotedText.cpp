#include "engine/text/QuotedText.h"

namespace engine {

namespace {

// The length of the longest prefix of at most maxBytes that ends on a UTF-8 sequence boundary.
std::size_t CutAt(std::string_view text, std::size_t maxBytes) {
    std::size_t cut = maxBytes;
    // Step back over continuation bytes (10xxxxxx) so that the byte at `cut` starts a sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

}  // namespace

std::string QuotedText::Prefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, CutAt(text, maxBytes))) + "\"... (" +
           std::to_string(text.size()) + " bytes)";
}

std::string QuotedText::Bounded(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return std::string(text);
    return std::string(text.substr(0, CutAt(text, maxBytes))) + "... (" + std::to_string(text.size()) +
           " bytes)";
}

}  // namespace engine
