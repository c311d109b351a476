#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/deform/Deform.h"
#include "engine/geometry/ProceduralMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::BulgeModifier;
using engine::DeformedObject;
using engine::GameObject;
using engine::Mesh;
using engine::SpherifyModifier;
using engine::Vector3;

// A band's line across the sponge, as the game lays it: gizmo turned so that its z axis runs along the
// line, moved off the origin by a tenth of the line's distance from it, pressing with the old squeeze
// settings.
struct BandLine {
    const char* name;
    Vector3 first;
    Vector3 second;
};

void LayBand(BulgeModifier& bulge, const BandLine& line, float chordLength, float squeezeAmount) {
    Vector3 end = line.first.x > line.second.x ? line.first : line.second;
    Vector3 start = line.first.x > line.second.x ? line.second : line.first;
    end.y = 0.0f;
    start.y = 0.0f;
    const Vector3 along = start - end;
    float angle = Vector3::Angle(Vector3::Forward(), along);
    if (Vector3::Cross(Vector3::Forward(), along).y < 0.0f)
        angle = -angle;
    const Vector3 direction = along.Normalized();
    const Vector3 foot = start - direction * Vector3::Dot(start, direction);
    float side;
    if ((angle > -90.0001f && angle < -89.9999f) || (angle > 89.9999f && angle < 90.0001f)) {
        side = (foot.z >= 0.0f && angle >= 0.0f) || (foot.z < 0.0f && angle < 0.0f) ? 1.0f : -1.0f;
    } else {
        side = (foot.x < 0.0f ? 1.0f : -1.0f) * (angle < -90.0f ? -1.0f : 1.0f);
    }
    bulge.SetGizmoPosition({foot.Magnitude() * 0.1f * side, 0.0f, 0.0f});
    bulge.SetGizmoRotation({0.0f, angle, 0.0f});
    bulge.SetAmount({0.0f, -4.5f, -chordLength * squeezeAmount});
    bulge.SetFalloff({40.0f, 0.0f, 0.0f});
    bulge.SetGizmoScale({0.1f, 0.1f, 0.1f});
}

// Horizontal distance of p from the band's line.
float DistanceFromLine(Vector3 p, const BandLine& line) {
    Vector3 direction = line.second - line.first;
    direction.y = 0.0f;
    direction = direction.Normalized();
    Vector3 offset = p - line.first;
    offset.y = 0.0f;
    return (offset - direction * Vector3::Dot(offset, direction)).Magnitude();
}

// How far a recomputed normal may be from Mesh::RecalculateNormals' (positions are compared exactly).
constexpr float kNormalTolerance = 1e-5f;

void ExpectSameMesh(const Mesh& actual, const Mesh& expected) {
    ASSERT_EQ(actual.VertexCount(), expected.VertexCount());
    int differentVertices = 0;
    int differentNormals = 0;
    for (int v = 0; v < expected.VertexCount(); ++v) {
        const auto i = static_cast<std::size_t>(v);
        differentVertices += actual.Vertices()[i] == expected.Vertices()[i] ? 0 : 1;
        differentNormals += actual.Normals()[i] == expected.Normals()[i] ? 0 : 1;
    }
    EXPECT_EQ(differentVertices, 0);
    EXPECT_EQ(differentNormals, 0);
}

class Deform : public ::testing::Test {
protected:
    // A sponge as its template has it: the rounded block, drawn, on the "Sponge" layer with a mesh collider.
    GameObject* MakeSponge(const std::string& name = "sponge") {
        GameObject* sponge = GameObject::Create(name);
        sponge->SetLayer(engine::LayerMask::NameToLayer("Sponge"));
        sponge->AddComponent<engine::MeshFilter>()->SetSharedMesh(blockMesh);
        sponge->AddComponent<engine::MeshRenderer>();
        sponge->AddComponent<engine::MeshCollider>();
        sponge->AddComponent<DeformedObject>();
        return sponge;
    }

