// The mechanics' content: a sponge, a stamp, a silhouette and a camera position for every sponge index the
// committed levels use; the sponge template's layer, collider, material slots and shared uv scale; every
// camera position framing its sponge on a 9:16 screen; the other templates and the table under the sponge.

#include <set>
#include <stdexcept>

#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/content/SpongeContent.h"
#include "game/level/LevelDataLoader.h"
#include "game/mechanics/Boxcutter.h"
#include "game/mechanics/Sponge.h"
#include "game/tests/MechanicsTestSupport.h"

namespace {

using engine::Vector3;

// Loads the level content, registers the mechanics' templates from it in the test world, and
// measures the objects those templates produce. The fixture's constructor fills `content` and
// `catalogue`; the tests take sizes and indices from the first, template names and camera values
// from the second. Shapes are checked by casting rays at an instantiated sponge or by projecting
// points through a camera, so the expected values follow from each shape's own size. A sponge
// index is used directly as a position in `catalogue.sponges`.
class MechanicsContentTest : public gametest::GameWorldTest {
protected:
    MechanicsContentTest() {
        content = Gameplay::LevelDataLoader::LoadDefault();
        // Throws because gtest's ASSERT macros cannot be used in a constructor, and Register below
        // dereferences the pointer.
        if (!content)
            throw std::runtime_error("the level content does not load");
        catalogue = Gameplay::MechanicsContent::Register(world.Templates(), *content);
    }
    // The mask limits the ray to the Sponge layer, so a collider on another layer cannot stand in
    // for the sponge.
    engine::RaycastHit Cast(Vector3 origin, Vector3 direction) const {
        engine::RaycastHit hit;
        engine::Physics::Raycast(origin, direction, engine::Mathf::Infinity,
                                 engine::LayerMask::GetMask("Sponge"), &hit);
        return hit;
    }

