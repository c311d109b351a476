/*
 * Gives a material slot a paint texture of its own and blends decals into it on the CPU, texel by
 * texel. Activate must succeed first, since it sets the material and texture that Paint works on.
 * Paint maps the hit into texture space, finds the covered texel rectangle, then samples picture
 * and shape over it through DecalSampler. The samplers live for one Paint call only.
 */
#include "engine/paint/PaintableTexture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Logger.h"
#include "engine/paint/DecalPainter.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

constexpr int kDefaultTextureSize = 512;

// A decal texture sampled bilinearly (clamped at the edges, texel centres at (i + 0.5) / size) at the
// centre of every texel of the painted rectangle. The taps along each axis are worked out once, and the
// bytes are read directly: a stamp paints a few hundred thousand samples in one frame.
class DecalSampler {
public:
    // Keeps a raw pointer into the texture's bytes, so the texture must outlive the sampler and
    // keep its storage. Both of its sides must be at least 1 texel. x0 to x1 and y0 to y1 are
    // inclusive, and later queries must stay within them.
    DecalSampler(const Texture2D& texture, int x0, int x1, int y0, int y1, int targetWidth, int targetHeight,
                 float left, float bottom, Vector2 size)
        : bytes_(texture.RawData().data()),
          width_(texture.Width()),
          columns_(Taps(x0, x1, targetWidth, left, size.x, texture.Width())),
          rows_(Taps(y0, y1, targetHeight, bottom, size.y, texture.Height())),
          x0_(x0),
          y0_(y0) {}

    // Whether the four texels under the sample are all transparent: its alpha is then exactly 0.
    bool Transparent(int x, int y) const {
        const Tap& column = columns_[static_cast<std::size_t>(x - x0_)];
        const Tap& row = rows_[static_cast<std::size_t>(y - y0_)];
        // Channel 3 is alpha; the OR is 0 only if all four bytes are 0. This spares the full blend
        // for empty parts of a shape.
        return (Byte(column.first, row.first, 3) | Byte(column.second, row.first, 3) |
                Byte(column.first, row.second, 3) | Byte(column.second, row.second, 3)) == 0;
    }

    Color At(int x, int y) const {
        const Tap& column = columns_[static_cast<std::size_t>(x - x0_)];
        const Tap& row = rows_[static_cast<std::size_t>(y - y0_)];
        const Color bottom = Color::LerpUnclamped(Pixel(column.first, row.first),
                                                  Pixel(column.second, row.first), column.weight);
        const Color top = Color::LerpUnclamped(Pixel(column.first, row.second),
                                               Pixel(column.second, row.second), column.weight);
        return Color::LerpUnclamped(bottom, top, row.weight);
    }

private:
    // Two neighbouring source texels along one axis and the share of the second, from 0 to below
    // 1.
    struct Tap {
        int first;
        int second;
        float weight;
    };

    static std::vector<Tap> Taps(int from, int to, int targetCount, float edge, float span, int count) {
        std::vector<Tap> taps;
        taps.reserve(static_cast<std::size_t>(to - from + 1));
        for (int i = from; i <= to; ++i) {
            // s runs from 0 to 1 across the decal. With edge 0.25, span 0.5, 8 target texels and a
            // 2-texel source, texel 3 has s = (0.4375 - 0.25) / 0.5 = 0.375 and at = 0.25: texels
            // 0 and 1, weight 0.25. Texel 5 would reach 1.25 and is clamped to 1.
            const float s = ((static_cast<float>(i) + 0.5f) / static_cast<float>(targetCount) - edge) / span;
            const float at =
                std::clamp(s * static_cast<float>(count) - 0.5f, 0.0f, static_cast<float>(count - 1));
            const int first = static_cast<int>(at);
            // At the last source texel both taps name the same texel, so the read never passes the
            // end of the row or column.
            taps.push_back({first, std::min(first + 1, count - 1), at - static_cast<float>(first)});
        }
        return taps;
    }

    std::uint8_t Byte(int x, int y, int channel) const {
        // Four bytes per texel, stored row after row.
        return bytes_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(x)) *
                          4 +
                      static_cast<std::size_t>(channel)];
    }

    Color Pixel(int x, int y) const {
        const std::uint8_t* p = bytes_ + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                          static_cast<std::size_t>(x)) *
                                             4;
        return {kByteToFloat[p[0]], kByteToFloat[p[1]], kByteToFloat[p[2]], kByteToFloat[p[3]]};
    }

    // As Texture2D::GetPixel converts a byte.
    static constexpr std::array<float, 256> kByteToFloat = [] {
        // Filled at compile time, so a sample costs table look-ups instead of divisions.
        std::array<float, 256> table{};
        for (int i = 0; i < 256; ++i)
            table[static_cast<std::size_t>(i)] = static_cast<float>(i) / 255.0f;
        return table;
    }();

    const std::uint8_t* bytes_;
    int width_;
    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
    int x0_;
    int y0_;
};

// The pointer must not be null; callers test that first.
bool Empty(const std::shared_ptr<Texture2D>& texture) {
    return texture->Width() == 0 || texture->Height() == 0;
}

}  // namespace

