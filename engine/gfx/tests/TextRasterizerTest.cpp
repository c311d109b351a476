// Text runs drawn with SDL2_ttf: one font per file serves every pixel size, so a run's bitmap must not depend
// on the sizes drawn before it. Skipped where the default font is not installed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/gfx/TextRasterizer.h"
#include "engine/ui/Font.h"

namespace {

using engine::gfx::TextBitmap;
using engine::gfx::TextRasterizer;
using engine::gfx::TextRunImage;

bool Same(const TextBitmap& a, const TextBitmap& b) {
    return a.width == b.width && a.height == b.height && a.rgba == b.rgba;
}

TEST(TextRasterizerTest, ARunLooksTheSameWhateverSizesWereDrawnBeforeIt) {
    if (!std::filesystem::exists(engine::Font::kDefaultPath))
        GTEST_SKIP() << "the default font is not installed";
    const std::string font = engine::Font::kDefaultPath;
    const TextRunImage runs[] = {
        {"皮肤", font, 40, engine::FontStyle::Normal}, {"关卡1 通过", font, 12, engine::FontStyle::Normal},
        {"皮肤", font, 40, engine::FontStyle::Bold},   {"×", font, 3, engine::FontStyle::Normal},
        {"皮肤", font, 25, engine::FontStyle::Normal},
    };
    TextRasterizer shared;
    for (const TextRunImage& run : runs) {
        SCOPED_TRACE(run.text + " at " + std::to_string(run.pixelSize));
        const TextBitmap drawn = shared.Rasterize(run);
        ASSERT_GT(drawn.width, 0);
        TextRasterizer fresh;
        EXPECT_TRUE(Same(drawn, fresh.Rasterize(run))) << "differs from a run drawn first";
    }
    EXPECT_TRUE(Same(shared.Rasterize(runs[0]), TextRasterizer().Rasterize(runs[0])));
}

}  // namespace
