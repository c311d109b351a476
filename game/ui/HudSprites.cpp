/*
 * Draws the HUD's white shapes pixel by pixel, with the shape held in alpha alone. Each shape
 * keeps its sprite in a local static, so the first call goes through Draw and later ones return
 * the same pointer. Card, Disc, Ring and Hand turn a distance into alpha with Coverage; Stripe
 * multiplies two linear fades.
 */
#include "game/ui/HudSprites.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "game/content/PreparedTextures.h"

namespace UI {

namespace {

using engine::Color;

// Signed distance (pixels, negative inside) of a rounded rectangle centred at (cx, cy).
float RoundedBox(float x, float y, float cx, float cy, float halfW, float halfH, float radius) {
    // Measured from an inner box whose corners are the centres of the rounding circles, so radius
    // must not exceed either half size. For Card, x = 255.5 at mid-height gives qx = 127.5 - 79 =
    // 48.5 and a distance of 48.5 - 48 = 0.5.
    const float qx = std::fabs(x - cx) - (halfW - radius);
    const float qy = std::fabs(y - cy) - (halfH - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Alpha of an edge one pixel wide at distance d.
float Coverage(float d) {
    // On the edge, d = 0 gives 0.5; from -0.5 inwards it is 1, from 0.5 outwards 0.
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Drawn through PreparedTextures, so that the boot scene can have it drawn and uploaded ahead.
template <typename Alpha>
std::shared_ptr<engine::Sprite> Draw(int width, int height, const char* name, engine::Vector2 pivot,
                                     Alpha alpha) {
    // The painter captures Draw's arguments by reference, so it must have finished before Draw
    // returns.
    auto texture = Gameplay::PreparedTextures::Get(std::string("HUD/") + name, [&] {
        auto drawn = std::make_shared<engine::Texture2D>(width, height);
        std::vector<Color> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Sampling at pixel centres keeps shapes symmetric: columns 0 and 255 are both
                // 127.5 from 128.
                const float a = alpha(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x)] = Color{1.0f, 1.0f, 1.0f, a};
            }
        }
        drawn->SetPixels(pixels);
        drawn->SetName(name);
        return drawn;
    });
    return engine::Sprite::Create(
        texture, {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, pivot, 100.0f);
}

}  // namespace

std::shared_ptr<engine::Sprite> HudSprites::Card() {
    static const auto sprite = Draw(256, 256, "HUD Card", {0.5f, 0.5f}, [](float x, float y) {
        // Half sizes of 127 in a 256 texture leave a pixel of margin for the soft edge.
        return Coverage(RoundedBox(x, y, 128.0f, 128.0f, 127.0f, 127.0f, 48.0f));
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> HudSprites::Disc() {
    static const auto sprite = Draw(128, 128, "HUD Disc", {0.5f, 0.5f}, [](float x, float y) {
        return Coverage(std::hypot(x - 64.0f, y - 64.0f) - 63.0f);
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> HudSprites::Ring() {
    static const auto sprite = Draw(128, 128, "HUD Ring", {0.5f, 0.5f}, [](float x, float y) {
        const float d = std::hypot(x - 64.0f, y - 64.0f);
        // The smaller alpha keeps only what is inside radius 60 and outside 38: at d = 50 both are
        // 1, at d = 30 the first is 1 and the second 0.
        return std::min(Coverage(d - 60.0f), Coverage(38.0f - d));
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> HudSprites::Hand() {
    // Rows from the bottom: the palm below, the index finger pointing up to the top edge.
    static const auto sprite = Draw(128, 160, "HUD Hand", {0.5f, 1.0f}, [](float x, float y) {
        const float finger = RoundedBox(x, y, 64.0f, 118.0f, 15.0f, 41.0f, 15.0f);
        const float palm = RoundedBox(x, y, 70.0f, 46.0f, 44.0f, 44.0f, 26.0f);
        const float thumb = RoundedBox(x, y, 26.0f, 64.0f, 13.0f, 28.0f, 13.0f);
        // The smallest distance joins the three parts without seams, as they overlap: the finger
        // starts at y = 77, the palm ends at 90.
        return Coverage(std::min({finger, palm, thumb}));
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> HudSprites::Stripe() {
    static const auto sprite = Draw(256, 32, "HUD Stripe", {0.5f, 0.5f}, [](float x, float y) {
        // Each end fades over 48 pixels: x = 24 on the middle line gives 0.5 * 1 * 0.8 = 0.4.
        const float along = std::clamp(std::min(x, 256.0f - x) / 48.0f, 0.0f, 1.0f);
        const float across = std::clamp(1.0f - std::fabs(y - 16.0f) / 16.0f, 0.0f, 1.0f);
        return along * across * 0.8f;
    });
    return sprite;
}

void HudSprites::DrawAhead() {
    // C++ initialises a local static once, so a Card() call that meets a worker still drawing it
    // waits instead of drawing again.
    Gameplay::PreparedTextures::Ahead(
        {[] { Card(); }, [] { Disc(); }, [] { Ring(); }, [] { Hand(); }, [] { Stripe(); }});
}

}  // namespace UI
