#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/geometry/ProceduralMesh.h"
#include "engine/log/Logger.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace {

using engine::Mesh;
using engine::ProceduralMesh;
using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

Vector3 FaceNormal(const Mesh& mesh, int triangle) {
    const auto& v = mesh.Vertices();
    const auto& t = mesh.Triangles();
    const auto at = [&](int k) {
        return v[static_cast<std::size_t>(t[static_cast<std::size_t>(triangle * 3 + k)])];
    };
    return Vector3::Cross(at(1) - at(0), at(2) - at(0));
}

// Every edge of a closed surface is used by exactly two triangles, once in each direction.
void ExpectClosedAndConsistentlyWound(const Mesh& mesh) {
    std::map<std::pair<int, int>, int> directed;
    const auto& t = mesh.Triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        for (int k = 0; k < 3; ++k)
            ++directed[{t[i + static_cast<std::size_t>(k)], t[i + (static_cast<std::size_t>(k) + 1) % 3]}];
    }
    int bad = 0;
    for (const auto& [edge, count] : directed) {
        const auto back = directed.find({edge.second, edge.first});
        if (count != 1 || back == directed.end() || back->second != 1)
            ++bad;
    }
    EXPECT_EQ(bad, 0);
}

// A single quad facing -z, split into two triangles of different size, for the bookkeeping tests.
Mesh MakeQuad() {
    Mesh mesh;
    const std::vector<Vector3> vertices{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}};
    const std::vector<int> triangles{0, 2, 1, 0, 3, 2};
    EXPECT_TRUE(mesh.SetVertices(vertices));
    EXPECT_TRUE(mesh.SetTriangles(triangles));
    return mesh;
}

TEST(MeshData, RefusesInconsistentDataAndKeepsWhatItHad) {
    engine::ScopedLogCapture log;
    Mesh mesh = MakeQuad();
    const auto version = mesh.Version();

    const std::vector<int> outOfRange{0, 1, 4};
    const std::vector<int> notWhole{0, 1};
    const std::vector<int> negative{0, -1, 2};
    for (const auto* indices : {&outOfRange, &notWhole, &negative})
        EXPECT_FALSE(mesh.SetTriangles(*indices));
    EXPECT_FALSE(mesh.SetTriangles(std::vector<int>{0, 1, 2}, 3));  // no such submesh
    const std::vector<Vector3> tooFew{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    EXPECT_FALSE(mesh.SetVertices(tooFew));  // the triangles use vertex 3
    const std::vector<Vector3> twoNormals{{0, 0, 1}, {0, 0, 1}};
    EXPECT_FALSE(mesh.SetNormals(twoNormals));
    const std::vector<Vector2> fiveUv(5);
    EXPECT_FALSE(mesh.SetUv(fiveUv));
    EXPECT_EQ(log.Lines().size(), 7u);

    EXPECT_EQ(mesh.VertexCount(), 4);
    EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 2, 1, 0, 3, 2}));
    EXPECT_EQ(mesh.Version(), version);

    // Growing the vertex list resizes the other channels with it.
    const std::vector<Vector2> uv(4, Vector2{1, 1});
    ASSERT_TRUE(mesh.SetUv(uv));
    const std::vector<Vector3> six(6);
    ASSERT_TRUE(mesh.SetVertices(six));
    EXPECT_EQ(mesh.Uv().size(), 6u);
    EXPECT_EQ(mesh.Uv()[5], (Vector2{0, 0}));
    EXPECT_GT(mesh.Version(), version);
}

// Index-list writes change the listed vertices only, and a bad list (lengths apart, an index out of range
// anywhere in it) is refused before anything is written.
TEST(MeshData, IndexListWritesTouchOnlyTheListedVertices) {
    engine::ScopedLogCapture log;
    Mesh mesh = MakeQuad();
    mesh.RecalculateNormals();
    const std::vector<Vector3> vertices = mesh.Vertices();
    const std::vector<Vector3> normals = mesh.Normals();
    auto version = mesh.Version();

    ASSERT_TRUE(mesh.SetVertices(std::vector<int>{2, 0}, std::vector<Vector3>{{5, 5, 5}, {7, 7, 7}}));
    EXPECT_GT(mesh.Version(), version);
    EXPECT_EQ(mesh.Vertices(), (std::vector<Vector3>{{7, 7, 7}, vertices[1], {5, 5, 5}, vertices[3]}));
    version = mesh.Version();
    ASSERT_TRUE(mesh.SetNormals(std::vector<int>{3}, std::vector<Vector3>{{1, 0, 0}}));
    EXPECT_GT(mesh.Version(), version);
    EXPECT_EQ(mesh.Normals(), (std::vector<Vector3>{normals[0], normals[1], normals[2], {1, 0, 0}}));

    const std::vector<Vector3> written = mesh.Vertices();
    const std::vector<Vector3> writtenNormals = mesh.Normals();
    version = mesh.Version();
    const std::vector<Vector3> two{{9, 9, 9}, {9, 9, 9}};
    const std::vector<int> lists[] = {{1}, {1, 4}, {-1, 1}};  // too short, beyond the end, negative
    for (const std::vector<int>& indices : lists) {
        EXPECT_FALSE(mesh.SetVertices(indices, two));
        EXPECT_FALSE(mesh.SetNormals(indices, two));
    }
    EXPECT_EQ(log.Lines().size(), 6u);
    EXPECT_EQ(mesh.Vertices(), written);
    EXPECT_EQ(mesh.Normals(), writtenNormals);
    EXPECT_EQ(mesh.Version(), version);

    Mesh bare = MakeQuad();  // no normals to write into
    EXPECT_FALSE(bare.SetNormals(std::vector<int>{0}, std::vector<Vector3>{{0, 0, 1}}));
}

