/*
 * Measures text through SDL2_ttf without drawing it. Load makes a Font that shares one Library
 * with the other living fonts, and tests the file by opening it at a probe size. MeasureWidth and
 * LineMetrics both go through Sized, which opens and caches a handle per whole size and gives the
 * factor that turns its results into the size asked for.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Logger.h"

namespace engine {

// Pairs TTF_Init with TTF_Quit, and quits only after a successful start. Copying is barred because
// each copy would quit again.
struct Font::Library {
    Library() : ready(TTF_Init() == 0) {
        if (!ready)
            Logger::Error(std::string("SDL2_ttf could not start: ") + TTF_GetError());
    }
    ~Library() {
        if (ready)
            TTF_Quit();
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    bool ready;
};

namespace {

// A probe size: opening a font checks the file before anything is measured with it.
constexpr int kProbeSize = 16;

}  // namespace

std::shared_ptr<Font> Font::Default() {
    // A failed load is kept as well, so later calls return nullptr without trying again.
    static const std::shared_ptr<Font> font = Load(kDefaultPath);
    return font;
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    // Only a weak reference is kept here, so the library shuts down with its last font and a later
    // Load starts it anew.
    static std::weak_ptr<Library> shared;
    std::shared_ptr<Library> library = shared.lock();
    if (library == nullptr) {
        library = std::make_shared<Library>();
        shared = library;
    }
    if (!library->ready)
        return nullptr;
    std::shared_ptr<Font> font(new Font(path, std::move(library)));
    float scale = 1.0f;
    if (font->Sized(static_cast<float>(kProbeSize), &scale) == nullptr)
        return nullptr;
    return font;
}

Font::Font(std::string path, std::shared_ptr<Library> library)
    : path_(std::move(path)), library_(std::move(library)) {}

Font::~Font() {
    // This body runs before the library_ member is released, so the handles close while SDL2_ttf
    // is still running.
    for (auto& [size, font] : sizes_) {
        if (font != nullptr)
            TTF_CloseFont(font);
    }
}

TTF_Font* Font::Sized(float size, float* scale) const {
    // Size 16.4 opens at 16 with scale 1.025; size 0.5 opens at 1, the smallest allowed, with
    // scale 0.5.
    const int whole = std::max(1, static_cast<int>(std::lround(std::max(size, 1.0f))));
    *scale = size > 0.0f ? size / static_cast<float>(whole) : 0.0f;
    const auto found = sizes_.find(whole);
    if (found != sizes_.end())
        return found->second;
    TTF_Font* font = TTF_OpenFont(path_.c_str(), whole);
    if (font == nullptr)
        Logger::Error("Font \"" + path_ + "\" could not be opened: " + TTF_GetError());
    sizes_.emplace(whole, font);  // a failure is remembered too, so it is reported once
    return font;
}

float Font::MeasureWidth(std::string_view utf8, float size, FontStyle style) const {
    // The negated comparison turns away NaN as well as zero and negative sizes.
    if (utf8.empty() || !(size > 0.0f))
        return 0.0f;
    float scale = 1.0f;
    TTF_Font* font = Sized(size, &scale);
    if (font == nullptr)
        return 0.0f;
    const int previous = TTF_GetFontStyle(font);
    const int wanted = (style == FontStyle::Bold || style == FontStyle::BoldItalic ? TTF_STYLE_BOLD : 0) |
                       (style == FontStyle::Italic || style == FontStyle::BoldItalic ? TTF_STYLE_ITALIC : 0);
    // The handle is shared by all measurements at this whole size, so the style is put back
    // afterwards.
    if (previous != wanted)
        TTF_SetFontStyle(font, wanted);
    const std::string text(utf8);  // SDL2_ttf wants a terminated string
    int width = 0;
    int height = 0;
    const int result = TTF_SizeUTF8(font, text.c_str(), &width, &height);
    if (previous != wanted)
        TTF_SetFontStyle(font, previous);
    return result == 0 ? static_cast<float>(width) * scale : 0.0f;
}

Font::Metrics Font::LineMetrics(float size) const {
    float scale = 1.0f;
    TTF_Font* font = size > 0.0f ? Sized(size, &scale) : nullptr;
    if (font == nullptr)
        return {};
    // SDL2_ttf gives the descent as a negative number, hence the sign change.
    return {static_cast<float>(TTF_FontAscent(font)) * scale,
            static_cast<float>(-TTF_FontDescent(font)) * scale,
            static_cast<float>(TTF_FontLineSkip(font)) * scale};
}

}  // namespace engine
