/*
 * Each picture is described by a signed distance in pixels: negative inside the shape, positive
 * outside. The getters' lambdas combine Box, Circle and Segment, where min joins shapes and max
 * with a negated distance cuts one out of another. Draw evaluates the lambda for each pixel,
 * Coverage turns the distance into alpha, and the texture is wrapped in a sprite. A function-local
 * static in each getter keeps the result, so later calls share it. Larger y is higher in the
 * picture.
 */
#include "game/skins/panels/PanelSprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"
#include "game/content/PreparedTextures.h"

namespace SkinPanels {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Rounded rectangle whose half sizes already include the corner radius: the core is shrunk by
// radius, then grown back by it. radius must not exceed the smaller half size. For the pill, the
// point (127, 24) gives qx = 63 - 40 = 23 and qy = 0, so the distance is 23 - 23 = 0, exactly on
// the edge.
float Box(float x, float y, float cx, float cy, float halfW, float halfH, float radius) {
    const float qx = std::fabs(x - cx) - (halfW - radius);
    const float qy = std::fabs(y - cy) - (halfH - radius);
    // The hypot term counts only outside the core and the min term only inside it, so at most one
    // of them is non-zero.
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

// Distance to the segment a-b, minus half its thickness.
float Segment(float x, float y, float ax, float ay, float bx, float by, float halfWidth) {
    const float dx = bx - ax;
    const float dy = by - ay;
    // t is the position of the nearest point along the segment. Clamping it to 0..1 makes points
    // beyond an end measure to that end, which gives strokes round caps.
    const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(x - (ax + dx * t), y - (ay + dy * t)) - halfWidth;
}

float Coverage(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Drawn through PreparedTextures, so that the boot scene can have it drawn and uploaded ahead.
template <typename Distance>
std::shared_ptr<engine::Sprite> Draw(int width, int height, const char* name, Distance distance) {
    // The lambda captures the parameters by reference, so it may run only while this Get call is
    // in progress.
    auto texture = Gameplay::PreparedTextures::Get(std::string("Panels/") + name, [&] {
        auto drawn = std::make_shared<engine::Texture2D>(width, height);
        std::vector<engine::Color> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Adding 0.5 samples the pixel's centre, so a shape centred on 64 comes out
                // symmetric in a 128-pixel texture.
                const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // Rows are stored one after another, y * width + x. The colour stays white even
                // where alpha is 0; the shape lives in alpha alone.
                pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x)] = engine::Color{1.0f, 1.0f, 1.0f, Coverage(d)};
            }
        }
        drawn->SetPixels(pixels);
        drawn->SetName(name);
        return drawn;
    });
    return engine::Sprite::Create(
        texture, {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, {0.5f, 0.5f}, 100.0f);
}

}  // namespace

std::shared_ptr<engine::Sprite> PanelSprites::Pill() {
    // Half sizes of 63 and 23 leave a margin of one pixel for the soft edge, and a radius equal to
    // the half height makes both ends semicircles. The static is initialised once even if several
    // threads ask together; the others wait for it.
    static const auto sprite = Draw(
        128, 48, "Panel Pill", [](float x, float y) { return Box(x, y, 64.0f, 24.0f, 63.0f, 23.0f, 23.0f); });
    return sprite;
}

