/*
 * Draws the opt-in pictures in code, so no image assets are needed. A shape is a signed distance
 * function; Coverage turns its distance into a soft edge, Over stacks coloured layers, and Paint
 * runs the resulting painter for every pixel and wraps the texture in a sprite. Within a painter,
 * min of two distances joins shapes and max keeps their overlap. Coordinates are texture pixels
 * with y growing upwards. Sprites are painted on first request, then kept and shared, so changing
 * one changes it for all its users.
 */
#include "sdk/ui/optin/OptinSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace veko {

namespace {

using engine::Color;
constexpr int kSize = 128;

// Signed distances in pixels, negative inside.
float RoundedBox(float x, float y, float cx, float cy, float halfW, float halfH, float radius) {
    // Measures from the box shrunk by the radius, then subtracts the radius to round the corners.
    // For the panel (centre 128, half size 127, radius 40) at x = 255.5 on the middle row, qx is
    // 127.5 - 87 = 40.5 and the result is 0.5, just outside. A radius equal to the smaller half
    // size gives fully round ends.
    const float qx = std::fabs(x - cx) - (halfW - radius);
    const float qy = std::fabs(y - cy) - (halfH - radius);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}
float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}
// Inside the triangle a, b, c: the largest of the three edge distances.
float Triangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
    auto edge = [&](float x0, float y0, float x1, float y1) {
        const float ex = x1 - x0;
        const float ey = y1 - y0;
        const float length = std::hypot(ex, ey);
        // Signed distance to the infinite line through the edge; the sign tells the side. Dividing
        // by the length keeps it in pixels, so the two ends must differ.
        return ((x - x0) * ey - (y - y0) * ex) / length;
    };
    const float d1 = edge(ax, ay, bx, by);
    const float d2 = edge(bx, by, cx, cy);
    const float d3 = edge(cx, cy, ax, ay);
    // Either winding.
    return std::min(std::max({d1, d2, d3}), std::max({-d1, -d2, -d3}));
}
// Spreads the edge over one pixel: distance -0.5 or less gives 1, 0 gives 0.5, and 0.5 or more
// gives 0. This works because distances are in pixels; a scaled distance would blur or harden the
// edge.
float Coverage(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}
// Blends with straight, not premultiplied, alpha, hence the division by outA. An opaque layer at
// coverage 0.5 over a clear pixel gives alpha 0.5 with the layer's colour unchanged, so edges
// don't darken.
Color Over(Color below, Color above, float coverage) {
    const float a = above.a * coverage;
    const float outA = a + below.a * (1.0f - a);
    // Both layers are transparent here, and going on would divide by zero.
    if (outA <= 0.0f)
        return Color::Clear();
    auto mix = [&](float top, float bottom) { return (top * a + bottom * below.a * (1.0f - a)) / outA; };
    return {mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b), outA};
}

using Painter = std::function<Color(float x, float y)>;

