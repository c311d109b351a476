/*
 * Draws a level's pegs and pair lines into a texture and wraps it as a sprite. DrawFigure fits the
 * pegs into a square, strokes them onto a CoverageCanvas and has the canvas turned into RGBA bytes
 * in a single ink colour. MakeTarget and MakeStamp go through the same drawing and differ in
 * style, ink and name. Nothing is kept between calls.
 */
#include "game/level/LevelPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Gameplay {

namespace {

// Coverage of a pixel by everything drawn so far, 0..1, one float per pixel.
class CoverageCanvas {
public:
    explicit CoverageCanvas(int size) : size_(size), coverage_(static_cast<std::size_t>(size * size), 0.0f) {}

    // A stroke from a to b of the given radius with round ends; a == b draws a dot.
    void Stroke(engine::Vector2 a, engine::Vector2 b, float radius) {
        // Visits just the pixels around the stroke. The soft edge ends half a pixel beyond the
        // radius, so one extra pixel is enough. The clamping cuts off what lies outside the
        // canvas; for a stroke wholly outside, the loops run zero times.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - radius - 1.0f)));
        const int x1 = std::min(size_ - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + radius + 1.0f)));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - radius - 1.0f)));
        const int y1 = std::min(size_ - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + radius + 1.0f)));
        const engine::Vector2 ab{b.x - a.x, b.y - a.y};
        const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                // Distances are measured from the pixel's centre, hence the half.
                const engine::Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                // For a dot t stays 0, which avoids dividing by a zero length and measures from a.
                float t = 0.0f;
                // Projects the pixel onto the line, 0 at a and 1 at b. Clamping sends pixels
                // beyond an end to that end point, which is what makes the ends round.
                if (lengthSquared > 0.0f)
                    t = engine::Mathf::Clamp01(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared);
                const float dx = p.x - (a.x + ab.x * t);
                const float dy = p.y - (a.y + ab.y * t);
                // One pixel of soft edge keeps the strokes smooth at any angle.
                const float cover = engine::Mathf::Clamp01(radius + 0.5f - std::sqrt(dx * dx + dy * dy));
                float& cell = coverage_[static_cast<std::size_t>(y * size_ + x)];
                // Takes the larger value instead of adding, so soft edges that overlap where a
                // line meets its peg do not grow darker.
                cell = std::max(cell, cover);
            }
        }
    }

    // Every pixel gets the ink's colour, even a clear one, and coverage goes into alpha alone.
    // Smooth scaling of the picture therefore brings no foreign colour into its edges.
    std::vector<std::uint8_t> ToRgba(engine::Color ink) const {
        std::vector<std::uint8_t> bytes(coverage_.size() * 4);
        // Clamps before rounding so that the result fits a byte: 0.5 becomes 128, and 1.2 becomes
        // 255.
        const auto channel = [](float value) {
            return static_cast<std::uint8_t>(std::lround(engine::Mathf::Clamp01(value) * 255.0f));
        };
        const std::uint8_t r = channel(ink.r);
        const std::uint8_t g = channel(ink.g);
        const std::uint8_t b = channel(ink.b);
        for (std::size_t i = 0; i < coverage_.size(); ++i) {
            bytes[i * 4 + 0] = r;
            bytes[i * 4 + 1] = g;
            bytes[i * 4 + 2] = b;
            bytes[i * 4 + 3] = channel(ink.a * coverage_[i]);
        }
        return bytes;
    }

private:
    int size_;
    // Row by row: pixel (x, y) is at y * size_ + x.
    std::vector<float> coverage_;
};

std::string PictureName(const char* kind, const LevelData& level) {
    return std::string(kind) + " " + std::to_string(level.id) + " (" + level.figure + ")";
}

// Expects a square texture, as the width serves for both sides. Name and width are taken care of
// before the texture is moved into the sprite.
std::shared_ptr<engine::Sprite> MakeSprite(std::shared_ptr<engine::Texture2D> texture, std::string name) {
    texture->SetName(name);
    const auto size = static_cast<float>(texture->Width());
    auto sprite = engine::Sprite::Create(std::move(texture), engine::Rect(0.0f, 0.0f, size, size));
    sprite->SetName(std::move(name));
    return sprite;
}

}  // namespace

std::shared_ptr<engine::Texture2D> LevelPictures::DrawFigure(const LevelData& level,
                                                             const FigureStyle& style) {
    const int size = std::max(1, style.size);
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    // Without pegs there is no front() to start the bounds from, so the texture goes back as it
    // was created.
    if (level.pegs.empty())
        return texture;

    float minX = level.pegs.front().position.x, maxX = minX;
    float minZ = level.pegs.front().position.z, maxZ = minZ;
    for (const PegData& peg : level.pegs) {
        minX = std::min(minX, peg.position.x);
        maxX = std::max(maxX, peg.position.x);
        minZ = std::min(minZ, peg.position.z);
        maxZ = std::max(maxZ, peg.position.z);
    }
    const float side = static_cast<float>(size);
    // The peg radius is taken off both sides so that the rims of the outermost pegs, not their
    // centres, end at the padding. For size 128, padding 0.12 and radius 5 this leaves 128 * 0.76
    // - 10 = 87.28 pixels.
    const float usable = side * (1.0f - 2.0f * style.padding) - 2.0f * style.pegRadius;
    // One scale from the larger extent keeps the figure's proportions. If all pegs share one point
    // the scale is 0, and they land in the centre.
    const float extent = std::max(maxX - minX, maxZ - minZ);
    const float scale = extent > 0.0f ? usable / extent : 0.0f;
    const float centreX = (minX + maxX) / 2.0f;
    const float centreZ = (minZ + maxZ) / 2.0f;
    // Drops the height y; a larger z gives a higher row number.
    const auto toPixels = [&](engine::Vector3 p) {
        return engine::Vector2{side / 2.0f + (p.x - centreX) * scale, side / 2.0f + (p.z - centreZ) * scale};
    };

    CoverageCanvas canvas(size);
    const auto& pegs = level.pegs;
    for (std::size_t i = 0; i < pegs.size(); ++i) {
        const engine::Vector2 a = toPixels(pegs[i].position);
        canvas.Stroke(a, a, style.pegRadius);
        const int twin = pegs[i].twin;
        // Draws each pair once, from its end with the lower index. The comparison also skips
        // negative twins, and the second test skips those past the list.
        if (twin > static_cast<int>(i) && twin < static_cast<int>(pegs.size()))
            canvas.Stroke(a, toPixels(pegs[static_cast<std::size_t>(twin)].position),
                          style.strokeWidth / 2.0f);
    }
    texture->SetRawData(canvas.ToRgba(style.ink));
    return texture;
}

std::shared_ptr<engine::Sprite> LevelPictures::MakeTarget(const LevelData& level) {
    return MakeSprite(DrawFigure(level, kTargetStyle), PictureName("Target", level));
}

std::shared_ptr<engine::Sprite> LevelPictures::MakeStamp(const LevelData& level) {
    // A copy, because the shared style is constant and its ink has to give way to the level's own.
    FigureStyle style = kStampStyle;
    style.ink = level.stampColor;
    return MakeSprite(DrawFigure(level, style), PictureName("Stamp", level));
}

}  // namespace Gameplay