std::shared_ptr<engine::Sprite> PanelSprites::Gear() {
    static const auto sprite = Draw(128, 128, "Panel Gear", [](float x, float y) {
        // The angle picks the outline radius for this pixel. Below, cos above 0.3 holds for about
        // 18 of each tooth's 45 degrees, so the teeth are narrower than the gaps.
        const float angle = std::atan2(y - 64.0f, x - 64.0f);
        // Eight teeth: the outline swings between 44 and 58 pixels from the centre.
        const float tooth = std::cos(angle * 8.0f) > 0.3f ? 58.0f : 44.0f;
        const float outer = Circle(x, y, 64.0f, 64.0f, tooth);
        // At the centre the small circle's distance is -18; negated it is 18, so max makes the
        // hole transparent.
        return std::max(outer, -Circle(x, y, 64.0f, 64.0f, 18.0f));
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> PanelSprites::Shirt() {
    static const auto sprite = Draw(128, 128, "Panel Shirt", [](float x, float y) {
        // The body covers x 34 to 94 and y 12 to 92. The sleeves are thick strokes mirrored about
        // x = 64, starting inside the body so that no seam shows.
        const float body = Box(x, y, 64.0f, 52.0f, 30.0f, 40.0f, 6.0f);
        const float left = Segment(x, y, 40.0f, 88.0f, 16.0f, 66.0f, 13.0f);
        const float right = Segment(x, y, 88.0f, 88.0f, 112.0f, 66.0f, 13.0f);
        // The circle reaches down to y = 86, so it bites 6 pixels into the body's top edge at 92.
        const float collar = -Circle(x, y, 64.0f, 100.0f, 14.0f);
        return std::max(std::min({body, left, right}), collar);
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> PanelSprites::Bulb() {
    static const auto sprite = Draw(128, 128, "Panel Bulb", [](float x, float y) {
        const float glass = Circle(x, y, 64.0f, 76.0f, 36.0f);
        // The parts overlap to form one outline: the neck covers y 24 to 52 while the glass starts
        // at 40, and the base ends at 25.
        const float neck = Box(x, y, 64.0f, 38.0f, 18.0f, 14.0f, 4.0f);
        const float base = Box(x, y, 64.0f, 18.0f, 13.0f, 7.0f, 5.0f);
        return std::min({glass, neck, base});
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> PanelSprites::Lock() {
    static const auto sprite = Draw(128, 128, "Panel Lock", [](float x, float y) {
        const float body = Box(x, y, 64.0f, 44.0f, 38.0f, 32.0f, 8.0f);
        // The absolute value turns the circle into a line at radius 22; subtracting 7 thickens it
        // to a ring from 15 to 29.
        const float ring = std::fabs(Circle(x, y, 64.0f, 80.0f, 22.0f)) - 7.0f;
        const float shackle = y > 70.0f ? ring : Segment(x, y, 42.0f, 70.0f, 42.0f, 70.0f, 7.0f);
        // The legs stand at x = 42 and 86, 22 to either side of the ring's centre, with the ring's
        // half thickness of 7, so they carry it on down into the body, whose top is at y = 76.
        const float legs = std::min(Segment(x, y, 42.0f, 80.0f, 42.0f, 70.0f, 7.0f),
                                    Segment(x, y, 86.0f, 80.0f, 86.0f, 70.0f, 7.0f));
        // Applied with max after the parts are joined, so the keyhole is cut through whatever lies
        // there.
        const float hole = -Circle(x, y, 64.0f, 46.0f, 8.0f);
        return std::max(std::min({body, shackle, legs}), hole);
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> PanelSprites::Play() {
    static const auto sprite = Draw(128, 128, "Panel Play", [](float x, float y) {
        const float square = Box(x, y, 64.0f, 64.0f, 60.0f, 46.0f, 16.0f);
        // The triangle (pointing right) is cut out of the square.
        const bool inside = x > 50.0f && std::fabs(y - 64.0f) < (86.0f - x) * 0.62f;
        // 2.0 is beyond the 0.5 where coverage ends, so the triangle is fully transparent with a
        // hard edge. Its half height shrinks from about 22 at x = 50 to 0 at x = 86.
        return inside ? 2.0f : square;
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> PanelSprites::Check() {
    static const auto sprite = Draw(128, 128, "Panel Check", [](float x, float y) {
        // Both strokes share the point (52, 38), where their round caps merge into a smooth
        // corner.
        return std::min(Segment(x, y, 24.0f, 66.0f, 52.0f, 38.0f, 10.0f),
                        Segment(x, y, 52.0f, 38.0f, 104.0f, 92.0f, 10.0f));
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> PanelSprites::Spinner() {
    static const auto sprite = Draw(128, 128, "Panel Spinner", [](float x, float y) {
        // A ring centred on radius 44 and 10 thick to each side, so it spans 34 to 54.
        const float ring = std::fabs(Circle(x, y, 64.0f, 64.0f, 44.0f)) - 10.0f;
        const float angle = std::atan2(y - 64.0f, x - 64.0f);
        // A quarter is left open, top right.
        return angle > 0.0f && angle < kPi / 2.0f ? std::max(ring, 4.0f) : ring;
    });
    return sprite;
}

std::shared_ptr<engine::Sprite> PanelSprites::Arrow() {
    static const auto sprite = Draw(64, 64, "Panel Arrow", [](float x, float y) {
        // The two strokes meet at the tip (44, 32) and mirror each other about y = 32.
        return std::min(Segment(x, y, 22.0f, 12.0f, 44.0f, 32.0f, 6.0f),
                        Segment(x, y, 44.0f, 32.0f, 22.0f, 52.0f, 6.0f));
    });
    return sprite;
}

void PanelSprites::DrawAhead() {
    // Running a getter also fills its static. A new picture has to be added to this list to be
    // prepared ahead.
    Gameplay::PreparedTextures::Ahead({[] { Pill(); }, [] { Gear(); }, [] { Shirt(); }, [] { Bulb(); },
                                       [] { Lock(); }, [] { Play(); }, [] { Check(); }, [] { Spinner(); },
                                       [] { Arrow(); }});
}

}  // namespace SkinPanels
