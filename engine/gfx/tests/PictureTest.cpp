/*
 * Writes small pictures as PNG files, reads them back, and checks what failed writes and reads
 * report and leave on disk. The fixture gives each test a scratch directory, created in its
 * constructor and removed with all its contents in its destructor.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/gfx/Picture.h"

namespace {

using engine::gfx::Picture;
using engine::gfx::Rgba8;

class PictureTest : public ::testing::Test {
protected:
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    PictureTest()
        : dir_(std::filesystem::temp_directory_path() / ("image-test-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
    }
    ~PictureTest() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(PictureTest, PngKeepsEveryPixelTopRowFirst) {
    Picture image(3, 2);
    image.SetPixel(0, 0, {255, 0, 0, 255});
    // Opposite corners get different colours, so a flipped or mirrored picture would fail, and the
    // alpha of 128 shows that partial transparency survives.
    image.SetPixel(2, 1, {0, 0, 255, 128});
    image.SetPixel(5, 5, {1, 1, 1, 1});  // outside: ignored
    std::string whyNot;
    ASSERT_TRUE(engine::gfx::WritePng(dir_ / "a.png", image, &whyNot)) << whyNot;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "a.png.partial"));

    const auto read = engine::gfx::ReadPng(dir_ / "a.png", &whyNot);
    ASSERT_TRUE(read.has_value()) << whyNot;
    EXPECT_EQ(read->Width(), 3);
    EXPECT_EQ(read->Height(), 2);
    EXPECT_EQ(read->Pixel(0, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(read->Pixel(2, 1), (Rgba8{0, 0, 255, 128}));
    // Pixels never set are transparent black, and reading outside the picture gives the same
    // default value instead of failing.
    EXPECT_EQ(read->Pixel(1, 0), (Rgba8{0, 0, 0, 0}));
    EXPECT_EQ(read->Pixel(-1, 0), (Rgba8{}));
}

TEST_F(PictureTest, FailuresSayWhyAndLeaveNothingBehind) {
    std::string whyNot;
    EXPECT_FALSE(engine::gfx::WritePng(dir_ / "empty.png", Picture(), &whyNot));
    EXPECT_FALSE(whyNot.empty());
    // Cleared between attempts, so a message left by the previous failure cannot satisfy the next
    // check.
    whyNot.clear();
    EXPECT_FALSE(engine::gfx::WritePng(dir_ / "no" / "such" / "dir.png", Picture(2, 2), &whyNot));
    EXPECT_NE(whyNot.find("dir.png"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "no"));

    whyNot.clear();
    EXPECT_FALSE(engine::gfx::ReadPng(dir_ / "missing.png", &whyNot).has_value());
    EXPECT_FALSE(whyNot.empty());
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // ReadPng opens the file.
    std::ofstream(dir_ / "junk.png") << "not a picture";
    EXPECT_FALSE(engine::gfx::ReadPng(dir_ / "junk.png").has_value());
}

}  // namespace