    static float DownwardHitHeight(float x, float z) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast({x, 5.0f, z}, Vector3::Down(), engine::Mathf::Infinity,
                                      engine::LayerMask::GetMask("Sponge"), &hit))
            return -100.0f;
        return hit.point.y;
    }

    engine::World world{std::make_shared<engine::ManualClock>()};
    std::shared_ptr<Mesh> blockMesh = engine::ProceduralMesh::RoundedBox();
};

TEST_F(Deform, NoModifiersOrFreshOnesLeaveTheMeshAsItWas) {
    GameObject* sponge = MakeSponge();
    auto* deformed = sponge->GetComponent<DeformedObject>();
    const Mesh original = *blockMesh;

    ASSERT_TRUE(deformed->ApplyModifiers());
    ExpectSameMesh(*deformed->Mesh(), original);

    // New modifiers start at zero: no effect.
    sponge->AddComponent<SpherifyModifier>();
    sponge->AddComponent<BulgeModifier>();
    const auto versionBefore = deformed->Mesh()->Version();
    ASSERT_TRUE(deformed->ApplyModifiers());
    ExpectSameMesh(*deformed->Mesh(), original);
    EXPECT_GT(deformed->Mesh()->Version(), versionBefore);

    // The deformed mesh is the filter's own; the shared block mesh is never written.
    EXPECT_EQ(sponge->GetComponent<engine::MeshFilter>()->SharedMesh(), deformed->Mesh());
    EXPECT_NE(deformed->Mesh(), blockMesh);
    ExpectSameMesh(*deformed->SourceMesh(), original);
}

// For lines of every kind the game produces (the side rule for lines along x, both signs of offset,
// diagonals both ways), the groove must follow the band's line: deepest on it, shallower away from it,
// nothing moved beyond the fall-off's reach, and the sponge's sides pulled in along the line.
TEST_F(Deform, BulgeGroovesTheSpongeAlongTheBandLine) {
    const BandLine lines[] = {
        {"along x, in front", {-4.0f, 0.0f, 0.8f}, {4.0f, 0.0f, 0.8f}},
        {"along x, behind", {4.0f, 0.0f, -1.1f}, {-4.0f, 0.0f, -1.1f}},
        {"along z, left", {-1.5f, 0.0f, 3.0f}, {-1.5f, 0.0f, -3.0f}},
        {"along z, right", {2.0f, 0.0f, 3.0f}, {2.0f, 0.0f, -3.0f}},
        {"nearly along z, angle near -180", {-1.5f, 0.0f, -3.0f}, {-1.49f, 0.0f, 3.0f}},
        {"diagonal rising", {-4.0f, 0.0f, -1.0f}, {4.0f, 0.0f, 1.5f}},
        {"diagonal falling", {-3.0f, 0.0f, 2.5f}, {3.0f, 0.0f, -1.5f}},
        {"steep, off centre", {0.5f, 0.0f, -3.0f}, {1.6f, 0.0f, 3.0f}},
        {"through the origin", {-3.0f, 0.0f, -1.5f}, {3.0f, 0.0f, 1.5f}},
    };
    GameObject* sponge = MakeSponge();
    auto* deformed = sponge->GetComponent<DeformedObject>();
    auto* bulge = sponge->AddComponent<BulgeModifier>();
    const Mesh& source = *blockMesh;

    for (const BandLine& line : lines) {
        SCOPED_TRACE(line.name);
        LayBand(*bulge, line, 5.0f, 0.8f);
        ASSERT_TRUE(deformed->ApplyModifiers());
        const Mesh& out = *deformed->Mesh();

        struct TopVertex {
            float distance;
            float depth;
        };
        std::vector<TopVertex> top;
        int movedBeyondReach = 0;
        int sidesPulledIn = 0;
        int sidesOnLine = 0;
        for (int v = 0; v < source.VertexCount(); ++v) {
            const Vector3 before = source.Vertices()[static_cast<std::size_t>(v)];
            const Vector3 after = out.Vertices()[static_cast<std::size_t>(v)];
            const float distance = DistanceFromLine(before, line);
            if (distance > 0.26f) {
                movedBeyondReach += before == after ? 0 : 1;
                continue;
            }
            if (before.y > 0.999f && std::fabs(before.x) < 2.7f && std::fabs(before.z) < 1.7f)
                top.push_back({distance, before.y - after.y});
            // Where the line leaves the block, the side is pulled back towards the block's middle.
            const bool side =
                std::fabs(before.y) < 0.5f && (std::fabs(before.x) > 2.99f || std::fabs(before.z) > 1.99f);
            if (side && distance < 0.06f) {
                ++sidesOnLine;
                Vector3 inward = after - before;
                inward.y = 0.0f;
                sidesPulledIn += Vector3::Dot(inward, before) < -0.1f ? 1 : 0;
            }
        }
        // The flat top's vertices nearest the line (half a grid step away at most) are pressed deepest.
        ASSERT_FALSE(top.empty());
        float nearest = 1.0f;
        for (const TopVertex& t : top)
            nearest = std::fmin(nearest, t.distance);
        ASSERT_LT(nearest, 0.06f);
        float depthOnLine = 1.0f;
        float depthAway = 0.0f;
        float deepest = 0.0f;
        float deepestDistance = 1.0f;
        for (const TopVertex& t : top) {
            if (t.distance < nearest + 0.01f)
                depthOnLine = std::fmin(depthOnLine, t.depth);
            if (t.distance > nearest + 0.1f)
                depthAway = std::fmax(depthAway, t.depth);
            if (t.depth > deepest) {
                deepest = t.depth;
                deepestDistance = t.distance;
            }
        }
        EXPECT_GT(depthOnLine, 0.25f);
        EXPECT_LT(depthOnLine, 0.5f);  // pressed, not flattened through
        EXPECT_LT(depthAway, depthOnLine * 0.8f);
        EXPECT_LT(deepestDistance, nearest + 0.01f);
        EXPECT_EQ(movedBeyondReach, 0);
        EXPECT_GT(sidesOnLine, 0);
        EXPECT_EQ(sidesPulledIn, sidesOnLine);
    }
}

