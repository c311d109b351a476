/*
 * Scans the source once from left to right, cutting it into literal stretches and recognised tags.
 * Opening tags push an entry on a stack and closing tags remove one; each literal stretch joins
 * the plain text with the style the stack gives at that moment, so text must be flushed before the
 * stack changes. Colour tags go through the public colour parser, and a value it refuses leaves
 * the tag in the text.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <optional>

namespace engine {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Strips one pair of matching quotes. A mismatched pair is left in the value, and the size check
// keeps a single quote character from counting as both ends.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The tag found at the start of `text` ("<...>"), split into a lower-case name, a value and closing or not.
struct Tag {
    bool closing = false;
    std::string name;
    std::string_view value;
    bool hasValue = false;
    std::size_t length = 0;
};

std::optional<Tag> ReadTag(std::string_view text) {
    const std::size_t close = text.find('>');
    // At least one character must stand between the brackets, so "<>" is no tag and inner.front()
    // below is valid.
    if (close == std::string_view::npos || close < 2)
        return std::nullopt;
    std::string_view inner = text.substr(1, close - 1);
    // In "a < b <i>" the first bracket would otherwise swallow everything up to the '>'; refusing
    // it lets the scan reach the real tag.
    if (inner.find('<') != std::string_view::npos)
        return std::nullopt;
    Tag tag;
    tag.length = close + 1;
    if (inner.front() == '/') {
        tag.closing = true;
        inner.remove_prefix(1);
    }
    const std::size_t equals = inner.find('=');
    // Without a '=' equals is npos and all of inner becomes the name. Only the first '=' splits,
    // so a value may contain more of them.
    tag.name = Lower(inner.substr(0, equals));
    if (equals != std::string_view::npos) {
        tag.hasValue = true;
        tag.value = Unquote(inner.substr(equals + 1));
    }
    return tag;
}

enum class Kind { Color, Bold, Italic, Link };

struct Open {
    Kind kind;
    Color color;    // for Kind::Color
    int link = -1;  // for Kind::Link
};

}  // namespace

// The output is written only when the result is true. Named colours match in any letter case.
bool ParseRichTextColor(std::string_view value, Color* color) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        const std::size_t n = hex.size();
        if (n != 3 && n != 4 && n != 6 && n != 8)
            return false;
        std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
        const bool shortForm = n <= 4;
        const std::size_t count = shortForm ? n : n / 2;
        for (std::size_t i = 0; i < count; ++i) {
            int v = 0;
            if (shortForm) {
                const int d = HexDigit(hex[i]);
                if (d < 0)
                    return false;
                // Repeats the digit, as d * 16 + d: 8 becomes 136 (0x88) and F becomes 255, so the
                // short form reaches full intensity.
                v = d * 17;
            } else {
                const int hi = HexDigit(hex[2 * i]);
                const int lo = HexDigit(hex[2 * i + 1]);
                if (hi < 0 || lo < 0)
                    return false;
                v = hi * 16 + lo;
            }
            channels[i] = static_cast<float>(v) / 255.0f;
        }
        *color = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    static const struct {
        const char* name;
        Color color;
    } kNamed[] = {
        {"black", Color::Black()},
        {"blue", Color::Blue()},
        {"green", Color::Green()},
        {"orange", Color::FromBytes(0xFF, 0x80, 0x00)},
        {"purple", Color::FromBytes(0xA0, 0x20, 0xF0)},
        {"red", Color::Red()},
        {"white", Color::White()},
        {"yellow", Color::FromBytes(0xFF, 0xFF, 0x00)},
    };
    const std::string lower = Lower(value);
    for (const auto& named : kNamed) {
        if (lower == named.name) {
            *color = named.color;
            return true;
        }
    }
    return false;
}

RichTextParse ParseRichText(std::string_view source, bool richText) {
    RichTextParse result;
    if (!richText) {
        result.plain = std::string(source);
        if (!result.plain.empty())
            result.runs.push_back({0, result.plain.size(), {}});
        return result;
    }

    std::vector<Open> open;
    // Walks from the outermost open tag to the innermost, so the last colour or link seen wins,
    // while bold and italic add up whatever their order.
    const auto currentStyle = [&] {
        TextStyle style;
        bool bold = false;
        bool italic = false;
        for (const Open& o : open) {
            switch (o.kind) {
                case Kind::Color:
                    style.hasColor = true;
                    style.color = o.color;
                    break;
                case Kind::Bold:
                    bold = true;
                    break;
                case Kind::Italic:
                    italic = true;
                    break;
                case Kind::Link:
                    style.link = o.link;
                    break;
            }
        }
        style.fontStyle = bold && italic
                              ? FontStyle::BoldItalic
                              : (bold ? FontStyle::Bold : (italic ? FontStyle::Italic : FontStyle::Normal));
        return style;
    };
    // Skipping empty text keeps empty runs out. Text with the same style as the run it touches
    // extends that run: "a<b></b>c" gives the single run [0, 2).
    const auto append = [&](std::string_view text) {
        if (text.empty())
            return;
        const TextStyle style = currentStyle();
        const std::size_t begin = result.plain.size();
        result.plain.append(text);
        if (!result.runs.empty() && result.runs.back().style == style && result.runs.back().end == begin)
            result.runs.back().end = result.plain.size();
        else
            result.runs.push_back({begin, result.plain.size(), style});
        // Only the innermost link collects the text; a link around it does not receive that part.
        if (style.link >= 0)
            result.links[static_cast<std::size_t>(style.link)].text.append(text);
    };
    const auto closeInnermost = [&](Kind kind) {
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if (it->kind == kind) {
                // A reverse iterator's base() is one element past the one it denotes, so stepping
                // on first makes erase hit the matched entry itself. Tags opened after it stay
                // open: in "<b><i>x</b>y" the y is still italic.
                open.erase(std::next(it).base());
                return;
            }
        }
    };

    std::size_t i = 0;
    std::size_t literalStart = 0;
    while (i < source.size()) {
        if (source[i] != '<') {
            ++i;
            continue;
        }
        const std::optional<Tag> tag = ReadTag(source.substr(i));
        std::optional<Open> opening;
        std::optional<Kind> closing;
        if (tag) {
            if (tag->closing && !tag->hasValue) {
                if (tag->name == "color")
                    closing = Kind::Color;
                else if (tag->name == "b")
                    closing = Kind::Bold;
                else if (tag->name == "i")
                    closing = Kind::Italic;
                else if (tag->name == "link")
                    closing = Kind::Link;
            } else if (!tag->closing) {
                Color color;
                if (tag->name == "color" && tag->hasValue && ParseRichTextColor(tag->value, &color))
                    opening = Open{Kind::Color, color};
                else if (tag->name == "b" && !tag->hasValue)
                    opening = Open{Kind::Bold, {}};
                else if (tag->name == "i" && !tag->hasValue)
                    opening = Open{Kind::Italic, {}};
                else if (tag->name == "link" && tag->hasValue)
                    opening = Open{Kind::Link, {}, static_cast<int>(result.links.size())};
            }
        }
        if (!opening && !closing) {
            ++i;  // not markup: it stays in the text
            continue;
        }
        // Flushed while the stack still holds the old style. For "a<b>c</b>", "a" goes out at i =
        // 1 as the run [0, 1), then "c" at i = 5 as the bold run [1, 2).
        append(source.substr(literalStart, i - literalStart));
        if (opening) {
            // The entry's index was taken as links.size() before this push, so the link must be
            // added now for append to find it.
            if (opening->kind == Kind::Link)
                result.links.push_back({std::string(tag->value), {}});
            open.push_back(*opening);
        } else {
            closeInnermost(*closing);
        }
        i += tag->length;
        literalStart = i;
    }
    // The tail after the last tag; tags never closed apply up to the end of the text.
    append(source.substr(literalStart));
    return result;
}

}  // namespace engine
