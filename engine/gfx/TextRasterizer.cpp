/*
 * Turns a text run into an RGBA bitmap: FontFor finds or opens the font and sets its size,
 * Rasterize sets the style, has SDL2_ttf draw the glyphs and copies the rows out upside down. Each
 * path has one font that all sizes and styles share, so both are brought into line with the run
 * before it is drawn. Any failure ends in an empty bitmap.
 */
#include "engine/gfx/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/log/Logger.h"

namespace engine::gfx {

TextRasterizer::TextRasterizer() : ready_(TTF_Init() == 0) {
    if (!ready_)
        Logger::Error(std::string("SDL2_ttf could not start: ") + TTF_GetError());
}

TextRasterizer::~TextRasterizer() {
    // Fonts have to be closed before TTF_Quit, which may shut the library down under them.
    for (auto& [path, open] : fonts_) {
        if (open.font != nullptr)
            TTF_CloseFont(open.font);
    }
    if (ready_)
        TTF_Quit();  // counted: the UI's fonts keep SDL2_ttf running
}

TTF_Font* TextRasterizer::FontFor(const std::string& path, int pixelSize) {
    const auto found = fonts_.find(path);
    if (found == fonts_.end()) {
        TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
        if (font == nullptr)
            Logger::Error("Font \"" + path + "\" could not be opened for drawing: " + TTF_GetError());
        fonts_.emplace(path, OpenFont{font, pixelSize});  // a failure is remembered, so it is reported once
        return font;
    }
    OpenFont& open = found->second;
    if (open.font != nullptr && open.pixelSize != pixelSize) {
        if (TTF_SetFontSize(open.font, pixelSize) != 0) {
            Logger::Error("Font \"" + path + "\" cannot be drawn at " + std::to_string(pixelSize) +
                          " pixels: " + TTF_GetError());
            // Goes back to the size recorded in the entry, because later calls compare against
            // that record to decide whether to resize.
            TTF_SetFontSize(open.font, open.pixelSize);
            return nullptr;
        }
        open.pixelSize = pixelSize;
    }
    return open.font;
}

TextBitmap TextRasterizer::Rasterize(const TextRunImage& run) {
    if (!ready_ || run.text.empty() || run.pixelSize <= 0)
        return {};
    TTF_Font* font = FontFor(run.fontPath, run.pixelSize);
    if (font == nullptr)
        return {};
    const int style =
        (run.style == FontStyle::Bold || run.style == FontStyle::BoldItalic ? TTF_STYLE_BOLD : 0) |
        (run.style == FontStyle::Italic || run.style == FontStyle::BoldItalic ? TTF_STYLE_ITALIC : 0);
    // Setting a style can throw away the font's cached glyphs, so it is done only on a change.
    if (TTF_GetFontStyle(font) != style)
        TTF_SetFontStyle(font, style);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (drawn == nullptr)
        return {};
    // RGBA32 means the bytes lie as r, g, b, a in memory on either byte order.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (surface == nullptr)
        return {};
    TextBitmap bitmap;
    bitmap.width = surface->w;
    bitmap.height = surface->h;
    bitmap.rgba.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4);
    SDL_LockSurface(surface);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    const std::size_t row = static_cast<std::size_t>(surface->w) * 4;
    for (int y = 0; y < surface->h; ++y) {
        const std::uint8_t* from =
            pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch);
        // Flips the rows: with a height of 3, row 0 goes to row 2. The source steps by pitch,
        // which may be wider than the row's pixels.
        std::uint8_t* to = bitmap.rgba.data() + static_cast<std::size_t>(surface->h - 1 - y) * row;
        std::copy(from, from + row, to);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return bitmap;
}

}  // namespace engine::gfx
