/*
 * Computes textures pixel by pixel from integer hashes, value noise and distance formulas, without
 * stored state, so equal arguments give equal pixels. A drawing function hands a shade lambda to
 * Draw, which calls it row by row and stores the result in a named texture. Wood, Backdrop and
 * SoftShadow go through PreparedTextures::Get with their drawing function as the maker, while
 * DashedLine, Silhouette and WhiteSquare make a new texture on every call.
 */
#include "game/content/ContentTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/content/PreparedTextures.h"

namespace Gameplay {

namespace {

using engine::Color;

// Unsigned arithmetic wraps by definition, so large products and negative cells are well defined.
// The low 16 bits divided by 65535 can give both 0 and 1 exactly.
float Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

// Smooth value noise repeating every `period` cells on both axes, so textures made of it tile.
float Noise(float x, float y, int period, int seed) {
    // floor, not a cast, keeps the cells in order below zero: x = -0.25 gives cell -1 and fraction
    // 0.75, where a cast would give cell 0 and a negative fraction.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    // A remainder of a negative number is negative in C++, hence the second step: with period 8,
    // cell -1 becomes -1 + 8 = 7 and cell 8 becomes 0. The period must be above zero.
    const auto at = [&](int i, int j) {
        return Hash(((i % period) + period) % period, ((j % period) + period) % period, seed);
    };
    // The eased weights have zero slope at both ends of a cell, so neighbouring cells join without
    // a crease.
    const float sx = fx * fx * (3.0f - 2.0f * fx);
    const float sy = fy * fy * (3.0f - 2.0f * fy);
    const float low = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float high = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return low + (high - low) * sy;
}

template <typename Shade>
std::shared_ptr<engine::Texture2D> Draw(int width, int height, const char* name, Shade shade) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    std::vector<Color> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)] = shade(x, y);
    }
    texture->SetPixels(pixels);
    texture->SetName(name);
    return texture;
}

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

// The qualified call reaches the file-local template; a plain Draw here would name this member and
// call itself. The drawing functions below do use this member, as class scope is searched first.
std::shared_ptr<engine::Texture2D> ContentTextures::Draw(
    int width, int height, const char* name, const std::function<engine::Color(int x, int y)>& shade) {
    return Gameplay::Draw(width, height, name, shade);
}

float ContentTextures::Noise(float x, float y, int period, int seed) {
    return Gameplay::Noise(x, y, period, seed);
}

float ContentTextures::Hash(int x, int y, int seed) {
    return Gameplay::Hash(x, y, seed);
}

std::shared_ptr<engine::Texture2D> ContentTextures::Wood() {
    return PreparedTextures::Get("Content/Wood", DrawWood);
}

std::shared_ptr<engine::Texture2D> ContentTextures::Backdrop() {
    return PreparedTextures::Get("Content/Backdrop", DrawBackdrop);
}

std::shared_ptr<engine::Texture2D> ContentTextures::DrawWood() {
    constexpr int kSize = 512;
    constexpr int kPlanks = 4;
    constexpr int kPlank = kSize / kPlanks;
    return Draw(kSize, kSize, "Wood", [](int x, int y) {
        const int plank = y / kPlank;
        const float v = static_cast<float>(y % kPlank) / static_cast<float>(kPlank);
        const float u = static_cast<float>(x) / kSize;
        // u x 8 crosses 8 cells, the same as the noise period, so the left and right edges match.
        // The shift and the seed depend on the plank, which gives planks differing grain.
        const float grain = Noise(u * 8.0f + static_cast<float>(plank) * 1.7f, v * 2.0f, 8, 7 + plank);
        const float streak = 0.5f + 0.5f * std::sin((v * 7.0f + grain * 2.5f) * 6.2831853f);
        // Stays between 0.87 and 1: 0.93, plus up to 0.07 by plank, less up to 0.06 where streak
        // and grain are both strong.
        const float tone = 0.93f + 0.07f * Hash(plank, 0, 3) - 0.06f * streak * grain;
        // Darkens rows 0, 1 and 127 of a plank's 128: 1/128 is 0.0078, under the limit, and 2/128
        // is 0.0156, over it.
        const float seam = std::min(v, 1.0f - v) < 0.012f ? 0.8f : 1.0f;
        const float k = tone * seam;
        return Color{0.86f * k, 0.69f * k, 0.5f * k, 1.0f};
    });
}

