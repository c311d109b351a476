#pragma once
// Triangle mesh data: what a mesh filter holds, a renderer draws and a mesh collider bakes.
//
//   Vertices / SetVertices        positions in the object's local space; a new count resizes normals and uvs
//                                 (new entries zero); a count below what the triangles use is refused
//   Normals / SetNormals          one per vertex, or none
//   SetVertices(indices, values) / SetNormals(indices, values)
//                                 write only the listed vertices (values[i] to vertex indices[i], in order);
//                                 refused when the lengths differ or an index is out of range (normals:
//                                 also when the mesh has none)
//   Uv / SetUv                    texture coordinates, one per vertex, or none
//   SubMeshCount / SetSubMeshCount   index ranges, one per material slot of the renderer (at least 1)
//   SetTriangles(indices, sub)    three indices a triangle; refused when not a multiple of 3 or out of range
//   GetTriangles(sub)             one submesh's indices; Triangles() all of them, submesh 0 first
//   Bounds / RecalculateBounds    local box around the vertices; SetVertices does not move it
//   RecalculateNormals            area-weighted face normals summed per vertex (split vertices stay split)
//   Clear                         no vertices, triangles or submeshes beyond the first
//   Version                       grows with every change, so the renderer knows when to upload again
//
// Winding: a triangle (a, b, c) faces the way Cross(b - a, c - a) points; ray casts hit that side only.
// Copying a mesh gives an independent mesh (a mesh filter's instance copy).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh {
public:
    Mesh() = default;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& Vertices() const { return vertices_; }
    // False (and an error line) when the triangles use a vertex beyond the new count.
    bool SetVertices(std::span<const Vector3> vertices);
    const std::vector<Vector3>& Normals() const { return normals_; }
    // False (and an error line) unless empty or one per vertex.
    bool SetNormals(std::span<const Vector3> normals);
    // Only the listed vertices; false (and an error line) as above.
    bool SetVertices(std::span<const int> indices, std::span<const Vector3> vertices);
    bool SetNormals(std::span<const int> indices, std::span<const Vector3> normals);
    const std::vector<Vector2>& Uv() const { return uv_; }
    bool SetUv(std::span<const Vector2> uv);

    int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Submeshes beyond the new count are dropped with their triangles; values below 1 count as 1.
    void SetSubMeshCount(int count);
    bool SetTriangles(std::span<const int> indices, int subMesh = 0);
    std::vector<int> GetTriangles(int subMesh) const;
    const std::vector<int>& Triangles() const { return indices_; }
    int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }
    // Index of the first triangle of a submesh in Triangles() / 3.
    int SubMeshFirstTriangle(int subMesh) const;

    const engine::Bounds& Bounds() const { return bounds_; }
    void SetBounds(const engine::Bounds& bounds);
    void RecalculateBounds();
    void RecalculateNormals();
    void Clear();

    std::uint64_t Version() const { return version_; }

private:
    struct SubMesh {
        std::size_t start = 0;  // into indices_
        std::size_t count = 0;
    };

    void Touch() { ++version_; }
    // values[i] to target[indices[i]]; false (and an error line) when the lengths differ or an index is out
    // of range, writing nothing.
    bool WriteAt(std::vector<Vector3>& target, std::span<const int> indices, std::span<const Vector3> values,
                 const char* what) const;

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<int> indices_;
    std::vector<SubMesh> subMeshes_{SubMesh{}};
    int highestIndex_ = -1;  // of every submesh, so a shrinking vertex list can be checked at once
    engine::Bounds bounds_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
