/*
 * Rasterises shapes on the CPU: a distance function tells how far each pixel centre lies from a
 * shape's edge, Coverage turns that into alpha, and Draw fills a texture with the result. The
 * switch stacks its layers with Over; the box is plain white. Finished sprites stay in
 * function-local statics, so later calls return the same object.
 */
#include "sdk/ui/consent/ConsentSprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace veko {

namespace {

using engine::Color;

// Signed distance (negative inside) of a rounded rectangle centred at (cx, cy).
float RoundedDistance(float x, float y, float cx, float cy, float halfW, float halfH, float radius) {
    // qx and qy are measured from the rectangle shrunk by radius; the hypot term rounds the
    // corners and the min term covers points inside it. At the centre of the switch's track qx is
    // -28 and qy 0, which gives -31.5.
    const float qx = std::fabs(x - cx) - (halfW - radius);
    const float qy = std::fabs(y - cy) - (halfH - radius);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// A ramp one pixel wide smooths the edge: -0.5 gives 1, 0 gives 0.5, 0.5 gives 0.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

template <typename Paint>
std::shared_ptr<engine::Sprite> Draw(int width, int height, const char* name, Paint paint) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    std::vector<Color> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y * width + x)] =
                paint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    }
    texture->SetPixels(pixels);
    texture->SetName(name);
    return engine::Sprite::Create(texture,
                                  {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
}

Color Over(Color top, Color bottom) {
    const float a = top.a + bottom.a * (1.0f - top.a);
    // Colours are not premultiplied, so mix divides by a; a fully transparent result has to return
    // before that.
    if (a <= 0.0f)
        return Color::Clear();
    const auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1.0f - top.a)) / a; };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

std::shared_ptr<engine::Sprite> Switch(bool on) {
    constexpr int kWidth = 120;
    constexpr int kHeight = 64;
    const Color track = on ? Color{0.204f, 0.780f, 0.349f, 1.0f} : Color{0.82f, 0.82f, 0.84f, 1.0f};
    const float knobX = on ? 88.0f : 32.0f;
    return Draw(kWidth, kHeight, on ? "Switch On" : "Switch Off", [&](float x, float y) {
        Color under = track;
        // Half a pixel smaller than the texture on each side, so the soft edge is not cut off at
        // the border.
        under.a = Coverage(RoundedDistance(x, y, 60.0f, 32.0f, 59.5f, 31.5f, 31.5f));
        const float knob = std::hypot(x - knobX, y - 32.0f) - 26.0f;
        // The shadow reaches 1.5 pixels beyond the knob, which is drawn over the rest of it.
        Color shade{0.0f, 0.0f, 0.0f, 0.15f * Coverage(knob - 1.5f)};
        Color white = Color::White();
        white.a = Coverage(knob);
        return Over(white, Over(shade, under));
    });
}

}  // namespace

std::shared_ptr<engine::Sprite> ConsentSprites::RoundedBox(int width, int height, int radius) {
    static std::map<std::tuple<int, int, int>, std::shared_ptr<engine::Sprite>> made;
    // The first request for a size inserts a null pointer; assigning through the reference below
    // stores the sprite in the map.
    std::shared_ptr<engine::Sprite>& sprite = made[{width, height, radius}];
    if (!sprite) {
        const int w = std::max(4, width / 4);
        const int h = std::max(4, height / 4);
        // Capped at half the shorter side: 400 x 80 with radius 60 gives a 100 x 20 picture and
        // radius 10, not 15.
        const float r = std::min(static_cast<float>(radius) / 4.0f, std::min(w, h) / 2.0f);
        sprite = Draw(w, h, "Rounded Box", [&](float x, float y) {
            Color white = Color::White();
            white.a =
                Coverage(RoundedDistance(x, y, w / 2.0f, h / 2.0f, w / 2.0f - 0.5f, h / 2.0f - 0.5f, r));
            return white;
        });
    }
    return sprite;
}

std::shared_ptr<engine::Sprite> ConsentSprites::SwitchOff() {
    static const auto sprite = Switch(false);
    return sprite;
}

std::shared_ptr<engine::Sprite> ConsentSprites::SwitchOn() {
    static const auto sprite = Switch(true);
    return sprite;
}

}  // namespace veko
