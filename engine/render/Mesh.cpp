/*
 * Holds per-vertex arrays beside one flat index array that is cut into back-to-back submesh
 * ranges. The setters that can refuse check their whole input before writing, so a refused call
 * logs an error and leaves data and version as they were. Because normals, texture coordinates and
 * triangles are checked against the current vertices, the vertices have to be set first, and the
 * submesh count before the triangles of a further submesh. Stored indices stay within the vertex
 * list, which lets RecalculateNormals use them unchecked.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <string>

#include "engine/log/Logger.h"

namespace engine {

bool Mesh::SetVertices(std::span<const Vector3> vertices) {
    // An index of 7 needs 8 vertices, so a size equal to highestIndex_ is already too small. The
    // cast keeps the comparison signed: without triangles highestIndex_ is -1, and even an empty
    // list must pass.
    if (static_cast<long long>(vertices.size()) <= highestIndex_) {
        Logger::Error("Mesh \"" + name_ + "\": " + std::to_string(vertices.size()) +
                      " vertices are fewer than its triangles use");
        return false;
    }
    vertices_.assign(vertices.begin(), vertices.end());
    // An empty array means the mesh has none, so it is left empty instead of being filled with
    // zeros. Setting zero vertices empties both arrays, and they stay empty when vertices are
    // added again.
    if (!normals_.empty())
        normals_.resize(vertices_.size());
    if (!uv_.empty())
        uv_.resize(vertices_.size());
    Touch();
    return true;
}

bool Mesh::SetNormals(std::span<const Vector3> normals) {
    if (!normals.empty() && normals.size() != vertices_.size()) {
        Logger::Error("Mesh \"" + name_ + "\": " + std::to_string(normals.size()) + " normals for " +
                      std::to_string(vertices_.size()) + " vertices");
        return false;
    }
    normals_.assign(normals.begin(), normals.end());
    Touch();
    return true;
}

// The vertex count cannot change here, so normals, texture coordinates and highestIndex_ need no
// adjusting. Two empty lists are accepted and still raise the version.
bool Mesh::SetVertices(std::span<const int> indices, std::span<const Vector3> vertices) {
    if (!WriteAt(vertices_, indices, vertices, "vertices"))
        return false;
    Touch();
    return true;
}

bool Mesh::SetNormals(std::span<const int> indices, std::span<const Vector3> normals) {
    if (!WriteAt(normals_, indices, normals, "normals"))
        return false;
    Touch();
    return true;
}

bool Mesh::WriteAt(std::vector<Vector3>& target, std::span<const int> indices,
                   std::span<const Vector3> values, const char* what) const {
    // Branch-free, so that the check of a long list costs little beside the writes.
    bool invalid = indices.size() != values.size();
    // Going through unsigned turns a negative index into a huge one (-1 becomes 4294967295), so a
    // single comparison catches both ends of the range.
    for (const int index : indices)
        invalid |= static_cast<std::size_t>(static_cast<unsigned>(index)) >= target.size();
    if (invalid) {
        Logger::Error("Mesh \"" + name_ + "\": " + std::to_string(values.size()) + " " + what + " for " +
                      std::to_string(indices.size()) + " indices among " + std::to_string(target.size()));
        return false;
    }
    // Runs only after the whole list has passed. If an index is listed twice, the later value
    // stays.
    for (std::size_t i = 0; i < indices.size(); ++i)
        target[static_cast<std::size_t>(indices[i])] = values[i];
    return true;
}

bool Mesh::SetUv(std::span<const Vector2> uv) {
    if (!uv.empty() && uv.size() != vertices_.size()) {
        Logger::Error("Mesh \"" + name_ + "\": " + std::to_string(uv.size()) + " texture coordinates for " +
                      std::to_string(vertices_.size()) + " vertices");
        return false;
    }
    uv_.assign(uv.begin(), uv.end());
    Touch();
    return true;
}

void Mesh::SetSubMeshCount(int count) {
    const std::size_t wanted = static_cast<std::size_t>(std::max(count, 1));
    // As the ranges lie back to back, the first dropped one starts where the kept indices end.
    // With counts 6, 3 and 9 the starts are 0, 6 and 9, so shrinking to two submeshes cuts the
    // array at 9. The highest index may have been in the dropped part and is searched again.
    if (wanted < subMeshes_.size()) {
        indices_.resize(subMeshes_[wanted].start);
        highestIndex_ = indices_.empty() ? -1 : *std::max_element(indices_.begin(), indices_.end());
    }
    // Added submeshes are empty ranges placed at the end of the indices, which keeps the starts in
    // order for later splicing.
    subMeshes_.resize(wanted, SubMesh{indices_.size(), 0});
    Touch();
}

// Replaces one submesh's range inside the flat array and moves the ranges behind it. An empty list
// is valid and removes the submesh's triangles while keeping its slot.
bool Mesh::SetTriangles(std::span<const int> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        Logger::Error("Mesh \"" + name_ + "\": no submesh " + std::to_string(subMesh));
        return false;
    }
    if (indices.size() % 3 != 0) {
        Logger::Error("Mesh \"" + name_ + "\": " + std::to_string(indices.size()) +
                      " triangle indices are not whole triangles");
        return false;
    }
    const int vertexCount = VertexCount();
    const bool inRange =
        std::all_of(indices.begin(), indices.end(), [&](int i) { return i >= 0 && i < vertexCount; });
    if (!inRange) {
        Logger::Error("Mesh \"" + name_ + "\": a triangle index is outside its " +
                      std::to_string(vertexCount) + " vertices");
        return false;
    }

    SubMesh& target = subMeshes_[static_cast<std::size_t>(subMesh)];
    const auto first = indices_.begin() + static_cast<std::ptrdiff_t>(target.start);
    indices_.erase(first, first + static_cast<std::ptrdiff_t>(target.count));
    // The position is worked out anew because erase has invalidated the iterator held in first.
    indices_.insert(indices_.begin() + static_cast<std::ptrdiff_t>(target.start), indices.begin(),
                    indices.end());
    // Signed, since the new list may be shorter. With starts 0, 6 and 9, giving submesh 0 twelve
    // indices instead of six makes the shift 6 and the later starts 12 and 15.
    const std::ptrdiff_t shift =
        static_cast<std::ptrdiff_t>(indices.size()) - static_cast<std::ptrdiff_t>(target.count);
    target.count = indices.size();
    for (std::size_t i = static_cast<std::size_t>(subMesh) + 1; i < subMeshes_.size(); ++i) {
        subMeshes_[i].start =
            static_cast<std::size_t>(static_cast<std::ptrdiff_t>(subMeshes_[i].start) + shift);
    }
    // Every index is scanned, not just the new ones, because the replaced triangles may have held
    // the old maximum.
    highestIndex_ = indices_.empty() ? -1 : *std::max_element(indices_.begin(), indices_.end());
    Touch();
    return true;
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount())
        return {};
    const SubMesh& range = subMeshes_[static_cast<std::size_t>(subMesh)];
    const auto first = indices_.begin() + static_cast<std::ptrdiff_t>(range.start);
    return {first, first + static_cast<std::ptrdiff_t>(range.count)};
}

// An invalid submesh, negative ones included, gives the total triangle count, one past the last
// triangle. The division is exact because SetTriangles takes whole triangles only, which keeps
// each start a multiple of 3.
int Mesh::SubMeshFirstTriangle(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount())
        return TriangleCount();
    return static_cast<int>(subMeshes_[static_cast<std::size_t>(subMesh)].start / 3);
}

void Mesh::SetBounds(const engine::Bounds& bounds) {
    bounds_ = bounds;
    Touch();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
    } else {
        // Starting from a real vertex, not from zero, keeps the origin out of the box unless the
        // vertices surround it. Vertices that no triangle uses count too.
        Vector3 lo = vertices_.front();
        Vector3 hi = lo;
        for (const Vector3& v : vertices_) {
            lo = Vector3::Min(lo, v);
            hi = Vector3::Max(hi, v);
        }
        bounds_ = engine::Bounds::FromMinMax(lo, hi);
    }
    Touch();
}

// Replaces whatever normals there were, or creates them if the mesh had none, from the triangles
// of all submeshes together.
void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), Vector3::Zero());
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const auto a = static_cast<std::size_t>(indices_[i]);
        const auto b = static_cast<std::size_t>(indices_[i + 1]);
        const auto c = static_cast<std::size_t>(indices_[i + 2]);
        // The cross product's length is twice the area: larger faces weigh more.
        const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += face;
        normals_[b] += face;
        normals_[c] += face;
    }
    // Not Vector3::Normalized: its cut-off would zero the normals of a finely detailed small mesh.
    for (Vector3& n : normals_) {
        const float length = n.Magnitude();
        // Vertices without a triangle, or with only zero-area ones, have length 0 and keep a zero
        // normal instead of dividing by zero.
        n = length > 0.0f ? n / length : Vector3::Zero();
    }
    Touch();
}

// The name stays, and the version goes on rising instead of restarting, so the emptied mesh still
// shows as changed.
void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    indices_.clear();
    subMeshes_.assign(1, SubMesh{});
    highestIndex_ = -1;
    bounds_ = {};
    Touch();
}

}  // namespace engine
