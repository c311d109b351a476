// Level templates built from content, and the pictures drawn from a level's figure.

#include <algorithm>
#include <memory>

#include "engine/render/Texture2D.h"
#include "game/content/PreparedTextures.h"
#include "game/level/Level.h"
#include "game/level/LevelPictures.h"
#include "game/level/LevelTemplates.h"
#include "game/tests/GameTestSupport.h"

namespace {

using Gameplay::LevelData;
using Gameplay::LevelPictures;

// An "L": a vertical pair and a horizontal one meeting at (-1, -1).
std::shared_ptr<Gameplay::LevelContent> Content() {
    auto content = std::make_shared<Gameplay::LevelContent>();
    content->format = 1;
    content->sponges = {{0, "Wide", {6, 2, 4}, 0.25f}, {1, "Square", {4.6f, 2, 4.6f}, 0.25f}};
    LevelData level;
    level.figure = "L";
    level.spongeIndex = 1;
    level.moveCount = 2;
    level.squeezeAmount = 0.75f;
    level.spongeTopColor = engine::Color::FromBytes(0xFF, 0xE2, 0x7A);
    level.bandColor = engine::Color::FromBytes(0xE5, 0x39, 0x35);
    level.finalShadowColor = engine::Color::FromBytes(0x9E, 0x8C, 0x4C);
    level.dashedLineColor = engine::Color::FromBytes(0x59, 0x4F, 0x2B);
    level.stampColor = engine::Color::FromBytes(0x6D, 0x2E, 0x46);
    level.shadowStampOpacity = 80;
    level.pegs = {
        {0, 1, 0, {-1, 1, 1}}, {1, 0, 1, {-1, 1, -1}}, {2, 3, 0, {-1, 1, -1}}, {3, 2, 1, {1, 1, -1}}};
    content->levels = {level};
    return content;
}

class LevelTemplatesTest : public gametest::GameWorldTest {};

TEST_F(LevelTemplatesTest, ACopyCarriesTheLevelAndItsLinkedPegs) {
    const auto names = Gameplay::LevelTemplates::Register(world.Templates(), Content());
    ASSERT_EQ(names.levels, std::vector<std::string>{"Levels/Level 0"});

    auto* level = engine::Object::Instantiate<Gameplay::Level>(names.levels[0]);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetGameObject().Name(), "Level 0");
    EXPECT_EQ(level->SpongeIndex, 1);
    EXPECT_EQ(level->MoveCount, 2);
    EXPECT_FLOAT_EQ(level->SqueezeAmount, 0.75f);
    EXPECT_EQ(level->ShadowStampOpacity, 80);
    EXPECT_EQ(level->BandMaterial->Color(), engine::Color::FromBytes(0xE5, 0x39, 0x35));
    EXPECT_EQ(level->spongeTop->Color(), engine::Color::FromBytes(0xFF, 0xE2, 0x7A));
    EXPECT_EQ(level->finalShadowColor, engine::Color::FromBytes(0x9E, 0x8C, 0x4C));
    EXPECT_EQ(level->DashedLineColor, engine::Color::FromBytes(0x59, 0x4F, 0x2B));

    ASSERT_EQ(level->nodes.size(), 4u);
    const auto& peg = [&](int i) -> Gameplay::Node& { return *level->nodes[static_cast<std::size_t>(i)]; };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(peg(i).Index, i);
        EXPECT_EQ(peg(i).TwinNode->TwinNode.Get(), &peg(i)) << "twins name each other";
        EXPECT_EQ(&peg(i).GetTransform().Parent()->GetGameObject(), &level->GetGameObject());
    }
    EXPECT_EQ(peg(0).TwinNode.Get(), &peg(1));
    EXPECT_EQ(peg(3).NodeType, 1);
    EXPECT_EQ(peg(3).TwinNodeIndex, 2);
    EXPECT_EQ(peg(3).Position(), (engine::Vector3{1, 1, -1}));

    // A retry builds a new copy with the same pictures and materials, so the sponge does not fall again.
    auto* retry = engine::Object::Instantiate<Gameplay::Level>(names.levels[0]);
    EXPECT_EQ(retry->target, level->target);
    EXPECT_EQ(retry->stamp, level->stamp);
    EXPECT_EQ(retry->BandMaterial, level->BandMaterial);
    EXPECT_NE(retry->nodes[0].Get(), level->nodes[0].Get());

    auto* empty = engine::Object::Instantiate<Gameplay::Level>(names.emptyLevel);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->nodes.empty());
}

