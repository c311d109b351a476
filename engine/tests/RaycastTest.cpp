/*
 * Casts rays into small scenes and checks which collider is hit, where, and what the hit record
 * says. The fixture keeps a world for each test, and its helper places an object with a collider
 * of the requested type in it; Physics then searches the colliders of the current world. The first
 * tests cover shapes, masks and object state, and the later ones cover mesh colliders: triangle
 * data, baking, and trees shared between equal meshes. Expected distances follow from the sizes
 * and positions set up in each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/geometry/ProceduralMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FlatCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace {

using engine::GameObject;
using engine::LayerMask;
using engine::Physics;
using engine::RaycastHit;
using engine::Vector2;
using engine::Vector3;

constexpr float kInf = std::numeric_limits<float>::infinity();

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class Raycasts : public ::testing::Test {
protected:
    // Layer, position, rotation and scale are set before the component is added, so the collider
    // is created on an object that is already in place. The returned pointer is not the caller's
    // to delete; tests remove the object through Object::Destroy or DestroyImmediate.
    template <typename T>
    T* Make(const std::string& name, const char* layer, Vector3 position, Vector3 euler = {},
            Vector3 scale = {1, 1, 1}) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(LayerMask::NameToLayer(layer));
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetEulerAngles(euler);
        object->GetTransform().SetLocalScale(scale);
        return object->AddComponent<T>();
    }

    // Time moves only when a test calls Step, which matters for deferred destruction.
    engine::World world{std::make_shared<engine::ManualClock>()};
};

// A small table of the game's shapes: the touch area, the sponge block, a peg and a box turned and scaled.
TEST_F(Raycasts, HitsMissesLayersAndDistancesOverMixedShapes) {
    // The area lies at y = -0.5 and reaches 10 units each way in x and z. A ray from y = 10
    // therefore travels 10.5 to it, and one at x = 11 passes beside it.
    Make<engine::FlatCollider>("touch", "TouchArea", {0, -0.5f, 0})->SetSize({20, 20});
    auto* sponge = Make<engine::MeshCollider>("sponge", "Sponge", {0, 0, 0});
    // The default box reaches 3, 1 and 2 units from its centre in x, y and z, so its top is at y =
    // 1 and its left side at x = -3.
    sponge->SetSharedMesh(engine::ProceduralMesh::RoundedBox());
    Make<engine::SphereCollider>("peg", "Node", {5, 0, 0}, {}, {2, 1, 1})
        ->SetRadius(0.25f);  // world radius 0.5
    // Local x runs along world -z after the turn, and is stretched 4 times: the box spans z -12..-8 there.
    auto* box = Make<engine::BoxCollider>("box", "Default", {0, 0, -10}, {0, 90, 0}, {4, 1, 1});
    // Scaled by 4 in x, the size becomes 4 x 2 x 2. A ray from z = -20 meets the end at z = -12
    // after 8 units, and one from y = 10 meets the top at y = 1 after 9.
    box->SetSize({1, 2, 2});
    // With its default size the box has its top at y = 5.5, above the sponge, so a ray from y = 10
    // stops after 4.5 units if the mask includes this layer and goes on to the sponge if not.
    Make<engine::BoxCollider>("ignored", "Ignore Raycast", {0, 5, 0});

    const int all = Physics::AllLayers;
    const int sponges = LayerMask::GetMask("Sponge");
    const int touch = LayerMask::GetMask("TouchArea");
    const int boxes = LayerMask::GetMask("Default");
    // Clearing one bit removes one layer: without the peg, the ray from x = 100 runs on from 94.5
    // to the sponge side at 97.
    const int noPegs = all & ~LayerMask::GetMask("Node");
    const int defaults = Physics::DefaultRaycastLayers;
    const Vector3 down{0, -1, 0}, up{0, 1, 0}, left{-1, 0, 0}, right{1, 0, 0}, ahead{0, 0, 1}, back{0, 0, -1};
    const Vector3 none;  // a miss has no normal
    // Rows that differ in one value isolate one rule. The limits 96.99 and 97.01 bracket the
    // sponge at 97, and the direction (0, -7, 0) still reports 9, so distances are in world units
    // whatever the length of the direction. Rays that start inside a box, sphere or mesh do not
    // hit it, while the flat area is hit from both sides.
    const struct {
        const char* what;
        Vector3 origin;
        Vector3 direction;
        float maxDistance;
        int mask;
        const char* expected;  // nullptr: no hit
        float distance;
        Vector3 normal;
    } cases[] = {
        // clang-format off
        {"down onto the sponge top",  {1, 10, 0.5f},   down,       kInf,   all,      "sponge",  9,     up},
        {"the touch area, masked",    {1, 10, 0.5f},   down,       kInf,   touch,    "touch",   10.5f, up},
        {"the touch area from below", {8, -5, 0},      up,         kInf,   all,      "touch",   4.5f,  down},
        {"beside the touch area",     {11, 10, 0},     down,       kInf,   all,      nullptr,   0,     none},
        {"into the sponge at y = 0",  {-100, 0, 0},    right,      kInf,   sponges,  "sponge",  97,    left},
        {"short of the sponge",       {-100, 0, 0},    right,      96.99f, sponges,  nullptr,   0,     none},
        {"just reaching it",          {-100, 0, 0},    right,      97.01f, sponges,  "sponge",  97,    left},
        {"from +x the peg is first",  {100, 0, 0},     left,       kInf,   all,      "peg",     94.5f, right},
        {"past the masked-out peg",   {100, 0, 0},     left,       kInf,   noPegs,   "sponge",  97,    right},
        {"the turned, stretched box", {0, 0, -20},     ahead,      kInf,   all,      "box",     8,     back},
        {"the box's top, scaled",     {0, 10, -11.5f}, down,       kInf,   boxes,    "box",     9,     up},
        {"beside the box's long end", {0, 10, -12.5f}, down,       kInf,   boxes,    nullptr,   0,     none},
        {"by default past ignored",   {0, 10, 0},      down,       kInf,   defaults, "sponge",  9,     up},
        {"every layer: ignored box",  {0, 10, 0},      down,       kInf,   all,      "ignored", 4.5f,  up},
        {"an empty mask",             {0, 10, 0},      down,       kInf,   0,        nullptr,   0,     none},
        {"a ray pointing away",       {0, 10, 0},      up,         kInf,   all,      nullptr,   0,     none},
        {"unnormalised direction",    {0, 10, 0},      {0, -7, 0}, kInf,   sponges,  "sponge",  9,     up},
        {"a zero direction",          {0, 10, 0},      {0, 0, 0},  kInf,   all,      nullptr,   0,     none},
        {"a negative distance",       {0, 10, 0},      down,       -1.0f,  all,      nullptr,   0,     none},
        {"from inside the box",       {0, 0, -10},     ahead,      kInf,   boxes,    nullptr,   0,     none},
        {"from inside the peg",       {5, 0, 0},       right,      kInf,   all,      nullptr,   0,     none},
        {"inside: back faces",        {0, 0, 0},       up,         kInf,   sponges,  nullptr,   0,     none},
        // clang-format on
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        // A stale value makes it visible that a miss overwrites the record instead of leaving it
        // alone.
        hit.distance = 123.0f;
        const bool found = Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, &hit);
        EXPECT_EQ(found, c.expected != nullptr);
        if (c.expected == nullptr) {
            EXPECT_EQ(hit.distance, 0.0f);  // reset, so a caller reading a miss gets the origin
            EXPECT_EQ(hit.point, Vector3::Zero());
            EXPECT_FALSE(hit.collider);
            continue;
        }
        // The collider is dereferenced next, so an empty one has to end the test here.
        ASSERT_TRUE(hit.collider);
        EXPECT_EQ(hit.collider->GetGameObject().Name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The direction is normalised first because the distance counts world units; for (0, -7,
        // 0) the raw vector would put the point 7 times too far away.
        ExpectNear(hit.point, c.origin + c.direction.Normalized() * c.distance, 1e-3f);
        ExpectNear(hit.normal, c.normal, 1e-3f);
        // The overload that takes a Ray and no hit record has to agree; only rows that expect a
        // hit get this far.
        EXPECT_EQ(Physics::Raycast(engine::Ray(c.origin, c.direction), c.maxDistance, c.mask), true);
    }
}

TEST_F(Raycasts, OnlyEnabledCollidersOnActiveObjectsOfTheCurrentWorldTakePart) {
    auto* near = Make<engine::BoxCollider>("near", "Default", {0, 0, 5});
    auto* far = Make<engine::BoxCollider>("far", "Default", {0, 0, 10});
    // Names the nearest hit along +z. The record is read only after a successful cast, because a
    // miss leaves its collider empty.
    const auto first = [] {
        RaycastHit hit;
        return Physics::Raycast({0, 0, 0}, {0, 0, 1}, kInf, Physics::AllLayers, &hit)
                   ? hit.collider->GetGameObject().Name()
                   : std::string("none");
    };
    EXPECT_EQ(first(), "near");
    near->SetEnabled(false);
    EXPECT_EQ(first(), "far");
    near->SetEnabled(true);
    far->GetGameObject().SetActive(false);
    // Both objects are now inactive, although the collider component on each is still enabled.
    near->GetGameObject().SetActive(false);
    EXPECT_EQ(first(), "none");
    far->GetGameObject().SetActive(true);
    EXPECT_EQ(first(), "far");

    // The layer is read at the cast: moving an object to another layer takes it out of a mask.
    far->GetGameObject().SetLayer(LayerMask::NameToLayer("Sponge"));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, kInf, LayerMask::GetMask("Default")));

    engine::Object::Destroy(&far->GetGameObject());
    // Destroy is deferred, so the step is needed before the object is gone. The near object is
    // still inactive, which leaves nothing to hit.
    world.Step(0.02);
    EXPECT_EQ(first(), "none");

    {
        // A newly built world becomes the current one, so the casts in this block search it and
        // find it empty.
        engine::World other(std::make_shared<engine::ManualClock>());
        EXPECT_EQ(first(), "none");
        near->GetGameObject().SetActive(true);  // another world's collider is not seen
        EXPECT_EQ(first(), "none");
    }
    // With the inner world gone, casts search the fixture's world again, where the near object was
    // switched on inside the block.
    EXPECT_EQ(first(), "near");
}

TEST_F(Raycasts, MeshHitsReportTriangleBarycentricAndTextureCoordinate) {
    // A 2 x 1 quad facing -z at z = 5, uv (0, 0) at its bottom-left corner (-1, -0.5).
    auto* quad = Make<engine::MeshCollider>("quad", "Default", {0, 0, 5});
    quad->SetSharedMesh(engine::ProceduralMesh::Quad(2.0f, 1.0f));
    ASSERT_EQ(quad->TriangleCount(), 2);

    // The texture coordinate follows from the position as ((x + 1) / 2, y + 0.5), so (0.5, 0.4)
    // gives (0.75, 0.9). At x = 0.5 the diagonal is at y = 0.25, which puts 0.4 in triangle 1 and
    // -0.25 in triangle 0.
    const struct {
        Vector2 at;
        Vector2 uv;
        int triangle;
    } cases[] = {
        {{0.5f, 0.4f}, {0.75f, 0.9f}, 1},     // above the diagonal from (-1, -0.5) to (1, 0.5)
        {{0.5f, -0.25f}, {0.75f, 0.25f}, 0},  // below it
        {{-0.9f, 0.4f}, {0.05f, 0.9f}, 1},
        {{0.99f, -0.49f}, {0.995f, 0.01f}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({c.at.x, c.at.y, 0}, {0, 0, 1}, kInf, Physics::AllLayers, &hit));
        EXPECT_EQ(hit.triangleIndex, c.triangle);
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-5f);
        const Vector3 w = hit.barycentricCoordinate;
        EXPECT_NEAR(w.x + w.y + w.z, 1.0f, 1e-5f);
        // Weights that add up to 1 with none below zero place the point inside the triangle or on
        // its edge.
        EXPECT_GE(std::fmin(w.x, std::fmin(w.y, w.z)), 0.0f);
        ExpectNear(hit.normal, {0, 0, -1});
    }
    // Its back does not stop rays.
    EXPECT_FALSE(Physics::Raycast({0, 0, 10}, {0, 0, -1}, kInf, Physics::AllLayers));

    // Primitive shapes carry no triangle or uv.
    Make<engine::BoxCollider>("box", "Sponge", {0, 0, 2});
    // The box has its near face at z = 1.5, in front of the quad at z = 5, so it takes the hit.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, kInf, Physics::AllLayers, &hit));
    EXPECT_EQ(hit.triangleIndex, -1);
    EXPECT_EQ(hit.textureCoord, (Vector2{0, 0}));
}

TEST_F(Raycasts, SpongeTopUvIsTheFootprintUnderTurnedScaledAndMirroredObjects) {
    const auto mesh = engine::ProceduralMesh::RoundedBox();
    // The negative scale in the last pose reverses the winding of the triangles in world space,
    // yet the top must still count as a front face with its normal pointing up.
    const struct {
        const char* what;
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    } poses[] = {
        {"placed", {2, 0, 1}, {}, {1, 1, 1}},
        {"turned about y", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}},
        {"scaled", {0, 0, 0}, {}, {0.5f, 2, 1.5f}},
        {"mirrored in x", {0, 0, 0}, {}, {-1, 1, 1}},
    };
    for (const auto& pose : poses) {
        SCOPED_TRACE(pose.what);
        auto* sponge = Make<engine::MeshCollider>("sponge", "Sponge", pose.position, pose.euler, pose.scale);
        sponge->SetSharedMesh(mesh);
        const engine::Transform& t = sponge->GetTransform();
        for (const Vector2 local : {Vector2{0, 0}, Vector2{1.5f, -1}, Vector2{-2.5f, 1.7f}}) {
            // The point is chosen in local space on the top, at y = 1, and carried to world space
            // before the ray start is raised by 5. That way the expected texture coordinate stays
            // the same in each pose.
            const Vector3 above = t.TransformPoint({local.x, 1, local.y}) + Vector3{0, 5, 0};
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast(above, {0, -1, 0}, kInf, LayerMask::GetMask("Sponge"), &hit));
            ExpectNear(hit.point, t.TransformPoint({local.x, 1, local.y}), 1e-3f);
            ExpectNear(hit.normal, {0, 1, 0}, 1e-3f);
            // The footprint runs from -3 to 3 in x and -2 to 2 in z, mapped to 0..1: the local
            // point (1.5, -1) gives (0.75, 0.25).
            EXPECT_NEAR(hit.textureCoord.x, (local.x + 3) / 6, 1e-4f);
            EXPECT_NEAR(hit.textureCoord.y, (local.y + 2) / 4, 1e-4f);
            EXPECT_LT(hit.triangleIndex, mesh->SubMeshFirstTriangle(1));  // on the top submesh
        }
        // Removed at once, since the poses overlap and a leftover sponge could take the next
        // pose's ray.
        engine::Object::DestroyImmediate(&sponge->GetGameObject());
    }
}

TEST_F(Raycasts, MeshColliderTakesTheFilterMeshAndAnswersForTheMeshAsLastBaked) {
    GameObject* object = GameObject::Create("sponge");
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::ProceduralMesh::RoundedBox());
    // The filter has to be there with its mesh before this call, because the collider takes its
    // mesh from it when added.
    auto* collider = object->AddComponent<engine::MeshCollider>();
    ASSERT_EQ(collider->SharedMesh(), object->GetComponent<engine::MeshFilter>()->SharedMesh());
    // This is the same mesh object that the collider holds, so the edits below reach the collider
    // without setting the mesh again.
    const auto mesh = collider->SharedMesh();
    ExpectNear(collider->Bounds().Max(), {3, 1, 2}, 1e-4f);

    // Returns -100 for a miss, a height that no surface in this test has.
    const auto heightAt = [](float x, float z) {
        RaycastHit hit;
        return Physics::Raycast({x, 10, z}, {0, -1, 0}, kInf, Physics::AllLayers, &hit) ? hit.point.y
                                                                                        : -100.0f;
    };
    EXPECT_NEAR(heightAt(0, 0), 1.0f, 1e-4f);

    // Press a groove along x = 0: the top vertices near the line go down by up to 0.5.
    std::vector<Vector3> vertices = mesh->Vertices();
    for (Vector3& v : vertices) {
        // Only vertices near the top move. The drop is 0.5 at x = 0, 0.25 at x = 0.25 and nothing
        // from |x| = 0.5 outwards, which gives the heights 0.75 at x = 0.25 and 1 at x = 2 further
        // down.
        if (v.y > 0.9f)
            v.y -= 0.5f * std::fmax(0.0f, 1.0f - std::fabs(v.x) / 0.5f);
    }
    ASSERT_TRUE(mesh->SetVertices(vertices));
    EXPECT_NEAR(heightAt(0, 0), 1.0f, 1e-4f);  // not rebaked yet
    collider->Rebuild();
    EXPECT_NEAR(heightAt(0, 0), 0.55f, 1e-4f);  // between the rows at x = -0.05 and 0.05, both 0.45 down
    EXPECT_NEAR(heightAt(0.25f, 1), 0.75f, 1e-4f);
    EXPECT_NEAR(heightAt(2, 1), 1.0f, 1e-4f);

    // New triangles (here: the top taken away) make Rebuild build a new tree.
    ASSERT_TRUE(mesh->SetTriangles(mesh->GetTriangles(1), 0));
    // Submesh 0 now holds the triangles of submesh 1, which is emptied so that they are not
    // counted twice.
    ASSERT_TRUE(mesh->SetTriangles(std::vector<int>{}, 1));
    collider->Rebuild();
    // With the top gone, a ray from above meets no front face, and back faces do not stop it.
    EXPECT_EQ(heightAt(0, 0), -100.0f);
    EXPECT_EQ(collider->TriangleCount(), mesh->TriangleCount());

    // A null mesh is allowed and leaves a collider with no triangles that no ray can hit.
    collider->SetSharedMesh(nullptr);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
    EXPECT_EQ(collider->TriangleCount(), 0);
}

// Copies of one template bake the same geometry and share a tree made once, even on another thread;
// any other geometry, however alike, gets a tree of its own.
TEST_F(Raycasts, MeshCollidersOfTheSameGeometryShareATreeAndOnlyThose) {
    engine::RoundedBoxOptions options;
    // The default box is 6 x 2 x 4, so this size is geometry that the other tests here do not
    // bake.
    options.size = {5.0f, 2.0f, 3.0f};
    const std::shared_ptr<engine::Mesh> source = engine::ProceduralMesh::RoundedBox(options);
    // The thread borrows the source mesh by reference. Joining it straight away keeps the mesh
    // alive for it and finishes the bake before the mesh is read below.
    std::thread ahead([&] { engine::MeshCollider::BakeAhead(*source); });
    ahead.join();

    std::vector<Vector3> grooved = source->Vertices();
    for (Vector3& v : grooved) {
        if (v.y > 0.9f)
            v.y -= 0.5f * std::fmax(0.0f, 1.0f - std::fabs(v.x) / 0.5f);
    }
    // Copies are independent: new vertices or triangles set on them leave the source as it was,
    // which the later copies of it rely on.
    auto groovedMesh = std::make_shared<engine::Mesh>(*source);
    ASSERT_TRUE(groovedMesh->SetVertices(grooved));
    auto toplessMesh = std::make_shared<engine::Mesh>(*source);
    ASSERT_TRUE(toplessMesh->SetTriangles(toplessMesh->GetTriangles(1), 0));

    // A tree handed to the wrong mesh would show up as the height of another row. The last copy
    // comes after the changed meshes, so it also shows that their trees did not replace the first
    // one.
    const struct {
        const char* name;
        std::shared_ptr<engine::Mesh> mesh;
        float heightAtCentre;
    } cases[] = {
        {"a copy of the mesh baked ahead", std::make_shared<engine::Mesh>(*source), 1.0f},
        {"the same vertex count, moved", groovedMesh, 0.55f},
        {"the same vertices, other triangles", toplessMesh, -100.0f},
        {"another copy", std::make_shared<engine::Mesh>(*source), 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* collider = Make<engine::MeshCollider>(c.name, "Default", {0, 0, 0});
        collider->SetSharedMesh(c.mesh);
        EXPECT_EQ(collider->TriangleCount(), c.mesh->TriangleCount());
        RaycastHit hit;
        const float height =
            Physics::Raycast({0, 10, 0}, {0, -1, 0}, kInf, Physics::AllLayers, &hit) ? hit.point.y : -100.0f;
        EXPECT_NEAR(height, c.heightAtCentre, 1e-4f);
        // The meshes share one position, so each has to go before the next is cast at.
        engine::Object::DestroyImmediate(&collider->GetGameObject());
    }
}

}  // namespace