bool PaintableTexture::Activate() {
    auto* renderer = GetComponent<Renderer>();
    const auto slot = static_cast<std::size_t>(materialIndex_);
    if (renderer == nullptr || materialIndex_ < 0 || slot >= renderer->SharedMaterials().size() ||
        !renderer->SharedMaterials()[slot]) {
        Logger::Error("PaintableTexture \"" + Name() + "\": no material in slot " +
                      std::to_string(materialIndex_));
        return false;
    }
    material_ = renderer->SharedMaterials()[slot];
    // The new texture takes over the size of the one it replaces, so painting keeps its
    // resolution; without a usable one it is a square of the default size.
    const std::shared_ptr<Texture2D> previous = material_->GetTexture(textureName_);
    const bool sized = previous && previous->Width() > 0 && previous->Height() > 0;
    texture_ = std::make_shared<Texture2D>(sized ? previous->Width() : kDefaultTextureSize,
                                           sized ? previous->Height() : kDefaultTextureSize, initialColor_);
    texture_->SetName((previous ? previous->Name() : textureName_) + " (Paint)");
    // Paint reads tiling under this saved name, so a later change of textureName_ matters only
    // from the next Activate.
    activeTextureName_ = textureName_;
    material_->SetTexture(activeTextureName_, texture_);
    return true;
}

bool PaintableTexture::Paint(const DecalPainter& decal, Vector2 uv) {
    if (!texture_ || decal.Group() != group_)
        return false;
    const Vector2 scale = material_->GetTextureScale(activeTextureName_);
    const Vector2 offset = material_->GetTextureOffset(activeTextureName_);
    // The decal's size is in mesh texture coordinates, so tiling scales it too; a negative scale
    // mirrors the coordinates but must not make the size negative.
    const Vector2 size{decal.Size().x * std::fabs(scale.x), decal.Size().y * std::fabs(scale.y)};
    // Written as !(size > 0) so that NaN is rejected along with zero and negative sizes.
    if (!(size.x > 0.0f) || !(size.y > 0.0f) || !std::isfinite(size.x) || !std::isfinite(size.y) ||
        !std::isfinite(uv.x) || !std::isfinite(uv.y))
        return false;
    // With scale 2 and offset 0, u = 0.75 becomes 1.5 and wraps to 0.5. Exactly 1 is left alone,
    // as wrapping would move a hit on the far edge to the opposite side.
    Vector2 center{uv.x * scale.x + offset.x, uv.y * scale.y + offset.y};
    // A tiled texture repeats: paint the copy the hit falls in.
    if (center.x < 0.0f || center.x > 1.0f)
        center.x -= std::floor(center.x);
    if (center.y < 0.0f || center.y > 1.0f)
        center.y -= std::floor(center.y);

    const int width = texture_->Width();
    const int height = texture_->Height();
    const float left = center.x - size.x * 0.5f;
    const float bottom = center.y - size.y * 0.5f;
    // Texels whose centres lie inside the decal's rectangle; clamped as floats, so that a huge decal
    // cannot overflow the conversion.
    const auto firstTexel = [](float edge, int count) {
        // Texel i has its centre at (i + 0.5) / count, so this is the smallest i whose centre is
        // not before the edge; count itself means none.
        return static_cast<int>(
            std::clamp(std::ceil(edge * static_cast<float>(count) - 0.5f), 0.0f, static_cast<float>(count)));
    };
    // For edges 0.25 and 0.75 on 8 texels, x runs from 2 to 5. Parts of the decal beyond the
    // texture are cut off, not wrapped round.
    const int x0 = firstTexel(left, width);
    const int x1 = firstTexel(left + size.x, width) - 1;
    const int y0 = firstTexel(bottom, height);
    const int y1 = firstTexel(bottom + size.y, height) - 1;
    // Happens when the decal lies outside the texture or is so small that it falls between texel
    // centres.
    if (x0 > x1 || y0 > y1)
        return false;

    const Color tint = decal.Color();
    // An empty picture samples as clear black, an empty shape as fully transparent.
    const std::shared_ptr<Texture2D>& picture = decal.Texture();
    const std::shared_ptr<Texture2D>& shape = decal.Shape();
    if (shape && Empty(shape))
        return false;
    const bool clearPicture = picture && Empty(picture);
    std::optional<DecalSampler> pictureSampler;
    std::optional<DecalSampler> shapeSampler;
    if (picture && !clearPicture)
        pictureSampler.emplace(*picture, x0, x1, y0, y1, width, height, left, bottom, size);
    // The stamp's picture is its own shape: one sample serves both.
    const bool shapeIsPicture = shape && shape == picture;
    if (shape && !shapeIsPicture)
        shapeSampler.emplace(*shape, x0, x1, y0, y1, width, height, left, bottom, size);
    // Dereferencing pictureSampler is valid here: an empty shape has already returned, so a
    // picture that is also the shape has a sampler.
    const DecalSampler* mask = shapeIsPicture ? &*pictureSampler : shapeSampler ? &*shapeSampler : nullptr;

    bool painted = false;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Where the shape is transparent nothing lands, whatever the picture or colour.
            if (mask != nullptr && mask->Transparent(x, y))
                continue;
            const Color sampled = pictureSampler ? pictureSampler->At(x, y) : Color::Clear();
            Color source = picture ? sampled * tint : tint;
            // When one texture serves as both, its alpha counts twice, as picture and as mask: 0.5
            // with an opaque tint gives 0.25.
            const float coverage =
                mask == nullptr ? 1.0f : (shapeIsPicture ? sampled.a : shapeSampler->At(x, y).a);
            const float alpha = Mathf::Clamp01(source.a * coverage);
            // Skipped texels do not set painted, so true means at least one texel was written.
            if (!(alpha > 0.0f))
                continue;
            const Color under = texture_->GetPixel(x, y);
            source = Color::LerpUnclamped(under, source, alpha);
            // The blend above also mixed the alphas, so alpha is set again here: 0.5 over 0.5
            // gives 0.75, and an opaque texel stays at 1.
            source.a = alpha + under.a * (1.0f - alpha);
            texture_->SetPixel(x, y, source);
            painted = true;
        }
    }
    return painted;
}

// Does nothing before Activate. The same texture is refilled, so the material needs no update.
void PaintableTexture::Clear() {
    if (texture_)
        texture_->Fill(initialColor_);
}

}  // namespace engine
