#pragma once
// Draws a run of text into a bitmap with SDL2_ttf: white glyphs whose alpha is their coverage, for the GL
// renderer to tint. Fonts are opened once per file and set to each run's pixel size (the same glyphs as a
// font opened at that size, without reading the file again). Internal to engine/gfx.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/gfx/DrawList.h"

struct _TTF_Font;

namespace engine::gfx {

struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the bottom, as GL textures take them
};

class TextRasterizer {
public:
    TextRasterizer();
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // An empty bitmap when the font cannot be opened or the run draws nothing.
    TextBitmap Rasterize(const TextRunImage& run);

private:
    _TTF_Font* FontFor(const std::string& path, int pixelSize);

    struct OpenFont {
        _TTF_Font* font = nullptr;
        int pixelSize = 0;
    };

    bool ready_ = false;
    std::map<std::string, OpenFont> fonts_;
};

}  // namespace engine::gfx
