#include "engine/paint/PaintableTexture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Logger.h"
#include "engine/paint/DecalPainter.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

constexpr int kDefaultTextureSize = 512;

// Bilinear, clamped at the edges, with texel centres at (i + 0.5) / size.
Color Sample(const Texture2D& texture, float s, float t) {
    const int width = texture.Width();
    const int height = texture.Height();
    if (width == 0 || height == 0)
        return Color::Clear();
    const float x = std::clamp(s * static_cast<float>(width) - 0.5f, 0.0f, static_cast<float>(width - 1));
    const float y = std::clamp(t * static_cast<float>(height) - 0.5f, 0.0f, static_cast<float>(height - 1));
    const int x0 = static_cast<int>(x);
    const int y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, width - 1);
    const int y1 = std::min(y0 + 1, height - 1);
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const Color bottom = Color::LerpUnclamped(texture.GetPixel(x0, y0), texture.GetPixel(x1, y0), fx);
    const Color top = Color::LerpUnclamped(texture.GetPixel(x0, y1), texture.GetPixel(x1, y1), fx);
    return Color::LerpUnclamped(bottom, top, fy);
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
    const std::shared_ptr<Texture2D> previous = material_->GetTexture(textureName_);
    const bool sized = previous && previous->Width() > 0 && previous->Height() > 0;
    texture_ = std::make_shared<Texture2D>(sized ? previous->Width() : kDefaultTextureSize,
                                           sized ? previous->Height() : kDefaultTextureSize, initialColor_);
    texture_->SetName((previous ? previous->Name() : textureName_) + " (Paint)");
    activeTextureName_ = textureName_;
    material_->SetTexture(activeTextureName_, texture_);
    return true;
}

bool PaintableTexture::Paint(const DecalPainter& decal, Vector2 uv) {
    if (!texture_ || decal.Group() != group_)
        return false;
    const Vector2 scale = material_->GetTextureScale(activeTextureName_);
    const Vector2 offset = material_->GetTextureOffset(activeTextureName_);
    const Vector2 size{decal.Size().x * std::fabs(scale.x), decal.Size().y * std::fabs(scale.y)};
    if (!(size.x > 0.0f) || !(size.y > 0.0f) || !std::isfinite(size.x) || !std::isfinite(size.y) ||
        !std::isfinite(uv.x) || !std::isfinite(uv.y))
        return false;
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
        return static_cast<int>(
            std::clamp(std::ceil(edge * static_cast<float>(count) - 0.5f), 0.0f, static_cast<float>(count)));
    };
    const int x0 = firstTexel(left, width);
    const int x1 = firstTexel(left + size.x, width) - 1;
    const int y0 = firstTexel(bottom, height);
    const int y1 = firstTexel(bottom + size.y, height) - 1;
    if (x0 > x1 || y0 > y1)
        return false;

    const Color tint = decal.Color();
    bool painted = false;
    for (int y = y0; y <= y1; ++y) {
        const float t = ((static_cast<float>(y) + 0.5f) / static_cast<float>(height) - bottom) / size.y;
        for (int x = x0; x <= x1; ++x) {
            const float s = ((static_cast<float>(x) + 0.5f) / static_cast<float>(width) - left) / size.x;
            Color source = decal.Texture() ? Sample(*decal.Texture(), s, t) * tint : tint;
            const float mask = decal.Shape() ? Sample(*decal.Shape(), s, t).a : 1.0f;
            const float alpha = Mathf::Clamp01(source.a * mask);
            if (!(alpha > 0.0f))
                continue;
            const Color under = texture_->GetPixel(x, y);
            source = Color::LerpUnclamped(under, source, alpha);
            source.a = alpha + under.a * (1.0f - alpha);
            texture_->SetPixel(x, y, source);
            painted = true;
        }
    }
    return painted;
}

void PaintableTexture::Clear() {
    if (texture_)
        texture_->Fill(initialColor_);
}

}  // namespace engine
