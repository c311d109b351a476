/*
 * Gives out the filter's mesh either as assigned or as a private copy made on demand; ownCopy_
 * records which of the two mesh_ holds.
 */
#include "engine/render/MeshFilter.h"

#include <utility>

#include "engine/render/Mesh.h"

namespace engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<engine::Mesh> mesh) {
    mesh_ = std::move(mesh);
    // Makes the next Mesh() call copy the newly assigned mesh.
    ownCopy_ = false;
}

std::shared_ptr<engine::Mesh> MeshFilter::Mesh() {
    if (mesh_ && !ownCopy_) {
        auto copy = std::make_shared<engine::Mesh>(*mesh_);
        copy->SetName(mesh_->Name() + " (Instance)");
        mesh_ = std::move(copy);
        ownCopy_ = true;
    }
    return mesh_;
}

void MeshFilter::SetMesh(std::shared_ptr<engine::Mesh> mesh) {
    mesh_ = std::move(mesh);
    ownCopy_ = mesh_ != nullptr;
}

}  // namespace engine
