#pragma once
// Lays parsed rich text out in a rectangle: line breaking, alignment and the boxes of links.
//
//   LayOutText(parse, font, settings)   lines top to bottom, each with its styled runs placed in the
//                                       rectangle's space (the element's local space, origin at the pivot)
//
// Line breaking: "\n" always breaks. With wrapping on and a rectangle wider than 0, a line also breaks where
// the next piece would overflow: after spaces, and before or after any CJK character (Chinese, Japanese and
// Korean have no spaces between words). A piece wider than the whole line is broken between characters.
// Spaces at a wrapped line's end take no room. Every line is one line height high (the font's line skip x
// line spacing); the block of lines is aligned as a whole, each line on its own horizontally.

#include <cstddef>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/RichText.h"

namespace engine {

class Font;

// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextLayoutSettings {
    float fontSize = 36.0f;
    engine::Rect rect;  // where to place the text
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    float lineSpacing = 1.0f;
};

// A run of one style on one line: the plain text's bytes [begin, end), starting at x, `width` wide.
struct LaidRun {
    std::size_t begin = 0;
    std::size_t end = 0;
    float x = 0.0f;
    float width = 0.0f;
    TextStyle style;
};

struct TextLine {
    std::size_t begin = 0;  // bytes of the plain text shown on this line
    std::size_t end = 0;
    float x = 0.0f;  // left edge of the line's text
    float width = 0.0f;
    float top = 0.0f;
    float baseline = 0.0f;
    float height = 0.0f;  // the line's box runs from top - height to top
    std::vector<LaidRun> runs;
};

struct LinkRegion {
    int link = -1;
    engine::Rect rect;  // the link's part on one line
};

struct TextLayout {
    std::vector<TextLine> lines;
    std::vector<LinkRegion> linkRegions;  // in line order; a link broken over lines has one per line
    float width = 0.0f;                   // of the widest line
    float height = 0.0f;                  // of all lines
};

TextLayout LayOutText(const RichTextParse& parse, const Font* font, const TextLayoutSettings& settings);

}  // namespace engine
