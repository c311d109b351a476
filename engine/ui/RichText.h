#pragma once
// Rich-text markup of UI text, parsed into plain text and styled runs.
//
// Tags (names in any letter case; values may be quoted):
//   <color=#RRGGBB> <color=#RRGGBBAA> <color=#RGB> <color=#RGBA> <color=red> ... </color>
//                       named colours: black, blue, green, orange, purple, red, white, yellow
//   <b> </b>  <i> </i>  bold and italic
//   <link="id"> </link> a tappable region; its id is free text (an address, a key)
// Tags nest; a closing tag ends the innermost open one of its kind, and one with nothing open is ignored.
// Anything else in angle brackets (an unknown tag, a malformed value, a lone "<") stays as literal text.
//
// A run's colour comes from the innermost colour tag (the text's own colour where there is none); its alpha
// is multiplied by the text colour's alpha, so fading a text fades its coloured parts too.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Font.h"

namespace engine {

struct TextStyle {
    bool hasColor = false;  // a colour tag applies
    Color color;            // the tag's colour, when hasColor
    FontStyle fontStyle = FontStyle::Normal;
    int link = -1;  // index into the parsed links, -1 outside links
    bool operator==(const TextStyle&) const = default;
};

// A stretch of the plain text, in bytes [begin, end), with one style.
struct TextRun {
    std::size_t begin = 0;
    std::size_t end = 0;
    TextStyle style;
};

struct TextLink {
    std::string id;
    std::string text;  // the plain text the link covers
};

struct RichTextParse {
    std::string plain;
    std::vector<TextRun> runs;  // cover `plain` in order, without gaps; neighbours differ in style
    std::vector<TextLink> links;
};

// With richText false the source is taken literally, as one unstyled run.
RichTextParse ParseRichText(std::string_view source, bool richText = true);

// Parses a colour value as the colour tag does; false when it is not one.
bool ParseRichTextColor(std::string_view value, Color* color);

}  // namespace engine