TEST_F(Deform, RemovingABulgeAndReapplyingRemovesItsGroove) {
    const BandLine first{"first", {-4.0f, 0.0f, 0.5f}, {4.0f, 0.0f, 0.5f}};
    const BandLine second{"second", {-1.0f, 0.0f, -3.0f}, {-1.0f, 0.0f, 3.0f}};
    GameObject* sponge = MakeSponge();
    auto* deformed = sponge->GetComponent<DeformedObject>();
    sponge->AddComponent<SpherifyModifier>();  // every sponge carries one at 0
    auto* firstBulge = sponge->AddComponent<BulgeModifier>();
    auto* secondBulge = sponge->AddComponent<BulgeModifier>();
    LayBand(*firstBulge, first, 6.0f, 0.8f);
    LayBand(*secondBulge, second, 4.0f, 0.8f);
    ASSERT_TRUE(deformed->ApplyModifiers());
    EXPECT_NEAR(DownwardHitHeight(0.0f, 0.5f), 1.0f, 1e-4f);  // no collider rebuild asked: still flat

    // The same second groove alone, on another sponge.
    GameObject* reference = MakeSponge("reference");
    LayBand(*reference->AddComponent<BulgeModifier>(), second, 4.0f, 0.8f);
    auto* referenceDeformed = reference->GetComponent<DeformedObject>();
    ASSERT_TRUE(referenceDeformed->ApplyModifiers());

    // As the game undoes: destroy, let the frame end, re-apply.
    engine::Object::Destroy(firstBulge);
    world.Step(0.02);
    ASSERT_TRUE(deformed->ApplyModifiers());
    ExpectSameMesh(*deformed->Mesh(), *referenceDeformed->Mesh());

    // A disabled modifier counts as absent too.
    secondBulge->SetEnabled(false);
    ASSERT_TRUE(deformed->ApplyModifiers());
    ExpectSameMesh(*deformed->Mesh(), *blockMesh);
    secondBulge->SetEnabled(true);
    ASSERT_TRUE(deformed->ApplyModifiers());
    ExpectSameMesh(*deformed->Mesh(), *referenceDeformed->Mesh());

    engine::Object::DestroyImmediate(secondBulge);
    ASSERT_TRUE(deformed->ApplyModifiers());
    ExpectSameMesh(*deformed->Mesh(), *blockMesh);
}

