/*
 * Checks ray casts through a bounding volume tree against a plain loop over every triangle.
 * BruteForce is the reference, and ExpectAgreesWithBruteForce sends the same random rays to both
 * and compares hit, distance and hit point. The tests apply this to a freshly built tree, to one
 * refitted after a deformation and to one rebuilt after a refused refit. The last test covers
 * empty, invalid and coinciding triangles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/geometry/ProceduralMesh.h"
#include "engine/physics/MeshBvh.h"
#include "engine/render/Mesh.h"

namespace {

using engine::MeshBvh;
using engine::Vector3;

// Every triangle tried, in double precision, with the tree's rule: front faces only, 0 <= t <= max.
bool BruteForce(const std::vector<Vector3>& v, const std::vector<int>& idx, Vector3 o, Vector3 d, float max,
                double& bestT) {
    // Starting at the limit lets one comparison serve both the maximum distance and the nearest
    // hit so far. On a miss bestT is left at max.
    bool found = false;
    bestT = max;
    for (std::size_t i = 0; i < idx.size(); i += 3) {
        // Corners are widened to double before any subtraction, so the reference loses less
        // precision than float arithmetic would.
        const auto p = [&](std::size_t k) {
            const Vector3 q = v[static_cast<std::size_t>(idx[i + k])];
            return std::array<double, 3>{q.x, q.y, q.z};
        };
        const auto a = p(0), b = p(1), c = p(2);
        const std::array<double, 3> e1{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const std::array<double, 3> e2{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const std::array<double, 3> dd{d.x, d.y, d.z};
        const auto cross = [](const std::array<double, 3>& x, const std::array<double, 3>& y) {
            return std::array<double, 3>{x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2],
                                         x[0] * y[1] - x[1] * y[0]};
        };
        const auto dot = [](const std::array<double, 3>& x, const std::array<double, 3>& y) {
            return x[0] * y[0] + x[1] * y[1] + x[2] * y[2];
        };
        // This is the Möller-Trumbore test. The determinant is zero when the ray runs parallel to
        // the triangle and negative when it meets the back, so one check drops both and also
        // guards the divisions below.
        const auto pv = cross(dd, e2);
        const double det = dot(e1, pv);
        if (det <= 0.0)
            continue;
        const std::array<double, 3> s{double{o.x} - a[0], double{o.y} - a[1], double{o.z} - a[2]};
        const double u = dot(s, pv) / det;
        const auto q = cross(s, e1);
        const double w = dot(dd, q) / det;
        // u and w are the weights of the second and third corner; the first has 1 - u - w, so
        // these three conditions keep the point inside the triangle.
        if (u < 0 || w < 0 || u + w > 1)
            continue;
        const double t = dot(e2, q) / det;
        if (t < 0 || t > bestT)
            continue;
        bestT = t;
        found = true;
    }
    return found;
}

// The sponge with a wavy top, as after a few squeezes.
std::vector<Vector3> Deformed(const std::vector<Vector3>& base, float amount) {
    std::vector<Vector3> out = base;
    for (Vector3& p : out) {
        // The dent is deepest along x = 0 and fades to both sides. The height factor is 1 at y = 1
        // and 0 at y = -1, so with an amount of 0.8 the point (0, 1) sinks by 0.8 while the level
        // y = -1 stays put.
        p.y -= amount * std::exp(-p.x * p.x * 4.0f) * (p.y + 1.0f) * 0.5f;
        p.z *= 1.0f + 0.1f * amount * std::sin(p.x);
    }
    return out;
}

void ExpectAgreesWithBruteForce(const MeshBvh& tree, const std::vector<Vector3>& v,
                                const std::vector<int>& idx, unsigned seed, int leastHits = 150) {
    // A fixed seed makes a failing ray number repeatable.
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    int hits = 0;
    for (int ray = 0; ray < 400; ++ray) {
        // Rays start on a sphere of radius 12 and aim at points in a box around the centre, so
        // they come from every side and some pass the mesh.
        const Vector3 origin = Vector3{unit(random), unit(random), unit(random)}.Normalized() * 12.0f;
        const Vector3 target{unit(random) * 3.5f, unit(random) * 1.5f, unit(random) * 2.5f};
        const Vector3 direction = (target - origin).Normalized();
        // Every fourth ray is limited to 11, which tests the distance limit; the others are
        // unlimited.
        const float max = ray % 4 == 0 ? 11.0f : std::numeric_limits<float>::infinity();
        double expected = 0.0;
        const bool should = BruteForce(v, idx, origin, direction, max, expected);
        MeshBvh::Hit hit;
        const bool did = tree.Raycast(origin, direction, max, hit);
        ASSERT_EQ(did, should) << "ray " << ray;
        if (!did)
            continue;
        ++hits;
        EXPECT_NEAR(hit.distance, expected, 1e-3) << "ray " << ray;
        // The reported triangle really is where the ray meets it.
        const Vector3 a = v[static_cast<std::size_t>(idx[static_cast<std::size_t>(hit.triangle) * 3])];
        const Vector3 b = v[static_cast<std::size_t>(idx[static_cast<std::size_t>(hit.triangle) * 3 + 1])];
        const Vector3 c = v[static_cast<std::size_t>(idx[static_cast<std::size_t>(hit.triangle) * 3 + 2])];
        // The hit's u and v weight the second and third corner, as in the reference. This ties the
        // triangle number and weights to the distance, which the check above alone would not do.
        const Vector3 at = a * (1.0f - hit.u - hit.v) + b * hit.u + c * hit.v;
        EXPECT_NEAR(Vector3::Distance(at, origin + direction * hit.distance), 0.0f, 1e-3f) << "ray " << ray;
    }
    EXPECT_GT(hits, leastHits);  // the rays are not all misses
}

TEST(MeshBvh, AgreesWithTryingEveryTriangleAfterBuildAndRefit) {
    const auto mesh = engine::ProceduralMesh::RoundedBox();
    const std::vector<Vector3>& base = mesh->Vertices();
    const std::vector<int>& idx = mesh->Triangles();
    MeshBvh tree;
    tree.Build(base, idx);
    EXPECT_EQ(tree.TriangleCount(), mesh->TriangleCount());
    ExpectAgreesWithBruteForce(tree, base, idx, 1);

    const std::vector<Vector3> squeezed = Deformed(base, 0.8f);
    // Refit keeps the tree's structure and takes the new vertex positions. It may refuse, and then
    // the comparison below would have no valid tree to work on.
    ASSERT_TRUE(tree.Refit(squeezed));  // a groove does not spoil the tree
    ExpectAgreesWithBruteForce(tree, squeezed, idx, 2);
    EXPECT_TRUE(tree.SameTriangles(idx));
}

TEST(MeshBvh, RefitRefusesWhatItCannotServe) {
    const auto mesh = engine::ProceduralMesh::RoundedBox({{2, 2, 2}, 0.2f, 0.2f, 4});
    std::vector<Vector3> v = mesh->Vertices();
    const std::vector<int>& idx = mesh->Triangles();
    MeshBvh tree;
    tree.Build(v, idx);

    // Every vertex thrown somewhere else: the old tree would be walked nearly whole.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::vector<Vector3> scrambled(v.size());
    for (Vector3& p : scrambled)
        p = Vector3{unit(random), unit(random), unit(random)} * 1.0f;
    EXPECT_FALSE(tree.Refit(scrambled));
    tree.Build(scrambled, idx);
    // The scrambled vertices stay within one unit of the centre on each axis while targets reach
    // 3.5, so far fewer rays hit and the required count is lowered to 30.
    ExpectAgreesWithBruteForce(tree, scrambled, idx, 4, 30);

    v.resize(10);  // fewer vertices than the triangles use
    EXPECT_FALSE(tree.Refit(v));
    // A different index list is recognised, which tells a caller that refitting is not enough.
    EXPECT_FALSE(tree.SameTriangles(std::vector<int>{0, 1, 2}));
}

TEST(MeshBvh, DegenerateInputsGiveAnEmptyOrFlatTree) {
    MeshBvh tree;
    tree.Build({}, {});
    MeshBvh::Hit hit;
    EXPECT_TRUE(tree.Empty());
    EXPECT_FALSE(tree.Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, hit));

    // Triangles naming missing vertices are left out; many triangles in one spot still split into a tree.
    const std::vector<Vector3> v{{0, 0, 5}, {0, 1, 5}, {1, 0, 5}};
    // Index 7 is past the three vertices, so the first triangle is left out of the tree but keeps
    // its place in the numbering.
    std::vector<int> idx{0, 1, 7};
    for (int i = 0; i < 100; ++i)
        idx.insert(idx.end(), {0, 1, 2});
    tree.Build(v, idx);
    EXPECT_EQ(tree.TriangleCount(), 100);
    ASSERT_TRUE(tree.Raycast({0.2f, 0.2f, 0}, {0, 0, 1}, 100.0f, hit));
    // The number refers to the input list: triangle 0 is the one left out, so the first valid one
    // is 1 and not 0.
    EXPECT_EQ(hit.triangle, 1);  // of equals, the first in the list
    EXPECT_NEAR(hit.distance, 5.0f, 1e-6f);
    // Along the plane of the triangles, and exactly along an axis through a box face: no hit, no NaN trouble.
    EXPECT_FALSE(tree.Raycast({-1, 0.2f, 5}, {1, 0, 0}, 100.0f, hit));
    // The origin at z = 10 is already past the triangles at z = 5 and points away, so the distance
    // would be negative.
    EXPECT_FALSE(tree.Raycast({0, 0, 10}, {0, 0, 1}, 100.0f, hit));
}

}  // namespace