    std::shared_ptr<const Gameplay::LevelContent> content;
    Gameplay::MechanicsCatalogue catalogue;
};

TEST_F(MechanicsContentTest, EverySpongeIndexOfTheLevelsHasItsSpongeStampSilhouetteAndCamera) {
    std::set<int> used;
    for (const auto& level : content->levels)
        used.insert(level.spongeIndex);
    // With an empty set the loop below would pass without checking anything.
    ASSERT_FALSE(used.empty());
    for (const int index : used) {
        // The cast also catches a negative index: -1 becomes the largest size_t and fails the
        // bound. It has to be an ASSERT, since the next line indexes with the same value.
        ASSERT_LT(static_cast<std::size_t>(index), catalogue.sponges.size());
        const Gameplay::SpongeSetup& setup = catalogue.sponges[static_cast<std::size_t>(index)];
        EXPECT_TRUE(world.Templates().Has(setup.spongeTemplate)) << index;
        EXPECT_TRUE(world.Templates().Has(setup.stampTemplate)) << index;
        EXPECT_NE(setup.silhouette, nullptr) << index;
        // A camera position left at the origin has magnitude 0 and fails here.
        EXPECT_GT(setup.gameplayCameraNearPosition.Magnitude(), 5.0f) << index;
    }
    for (const std::string& name :
         {catalogue.bandTemplate, catalogue.bandCuttingTemplate, catalogue.dashedLineTemplate,
          catalogue.guideLinesTemplate, catalogue.boxcutterTemplate, catalogue.stampRigTemplate,
          catalogue.confettiTemplate, catalogue.touchAreaTemplate, catalogue.environmentTemplate})
        EXPECT_TRUE(world.Templates().Has(name)) << name;
    // Distances are measured from the origin: a near position 10 away needs a far one at least 15
    // away.
    EXPECT_GE(catalogue.environmentCameraFarPosition.Magnitude(),
              catalogue.environmentCameraNearPosition.Magnitude() * 1.5f);
}

TEST_F(MechanicsContentTest, SpongeTemplateIsASolidBlockOnTheSpongeLayerWithItsTopInSlot0) {
    // Goes through the shapes of the content, whether or not a level uses them.
    for (const Gameplay::SpongeShape& shape : content->sponges) {
        const Gameplay::SpongeSetup& setup = catalogue.sponges[static_cast<std::size_t>(shape.index)];
        auto* sponge = engine::Object::Instantiate<Gameplay::Sponge>(setup.spongeTemplate);
        ASSERT_NE(sponge, nullptr);
        EXPECT_EQ(sponge->GetGameObject().Layer(), engine::LayerMask::NameToLayer("Sponge"));
        EXPECT_EQ(sponge->TopMaterialIndex, 0);
        EXPECT_EQ(sponge->index, shape.index);
        // The block is centred on the origin, so a height of 2 puts the top at y = 1 and the
        // bottom at y = -1.
        const float top = shape.size.y * 0.5f;

        // The top and the sides take the top material; only the bottom on the table does not.
        const auto mesh = sponge->GetGameObject().GetComponent<engine::MeshFilter>()->SharedMesh();
        // Triangles are numbered through the submeshes in order, so an index below this one
        // belongs to slot 0 and the rest to the bottom.
        const int bottomStart = mesh->SubMeshFirstTriangle(1);
        const engine::RaycastHit fromAbove = Cast({0.3f, 5.0f, -0.2f}, Vector3::Down());
        EXPECT_NEAR(fromAbove.point.y, top, 1e-4f) << shape.name;
        EXPECT_LT(fromAbove.triangleIndex, bottomStart);
        // Runs along +z at mid-height and meets the near side first: a depth of 4 gives z = -2.
        const engine::RaycastHit fromFront = Cast({0.0f, 0.0f, -20.0f}, Vector3::Forward());
        EXPECT_NEAR(fromFront.point.z, -shape.size.z * 0.5f, 1e-4f) << shape.name;
        EXPECT_LT(fromFront.triangleIndex, bottomStart);
        const engine::RaycastHit fromBelow = Cast({0.0f, -5.0f, 0.0f}, Vector3::Up());
        EXPECT_NEAR(fromBelow.point.y, -top, 1e-4f);
        EXPECT_GE(fromBelow.triangleIndex, bottomStart);

        // One uv scale for every shape, so a stamp decal of one size prints the same picture.
        const engine::RaycastHit corner = Cast({1.6f, 5.0f, 1.2f}, Vector3::Down());
        // The middle of the top is uv 0.5 and one unit of length is 1 / kUvSpan, whatever the
        // shape's size; with a span of 8, x = 1.6 would give 0.7.
        EXPECT_NEAR(corner.textureCoord.x, 0.5f + 1.6f / Gameplay::SpongeContent::kUvSpan, 1e-3f)
            << shape.name;
        EXPECT_NEAR(corner.textureCoord.y, 0.5f + 1.2f / Gameplay::SpongeContent::kUvSpan, 1e-3f)
            << shape.name;
        // The next shape's sponge appears in the same place. No frame runs in this loop, so a
        // destruction put off to the frame's end would leave this collider in the way of the next
        // rays.
        engine::Object::DestroyImmediate(&sponge->GetGameObject());
    }
}

TEST_F(MechanicsContentTest, GameplayCameraFramesItsSpongeOnAPortraitScreen) {
    auto* object = engine::GameObject::Create("Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetAspect(9.0f / 16.0f);
    camera->SetFieldOfView(catalogue.cameraFieldOfView);
    // One rotation serves all the shapes; only the position changes in the loop.
    object->GetTransform().SetEulerAngles(catalogue.cameraEuler);
    for (const Gameplay::SpongeShape& shape : content->sponges) {
        object->GetTransform().SetPosition(
            catalogue.sponges[static_cast<std::size_t>(shape.index)].gameplayCameraNearPosition);
        const Vector3 half = shape.size * 0.5f;
        // Visits the eight corners of the block. With those inside the margins, the rest of the
        // block is inside too.
        for (const float x : {-half.x, half.x}) {
            for (const float y : {-half.y, half.y}) {
                for (const float z : {-half.z, half.z}) {
                    const Vector3 p = camera->WorldToViewportPoint({x, y, z});
                    EXPECT_GT(p.x, 0.02f) << shape.name;
                    EXPECT_LT(p.x, 0.98f) << shape.name;
                    EXPECT_GT(p.y, 0.1f) << shape.name;
                    EXPECT_LT(p.y, 0.9f) << shape.name;
                }
            }
        }
        const Vector3 centre = camera->WorldToViewportPoint({0.0f, half.y, 0.0f});
        EXPECT_NEAR(centre.x, 0.5f, 1e-4f);
        // Allows 0.4 to 0.6, while x must be exact because the camera may not stand to one side.
        EXPECT_NEAR(centre.y, 0.5f, 0.1f) << "the top's centre near the middle of the screen";
    }
}

TEST_F(MechanicsContentTest, CutterStartsHiddenAndTheTableCarriesTheSponge) {
    auto* cutter = engine::Object::Instantiate<Gameplay::Boxcutter>(catalogue.boxcutterTemplate);
    ASSERT_NE(cutter, nullptr);
    EXPECT_FALSE(cutter->GetGameObject().ActiveSelf());

    engine::GameObject* environment = engine::Object::Instantiate(catalogue.environmentTemplate);
    ASSERT_NE(environment, nullptr);
    engine::Transform* table = environment->GetTransform().Find("Table");
    ASSERT_NE(table, nullptr);
    const auto mesh = table->GetGameObject().GetComponent<engine::MeshFilter>()->SharedMesh();
    // The table's top is its position plus the highest point of its mesh, which holds while the
    // table is neither rotated nor scaled in height. At -1 it meets the underside of a sponge 2
    // high.
    EXPECT_NEAR(table->Position().y + mesh->Bounds().Max().y, -1.0f, 1e-4f);
    EXPECT_EQ(table->GetGameObject().Layer(), engine::LayerMask::NameToLayer("Default"));

    engine::GameObject* touch = engine::Object::Instantiate(catalogue.touchAreaTemplate);
    ASSERT_NE(touch, nullptr);
    engine::RaycastHit hit;
    EXPECT_TRUE(engine::Physics::Raycast({1.0f, 10.0f, 2.0f}, Vector3::Down(), engine::Mathf::Infinity,
                                         engine::LayerMask::GetMask("TouchArea"), &hit));
    // The touch plane lies 0.001 below y = 1, and the tolerance is tight enough to tell the two
    // apart.
    EXPECT_NEAR(hit.point.y, 0.999f, 1e-5f);
}

}  // namespace
