/*
 * Computes the colours of the skins' tables and walls point by point and samples them into
 * textures. A look is first turned into a shade, either a pattern function or a reader over an
 * existing texture, and Texture and Icon then evaluate shades pixel by pixel through
 * ContentTextures::Draw. Table patterns work in tile fractions and repeat after 1, so their
 * frequencies must stay whole numbers. Wall patterns work in world units, and a lambda converts u
 * and v for them.
 */
#include "game/skins/SkinTextures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/content/ContentTextures.h"

namespace {

using engine::Color;
using Gameplay::ContentTextures;

// BackdropShade multiplies u and v by these, and several walls divide y by the height for their
// gradients. The scale factors in Icon are matched to the 70 to 36 ratio, so change them together.
constexpr float kWallWidth = 70.0f;  // world units of the wall the backdrops cover
constexpr float kWallHeight = 36.0f;
constexpr float kPi = 3.14159265f;

// Rounds down rather than towards zero, so patterns go on unbroken left of 0: -0.25 gives 0.75.
// Harlequin and Icon both produce negative values.
float Frac(float x) {
    return x - std::floor(x);
}

// The partner of Frac: -0.2 belongs to cell -1, where a plain cast would put it in cell 0 and make
// that cell twice as wide.
int Cell(float x) {
    return static_cast<int>(std::floor(x));
}

Color Mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Scale(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A texture read back as a shade (the two pictures the default environment already has).
SkinTextures::Shade Sampled(std::shared_ptr<engine::Texture2D> texture) {
    // The lambda owns a share of the texture, so the pixels live as long as the shade does. Frac
    // makes u and v wrap, and one pixel is read without blending.
    return [texture](float u, float v) {
        return texture->GetPixel(static_cast<int>(Frac(u) * static_cast<float>(texture->Width())),
                                 static_cast<int>(Frac(v) * static_cast<float>(texture->Height())));
    };
}

// ---- tables (one wrapping tile each) ----

Color Marble(float u, float v) {
    const float turbulence = 0.5f * ContentTextures::Noise(u * 4.0f, v * 4.0f, 4, 11) +
                             0.3f * ContentTextures::Noise(u * 8.0f, v * 8.0f, 8, 12) +
                             0.2f * ContentTextures::Noise(u * 16.0f, v * 16.0f, 16, 14);
    // Long soft veins with a sharp thread in them, and fainter threads across; little turbulence keeps
    // them long instead of closing into rings.
    const float band = 1.0f - std::fabs(std::sin(kPi * (u + 2.0f * v + 0.8f * turbulence)));
    // The absolute sine repeats whenever its argument grows by 1, so whole factors on u and v (3
    // and -1 here) make the veins meet at the tile's edges.
    const float cross = 1.0f - std::fabs(std::sin(kPi * (3.0f * u - v + 0.6f * turbulence)));
    const float cloud = ContentTextures::Noise(u * 5.0f, v * 5.0f, 5, 13);
    const Color base = Mix({0.97f, 0.97f, 0.96f, 1.0f}, {0.88f, 0.89f, 0.91f, 1.0f}, cloud * 0.7f);
    const Color vein{0.55f, 0.57f, 0.62f, 1.0f};
    // The power sets a vein's width: at band 0.9 the sixth power is still 0.53 while the sixtieth
    // is about 0.002, so the first gives the soft halo and the second the thread at its centre.
    Color c = Mix(base, vein, 0.3f * std::pow(band, 6.0f));
    c = Mix(c, vein, 0.55f * std::pow(band, 60.0f));
    return Mix(c, vein, 0.25f * std::pow(cross, 90.0f));
}

Color PlaidStripe(float t) {
    const float f = Frac(t * 2.0f);
    if (f < 0.18f)
        return {0.94f, 0.87f, 0.72f, 1.0f};  // cream
    if (f > 0.45f && f < 0.5f)
        return {0.88f, 0.68f, 0.26f, 1.0f};  // mustard
    return {0.72f, 0.33f, 0.24f, 1.0f};      // terracotta
}

Color Plaid(float u, float v) {
    const Color a = PlaidStripe(u);
    const Color b = PlaidStripe(v);
    const float knit = 0.9f + 0.1f * ContentTextures::Noise(u * 96.0f, v * 48.0f, 48, 21);
    return Scale(Mix(a, b, 0.5f), knit);
}

Color Quilt(float u, float v) {
    // Diagonal coordinates: a step of 1 in u or v moves both by 3, a whole number, so the diamonds
    // join across tiles.
    const float a = Frac((u + v) * 3.0f);
    const float b = Frac((u - v) * 3.0f);
    const float pillow = std::sin(kPi * a) * std::sin(kPi * b);
    const float seam = std::min(std::min(a, 1.0f - a), std::min(b, 1.0f - b));
    const float sheen = 0.05f * ContentTextures::Noise(u * 24.0f, v * 24.0f, 24, 41);
    const Color satin = Scale({0.97f, 0.74f, 0.8f, 1.0f}, 0.86f + 0.15f * pillow + sheen);
    return seam < 0.03f ? Color{0.78f, 0.47f, 0.56f, 1.0f} : satin;
}

Color PoolTiles(float u, float v) {
    constexpr int kTiles = 10;
    const float x = u * kTiles;
    const float y = v * kTiles;
    const float fx = Frac(x);
    const float fy = Frac(y);
    if (fx < 0.08f || fy < 0.08f)
        return {0.92f, 0.95f, 0.96f, 1.0f};
    // Wraps the cell into 0..9 so that the pattern repeats with the tile. C++ keeps the sign in %,
    // hence the second step: cell -1 gives -1, then 9.
    const int cx = ((Cell(x) % kTiles) + kTiles) % kTiles;
    const int cy = ((Cell(y) % kTiles) + kTiles) % kTiles;
    const Color tile =
        Mix({0.5f, 0.84f, 0.9f, 1.0f}, {0.22f, 0.62f, 0.82f, 1.0f}, ContentTextures::Hash(cx, cy, 51));
    // A little gloss towards each tile's top-left.
    const float gloss = 0.06f * (1.0f - fx) * fy;
    return {std::min(1.0f, tile.r + gloss), std::min(1.0f, tile.g + gloss), std::min(1.0f, tile.b + gloss),
            1.0f};
}

Color Gingham(float u, float v) {
    const bool across = Frac(u * 8.0f) < 0.5f;
    const bool along = Frac(v * 8.0f) < 0.5f;
    const Color c = across && along   ? Color{0.24f, 0.55f, 0.3f, 1.0f}
                    : across || along ? Color{0.58f, 0.8f, 0.57f, 1.0f}
                                      : Color{0.97f, 0.97f, 0.93f, 1.0f};
    return Scale(c, 0.93f + 0.07f * ContentTextures::Noise(u * 128.0f, v * 128.0f, 128, 61));
}

Color GridBoard(float u, float v) {
    const bool line = Frac(u * 8.0f) < 0.04f || Frac(v * 8.0f) < 0.04f;
    return line ? Color{0.96f, 0.97f, 0.99f, 1.0f} : Color{0.74f, 0.77f, 0.81f, 1.0f};
}

// ---- backdrops (the whole wall; x, y in world units from its bottom-left) ----

Color SubwayTiles(float x, float y, float motif) {
    const float w = 3.0f * motif;
    const float h = 1.5f * motif;
    const int row = Cell(y / h);
    // Odd rows move by half a tile. The row test compares with 0 only, so it also holds for
    // negative rows, where % gives -1.
    const float shifted = x / w + (row % 2 == 0 ? 0.0f : 0.5f);
    // Back to world units, so the grout is 0.12 wide on both axes and stays so when motif resizes
    // the tiles.
    const float fx = Frac(shifted) * w;
    const float fy = Frac(y / h) * h;
    constexpr float kGrout = 0.12f;
    if (fx < kGrout || fy < kGrout)
        return {0.76f, 0.77f, 0.78f, 1.0f};
    const float tone = 0.96f + 0.03f * ContentTextures::Hash(Cell(shifted), row, 71);
    // Glaze: lighter under each tile's top edge, darker over its bottom one.
    const float bevel = fy > h - 0.35f ? 0.03f : (fy < 0.3f ? -0.04f : 0.0f);
    return Scale({0.97f, 0.98f, 0.98f, 1.0f}, tone + bevel);
}

Color Wallpaper(float x, float y, float motif) {
    const float stripe = 2.2f * motif;
    const float f = Frac(x / stripe);
    const bool sage = Cell(x / stripe) % 2 == 0;
    Color c = sage ? Color{0.64f, 0.73f, 0.6f, 1.0f} : Color{0.95f, 0.92f, 0.83f, 1.0f};
    if (f < 0.04f || f > 0.96f)
        c = {0.55f, 0.62f, 0.5f, 1.0f};
    // Small cream dots down the middle of the sage stripes.
    if (sage) {
        const float dy = Frac(y / (1.4f * motif)) - 0.5f;
        const float dx = f - 0.5f;
        // dx and dy are scaled back to world units before comparing (1.96 is 1.4 squared), which
        // keeps the dots round with a radius of 0.2 * motif.
        if (dx * dx * stripe * stripe + dy * dy * 1.96f * motif * motif < 0.04f * motif * motif)
            c = {0.93f, 0.9f, 0.8f, 1.0f};
    }
    const float paper = 0.95f + 0.05f * ContentTextures::Noise(x * 2.0f, y * 2.0f, 256, 81);
    return Scale(c, paper * (0.92f + 0.08f * y / kWallHeight));
}

Color Harlequin(float x, float y, float motif) {
    const float size = 4.0f * motif;
    // a and b count cells along the two diagonals, which makes diamonds 4 * motif wide and high.
    // At motif 1 the point (2, 5) has a = 1.75 and b = -0.75, so cells 1 and -1 add up to 0 and
    // the diamond is dark.
    const float a = (x + y) / size;
    const float b = (x - y) / size;
    const float edge = std::min(std::min(Frac(a), 1.0f - Frac(a)), std::min(Frac(b), 1.0f - Frac(b)));
    if (edge < 0.025f)
        return {0.9f, 0.76f, 0.45f, 1.0f};  // gold
    const bool dark = (Cell(a) + Cell(b)) % 2 == 0;
    const Color rose = dark ? Color{0.84f, 0.58f, 0.63f, 1.0f} : Color{0.92f, 0.7f, 0.74f, 1.0f};
    return Scale(rose, 0.94f + 0.06f * y / kWallHeight);
}

Color PoolWater(float x, float y, float motif) {
    const float s = 0.35f / motif;
    const float n1 = ContentTextures::Noise(x * s, y * s, 256, 31);
    const float n2 = ContentTextures::Noise(x * s + 17.0f, y * s + 5.0f, 256, 32);
    // Bright lines appear where the two noises are nearly equal. A difference of 0.02 gives ridge
    // 0.86 and light about 0.26; from 1/7 on there is none.
    const float ridge = std::clamp(1.0f - std::fabs(n1 - n2) * 7.0f, 0.0f, 1.0f);
    const float light = std::pow(ridge, 5.0f) * 0.55f;
    const Color deep = Mix({0.08f, 0.4f, 0.72f, 1.0f}, {0.3f, 0.72f, 0.9f, 1.0f}, y / kWallHeight);
    return Mix(deep, {0.85f, 0.97f, 1.0f, 1.0f}, light);
}

Color Bricks(float x, float y, float motif) {
    const float w = 4.0f * motif;
    const float h = 1.6f * motif;
    const int row = Cell(y / h);
    const float shifted = x / w + (row % 2 == 0 ? 0.0f : 0.5f);
    constexpr float kMortar = 0.2f;
    // Mortar is drawn on a brick's left and bottom edges; its neighbours supply the other two
    // sides.
    if (Frac(shifted) * w < kMortar || Frac(y / h) * h < kMortar)
        return {0.82f, 0.78f, 0.72f, 1.0f};
    const Color brick = Mix({0.6f, 0.26f, 0.19f, 1.0f}, {0.76f, 0.4f, 0.29f, 1.0f},
                            ContentTextures::Hash(Cell(shifted), row, 91));
    return Scale(brick, 0.9f + 0.1f * ContentTextures::Noise(x * 3.0f, y * 3.0f, 256, 92));
}

Color PlainWall(float, float y) {
    return Scale({0.9f, 0.91f, 0.93f, 1.0f}, 0.94f + 0.06f * y / kWallHeight);
}

}  // namespace

SkinTextures::Shade SkinTextures::TableShade(SkinLook look) {
    switch (look) {
        case SkinLook::Wood:
            return Sampled(ContentTextures::Wood());
        case SkinLook::Kitchen:
            return Marble;
        case SkinLook::Cozy:
            return Plaid;
        case SkinLook::Fashion:
            return Quilt;
        case SkinLook::Poolside:
            return PoolTiles;
        case SkinLook::Grocery:
            return Gingham;
        case SkinLook::Grid:
            return GridBoard;
    }
    return GridBoard;
}

SkinTextures::Shade SkinTextures::BackdropShade(SkinLook look, float motif) {
    using Wall = Color (*)(float, float, float);
    // Each look must either return in the switch or set wall, because the lambda below calls it
    // without a check. Wood and Grid return early and ignore motif.
    Wall wall = nullptr;
    switch (look) {
        case SkinLook::Wood:
            return Sampled(ContentTextures::Backdrop());
        case SkinLook::Grid:
            return [](float u, float v) { return PlainWall(u * kWallWidth, v * kWallHeight); };
        case SkinLook::Kitchen:
            wall = SubwayTiles;
            break;
        case SkinLook::Cozy:
            wall = Wallpaper;
            break;
        case SkinLook::Fashion:
            wall = Harlequin;
            break;
        case SkinLook::Poolside:
            wall = PoolWater;
            break;
        case SkinLook::Grocery:
            wall = Bricks;
            break;
    }
    // Captured by value, so the shade stays usable after this function returns. u = v = 0.5
    // becomes the point (35, 18).
    return [wall, motif](float u, float v) { return wall(u * kWallWidth, v * kWallHeight, motif); };
}

std::shared_ptr<engine::Texture2D> SkinTextures::Texture(const Shade& shade, int width, int height,
                                                         const char* name) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // Half a pixel is added to hit the centres: a width of 4 samples 0.125, 0.375, 0.625 and
    // 0.875, so the spacing across a wrapped edge is the same as inside.
    return ContentTextures::Draw(width, height, name, [&](int x, int y) {
        return shade((static_cast<float>(x) + 0.5f) / w, (static_cast<float>(y) + 0.5f) / h);
    });
}

