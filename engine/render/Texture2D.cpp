/*
 * Keeps an image as one flat array of bytes and converts to and from float colours at its edges.
 * Writes that are carried out raise the version, while refused ones leave both pixels and version
 * as they were, so comparing versions is enough to notice a change. A separate list behind a mutex
 * gathers weak references to textures wanted early, until someone takes the whole list.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <utility>

#include "engine/log/Logger.h"

namespace engine {
namespace {

// NaN counts as 0, so a bad colour cannot reach the float-to-integer conversion.
std::uint8_t ToByte(float channel) {
    // Negated because comparisons with NaN are false: `channel <= 0.0f` would let NaN through.
    if (!(channel > 0.0f))
        return 0;
    if (channel >= 1.0f)
        return 255;
    // 0.5 becomes 127.5, which lround takes to 128; read back, that is about 0.502.
    return static_cast<std::uint8_t>(std::lround(channel * 255.0f));
}

float FromByte(std::uint8_t byte) {
    return static_cast<float>(byte) / 255.0f;
}

}  // namespace

Texture2D::Texture2D(int width, int height, Color fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bytes_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) {
    Fill(fill);
    // Fill has just raised the version to 1; a new texture counts from 0.
    version_ = 0;
}

Color Texture2D::GetPixel(int x, int y) const {
    // With a zero dimension the clamp below would get an upper bound of -1, under its lower bound,
    // which std::clamp does not allow.
    if (width_ == 0 || height_ == 0)
        return Color::Clear();
    const std::size_t at = Offset(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
    return {FromByte(bytes_[at]), FromByte(bytes_[at + 1]), FromByte(bytes_[at + 2]),
            FromByte(bytes_[at + 3])};
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    Store(Offset(x, y), color);
    ++version_;
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> pixels;
    pixels.reserve(bytes_.size() / 4);
    for (std::size_t at = 0; at < bytes_.size(); at += 4) {
        pixels.emplace_back(FromByte(bytes_[at]), FromByte(bytes_[at + 1]), FromByte(bytes_[at + 2]),
                            FromByte(bytes_[at + 3]));
    }
    return pixels;
}

bool Texture2D::SetPixels(std::span<const Color> pixels) {
    if (pixels.size() * 4 != bytes_.size()) {
        Logger::Error("Texture \"" + name_ + "\": " + std::to_string(pixels.size()) + " pixels for a " +
                      std::to_string(width_) + " x " + std::to_string(height_) + " texture");
        return false;
    }
    for (std::size_t i = 0; i < pixels.size(); ++i)
        Store(i * 4, pixels[i]);
    // One step for the whole batch, since Store leaves the version alone.
    ++version_;
    return true;
}

void Texture2D::Fill(Color color) {
    const std::uint8_t texel[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (std::size_t at = 0; at < bytes_.size(); at += 4)
        std::copy(texel, texel + 4, bytes_.begin() + static_cast<std::ptrdiff_t>(at));
    ++version_;
}

bool Texture2D::SetRawData(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != bytes_.size()) {
        Logger::Error("Texture \"" + name_ + "\": " + std::to_string(bytes.size()) + " bytes for a " +
                      std::to_string(width_) + " x " + std::to_string(height_) + " RGBA texture");
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), bytes_.begin());
    ++version_;
    return true;
}

void Texture2D::Store(std::size_t offset, Color color) {
    bytes_[offset] = ToByte(color.r);
    bytes_[offset + 1] = ToByte(color.g);
    bytes_[offset + 2] = ToByte(color.b);
    bytes_[offset + 3] = ToByte(color.a);
}

namespace {

std::mutex g_aheadMutex;
std::vector<std::weak_ptr<Texture2D>> g_ahead;

}  // namespace

void Texture2D::UploadAhead(const std::shared_ptr<Texture2D>& texture) {
    const std::lock_guard lock(g_aheadMutex);
    g_ahead.push_back(texture);
}

std::vector<std::weak_ptr<Texture2D>> Texture2D::TakeUploadsAhead() {
    const std::lock_guard lock(g_aheadMutex);
    // The exchange leaves an empty list behind while the lock is held, so a request is handed out
    // once.
    return std::exchange(g_ahead, {});
}

}  // namespace engine
