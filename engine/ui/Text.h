#pragma once
// A UI text label: a string with rich-text markup, laid out in the element's rectangle with a real font.
//
//   GetText / SetText           the source string, markup included (see RichText.h)
//   PlainText                   the string without markup, as shown
//   FontSize / SetFontSize      in canvas units (default 36)
//   Alignment / SetAlignment    where the block of lines sits in the rectangle (default UpperLeft)
//   RichText / SetRichText      parse markup (default true); off shows tags literally
//   WordWrap / SetWordWrap      break lines at the rectangle's width (default true)
//   LineSpacing                 multiplies the font's line height (default 1)
//   Font / SetFont              default: Font::Default(), the CJK-capable font; nullptr measures nothing
//   PreferredWidth              width of the widest line without wrapping
//   PreferredHeight             height of all lines, wrapped at the current width
//   GetPreferredValues(text)    width and height another string would take with this label's settings,
//                               without wrapping
//   Layout()                    lines and runs placed in the rectangle, for the renderer and hit tests
//   RunColor(style)             the colour to draw a run with (the tag's, else DrawColor(), alpha included)
//   Links()                     the links in markup order; a link's index is its place here
//   FindIntersectingLink(screenPoint, camera)
//                               index of the link whose box holds the point, -1 for none; camera as in
//                               RectTransformUtility (nullptr for an overlay)
//
// Example: a consent line with a tappable policy link
//   text->SetText("Read our <link=\"/privacy\"><color=#3478F6>privacy policy</color></link>.");
//   int link = text->FindIntersectingLink(tap, canvas->EventCamera());
//   if (link >= 0) OpenPage(text->Links()[link].id);

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Camera;
class Font;

class Text : public Graphic {
public:
    Text();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    const std::string& PlainText() const;
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    bool RichText() const { return richText_; }
    void SetRichText(bool richText);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    const std::shared_ptr<engine::Font>& Font() const { return font_; }
    void SetFont(std::shared_ptr<engine::Font> font);

    float PreferredWidth() const;
    float PreferredHeight() const;
    Vector2 GetPreferredValues(std::string_view text) const;

    const TextLayout& Layout() const;
    engine::Color RunColor(const TextStyle& style) const;
    const std::vector<TextLink>& Links() const;
    int FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const;

private:
    const RichTextParse& Parsed() const;
    void Invalidate();

    std::string text_;
    float fontSize_ = 36.0f;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool wordWrap_ = true;
    float lineSpacing_ = 1.0f;
    std::shared_ptr<engine::Font> font_;

    mutable bool parsed_ = false;
    mutable RichTextParse parse_;
    mutable bool laidOut_ = false;
    mutable engine::Rect layoutRect_;
    mutable TextLayout layout_;
};

}  // namespace engine
