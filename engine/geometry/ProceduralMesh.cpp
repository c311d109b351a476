/*
 * Generates meshes from a few dimensions: a box with rounded edges, a closed band stretched
 * between two points, and a flat rectangle. Each builder fills arrays of positions, normals and
 * texture coordinates in step, so one index addresses the same vertex in all of them, then adds
 * triangles and hands everything to a new Mesh. The box and the band leave the winding to AddQuad,
 * which compares each cell with an outward direction, while the rectangle lists its triangles by
 * hand. Sizes and counts that are too small are raised or replaced before use.
 */
#include "engine/geometry/ProceduralMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Grid coordinates along one axis of the rounded box: even steps over the flat part, then steps whose
// tangents map to equal angles round the rim, so every rounded edge is cut into even arcs.
std::vector<float> AxisCoordinates(float half, float radius, float step, int rimSegments) {
    // The result ascends and is symmetric about 0. With half 1, radius 0.25, step 0.5 and 2 rim
    // segments, inner is 0.75: the flat part gives -0.75, -0.25, 0.25, 0.75, the rim adds about
    // 0.854 and 1, and mirroring the rim makes 8 coordinates.
    const float inner = half - radius;
    std::vector<float> flat;
    if (inner > 1e-6f) {
        // The small allowance keeps 5.5 / 0.1 from rounding up to 56 steps.
        const int steps = std::max(1, static_cast<int>(std::ceil(2.0f * inner / step - 1e-3f)));
        for (int i = 0; i <= steps; ++i) {
            flat.push_back(-inner + 2.0f * inner * static_cast<float>(i) / static_cast<float>(steps));
        }
    } else {
        // When the radius takes up the whole half extent there is no flat part, and a single 0
        // joins the two rims without a duplicate coordinate.
        flat.push_back(0.0f);
    }
    std::vector<float> rim;
    for (int i = 1; i <= rimSegments; ++i) {
        const float angle = (Mathf::Pi * 0.25f) * static_cast<float>(i) / static_cast<float>(rimSegments);
        rim.push_back(std::fmax(inner, 0.0f) + radius * std::tan(angle));
    }
    // Needs rimSegments of at least 1, which RoundedBox ensures; an empty rim has no back().
    rim.back() = half;  // exactly on the face, whatever tan(pi / 4) rounds to

    std::vector<float> coordinates;
    // The rim is negated from the outside in, so the low side ascends as well.
    for (auto it = rim.rbegin(); it != rim.rend(); ++it)
        coordinates.push_back(-*it);
    coordinates.insert(coordinates.end(), flat.begin(), flat.end());
    coordinates.insert(coordinates.end(), rim.begin(), rim.end());
    return coordinates;
}

// Appends the two triangles of a grid cell so that they face `outward`.
void AddQuad(std::vector<int>& out, const std::vector<Vector3>& at, int a, int b, int c, int d,
             Vector3 outward) {
    const auto p = [&](int i) { return at[static_cast<std::size_t>(i)]; };
    // The corners must go round the cell in order. The cross product of the first triangle's edges
    // tells which way that order faces; if it points against outward, both triangles are reversed.
    // Either way the cell is split along the diagonal from a to c.
    const bool keep = Vector3::Dot(Vector3::Cross(p(b) - p(a), p(c) - p(a)), outward) >= 0.0f;
    if (keep) {
        out.insert(out.end(), {a, b, c, a, c, d});
    } else {
        out.insert(out.end(), {a, c, b, a, d, c});
    }
}

}  // namespace

