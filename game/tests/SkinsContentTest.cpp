// The skins the game ships: six records in the order the default settings expect, each asset resolving to
// a complete environment (a table carrying the sponge, a dressed wall), distinct looks, and the free skin.

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameSettings.h"
#include "game/skins/GenericSkinController.h"
#include "game/content/ContentTextures.h"
#include "game/content/PreparedTextures.h"
#include "game/skins/SkinContent.h"
#include "game/skins/SkinTextures.h"
#include "game/tests/GameTestSupport.h"

namespace {

using Gameplay::GameSettings;

// Checks the shipped skins along the path the game takes: a record gives an asset path, the
// resources turn it into an asset, and the asset names the template that is instantiated and
// searched for its table and wall. The fixture registers the templates in the test's world first,
// because each Instantiate depends on that. The helpers judge pictures in two ways: by average
// colour, to tell skins apart, and byte by byte, to prove that a picture prepared ahead equals a
// freshly generated one.
class SkinsContentTest : public gametest::GameWorldTest {
protected:
    // The base class is constructed before this initialiser runs, so the world's template registry
    // is ready to be filled here.
    SkinsContentTest() : resources(SkinContent::Register(world.Templates())) {}

    std::shared_ptr<const EnvironSkinResources> resources;
};

// The average colour of a texture, to tell the looks apart.
engine::Color Average(const engine::Texture2D& texture) {
    engine::Color sum = engine::Color::Clear();
    for (const engine::Color& c : texture.GetPixels())
        sum = sum + c;
    // Needs a texture with at least one pixel. A 128 x 128 picture has its sum scaled by 1/16384.
    return sum * (1.0f / static_cast<float>(texture.Width() * texture.Height()));
}

TEST_F(SkinsContentTest, SixSkinsInThemeOrderWithTheirPicturesAndTheFreeSkin) {
    const SkinRecords records = SkinContent::MakeRecords();
    std::vector<std::string> names;
    // A set drops duplicates, so two skins sharing a display name would leave five entries against
    // six names in the size check below.
    std::set<std::string> displayNames;
    for (const auto& skin : records.skins) {
        names.push_back(skin->Name());
        displayNames.insert(skin->DisplayName());
        // ASSERT rather than EXPECT: the checks that follow dereference the icon and the banner,
        // so a missing one has to end the test here.
        ASSERT_NE(skin->Icon(), nullptr) << skin->Name();
        ASSERT_NE(skin->BannerIcon(), nullptr) << skin->Name();
        EXPECT_EQ(skin->Icon()->Texture()->Width(), 128);
        EXPECT_GT(skin->BannerIcon()->Texture()->Width(), skin->BannerIcon()->Texture()->Height());
        EXPECT_EQ(skin->Icon()->Texture()->GetPixel(0, 0).a, 0.0f) << "rounded corners";
        // (64, 64) is the middle of the 128-wide icon. Together with the clear corner it shows
        // that the picture is cut out, not empty.
        EXPECT_EQ(skin->Icon()->Texture()->GetPixel(64, 64).a, 1.0f);
    }
    // Authored skin k is theme k (1 Kitchen, 2 Cozy, 3 Fashion, 4 Poolside, 5 Grocery).
    EXPECT_EQ(names, (std::vector<std::string>{"Wood", "Kitchen", "Cozy", "Fashion", "Poolside", "Grocery"}));
    EXPECT_EQ(static_cast<int>(names.size()), SkinContent::kSkinCount);
    EXPECT_EQ(displayNames.size(), names.size());
    EXPECT_GE(static_cast<int>(GameSettings::SkinsOrderNumbered.size()), SkinContent::kSkinCount - 1)
        << "the default order names every skin after the first";
    ASSERT_NE(records.freeSkin, nullptr);
    // Compares the record itself, not its name: a separate record that was also called Fashion
    // would fail.
    EXPECT_EQ(records.freeSkin, records.skins[3]) << "the free skin is a listed record, so the shop shows it";
}

TEST_F(SkinsContentTest, EveryAssetBuildsADressedEnvironment) {
    const SkinRecords records = SkinContent::MakeRecords();
    // Collects the template names, so that the size check after the loop catches two skins
    // building the same environment.
    std::set<std::string> templates;
    std::vector<engine::Color> tables;
    for (const auto& skin : records.skins) {
        SCOPED_TRACE(skin->Name());
        const auto asset = resources->Load(skin->AssetPath());
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(resources->Load(skin->AssetPath()), asset) << "one asset per path";
        templates.insert(asset->SkinTemplate());
        engine::GameObject* environment = engine::Object::Instantiate(asset->SkinTemplate());
        ASSERT_NE(environment, nullptr);
        EXPECT_EQ(environment->GetTransform().Parent(), nullptr);
        EXPECT_EQ(environment->Layer(), engine::LayerMask::NameToLayer("Default"));
        engine::Transform* table = environment->GetTransform().Find("Table");
        ASSERT_NE(table, nullptr);
        const auto mesh = table->GetGameObject().GetComponent<engine::MeshFilter>()->SharedMesh();
        // The table's height plus its mesh's upper bound gives the surface: a table at -1.5 whose
        // mesh reaches 0.5 above its origin passes. Scale and rotation do not enter this sum, so a
        // scaled or tilted table would need another check.
        EXPECT_NEAR(table->Position().y + mesh->Bounds().Max().y, -1.0f, 1e-4f) << "the sponge lies on it";
        const auto tableTexture =
            table->GetGameObject().GetComponent<engine::MeshRenderer>()->SharedMaterial()->MainTexture();
        ASSERT_NE(tableTexture, nullptr);
        // Pushed once per skin, in record order; the messages of the pair check rely on tables[i]
        // belonging to records.skins[i].
        tables.push_back(Average(*tableTexture));

        auto* dressing = environment->GetComponent<GenericSkinController>();
        ASSERT_NE(dressing, nullptr);
        engine::Transform* wall = environment->GetTransform().Find("Wall");
        ASSERT_NE(wall, nullptr);
        // The reference has to name the wall of this very instance, since that renderer is the one
        // the controller dresses.
        EXPECT_EQ(dressing->meshRenderer.Get(), wall->GetGameObject().GetComponent<engine::MeshRenderer>());
        // All three are required because the controller picks one of them by the camera's aspect.
        EXPECT_NE(dressing->defaultTexture, nullptr);
        EXPECT_NE(dressing->narrowTexture, nullptr);
        EXPECT_NE(dressing->wideTexture, nullptr);
    }
    EXPECT_EQ(templates.size(), records.skins.size());
    // Starting j at i + 1 visits each pair once and never compares a table with itself: 15 pairs
    // for six skins.
    for (std::size_t i = 0; i < tables.size(); ++i)
        for (std::size_t j = i + 1; j < tables.size(); ++j) {
            const engine::Color d = tables[i] - tables[j];
            // Adds up the channel differences and ignores alpha. Averages that differ by 0.03 in
            // each channel give 0.09 and pass; 0.02 in each gives 0.06 and fails.
            EXPECT_GT(std::abs(d.r) + std::abs(d.g) + std::abs(d.b), 0.08f)
                << records.skins[i]->Name() << " and " << records.skins[j]->Name() << " look alike";
        }

    // The grid is not among the records, so the loop above does not reach it.
    engine::GameObject* grid = engine::Object::Instantiate(SkinContent::kGridTemplate);
    ASSERT_NE(grid, nullptr);
    EXPECT_NE(grid->GetTransform().Find("Table"), nullptr);
}

bool SamePixels(const engine::Texture2D& a, const engine::Texture2D& b) {
    // The sizes are compared first because this form of std::equal takes no end for the second
    // range and reads as many elements from it as the first one has.
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.RawData().begin(), a.RawData().end(), b.RawData().begin());
}