// A level's pictures asked for ahead are drawn on the texture workers; the level's first copy shows exactly
// the pictures it would have drawn itself, whether it comes after the workers finished or while they may
// still be drawing.
TEST_F(LevelTemplatesTest, TheNextLevelsPicturesDrawnAheadAreTheOnesDrawnOnDemand) {
    auto content = Content();
    LevelData next = content->levels[0];
    next.id = 1;
    next.figure = "Z";
    next.stampColor = engine::Color::FromBytes(0x12, 0x34, 0x56);
    next.pegs = {{0, 1, 0, {-1, 1, 1}}, {1, 0, 1, {1, 1, 1}}, {2, 3, 0, {1, 1, 1}}, {3, 2, 1, {-1, 1, -1}}};
    content->levels.push_back(next);
    const auto sameSprite = [](const engine::Sprite& made, const engine::Sprite& fresh) {
        EXPECT_EQ(made.Name(), fresh.Name());
        EXPECT_EQ(made.Texture()->Name(), fresh.Texture()->Name());
        const auto bytes = made.Texture()->RawData();
        const auto wanted = fresh.Texture()->RawData();
        EXPECT_TRUE(bytes.size() == wanted.size() && std::equal(bytes.begin(), bytes.end(), wanted.begin()));
    };
    for (const bool waitForWorkers : {true, false}) {
        SCOPED_TRACE(waitForWorkers ? "after the workers" : "racing the workers");
        const auto names = Gameplay::LevelTemplates::Register(world.Templates(), content);
        names.drawAhead(1);
        names.drawAhead(2);  // no such level
        if (waitForWorkers)
            Gameplay::PreparedTextures::Wait();
        auto* level = engine::Object::Instantiate<Gameplay::Level>(names.levels[1]);
        ASSERT_NE(level, nullptr);
        sameSprite(*level->stamp, *LevelPictures::MakeStamp(next));
        sameSprite(*level->target, *LevelPictures::MakeTarget(next));
        Gameplay::PreparedTextures::Wait();
        // The target shows on the HUD from the level's first frame, so the renderer was asked to upload it.
        const auto uploads = engine::Texture2D::TakeUploadsAhead();
        EXPECT_TRUE(std::any_of(
            uploads.begin(), uploads.end(),
            [&](const std::weak_ptr<engine::Texture2D>& t) { return t.lock() == level->target->Texture(); }));
    }
}

TEST(LevelPictures, DrawTheFigureFromAbove) {
    const LevelData level = Content()->levels[0];
    const auto target = LevelPictures::MakeTarget(level);
    EXPECT_EQ(target->Name(), "Target 0 (L)");
    const engine::Texture2D& texture = *target->Texture();
    ASSERT_EQ(texture.Width(), LevelPictures::kTargetStyle.size);
    ASSERT_EQ(texture.Height(), LevelPictures::kTargetStyle.size);

    // The L fills the square: its corner peg (-1, -1) lands near the bottom left (about 16% in from both
    // edges), the vertical pair runs up the left side and the horizontal one along the bottom.
    const int size = texture.Width();
    const int low = size * 16 / 100;
    const int mid = size / 2;
    const int high = size - low;
    EXPECT_EQ(texture.GetPixel(low, low).a, 1.0f) << "the corner";
    EXPECT_EQ(texture.GetPixel(low, mid).a, 1.0f) << "the vertical pair";
    EXPECT_EQ(texture.GetPixel(mid, low).a, 1.0f) << "the horizontal pair";
    EXPECT_EQ(texture.GetPixel(high, high).a, 0.0f) << "clear where the figure has no line";
    EXPECT_EQ(texture.GetPixel(mid, mid).a, 0.0f);
    EXPECT_EQ(texture.GetPixel(0, 0).a, 0.0f) << "the padding";
    EXPECT_EQ(texture.GetPixel(low, mid).r, LevelPictures::kTargetStyle.ink.r);

    const auto again = LevelPictures::DrawFigure(level, LevelPictures::kTargetStyle);
    EXPECT_TRUE(std::equal(again->RawData().begin(), again->RawData().end(), texture.RawData().begin()))
        << "the same level draws the same pixels";

    const auto stamp = LevelPictures::MakeStamp(level);
    EXPECT_EQ(stamp->Texture()->Width(), LevelPictures::kStampStyle.size);
    int inked = 0, otherInk = 0;
    for (const engine::Color& pixel : stamp->Texture()->GetPixels()) {
        if (pixel.a == 1.0f)
            ++(pixel == level.stampColor ? inked : otherInk);
    }
    EXPECT_GT(inked, 0);
    EXPECT_EQ(otherInk, 0) << "stamped in the level's ink";
}

}  // namespace