// Stacked modifiers apply in turn: each sees what the ones before it made. Here the first band pulls the
// block's end in along x, into the reach of the second band, which must press those vertices too.
TEST_F(Deform, StackedBulgesApplyInTurn) {
    const BandLine across{"across", {-4.0f, 0.0f, 0.5f}, {4.0f, 0.0f, 0.5f}};
    const BandLine nearEnd{"near the end", {2.5f, 0.0f, 3.0f}, {2.5f, 0.0f, -3.0f}};
    GameObject* sponge = MakeSponge();
    LayBand(*sponge->AddComponent<BulgeModifier>(), across, 6.0f, 0.8f);
    LayBand(*sponge->AddComponent<BulgeModifier>(), nearEnd, 4.0f, 0.8f);
    auto* deformed = sponge->GetComponent<DeformedObject>();
    ASSERT_TRUE(deformed->ApplyModifiers());

    // The first band alone, its result taken as the undeformed mesh of a second sponge with the second band.
    GameObject* firstOnly = MakeSponge("first only");
    LayBand(*firstOnly->AddComponent<BulgeModifier>(), across, 6.0f, 0.8f);
    ASSERT_TRUE(firstOnly->GetComponent<DeformedObject>()->ApplyModifiers());
    GameObject* inTurn = MakeSponge("in turn");
    inTurn->GetComponent<engine::MeshFilter>()->SetSharedMesh(
        std::make_shared<Mesh>(*firstOnly->GetComponent<DeformedObject>()->Mesh()));
    LayBand(*inTurn->AddComponent<BulgeModifier>(), nearEnd, 4.0f, 0.8f);
    ASSERT_TRUE(inTurn->GetComponent<DeformedObject>()->ApplyModifiers());

    const Mesh& stacked = *deformed->Mesh();
    const Mesh& expected = *inTurn->GetComponent<DeformedObject>()->Mesh();
    int enteredReach = 0;  // vertices the first band moved into the second's reach
    int different = 0;
    for (int v = 0; v < stacked.VertexCount(); ++v) {
        const auto i = static_cast<std::size_t>(v);
        const Vector3 source = blockMesh->Vertices()[i];
        const Vector3 afterFirst = firstOnly->GetComponent<DeformedObject>()->Mesh()->Vertices()[i];
        enteredReach +=
            DistanceFromLine(source, nearEnd) > 0.25f && DistanceFromLine(afterFirst, nearEnd) < 0.2f;
        different += stacked.Vertices()[i] == expected.Vertices()[i] ? 0 : 1;
    }
    EXPECT_GT(enteredReach, 0);
    EXPECT_EQ(different, 0);

    // Without the first band again, the vertices it had pulled in are back at the end, and a band along
    // the end face must reach them there.
    sponge->GetComponent<BulgeModifier>()->SetEnabled(false);
    const BandLine endFace{"end face", {2.95f, 0.0f, 3.0f}, {2.95f, 0.0f, -3.0f}};
    LayBand(*sponge->GetComponents<BulgeModifier>()[1], endFace, 4.0f, 0.8f);
    ASSERT_TRUE(deformed->ApplyModifiers());
    GameObject* endOnly = MakeSponge("end only");
    LayBand(*endOnly->AddComponent<BulgeModifier>(), endFace, 4.0f, 0.8f);
    ASSERT_TRUE(endOnly->GetComponent<DeformedObject>()->ApplyModifiers());
    ExpectSameMesh(*deformed->Mesh(), *endOnly->GetComponent<DeformedObject>()->Mesh());
}

