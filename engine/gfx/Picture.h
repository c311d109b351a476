#pragma once
// An RGBA picture of 8 bits a channel, rows from the top: what a frame capture gives and PNG files hold.
//
//   Picture(width, height) all pixels clear black
//   Pixel(x, y) / SetPixel x from the left, y from the top; Pixel outside the picture is clear black
//   Empty                  no pixels (a renderer that draws nothing captures this)
//   WritePng(path, picture) false, with the reason in whyNot, when it cannot be written
//   ReadPng(path)          the picture, or nothing (reason in whyNot)

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::gfx {

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    bool operator==(const Rgba8&) const = default;
};

class Picture {
public:
    Picture() = default;
    Picture(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    Rgba8 Pixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 pixel);
    std::vector<std::uint8_t>& Bytes() { return bytes_; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

bool WritePng(const std::filesystem::path& path, const Picture& image, std::string* whyNot = nullptr);
std::optional<Picture> ReadPng(const std::filesystem::path& path, std::string* whyNot = nullptr);

}  // namespace engine::gfx