// Samples at pixel centres, hence the added 0.5, and stores rows one after another from y = 0. The
// sprite covers the full texture.
std::shared_ptr<engine::Sprite> Paint(int width, int height, const char* name, const Painter& painter) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    std::vector<Color> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y * width + x)] =
                painter(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    }
    texture->SetPixels(pixels);
    texture->SetName(name);
    return engine::Sprite::Create(texture,
                                  {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
}

// White with the shape in the alpha channel, so the image that shows the sprite can tint it to any
// colour.
Painter Shape(std::function<float(float, float)> distance) {
    return [distance = std::move(distance)](float x, float y) {
        return Color(1.0f, 1.0f, 1.0f, Coverage(distance(x, y)));
    };
}

constexpr Color kYellow{1.0f, 0.82f, 0.25f, 1.0f};
constexpr Color kDark{0.25f, 0.17f, 0.1f, 1.0f};

// Layers are painted in order: yellow disc, eyes, mouth. Mood 1 frowns, mood 2 winks, and other
// values give the open-eyed smile.
Color Face(float x, float y, int mood) {
    Color c = Over(Color::Clear(), kYellow, Coverage(Circle(x, y, 64, 64, 60)));
    // Eyes: mood 2 winks with the right eye.
    c = Over(c, kDark, Coverage(Circle(x, y, 44, 78, 8)));
    if (mood == 2)
        c = Over(c, kDark, Coverage(RoundedBox(x, y, 84, 78, 12, 3, 3)));
    else
        c = Over(c, kDark, Coverage(Circle(x, y, 84, 78, 8)));
    // Mouth: an arc below (smile) or above (frown) a circle's centre.
    const float ring = std::fabs(Circle(x, y, 64, mood == 1 ? 20 : 60, 28)) - 4.0f;
    // Keeps one arc of the band. The smile's circle is centred at y = 60 and would otherwise reach
    // up to 92, across the eyes. For mood 1 the test selects the upper arc instead, despite the
    // variable's name.
    const bool lower = mood == 1 ? y > 36.0f : y < 52.0f;
    if (lower)
        c = Over(c, kDark, Coverage(ring));
    return c;
}

Color Petals(float x, float y, Color petal) {
    Color c = Color::Clear();
    for (int i = 0; i < 5; ++i) {
        // The step is a fifth of a full turn, 72 degrees. Petals of radius 26 sit 28 from the
        // centre, so neighbours overlap and the yellow disc hides the small gap left in the
        // middle.
        const float angle = static_cast<float>(i) * 1.2566371f;
        c = Over(c, petal, Coverage(Circle(x, y, 64 + 28 * std::cos(angle), 64 + 28 * std::sin(angle), 26)));
    }
    return Over(c, kYellow, Coverage(Circle(x, y, 64, 64, 14)));
}

// Matches the name exactly and falls back to a white disc for an unknown or empty one. The
// returned painters capture nothing, so the view needn't outlive the call.
Painter IconPainter(std::string_view name) {
    if (name == "cow") {
        return [](float x, float y) {
            Color c = Over(Color::Clear(), Color::White(), Coverage(Circle(x, y, 64, 64, 60)));
            for (const auto& s : {std::array<float, 3>{44, 80, 16}, {86, 56, 20}, {54, 36, 10}})
                c = Over(c, Color(0.1f, 0.1f, 0.1f),
                         Coverage(std::max(Circle(x, y, s[0], s[1], s[2]), Circle(x, y, 64, 64, 60))));
            return c;
        };
    }
    if (name == "earth") {
        return [](float x, float y) {
            const float disc = Circle(x, y, 64, 64, 60);
            Color c = Over(Color::Clear(), Color(0.2f, 0.5f, 0.95f), Coverage(disc));
            const float land = std::min(Circle(x, y, 44, 80, 24), Circle(x, y, 88, 44, 22));
            return Over(c, Color(0.3f, 0.75f, 0.3f), Coverage(std::max(land, disc)));
        };
    }
    if (name == "applevsandroid") {
        return [](float x, float y) {
            const float disc = Circle(x, y, 64, 64, 60);
            // The split at 64 falls between the pixel centres 63.5 and 64.5, so each half gets 64
            // columns.
            return Over(Color::Clear(), x < 64 ? Color(0.6f, 0.6f, 0.65f) : Color(0.55f, 0.8f, 0.2f),
                        Coverage(disc));
        };
    }
    if (name == "usaflag") {
        return [](float x, float y) {
            const float box = RoundedBox(x, y, 64, 64, 60, 40, 4);
            // Seven stripes over y 24 to 104, each about 11.4 high; even indices are red, so both
            // the bottom and top stripes are. At y = 40 the value is 1.4, index 1, white. Rows
            // beyond the flag also get a colour, but their coverage is zero.
            const bool red = static_cast<int>((y - 24.0f) / 80.0f * 7.0f) % 2 == 0;
            Color c = Over(Color::Clear(), red ? Color(0.8f, 0.15f, 0.2f) : Color::White(), Coverage(box));
            // The blue field reaches the flag's top left corner, so max with the box keeps its
            // square corner inside the rounded one.
            return Over(c, Color(0.15f, 0.2f, 0.5f),
                        Coverage(std::max(box, RoundedBox(x, y, 34, 84, 30, 20, 0))));
        };
    }
    if (name == "rose")
        return [](float x, float y) { return Petals(x, y, Color(0.85f, 0.1f, 0.25f)); };
    if (name == "violet")
        return [](float x, float y) { return Petals(x, y, Color(0.55f, 0.3f, 0.85f)); };
    if (name == "sugar") {
        return [](float x, float y) {
            Color c = Over(Color::Clear(), Color(0.75f, 0.75f, 0.8f),
                           Coverage(RoundedBox(x, y, 64, 64, 46, 46, 8)));
            return Over(c, Color::White(), Coverage(RoundedBox(x, y, 64, 64, 40, 40, 6)));
        };
    }
    if (name == "heart") {
        return [](float x, float y) {
            // Two discs form the lobes and a downward triangle the point; min merges them before
            // colouring, so no seams show.
            const float d = std::min({Circle(x, y, 44, 76, 26), Circle(x, y, 84, 76, 26),
                                      Triangle(x, y, 20, 66, 108, 66, 64, 14)});
            return Over(Color::Clear(), Color(0.9f, 0.15f, 0.3f), Coverage(d));
        };
    }
    if (name == "youtube") {
        return [](float x, float y) {
            Color c =
                Over(Color::Clear(), Color(0.9f, 0.1f, 0.1f), Coverage(RoundedBox(x, y, 64, 64, 60, 42, 16)));
            return Over(c, Color::White(), Coverage(Triangle(x, y, 50, 40, 50, 88, 90, 64)));
        };
    }
    if (name == "warning") {
        return [](float x, float y) {
            Color c = Over(Color::Clear(), Color(1.0f, 0.75f, 0.1f),
                           Coverage(Triangle(x, y, 8, 12, 120, 12, 64, 116)));
            c = Over(c, kDark, Coverage(RoundedBox(x, y, 64, 66, 6, 26, 5)));
            return Over(c, kDark, Coverage(Circle(x, y, 64, 28, 7)));
        };
    }
    if (name == "games") {
        return [](float x, float y) {
            Color c = Over(Color::Clear(), Color(0.35f, 0.35f, 0.45f),
                           Coverage(RoundedBox(x, y, 64, 60, 58, 34, 28)));
            // Two crossed bars joined by min make the plus-shaped pad.
            c = Over(
                c, Color::White(),
                Coverage(std::min(RoundedBox(x, y, 36, 60, 16, 5, 2), RoundedBox(x, y, 36, 60, 5, 16, 2))));
            c = Over(c, Color(0.9f, 0.3f, 0.3f), Coverage(Circle(x, y, 86, 68, 7)));
            return Over(c, Color(0.3f, 0.6f, 0.95f), Coverage(Circle(x, y, 100, 54, 7)));
        };
    }
    if (name == "cat") {
        return [](float x, float y) {
            const Color orange(0.95f, 0.6f, 0.2f);
            // The ears mirror each other about x = 64, which reverses their winding, so this
            // relies on Triangle accepting both directions.
            float d = std::min({Circle(x, y, 64, 56, 46), Triangle(x, y, 22, 70, 50, 98, 24, 118),
                                Triangle(x, y, 106, 70, 78, 98, 104, 118)});
            Color c = Over(Color::Clear(), orange, Coverage(d));
            c = Over(c, kDark, Coverage(Circle(x, y, 46, 64, 6)));
            return Over(c, kDark, Coverage(Circle(x, y, 82, 64, 6)));
        };
    }
    if (name == "diamond") {
        return [](float x, float y) {
            // The triangles share the edge y = 84. Pixel centres on either side are 0.5 inside one
            // of them, giving full coverage and no visible seam.
            const float d =
                std::min(Triangle(x, y, 10, 84, 118, 84, 64, 8), Triangle(x, y, 10, 84, 118, 84, 64, 120));
            return Over(Color::Clear(), Color(0.4f, 0.85f, 1.0f), Coverage(d));
        };
    }
    if (name == "old") {
        return [](float x, float y) {
            Color c =
                Over(Color::Clear(), Color(0.6f, 0.45f, 0.3f), Coverage(RoundedBox(x, y, 64, 64, 56, 56, 6)));
            return Over(c, Color(0.85f, 0.75f, 0.55f), Coverage(RoundedBox(x, y, 64, 64, 48, 48, 4)));
        };
    }
    if (name == "logo") {
        return [](float x, float y) {
            Color c = Over(Color::Clear(), Color(0.25f, 0.5f, 0.95f),
                           Coverage(RoundedBox(x, y, 64, 64, 60, 60, 26)));
            // A ring from radius 23 to 37: the outline of a circle of radius 30, widened by 7 to
            // both sides.
            return Over(c, Color::White(), Coverage(std::fabs(Circle(x, y, 64, 64, 30)) - 7.0f));
        };
    }
    if (name == "happy")
        return [](float x, float y) { return Face(x, y, 0); };
    if (name == "pensive")
        return [](float x, float y) { return Face(x, y, 1); };
    if (name == "wink")
        return [](float x, float y) { return Face(x, y, 2); };
    return Shape([](float x, float y) { return Circle(x, y, 64, 64, 63); });
}

}  // namespace

