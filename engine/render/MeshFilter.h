#pragma once
// Holds the mesh an object draws (MeshRenderer) and may collide with (MeshCollider).
//
//   SharedMesh / SetSharedMesh   the mesh as assigned; it may be shared with other objects
//   Mesh()                       this filter's own copy: on first use the shared mesh is copied (name
//                                "<name> (Instance)") and the copy becomes the shared mesh; later calls
//                                give the same copy; null when there is no mesh
//   SetMesh                      assign as given, taken as this filter's own

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Mesh;

class MeshFilter : public Component {
public:
    const std::shared_ptr<engine::Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<engine::Mesh> mesh);
    std::shared_ptr<engine::Mesh> Mesh();
    void SetMesh(std::shared_ptr<engine::Mesh> mesh);

private:
    std::shared_ptr<engine::Mesh> mesh_;
    bool ownCopy_ = false;
};

}  // namespace engine
