/*
 * Keeps a text and its settings, and works out two results on demand: the parsed markup and the
 * layout built from it. Setters store a value and mark both as stale; the next query that needs
 * them parses and lays out again. The layout also depends on the element's rectangle, which can
 * change without a setter here, so each layout query compares it.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Text::Text() : font_(Font::Default()) {}

void Text::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    Invalidate();
}

const std::string& Text::PlainText() const {
    return Parsed().plain;
}

void Text::SetFontSize(float size) {
    fontSize_ = std::max(size, 0.0f);
    Invalidate();
}

void Text::SetAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    Invalidate();
}

void Text::SetRichText(bool richText) {
    richText_ = richText;
    Invalidate();
}

void Text::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    Invalidate();
}

void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    Invalidate();
}

void Text::SetFont(std::shared_ptr<engine::Font> font) {
    font_ = std::move(font);
    Invalidate();
}

// Measured with wrapping off and no rectangle passed in, so the element's current size plays no
// part.
float Text::PreferredWidth() const {
    TextLayoutSettings settings;
    settings.fontSize = fontSize_;
    settings.wordWrap = false;
    settings.lineSpacing = lineSpacing_;
    return LayOutText(Parsed(), font_.get(), settings).width;
}

// Unlike the preferred width, this comes from the real layout, made with the current rectangle and
// wrap setting.
float Text::PreferredHeight() const {
    return Layout().height;
}

// Measures the given text with this element's font and settings, leaving the cached parse and
// layout alone.
Vector2 Text::GetPreferredValues(std::string_view text) const {
    TextLayoutSettings settings;
    settings.fontSize = fontSize_;
    settings.wordWrap = false;
    settings.lineSpacing = lineSpacing_;
    const TextLayout layout = LayOutText(ParseRichText(text, richText_), font_.get(), settings);
    return {layout.width, layout.height};
}

// The reference is to the cached layout, which a later call overwrites after a setter or a change
// of rectangle.
const TextLayout& Text::Layout() const {
    const engine::Rect rect = GetRectTransform().Rect();
    if (!laidOut_ || !(rect == layoutRect_)) {
        TextLayoutSettings settings;
        settings.fontSize = fontSize_;
        settings.rect = rect;
        settings.alignment = alignment_;
        settings.wordWrap = wordWrap_;
        settings.lineSpacing = lineSpacing_;
        layout_ = LayOutText(Parsed(), font_.get(), settings);
        layoutRect_ = rect;
        laidOut_ = true;
    }
    return layout_;
}

engine::Color Text::RunColor(const TextStyle& style) const {
    const engine::Color own = DrawColor();
    // A tag alpha of 0.5 on text drawn at alpha 0.5 gives 0.25.
    return style.hasColor ? style.color.WithAlpha(style.color.a * own.a) : own;
}

const std::vector<TextLink>& Text::Links() const {
    return Parsed().links;
}

int Text::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const {
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(GetRectTransform(), screenPoint, camera,
                                                                  &local))
        return -1;
    // The first region holding the point wins.
    for (const LinkRegion& region : Layout().linkRegions) {
        if (region.rect.Contains(local))
            return region.link;
    }
    return -1;
}

const RichTextParse& Text::Parsed() const {
    if (!parsed_) {
        parse_ = ParseRichText(text_, richText_);
        parsed_ = true;
    }
    return parse_;
}

void Text::Invalidate() {
    parsed_ = false;
    laidOut_ = false;
}

}  // namespace engine