std::shared_ptr<engine::Texture2D> ContentTextures::DrawBackdrop() {
    constexpr int kSize = 256;
    return Draw(kSize, kSize, "Backdrop", [](int x, int y) {
        const float v = static_cast<float>(y) / kSize;
        const float speckle = Noise(static_cast<float>(x) / 16.0f, static_cast<float>(y) / 16.0f, 16, 5);
        const float k = 0.86f + 0.1f * v + 0.03f * speckle;
        return Color{0.98f * k, 0.91f * k, 0.84f * k, 1.0f};
    });
}

std::shared_ptr<engine::Texture2D> ContentTextures::SoftShadow() {
    return PreparedTextures::Get("Content/Soft Shadow", DrawSoftShadow);
}

std::shared_ptr<engine::Texture2D> ContentTextures::DrawSoftShadow() {
    constexpr int kWidth = 128;
    constexpr int kHeight = 96;
    return Draw(kWidth, kHeight, "Soft Shadow", [](int x, int y) {
        const float dx = (static_cast<float>(x) + 0.5f) / kWidth * 2.0f - 1.0f;
        const float dy = (static_cast<float>(y) + 0.5f) / kHeight * 2.0f - 1.0f;
        // Full strength up to 0.65 of the way to the rim, then an eased fall to 0 at the rim.
        // Corners lie beyond it, where the negative value is clamped to 0.
        const float t = Smooth((1.0f - std::sqrt(dx * dx + dy * dy)) / 0.35f);
        return Color{0.2f, 0.12f, 0.06f, 0.45f * t};
    });
}

std::shared_ptr<engine::Texture2D> ContentTextures::DashedLine() {
    constexpr int kWidth = 1024;
    constexpr int kHeight = 16;
    constexpr float kPeriod = 48.0f;  // a dash and its gap
    constexpr float kDash = 30.0f;
    return Draw(kWidth, kHeight, "Dashed Line", [](int x, int y) {
        const float half = kHeight * 0.5f;
        const float along = std::fmod(static_cast<float>(x) + 0.5f, kPeriod);
        // Distance from the dash's core segment, so its ends come out round.
        const float r = half - 2.0f;
        // With r = 6 the core runs from 6 to 24 within the 48-pixel period, so the round ends
        // reach 0 and 30 and the rest is the gap.
        const float cx = std::clamp(along, r, kDash - r);
        const float d = std::hypot(along - cx, static_cast<float>(y) + 0.5f - half);
        return Color{1.0f, 1.0f, 1.0f, std::clamp(r - d + 0.5f, 0.0f, 1.0f)};
    });
}

std::shared_ptr<engine::Texture2D> ContentTextures::Silhouette(engine::Vector3 size, float edgeRadius,
                                                               int px) {
    // A footprint of 6 x 3 with px = 256 gives 42.67 pixels per unit and a 256 x 128 texture. The
    // longer side must be above zero.
    const float longer = std::max(size.x, size.z);
    const float perUnit = static_cast<float>(px) / longer;
    const int width = std::max(1, static_cast<int>(std::lround(size.x * perUnit)));
    const int height = std::max(1, static_cast<int>(std::lround(size.z * perUnit)));
    const float radius = edgeRadius * perUnit;
    return Draw(width, height, "Sponge Silhouette", [=](int x, int y) {
        const float fx = static_cast<float>(x) + 0.5f;
        const float fy = static_cast<float>(y) + 0.5f;
        // std::clamp needs its lower bound no higher than its upper one, so the radius may be at
        // most half of either side.
        const float cx = std::clamp(fx, radius, static_cast<float>(width) - radius);
        const float cy = std::clamp(fy, radius, static_cast<float>(height) - radius);
        const float d = std::hypot(fx - cx, fy - cy);
        // Alpha falls from 1 to 0 over one pixel around the outline. The inside has d = 0 and is
        // opaque from a radius of half a pixel up.
        return Color{1.0f, 1.0f, 1.0f, std::clamp(radius - d + 0.5f, 0.0f, 1.0f)};
    });
}

std::shared_ptr<engine::Texture2D> ContentTextures::WhiteSquare() {
    return Draw(8, 8, "White Square", [](int, int) { return Color::White(); });
}

std::shared_ptr<engine::Sprite> ContentTextures::WholeSprite(
    const std::shared_ptr<engine::Texture2D>& texture, float pixelsPerUnit) {
    auto sprite = engine::Sprite::Create(
        texture, {0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
        {0.5f, 0.5f}, pixelsPerUnit);
    sprite->SetName(texture->Name());
    return sprite;
}

}  // namespace Gameplay
