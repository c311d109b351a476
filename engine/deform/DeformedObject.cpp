/*
 * Runs an object's enabled modifiers over a private copy of its undeformed mesh and writes the
 * result into the mesh its filter holds. ApplyModifiers and both mesh getters go through FetchMesh
 * first, which notices a replaced mesh by pointer and restarts the buffer from it. An apply then
 * runs BeginApply, Modify and EndModifier per modifier, FinishNormals and WriteTo, in that order.
 */
#include "engine/deform/DeformedObject.h"

#include "engine/core/GameObject.h"
#include "engine/deform/MeshModifier.h"
#include "engine/log/Logger.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

std::shared_ptr<engine::Mesh> DeformedObject::Mesh() {
    return FetchMesh() ? output_ : nullptr;
}

std::shared_ptr<const engine::Mesh> DeformedObject::SourceMesh() {
    return FetchMesh() ? source_ : nullptr;
}

bool DeformedObject::FetchMesh() {
    auto* filter = GetComponent<MeshFilter>();
    if (filter == nullptr || !filter->SharedMesh()) {
        source_.reset();
        output_.reset();
        return false;
    }
    if (filter->SharedMesh() == output_)
        return true;
    source_ = std::make_shared<engine::Mesh>(*filter->SharedMesh());
    output_ = filter->Mesh();
    buffer_.Reset(*source_);
    // The new output has not received a result yet, and its version could equal writtenVersion_ by
    // chance, so this forces a full write.
    written_ = false;
    return true;
}

bool DeformedObject::ApplyModifiers() {
    if (!FetchMesh()) {
        Logger::Warning("DeformedObject \"" + Name() + "\": no mesh to deform");
        return false;
    }

    buffer_.BeginApply();
    // By index, not GetComponents: a re-apply allocates nothing.
    GameObject& object = GetGameObject();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* modifier = dynamic_cast<MeshModifier*>(&object.ComponentAt(i));
        if (modifier == nullptr || !modifier->Enabled())
            continue;
        modifier->Modify(buffer_);
        // Needed before the next modifier, which may skip blocks by their boxes; CurrentBounds is
        // built from them too.
        buffer_.EndModifier();
    }
    buffer_.FinishNormals();

    buffer_.WriteTo(*output_, written_ && output_->Version() == writtenVersion_);
    output_->SetBounds(buffer_.CurrentBounds());  // what RecalculateBounds gives, without a pass
    written_ = true;
    // Read after WriteTo and SetBounds, so that version changes made here do not pass for outside
    // edits: with 7 stored, finding 8 at the next apply means a full write.
    writtenVersion_ = output_->Version();

    if (rebuildCollider_) {
        if (auto* collider = GetComponent<MeshCollider>()) {
            if (collider->SharedMesh() == output_) {
                collider->Rebuild();
            } else {
                collider->SetSharedMesh(output_);
            }
        }
    }
    return true;
}

bool DeformedObject::IsVisible() const {
    if (!GetGameObject().ActiveInHierarchy())
        return false;
    const auto* renderer = GetComponent<Renderer>();
    return renderer != nullptr && renderer->Enabled();
}

}  // namespace engine