std::shared_ptr<engine::Sprite> OptinSprites::Panel() {
    // The half size of 127 in a 256-pixel texture leaves a clear pixel on each side, so the soft
    // edge isn't cut off.
    static const auto sprite =
        Paint(256, 256, "Optin Panel",
              Shape([](float x, float y) { return RoundedBox(x, y, 128, 128, 127, 127, 40); }));
    return sprite;
}

std::shared_ptr<engine::Sprite> OptinSprites::Disc() {
    static const auto sprite =
        Paint(kSize, kSize, "Optin Disc", Shape([](float x, float y) { return Circle(x, y, 64, 64, 63); }));
    return sprite;
}

std::shared_ptr<engine::Sprite> OptinSprites::Hand() {
    static const auto sprite = Paint(
        kSize, 160, "Optin Hand", Shape([](float x, float y) {
            // Raised finger, palm and thumb. The finger spans y 77 to 159, which is why the
            // texture is 160 high, and it overlaps the palm, whose top is at 90.
            return std::min({RoundedBox(x, y, 64, 118, 15, 41, 15), RoundedBox(x, y, 70, 46, 44, 44, 26),
                             RoundedBox(x, y, 26, 64, 13, 28, 13)});
        }));
    return sprite;
}

std::shared_ptr<engine::Sprite> OptinSprites::Arrow() {
    static const auto sprite = Paint(kSize, kSize, "Optin Arrow", Shape([](float x, float y) {
                                         // The shaft ends at x = 74 and the head starts at 70, so
                                         // they overlap and leave no gap.
                                         return std::min(Triangle(x, y, 70, 16, 70, 112, 122, 64),
                                                         RoundedBox(x, y, 40, 64, 34, 16, 4));
                                     }));
    return sprite;
}