std::shared_ptr<Mesh> ProceduralMesh::RoundedBox(const RoundedBoxOptions& options) {
    // A box needs some extent on every axis for its rim to have a direction.
    const Vector3 half{std::fmax(std::fabs(options.size.x) * 0.5f, 1e-3f),
                       std::fmax(std::fabs(options.size.y) * 0.5f, 1e-3f),
                       std::fmax(std::fabs(options.size.z) * 0.5f, 1e-3f)};
    const float smallest = std::fmin(half.x, std::fmin(half.y, half.z));
    // A radius above the smallest half extent would turn the core box inside out. The lower limit
    // keeps it above zero, because normals come from the offset between a surface point and that
    // core.
    const float radius = Mathf::Clamp(options.edgeRadius, std::fmin(1e-3f, smallest), smallest);
    const float step = options.step > 1e-4f ? options.step : 0.1f;
    // Rounds up, so 4 and 3 edge segments both give 2 per face, and 0 or less still gives 1.
    const int rimSegments = std::max(1, (options.edgeSegments + 1) / 2);  // each face takes half an edge

    const std::array<std::vector<float>, 3> axes = {AxisCoordinates(half.x, radius, step, rimSegments),
                                                    AxisCoordinates(half.y, radius, step, rimSegments),
                                                    AxisCoordinates(half.z, radius, step, rimSegments)};
    const std::array<int, 3> n = {static_cast<int>(axes[0].size()), static_cast<int>(axes[1].size()),
                                  static_cast<int>(axes[2].size())};
    // Half extents of the core box. The rounded surface is the set of points one radius away from
    // it.
    const Vector3 inner{half.x - radius, half.y - radius, half.z - radius};

    // One vertex per lattice point on the surface, shared by the faces that meet there.
    // Keyed by lattice point; only surface points are ever asked for, so no dense volume is needed.
    std::unordered_map<std::uint64_t, int> lattice;
    std::vector<Vector3> gridPoints;  // the unrounded lattice positions, for the winding test
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    // Returns the index of the vertex at a lattice point, creating it on first request. Adjacent
    // cells and faces therefore share vertices, and normals run smoothly across the rims.
    const auto vertexAt = [&](std::array<int, 3> ijk) {
        // Packs the three indices as mixed-radix digits, which is unique as long as each index is
        // below its axis count. With 8 points per axis, (7, 2, 3) gives (7 * 8 + 2) * 8 + 3 = 467.
        const std::uint64_t key = (static_cast<std::uint64_t>(ijk[0]) * static_cast<std::uint64_t>(n[1]) +
                                   static_cast<std::uint64_t>(ijk[1])) *
                                      static_cast<std::uint64_t>(n[2]) +
                                  static_cast<std::uint64_t>(ijk[2]);
        // The index is read from positions before anything is pushed, so each new entry must add
        // exactly one element to all four arrays below.
        const auto [entry, added] = lattice.try_emplace(key, static_cast<int>(positions.size()));
        if (!added)
            return entry->second;
        const Vector3 p{axes[0][static_cast<std::size_t>(ijk[0])], axes[1][static_cast<std::size_t>(ijk[1])],
                        axes[2][static_cast<std::size_t>(ijk[2])]};
        // The nearest point of the core box. Over a flat part only one axis differs from p, so the
        // normal is the face's own; along an edge two differ and at a corner three, which gives
        // the cylinder and sphere parts.
        const Vector3 core{Mathf::Clamp(p.x, -inner.x, inner.x), Mathf::Clamp(p.y, -inner.y, inner.y),
                           Mathf::Clamp(p.z, -inner.z, inner.z)};
        const Vector3 offset = p - core;
        const Vector3 normal = offset / offset.Magnitude();
        const Vector3 position = core + normal * radius;
        gridPoints.push_back(p);
        positions.push_back(position);
        normals.push_back(normal);
        // A projection straight down the y axis: the top and the bottom get the same coordinates,
        // and upright walls stretch the texture along y.
        uv.emplace_back((position.x + half.x) / (2.0f * half.x), (position.z + half.z) / (2.0f * half.z));
        return entry->second;
    };

    std::vector<int> top;
    std::vector<int> rest;
    for (int axis = 0; axis < 3; ++axis) {
        // Taking the other two axes in cyclic order makes corners a, b, c, d face the positive
        // side; on the negative side AddQuad turns them over.
        const int ua = (axis + 1) % 3;
        const int va = (axis + 2) % 3;
        for (const int side : {-1, 1}) {
            Vector3 outward;
            outward[axis] = static_cast<float>(side);
            // The +y face goes to its own submesh so that it can have its own material. It
            // includes the top half of the rounding round it, since each face owns its rim cells.
            std::vector<int>& target = (axis == 1 && side > 0) ? top : rest;
            const int fixed = side > 0 ? n[static_cast<std::size_t>(axis)] - 1 : 0;
            for (int i = 0; i + 1 < n[static_cast<std::size_t>(ua)]; ++i) {
                for (int j = 0; j + 1 < n[static_cast<std::size_t>(va)]; ++j) {
                    const auto corner = [&](int di, int dj) {
                        std::array<int, 3> ijk{};
                        ijk[static_cast<std::size_t>(axis)] = fixed;
                        ijk[static_cast<std::size_t>(ua)] = i + di;
                        ijk[static_cast<std::size_t>(va)] = j + dj;
                        return vertexAt(ijk);
                    };
                    const int a = corner(0, 0);
                    const int b = corner(1, 0);
                    const int c = corner(1, 1);
                    const int d = corner(0, 1);
                    // The winding is tested on the unrounded lattice, where a cell lies flat in
                    // its face and its cross product points straight along the axis.
                    AddQuad(target, gridPoints, a, b, c, d, outward);
                }
            }
        }
    }

    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("RoundedBox");
    mesh->SetVertices(positions);
    mesh->SetNormals(normals);
    mesh->SetUv(uv);
    // Submesh 0 is the top and submesh 1 the other five faces. The count is set before triangles
    // are assigned by submesh index.
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles(top, 0);
    mesh->SetTriangles(rest, 1);
    mesh->RecalculateBounds();
    return mesh;
}