// Normals are recomputed only around what moved; after any sequence of applies they must be what a full
// recalculation of the deformed mesh gives (for a mesh whose own normals are its face normals), to float
// rounding: each vertex sums the cross products of its own triangles, taken from that vertex, where the
// recalculation takes them from each triangle's first corner.
TEST_F(Deform, NormalsMatchAFullRecalculationAcrossReapplies) {
    blockMesh = std::make_shared<Mesh>(*blockMesh);
    blockMesh->RecalculateNormals();
    GameObject* sponge = MakeSponge();
    auto* deformed = sponge->GetComponent<DeformedObject>();
    auto* spherify = sponge->AddComponent<SpherifyModifier>();
    auto* a = sponge->AddComponent<BulgeModifier>();
    auto* b = sponge->AddComponent<BulgeModifier>();

    struct Step {
        const char* name;
        bool useA;
        bool useB;
        float spherify;
    };
    const Step steps[] = {
        {"a alone", true, false, 0.0f},       {"b alone, a's patch restored", false, true, 0.0f},
        {"both", true, true, 0.0f},           {"both, spherified", true, true, 30.0f},
        {"a alone again", true, false, 0.0f}, {"none", false, false, 0.0f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        LayBand(*a, {"a", {-4.0f, 0.0f, 0.3f}, {4.0f, 0.0f, -0.6f}}, 6.0f, step.useA ? 0.8f : 0.0f);
        if (!step.useA)
            a->SetAmount(Vector3::Zero());
        LayBand(*b, {"b", {1.0f, 0.0f, -3.0f}, {1.4f, 0.0f, 3.0f}}, 4.0f, 0.8f);
        if (!step.useB)
            b->SetAmount(Vector3::Zero());
        spherify->SetPercentage(step.spherify);
        ASSERT_TRUE(deformed->ApplyModifiers());

        Mesh expected = *deformed->Mesh();
        expected.RecalculateNormals();
        float worst = 0.0f;
        for (int v = 0; v < expected.VertexCount(); ++v) {
            const auto i = static_cast<std::size_t>(v);
            worst = std::fmax(worst, (deformed->Mesh()->Normals()[i] - expected.Normals()[i]).Magnitude());
        }
        EXPECT_LT(worst, kNormalTolerance);
        expected.RecalculateBounds();
        EXPECT_EQ(deformed->Mesh()->Bounds(), expected.Bounds());
    }
}

// A re-apply works from what the last apply left and writes into the mesh only what changed; after any
// sequence of changes its result must be exactly that of a fresh sponge applying the same modifiers once.
TEST_F(Deform, ReappliesMatchAFreshApplyAfterEveryChange) {
    GameObject* sponge = MakeSponge();
    auto* deformed = sponge->GetComponent<DeformedObject>();
    auto* spherify = sponge->AddComponent<SpherifyModifier>();
    BulgeModifier* bulges[3] = {sponge->AddComponent<BulgeModifier>(), sponge->AddComponent<BulgeModifier>(),
                                sponge->AddComponent<BulgeModifier>()};
    const BandLine a{"a", {-4.0f, 0.0f, 0.4f}, {4.0f, 0.0f, -0.2f}};
    const BandLine b{"b", {0.8f, 0.0f, -3.0f}, {1.3f, 0.0f, 3.0f}};
    const BandLine bMoved{"b moved", {1.1f, 0.0f, -3.0f}, {1.6f, 0.0f, 3.0f}};
    const BandLine c{"c", {-3.0f, 0.0f, 2.0f}, {3.0f, 0.0f, -1.0f}};

    struct Step {
        const char* name;
        const BandLine* lines[3];  // null: that bulge is off
        float spherify;
        float squeeze;
    };
    const Step steps[] = {
        {"a", {&a, nullptr, nullptr}, 0.0f, 0.8f},
        {"a and b", {&a, &b, nullptr}, 0.0f, 0.8f},
        {"b moved across a", {&a, &bMoved, nullptr}, 0.0f, 0.8f},
        {"a off, c on", {nullptr, &bMoved, &c}, 0.0f, 0.8f},
        {"all, spherified", {&a, &bMoved, &c}, 20.0f, 0.8f},
        {"all, corrected", {&a, &bMoved, &c}, 0.0f, 0.8f / 2.2f},
        {"the same again", {&a, &bMoved, &c}, 0.0f, 0.8f / 2.2f},
        {"none", {nullptr, nullptr, nullptr}, 0.0f, 0.8f},
        {"b back alone", {nullptr, &b, nullptr}, 0.0f, 0.8f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        GameObject* fresh = MakeSponge(std::string("fresh ") + step.name);
        if (step.spherify != 0.0f)
            fresh->AddComponent<SpherifyModifier>()->SetPercentage(step.spherify);
        spherify->SetPercentage(step.spherify);
        for (int i = 0; i < 3; ++i) {
            bulges[i]->SetEnabled(step.lines[i] != nullptr);
            if (step.lines[i] == nullptr)
                continue;
            LayBand(*bulges[i], *step.lines[i], 5.0f, step.squeeze);
            LayBand(*fresh->AddComponent<BulgeModifier>(), *step.lines[i], 5.0f, step.squeeze);
        }
        ASSERT_TRUE(deformed->ApplyModifiers());
        auto* freshDeformed = fresh->GetComponent<DeformedObject>();
        ASSERT_TRUE(freshDeformed->ApplyModifiers());
        ExpectSameMesh(*deformed->Mesh(), *freshDeformed->Mesh());
        EXPECT_EQ(deformed->Mesh()->Bounds(), freshDeformed->Mesh()->Bounds());
    }
}

// Something else writing into the deformed mesh between applies must not survive the next apply, even
// one that changes nothing.
TEST_F(Deform, AMeshChangedBetweenAppliesIsWrittenWhole) {
    GameObject* sponge = MakeSponge();
    auto* deformed = sponge->GetComponent<DeformedObject>();
    LayBand(*sponge->AddComponent<BulgeModifier>(), {"band", {-4.0f, 0.0f, 0.5f}, {4.0f, 0.0f, 0.5f}}, 6.0f,
            0.8f);
    ASSERT_TRUE(deformed->ApplyModifiers());
    const Mesh result = *deformed->Mesh();

    deformed->Mesh()->SetVertices(blockMesh->Vertices());
    deformed->Mesh()->SetNormals(std::vector<Vector3>(blockMesh->Normals().size(), Vector3::Up()));
    ASSERT_TRUE(deformed->ApplyModifiers());
    ExpectSameMesh(*deformed->Mesh(), result);
}

TEST_F(Deform, SpherifyRoundsTheMeshByItsPercentage) {
    GameObject* sponge = MakeSponge();
    auto* deformed = sponge->GetComponent<DeformedObject>();
    auto* spherify = sponge->AddComponent<SpherifyModifier>();
    const Mesh& source = *blockMesh;
    const Vector3 center = Vector3::Zero();  // the block is centred on its origin

    spherify->SetPercentage(100.0f);
    ASSERT_TRUE(deformed->ApplyModifiers());
    const float radius = Vector3::Distance(deformed->Mesh()->Vertices().front(), center);
    EXPECT_GT(radius, 1.0f);
    EXPECT_LT(radius, 3.0f);
    int offSphere = 0;
    for (const Vector3& p : deformed->Mesh()->Vertices())
        offSphere += std::fabs(Vector3::Distance(p, center) - radius) < 1e-4f ? 0 : 1;
    EXPECT_EQ(offSphere, 0);
    const std::vector<Vector3> onSphere = deformed->Mesh()->Vertices();

    // Half way: every vertex half way along its own path to the sphere.
    spherify->SetPercentage(50.0f);
    ASSERT_TRUE(deformed->ApplyModifiers());
    float worst = 0.0f;
    for (int v = 0; v < source.VertexCount(); ++v) {
        const auto i = static_cast<std::size_t>(v);
        const Vector3 halfway = (source.Vertices()[i] + onSphere[i]) * 0.5f;
        worst = std::fmax(worst, Vector3::Distance(deformed->Mesh()->Vertices()[i], halfway));
    }
    EXPECT_LT(worst, 1e-5f);

    spherify->SetPercentage(0.0f);
    ASSERT_TRUE(deformed->ApplyModifiers());
    ExpectSameMesh(*deformed->Mesh(), source);
}

TEST_F(Deform, RebuiltColliderFollowsTheGroove) {
    const BandLine line{"band", {-4.0f, 0.0f, 0.5f}, {4.0f, 0.0f, 0.5f}};
    GameObject* sponge = MakeSponge();
    auto* deformed = sponge->GetComponent<DeformedObject>();
    deformed->SetRebuildCollider(true);
    auto* bulge = sponge->AddComponent<BulgeModifier>();
    LayBand(*bulge, line, 6.0f, 0.8f);
    ASSERT_TRUE(deformed->ApplyModifiers());

    // Straight down onto the line: the groove's floor, as deep as the deformed mesh there.
    float floor = -1.0f;
    for (const Vector3& p : deformed->Mesh()->Vertices()) {
        if (std::fabs(p.x) < 0.05f && p.y > 0.0f && std::fabs(p.z - 0.5f) < 0.05f)
            floor = std::fmax(floor, p.y);
    }
    EXPECT_NEAR(DownwardHitHeight(0.0f, 0.5f), floor, 0.01f);
    EXPECT_LT(DownwardHitHeight(0.0f, 0.5f), 0.7f);
    EXPECT_NEAR(DownwardHitHeight(0.0f, -1.0f), 1.0f, 1e-4f);  // far from the band: the flat top

    // Removed and re-applied: the collider is flat again.
    engine::Object::DestroyImmediate(bulge);
    ASSERT_TRUE(deformed->ApplyModifiers());
    EXPECT_NEAR(DownwardHitHeight(0.0f, 0.5f), 1.0f, 1e-4f);
}

TEST_F(Deform, VisibilityNeedsAnActiveObjectWithAnEnabledRenderer) {
    GameObject* sponge = MakeSponge();
    auto* deformed = sponge->GetComponent<DeformedObject>();
    EXPECT_TRUE(deformed->IsVisible());
    EXPECT_FALSE(deformed->UpdateWhenInvisible());
    EXPECT_FALSE(deformed->RebuildCollider());

    sponge->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    EXPECT_FALSE(deformed->IsVisible());
    sponge->GetComponent<engine::MeshRenderer>()->SetEnabled(true);
    sponge->SetActive(false);
    EXPECT_FALSE(deformed->IsVisible());

    GameObject* bare = GameObject::Create("bare");
    bare->AddComponent<engine::MeshFilter>()->SetSharedMesh(blockMesh);
    EXPECT_FALSE(bare->AddComponent<DeformedObject>()->IsVisible());
}

TEST_F(Deform, AnotherMeshInTheFilterBecomesTheSource) {
    GameObject* sponge = MakeSponge();
    auto* deformed = sponge->GetComponent<DeformedObject>();
    auto* bulge = sponge->AddComponent<BulgeModifier>();
    LayBand(*bulge, {"band", {-4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}}, 6.0f, 0.8f);
    ASSERT_TRUE(deformed->ApplyModifiers());

    // A smaller block: the buffers follow it, and its groove is the same band's.
    engine::RoundedBoxOptions small;
    small.size = {2.0f, 2.0f, 2.0f};
    auto smallMesh = engine::ProceduralMesh::RoundedBox(small);
    const Mesh smallOriginal = *smallMesh;
    sponge->GetComponent<engine::MeshFilter>()->SetSharedMesh(smallMesh);
    ASSERT_TRUE(deformed->ApplyModifiers());
    EXPECT_EQ(deformed->Mesh()->VertexCount(), smallMesh->VertexCount());
    EXPECT_EQ(deformed->SourceMesh()->VertexCount(), smallMesh->VertexCount());
    ExpectSameMesh(*smallMesh, smallOriginal);
    float topOnLine = 2.0f;
    for (const Vector3& p : deformed->Mesh()->Vertices()) {
        if (std::fabs(p.z) < 0.06f && std::fabs(p.x) < 0.5f && p.y > 0.0f)
            topOnLine = std::fmin(topOnLine, p.y);
    }
    EXPECT_LT(topOnLine, 0.7f);

    // No mesh at all: nothing to deform.
    sponge->GetComponent<engine::MeshFilter>()->SetSharedMesh(nullptr);
    EXPECT_FALSE(deformed->ApplyModifiers());
    EXPECT_EQ(deformed->Mesh(), nullptr);
}

// What a sponge precomputes for its mesh is kept for the next copy of that mesh; a mesh that differs in
// anything the deformation reads must get its own. Each variant's result, taken while the original's work
// is kept, must equal the variant's own result once the kept work has been pushed out by other meshes.
TEST_F(Deform, OnlyCopiesOfTheSameMeshShareWhatIsPrecomputed) {
    struct Variant {
        const char* name;
        void (*change)(Mesh&);
    };
    const Variant variants[] = {
        {"the same mesh", [](Mesh&) {}},
        {"one normal turned",
         [](Mesh& m) {
             std::vector<Vector3> normals = m.Normals();
             normals[normals.size() / 2] = Vector3::Up();
             normals[normals.size() / 3] = Vector3::Right();
             m.SetNormals(normals);
         }},
        {"no normals", [](Mesh& m) { m.SetNormals({}); }},
        {"one vertex moved",
         [](Mesh& m) {
             std::vector<Vector3> vertices = m.Vertices();
             for (Vector3& v : vertices) {
                 if (std::fabs(v.z - 0.5f) < 0.1f && v.y > 0.99f) {
                     v.y += 0.05f;
                     break;
                 }
             }
             m.SetVertices(vertices);
         }},
        {"one triangle turned over",
         [](Mesh& m) {
             // One under the band, where the normals are worked out again.
             std::vector<int> triangles = m.Triangles();
             for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
                 const Vector3 corner = m.Vertices()[static_cast<std::size_t>(triangles[t])];
                 if (std::fabs(corner.z - 0.5f) < 0.1f && corner.y > 0.99f) {
                     std::swap(triangles[t + 1], triangles[t + 2]);
                     break;
                 }
             }
             m.SetTriangles(triangles);
         }},
    };
    const BandLine band{"band", {-4.0f, 0.0f, 0.5f}, {4.0f, 0.0f, 0.5f}};
    const auto deformedCopy = [&](const std::shared_ptr<Mesh>& mesh, const std::string& name) {
        GameObject* sponge = MakeSponge(name);
        sponge->GetComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        LayBand(*sponge->AddComponent<BulgeModifier>(), band, 6.0f, 0.8f);
        EXPECT_TRUE(sponge->GetComponent<DeformedObject>()->ApplyModifiers());
        return *sponge->GetComponent<DeformedObject>()->Mesh();
    };
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<Mesh> whileKept;
    for (const Variant& variant : variants) {
        deformedCopy(blockMesh, "original");
        meshes.push_back(std::make_shared<Mesh>(*blockMesh));
        variant.change(*meshes.back());
        whileKept.push_back(deformedCopy(meshes.back(), variant.name));
    }
    for (std::size_t i = 0; i < std::size(variants); ++i) {
        SCOPED_TRACE(variants[i].name);
        for (int other = 0; other < 6; ++other) {
            engine::RoundedBoxOptions small;
            small.size = {1.0f + 0.1f * static_cast<float>(other), 1.0f, 1.0f};
            deformedCopy(engine::ProceduralMesh::RoundedBox(small), "other");
        }
        ExpectSameMesh(whileKept[i], deformedCopy(std::make_shared<Mesh>(*meshes[i]), "alone"));
    }
}

}  // namespace
