/*
 * Stores RGBA pixels as one run of bytes, row after row, and moves them to and from PNG files with
 * stb. The pixel accessors check bounds against the size, while the file functions hand the whole
 * byte vector over in one go, so both count on it holding width x height x 4 bytes.
 */
#include "engine/gfx/Picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine::gfx {

// A negative size becomes 0. The members are initialised in the order they are declared, so bytes_
// is sized from the clamped values.
Picture::Picture(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      bytes_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

Rgba8 Picture::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return {};
    // Four bytes a pixel: in a picture 4 wide, (1, 2) starts at (2 x 4 + 1) x 4 = 36.
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return {bytes_[at], bytes_[at + 1], bytes_[at + 2], bytes_[at + 3]};
}

void Picture::SetPixel(int x, int y, Rgba8 pixel) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    bytes_[at] = pixel.r;
    bytes_[at + 1] = pixel.g;
    bytes_[at + 2] = pixel.b;
    bytes_[at + 3] = pixel.a;
}

bool WritePng(const std::filesystem::path& path, const Picture& image, std::string* whyNot) {
    if (image.Empty()) {
        if (whyNot != nullptr)
            *whyNot = "the picture is empty";
        return false;
    }
    // Write next to the target and rename, so a reader never sees half a file.
    std::filesystem::path partial = path;
    partial += ".partial";
    const int ok = stbi_write_png(partial.c_str(), image.Width(), image.Height(), 4, image.Bytes().data(),
                                  image.Width() * 4);
    std::error_code ec;
    if (ok != 0)
        std::filesystem::rename(partial, path, ec);
    if (ok == 0 || ec) {
        // This reuses ec and so overwrites the rename's error; the failure branch is already
        // chosen by then.
        std::filesystem::remove(partial, ec);
        if (whyNot != nullptr)
            *whyNot = "cannot write " + path.string();
        return false;
    }
    return true;
}

std::optional<Picture> ReadPng(const std::filesystem::path& path, std::string* whyNot) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb expand any file to RGBA, which the copy below needs; channels receives
    // the file's own count and is not used.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(path.c_str(), &width, &height, &channels, 4), stbi_image_free);
    if (pixels == nullptr) {
        if (whyNot != nullptr)
            *whyNot = "cannot read " + path.string() + ": " + stbi_failure_reason();
        return std::nullopt;
    }
    Picture image(width, height);
    std::memcpy(image.Bytes().data(), pixels.get(), image.Bytes().size());
    return image;
}

}  // namespace engine::gfx