TEST(MeshData, SubmeshesKeepTheirOwnRangesOfOneTriangleList) {
    Mesh mesh = MakeQuad();
    mesh.SetSubMeshCount(3);
    ASSERT_TRUE(mesh.SetTriangles(std::vector<int>{1, 2, 3}, 2));
    ASSERT_TRUE(mesh.SetTriangles(std::vector<int>{3, 2, 1, 0, 1, 2}, 1));
    EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 2, 1, 0, 3, 2, 3, 2, 1, 0, 1, 2, 1, 2, 3}));
    EXPECT_EQ(mesh.SubMeshFirstTriangle(1), 2);
    EXPECT_EQ(mesh.SubMeshFirstTriangle(2), 4);

    ASSERT_TRUE(mesh.SetTriangles(std::vector<int>{}, 0));  // the later ranges move down
    EXPECT_EQ(mesh.GetTriangles(1), (std::vector<int>{3, 2, 1, 0, 1, 2}));
    EXPECT_EQ(mesh.GetTriangles(2), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(mesh.SubMeshFirstTriangle(2), 2);

    mesh.SetSubMeshCount(2);  // drops submesh 2 with its triangle
    EXPECT_EQ(mesh.TriangleCount(), 2);
    EXPECT_TRUE(mesh.GetTriangles(2).empty());
}

TEST(MeshData, RecalculatedNormalsAndBounds) {
    Mesh mesh = MakeQuad();
    mesh.RecalculateNormals();
    for (Vector3 n : mesh.Normals())
        ExpectNear(n, {0, 0, -1});
    mesh.RecalculateBounds();
    ExpectNear(mesh.Bounds().Min(), {0, 0, 0});
    ExpectNear(mesh.Bounds().Max(), {2, 1, 0});

    // A vertex shared by a large and a small face leans towards the large one.
    Mesh tent;
    const std::vector<Vector3> vertices{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0.1f}};
    ASSERT_TRUE(tent.SetVertices(vertices));
    ASSERT_TRUE(tent.SetTriangles(std::vector<int>{0, 1, 2, 0, 3, 1}));
    tent.RecalculateNormals();
    const Vector3 shared = tent.Normals()[0];
    EXPECT_NEAR(shared.Magnitude(), 1.0f, 1e-5f);
    EXPECT_GT(shared.z, std::fabs(shared.y));
}

TEST(MeshData, FilterGivesItsOwnCopyOnceAndLeavesTheSharedMeshAlone) {
    engine::World world(std::make_shared<engine::ManualClock>());
    auto shared = std::make_shared<Mesh>(MakeQuad());
    shared->SetName("sponge");
    auto* filter = engine::GameObject::Create("a")->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(shared);
    EXPECT_EQ(filter->SharedMesh(), shared);

    const std::shared_ptr<Mesh> own = filter->Mesh();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->Name(), "sponge (Instance)");
    EXPECT_EQ(filter->Mesh(), own);
    EXPECT_EQ(filter->SharedMesh(), own);
    const std::vector<Vector3> moved(4, Vector3{5, 5, 5});
    own->SetVertices(moved);
    EXPECT_EQ(shared->Vertices()[0], (Vector3{0, 0, 0}));

    filter->SetSharedMesh(shared);  // shared again: the next Mesh() copies again
    EXPECT_NE(filter->Mesh(), shared);
    EXPECT_EQ(engine::GameObject::Create("b")->AddComponent<engine::MeshFilter>()->Mesh(), nullptr);
}