std::shared_ptr<engine::Sprite> OptinSprites::Cross() {
    static const auto sprite = Paint(kSize, kSize, "Optin Cross", Shape([](float x, float y) {
                                         // Together with the sum and difference below, this turns
                                         // the coordinates by 45 degrees, so two upright bars come
                                         // out as diagonals. The factor, about 1 / sqrt(2), keeps
                                         // lengths unchanged and the edges one pixel soft. Point
                                         // (100, 100) becomes about (50.9, 0), inside the first
                                         // bar's half length of 52.
                                         const float u = (x - 64.0f) * 0.7071f;
                                         const float v = (y - 64.0f) * 0.7071f;
                                         return std::min(RoundedBox(u + v, u - v, 0, 0, 52, 8, 8),
                                                         RoundedBox(u + v, u - v, 0, 0, 8, 52, 8));
                                     }));
    return sprite;
}

std::shared_ptr<engine::Sprite> OptinSprites::Bar() {
    // The radius equals the half height of 31, so the ends are half circles.
    static const auto sprite = Paint(
        256, 64, "Optin Bar", Shape([](float x, float y) { return RoundedBox(x, y, 128, 32, 127, 31, 31); }));
    return sprite;
}

std::shared_ptr<engine::Sprite> OptinSprites::Square() {
    // Opaque in every pixel, with no soft border, so it can serve as a plain texture, as the
    // particle bursts use it.
    static const auto sprite = Paint(16, 16, "Optin Square", [](float, float) { return Color::White(); });
    return sprite;
}

std::shared_ptr<engine::Sprite> OptinSprites::Icon(std::string_view name) {
    // The transparent comparator lets find take the view directly, without building a string for
    // names already painted. Entries are never removed. Calls must stay on one thread, as the map
    // is searched and grown without a lock.
    static std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> made;
    const auto found = made.find(name);
    if (found != made.end())
        return found->second;
    auto sprite = Paint(kSize, kSize, "Optin Icon", IconPainter(name));
    // Replaces the general name given by Paint with the requested one. An unknown name is stored
    // too, under its own key with its own disc.
    sprite->SetName(std::string(name));
    made.emplace(std::string(name), sprite);
    return sprite;
}

}  // namespace veko
