#pragma once
// An RGBA texture of 8 bits a channel, kept in memory; the renderer uploads it when Version() moves.
//
//   Texture2D(width, height, fill)   pixels start as `fill` (clear black by default); negative sizes are 0
//   Width / Height / Name
//   GetPixel(x, y)                   x, y are clamped into the texture (clear black for an empty one)
//   SetPixel(x, y, colour)           ignored outside the texture; channels clamped to 0..1, rounded to bytes
//   GetPixels / SetPixels            every pixel, rows from the bottom; SetPixels needs Width x Height values
//   Fill(colour)
//   RawData / SetRawData             the bytes: R, G, B, A per pixel, rows from the bottom (y = 0 first)
//   Version                          grows with every change of the pixels
//   UploadAhead(texture)             asks the renderer to upload it before its first draw, in frames with
//                                    time to spare (from any thread; held weakly)
//   TakeUploadsAhead()               those asked for since the last call, oldest first (the renderer's)
//
// Pixel (0, 0) is the bottom-left one, where texture coordinate (0, 0) lies.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Texture2D {
public:
    Texture2D(int width, int height, Color fill = Color::Clear());

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    std::vector<Color> GetPixels() const;
    // False (and an error line) when the count is not Width() x Height().
    bool SetPixels(std::span<const Color> pixels);
    void Fill(Color color);

    std::span<const std::uint8_t> RawData() const { return bytes_; }
    // False (and an error line) when the size is not Width() x Height() x 4.
    bool SetRawData(std::span<const std::uint8_t> bytes);

    std::uint64_t Version() const { return version_; }

    static void UploadAhead(const std::shared_ptr<Texture2D>& texture);
    static std::vector<std::weak_ptr<Texture2D>> TakeUploadsAhead();

private:
    std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)) *
               4;
    }
    void Store(std::size_t offset, Color color);

    int width_;
    int height_;
    std::string name_;
    std::vector<std::uint8_t> bytes_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
