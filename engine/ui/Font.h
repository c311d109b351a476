#pragma once
// A TrueType font measured through SDL2_ttf. Measuring needs no video device, so it works headless.
//
//   Font::Default()        the CJK-capable WenQuanYi Micro Hei (package fonts-wqy-microhei), opened once and
//                          kept; nullptr (and one error line) when the file cannot be opened
//   Font::Load(path)       any font file; nullptr and an error line when it cannot be opened
//   MeasureWidth(text, size, style)   advance width of a UTF-8 line at `size` units (1 unit = 1 pixel em)
//   LineMetrics(size)      ascent, descent (positive, below the baseline) and line height at `size`
//
// Fractional sizes are measured at the nearest whole size and scaled. Fonts are main-thread objects.
//
// Example:
//   float w = engine::Font::Default()->MeasureWidth("Play", 36);

#include <map>
#include <memory>
#include <string>
#include <string_view>

struct _TTF_Font;

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

class Font {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    struct Metrics {
        float ascent = 0.0f;
        float descent = 0.0f;
        float lineHeight = 0.0f;
    };

    static std::shared_ptr<Font> Default();
    static std::shared_ptr<Font> Load(const std::string& path);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return path_; }
    float MeasureWidth(std::string_view utf8, float size, FontStyle style = FontStyle::Normal) const;
    Metrics LineMetrics(float size) const;

private:
    struct Library;
    Font(std::string path, std::shared_ptr<Library> library);
    // The font opened at a whole size, and the factor from that size to `size`; nullptr when it fails.
    _TTF_Font* Sized(float size, float* scale) const;

    std::string path_;
    std::shared_ptr<Library> library_;  // keeps SDL2_ttf initialised while any font lives
    mutable std::map<int, _TTF_Font*> sizes_;
};

}  // namespace engine