std::shared_ptr<engine::Texture2D> SkinTextures::Icon(SkinLook look, int width, int height) {
    const Shade table = TableShade(look);
    const Shade wall = BackdropShade(look, 1.0f);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float radius = 0.16f * std::min(w, h);
    const float horizon = 0.42f * h;
    // The sponge: a warm yellow block standing on the table.
    const float spongeHalfWidth = 0.21f * std::min(w, 1.6f * h);
    const float spongeBottom = 0.2f * h;
    const float spongeTop = 0.5f * h;
    return ContentTextures::Draw(width, height, "Skin Icon", [&](int px, int py) {
        const float x = static_cast<float>(px) + 0.5f;
        const float y = static_cast<float>(py) + 0.5f;
        // The nearest point of the rectangle inset by radius. The distance to it fades alpha over
        // one pixel in the corners; along straight edges it is at most radius - 0.5, so alpha
        // stays 1.
        const float cx = std::clamp(x, radius, w - radius);
        const float cy = std::clamp(y, radius, h - radius);
        const float inside = std::clamp(radius - std::hypot(x - cx, y - cy) + 0.5f, 0.0f, 1.0f);
        Color c;
        // The wall advances 28 / h world units per pixel across (0.4 * 70) and about 27.9 / h up
        // (0.45 * 36 / 0.58). On a 384 x 128 banner u runs from about -0.1 to 1.1, so wall shades
        // must accept values outside 0..1.
        if (y >= horizon) {
            // The same world scale across as up (the wall is 70 x 36).
            c = wall(0.5f + (x - 0.5f * w) * 0.4f / h, 0.3f + (y - horizon) / (h - horizon) * 0.45f);
        } else {
            c = table(x / h * 0.6f, y / h * 0.6f);  // square cells however wide the picture
            if (horizon - y < 0.025f * h)
                c = Scale(c, 0.8f);  // the table's edge
        }
        const float dx = std::fabs(x - 0.5f * w);
        if (dx < spongeHalfWidth && y > spongeBottom && y < spongeTop) {
            const float t = (y - spongeBottom) / (spongeTop - spongeBottom);
            c = Scale({1.0f, 0.88f, 0.48f, 1.0f}, t > 0.72f ? 1.05f : 0.88f + 0.1f * t);
        } else if (dx < spongeHalfWidth * 1.15f && y > spongeBottom - 0.04f * h && y <= spongeBottom) {
            // Under the block dx - spongeHalfWidth is negative, so Smooth gives 0 and the shadow
            // is at its full 0.7; it fades out at 1.15 half widths.
            c = Scale(c, 0.7f + 0.3f * Smooth((dx - spongeHalfWidth) / (0.15f * spongeHalfWidth)));
        }
        // Set last, since the colours assigned above bring their own alpha.
        c.a = inside;
        return c;
    });
}