// Sweeps an elliptical cross-section along a stadium-shaped centre line: two straight strands
// joined by half circles. The loop lies in the plane whose normal is up, with along running from
// start to end and across pointing from one strand to the other.
std::shared_ptr<Mesh> ProceduralMesh::BandLoop(Vector3 start, Vector3 end, const BandLoopOptions& options) {
    Vector3 up = options.planeNormal.Normalized();
    if (up == Vector3::Zero())
        up = Vector3::Up();
    const float length = Vector3::Distance(start, end);
    Vector3 along = (end - start).Normalized();
    // A direction in the loop's plane: along the band when it has a length, else any.
    if (along == Vector3::Zero() || std::fabs(Vector3::Dot(along, up)) > 0.9999f) {
        // The helper axis is switched when up is close to x, as a cross product of nearly parallel
        // vectors would be close to zero.
        along =
            Vector3::Cross(up, std::fabs(up.x) < 0.9f ? Vector3::Right() : Vector3::Forward()).Normalized();
    }
    // Removes the part of the direction that leaves the plane, so along, across and up are
    // mutually perpendicular.
    along = (along - up * Vector3::Dot(along, up)).Normalized();
    const Vector3 across = Vector3::Cross(up, along).Normalized();

    // The half circles can't be wider than the band is long. Length 10 and loop height 2 give
    // radius 1, straight 8 and a perimeter of about 22.28; length 1 and height 4 give radius 0.5
    // and straight 0, a plain circle.
    const float radius = std::fmin(std::fabs(options.loopHeight) * 0.5f, length * 0.5f);
    const float straight = std::fmax(length - 2.0f * radius, 0.0f);
    const float perimeter = 2.0f * straight + 2.0f * Mathf::Pi * radius;
    const Vector3 nearCentre = start + along * radius;
    const Vector3 farCentre = nearCentre + along * straight;
    // The minimums keep the loop and its cross-section from collapsing into too few sides.
    const int segments = std::max(options.segmentsAlong, 4);
    const int around = std::max(options.segmentsAround, 3);
    const float halfThickness = std::fabs(options.thickness) * 0.5f;
    const float halfWidth = std::fabs(options.width) * 0.5f;

    // The centre line by arc length: first strand (+along), far half circle, second strand, near half circle.
    const auto centreLine = [&](float s, Vector3& point, Vector3& outward) {
        const float arc = Mathf::Pi * radius;
        float angle = 0.0f;
        if (s < straight) {
            point = nearCentre + along * s + across * radius;
            outward = across;
            return;
        }
        s -= straight;
        if (s < arc) {
            angle = radius > 0.0f ? s / radius : 0.0f;
            outward = across * std::cos(angle) + along * std::sin(angle);
            point = farCentre + outward * radius;
            return;
        }
        s -= arc;
        if (s < straight) {
            point = farCentre - along * s - across * radius;
            outward = -across;
            return;
        }
        // The last stretch has no upper test, so an s that rounding pushes slightly past the
        // perimeter still lands here.
        s -= straight;
        angle = radius > 0.0f ? s / radius : 0.0f;
        outward = -across * std::cos(angle) - along * std::sin(angle);
        point = nearCentre + outward * radius;
    };

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        Vector3 point;
        Vector3 outward;
        // The last ring is evaluated at 0 so that it coincides with the first and the loop closes
        // without a gap. It is still a separate ring, because its texture coordinate is 1 instead
        // of 0.
        centreLine(i == segments ? 0.0f : t * perimeter, point, outward);
        // The first point of a ring is likewise repeated at the end, for a texture seam round the
        // cross-section.
        for (int j = 0; j <= around; ++j) {
            const float phi = 2.0f * Mathf::Pi * static_cast<float>(j) / static_cast<float>(around);
            const float c = std::cos(phi);
            const float s = std::sin(phi);
            // Thickness lies in the loop's plane, along outward, and width stands along the
            // plane's normal.
            positions.push_back(point + outward * (halfThickness * c) + up * (halfWidth * s));
            // The ellipse's normal: the gradient of (x / a)^2 + (y / b)^2.
            const Vector3 normal = outward * (halfThickness > 0.0f ? c / halfThickness : 0.0f) +
                                   up * (halfWidth > 0.0f ? s / halfWidth : 0.0f);
            normals.push_back(normal.Normalized());
            uv.emplace_back(t, static_cast<float>(j) / static_cast<float>(around));
        }
    }
    std::vector<int> triangles;
    // Vertices are stored ring by ring, including the repeated one. With around 3 a ring has 4, so
    // cell i = 2, j = 1 uses a = 9, b = 13, c = 14 and d = 10.
    const int ring = around + 1;
    for (int i = 0; i < segments; ++i) {
        for (int j = 0; j < around; ++j) {
            const int a = i * ring + j;
            const int b = (i + 1) * ring + j;
            const int c = (i + 1) * ring + j + 1;
            const int d = i * ring + j + 1;
            // The summed normals of two opposite corners approximate the cell's own normal, which
            // is enough to pick the winding on a curved surface.
            const Vector3 outward =
                normals[static_cast<std::size_t>(a)] + normals[static_cast<std::size_t>(c)];
            AddQuad(triangles, positions, a, b, c, d, outward);
        }
    }

    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("BandLoop");
    mesh->SetVertices(positions);
    mesh->SetNormals(normals);
    mesh->SetUv(uv);
    // The triangles go in as one list, so the whole band shares one material.
    mesh->SetTriangles(triangles);
    mesh->RecalculateBounds();
    return mesh;
}

// Centred on the origin in the xy plane: width 2 and height 1 put the corners at x = -1 and 1, y =
// -0.5 and 0.5. Texture coordinates run from (0, 0) at the lowest x and y to (1, 1) at the
// highest.
std::shared_ptr<Mesh> ProceduralMesh::Quad(float width, float height) {
    const float hx = width * 0.5f;
    const float hy = height * 0.5f;
    const std::vector<Vector3> positions{{-hx, -hy, 0.0f}, {hx, -hy, 0.0f}, {hx, hy, 0.0f}, {-hx, hy, 0.0f}};
    // All four corners share the facing direction; it has to agree with the winding below, which
    // nothing here checks.
    const std::vector<Vector3> normals(4, Vector3{0.0f, 0.0f, -1.0f});
    const std::vector<Vector2> uv{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    const std::vector<int> triangles{0, 2, 1, 0, 3, 2};  // clockwise seen from -z: facing -z

    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Quad");
    mesh->SetVertices(positions);
    mesh->SetNormals(normals);
    mesh->SetUv(uv);
    mesh->SetTriangles(triangles);
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace engine
