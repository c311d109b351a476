// Textures drawn once per process, on a worker ahead of use or by the first caller, with the pixels their
// generator gives on the calling thread.

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "game/content/PreparedTextures.h"
#include "game/skins/SkinTextures.h"

namespace {

using Gameplay::PreparedTextures;

bool SamePixels(const engine::Texture2D& a, const engine::Texture2D& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.RawData().begin(), a.RawData().end(), b.RawData().begin());
}

TEST(PreparedTexturesTest, AKeyIsDrawnOnceWhicheverThreadGetsToItFirst) {
    static int run = 0;  // a fresh key for every repetition of the test in one process
    const std::string key = "Test/Tiles " + std::to_string(++run);
    std::atomic<int> draws = 0;
    const auto draw = [&draws] {
        ++draws;
        return SkinTextures::Texture(SkinTextures::TableShade(SkinLook::Poolside), 96, 64, "Tiles");
    };
    PreparedTextures::Ahead({[&] { PreparedTextures::Get(key, draw); },
                             [&] { PreparedTextures::Get(key, draw); }});
    const auto mine = PreparedTextures::Get(key, draw);  // drawn here, or waited for
    PreparedTextures::Wait();
    EXPECT_EQ(draws, 1);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(PreparedTextures::Get(key, draw), mine);
    EXPECT_TRUE(SamePixels(*mine, *draw()));
}

}  // namespace