TEST_F(SkinsContentTest, PicturesDrawnAheadAreTheGeneratorsOwnAndDrawnOnce) {
    SkinContent::DrawTexturesAhead();
    // Comes before MakeRecords, so that the records are made after the drawing ahead has finished.
    Gameplay::PreparedTextures::Wait();
    const SkinRecords records = SkinContent::MakeRecords();
    EXPECT_TRUE(SamePixels(*records.skins[1]->Icon()->Texture(), *SkinTextures::Icon(SkinLook::Kitchen, 128, 128)));
    EXPECT_TRUE(SamePixels(*records.skins[5]->BannerIcon()->Texture(),
                           *SkinTextures::Icon(SkinLook::Grocery, 384, 128)));
    // Compares texture pointers, not pixels: a second set of records must share the picture
    // already drawn, and an equal copy would fail.
    EXPECT_EQ(SkinContent::MakeRecords().skins[1]->Icon()->Texture(), records.skins[1]->Icon()->Texture());

    engine::GameObject* pool = engine::Object::Instantiate(SkinContent::TemplateName("Poolside"));
    ASSERT_NE(pool, nullptr);
    const auto* dress = pool->GetComponent<GenericSkinController>();
    ASSERT_NE(dress, nullptr);
    EXPECT_TRUE(SamePixels(*dress->wideTexture,
                           *SkinTextures::Texture(SkinTextures::BackdropShade(SkinLook::Poolside, SkinContent::kWideMotif),
                                                  1024, 512, "")));

    // The default environment's wood is one texture, however often the skins' pictures sample it.
    EXPECT_EQ(Gameplay::ContentTextures::Wood(), Gameplay::ContentTextures::Wood());
    // DrawWood is the generator itself, so this ties the shared texture's content to it; the check
    // above covers only its identity.
    EXPECT_TRUE(SamePixels(*Gameplay::ContentTextures::Wood(), *Gameplay::ContentTextures::DrawWood()));
}

}  // namespace