TEST(ProceduralMeshes, TheSpongeBlock) {
    const auto sponge = ProceduralMesh::RoundedBox();
    EXPECT_GT(sponge->VertexCount(), 9000);
    EXPECT_LT(sponge->VertexCount(), 12000);
    ExpectNear(sponge->Bounds().Min(), {-3, -1, -2});
    ExpectNear(sponge->Bounds().Max(), {3, 1, 2});
    ExpectClosedAndConsistentlyWound(*sponge);

    // The block is convex and centred: every face looks away from the centre, every vertex normal is unit.
    int inward = 0;
    for (int t = 0; t < sponge->TriangleCount(); ++t) {
        const auto& v = sponge->Vertices();
        const Vector3 corner =
            v[static_cast<std::size_t>(sponge->Triangles()[static_cast<std::size_t>(t) * 3])];
        if (Vector3::Dot(FaceNormal(*sponge, t), corner) <= 0.0f)
            ++inward;
    }
    EXPECT_EQ(inward, 0);

    // Symmetric about y = 0: for every vertex its mirror is a vertex too.
    std::map<std::tuple<long, long, long>, int> at;
    const auto key = [](Vector3 p) {
        return std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
    };
    for (Vector3 p : sponge->Vertices())
        at[key(p)] = 1;
    int unmirrored = 0;
    for (Vector3 p : sponge->Vertices())
        unmirrored += at.count(key({p.x, -p.y, p.z})) == 0 ? 1 : 0;
    EXPECT_EQ(unmirrored, 0);

    // Submesh 0 is the top: it faces up and its uv is the top-down footprint.
    ASSERT_EQ(sponge->SubMeshCount(), 2);
    const int topTriangles = sponge->SubMeshFirstTriangle(1);
    ASSERT_GT(topTriangles, 0);
    for (int t = 0; t < topTriangles; ++t)
        ASSERT_GT(FaceNormal(*sponge, t).y, 0.0f) << t;
    for (int i = 0; i < sponge->VertexCount(); ++i) {
        const Vector3 p = sponge->Vertices()[static_cast<std::size_t>(i)];
        const Vector2 uv = sponge->Uv()[static_cast<std::size_t>(i)];
        ASSERT_NEAR(uv.x, (p.x + 3.0f) / 6.0f, 1e-5f);
        ASSERT_NEAR(uv.y, (p.z + 2.0f) / 4.0f, 1e-5f);
        ASSERT_NEAR(sponge->Normals()[static_cast<std::size_t>(i)].Magnitude(), 1.0f, 1e-4f);
    }

    // The flat top lies at y = 1 with rows 0.1 apart, fine enough for a groove a few rows wide.
    int onTop = 0;
    for (Vector3 p : sponge->Vertices())
        onTop += std::fabs(p.y - 1.0f) < 1e-5f && std::fabs(p.x) < 0.05f ? 1 : 0;
    EXPECT_GE(onTop, 30);
}

TEST(ProceduralMeshes, TheBandLoopSpansItsTwoPoints) {
    engine::BandLoopOptions options;
    options.loopHeight = 1.0f;
    options.width = 0.3f;
    options.thickness = 0.1f;
    const auto band = ProceduralMesh::BandLoop({0, 0, 0}, {13, 0, 0}, options);
    // The outer surface reaches half the thickness beyond the two points (less a little where the rounded
    // end falls between two samples); the strands lie 1 apart.
    ExpectNear(band->Bounds().Min(), {-0.05f, -0.15f, -0.55f}, 0.03f);
    ExpectNear(band->Bounds().Max(), {13.05f, 0.15f, 0.55f}, 0.03f);
    EXPECT_NEAR(band->Bounds().Max().z, 0.55f, 1e-4f);

    // Faces wound outwards, the way the vertex normals point, all round the loop.
    int inward = 0;
    for (int t = 0; t < band->TriangleCount(); ++t) {
        const auto& idx = band->Triangles();
        const Vector3 vertexNormal =
            band->Normals()[static_cast<std::size_t>(idx[static_cast<std::size_t>(t * 3)])];
        if (Vector3::Dot(FaceNormal(*band, t), vertexNormal) <= 0.0f)
            ++inward;
    }
    EXPECT_EQ(inward, 0);

    // Short loops become rounder instead of folding over: the ends stay at the two points.
    const auto shortBand = ProceduralMesh::BandLoop({1, 0, 0}, {1.4f, 0, 0}, options);
    EXPECT_NEAR(shortBand->Bounds().Min().x, 0.95f, 0.01f);
    EXPECT_NEAR(shortBand->Bounds().Max().x, 1.45f, 0.01f);
    EXPECT_NEAR(shortBand->Bounds().Max().z, 0.25f, 0.01f);
}

TEST(ProceduralMeshes, QuadFacesTheDefaultCamera) {
    const auto quad = ProceduralMesh::Quad(2.0f, 1.0f);
    ExpectNear(quad->Bounds().Size(), {2, 1, 0});
    for (int t = 0; t < quad->TriangleCount(); ++t)
        ExpectNear(FaceNormal(*quad, t).Normalized(), {0, 0, -1});
    EXPECT_EQ(quad->Uv()[0], (Vector2{0, 0}));
    EXPECT_EQ(quad->Uv()[2], (Vector2{1, 1}));
}

}  // namespace
