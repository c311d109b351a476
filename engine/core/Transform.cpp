/*
 * Keeps each object's local pose and parent link, and derives world matrices from them on demand.
 * Setters store local values and mark the subtree dirty; world getters go through UpdateWorld,
 * which refreshes ancestors first and caches the result. World-space setters convert into the
 * parent's space and then use the local ones. SetParent relinks the object, moves its tree to the
 * new parent's scene and, if asked, recomputes the local pose so that the world pose holds.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"

namespace engine {

namespace {

template <typename T>
int IndexIn(const std::vector<T*>& list, const T* item) {
    const auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

template <typename T>
void MoveTo(std::vector<T*>& list, const T* item, int index) {
    const int from = IndexIn(list, item);
    if (from < 0)
        return;
    // The bound uses the size before the erase, and still fits after it: in a list of four, moving
    // the first item to index 3 erases down to three and inserts at the end.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    T* moved = list[static_cast<std::size_t>(from)];
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, moved);
}

// Componentwise a / b, keeping a where b is 0 (no world scale can be matched under a flat parent).
Vector3 DivideScale(Vector3 a, Vector3 b) {
    return {b.x != 0.0f ? a.x / b.x : a.x, b.y != 0.0f ? a.y / b.y : a.y, b.z != 0.0f ? a.z / b.z : a.z};
}

}  // namespace

Vector3 Transform::Position() const {
    const Matrix4x4& m = LocalToWorldMatrix();
    return {m(0, 3), m(1, 3), m(2, 3)};
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    MarkDirty();
}

Quaternion Transform::Rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left: a world turn
    // of 90 degrees under a parent turned 30 about the same axis stores 60.
    SetLocalRotation(parent_ != nullptr ? Quaternion::Inverse(parent_->Rotation()) * rotation : rotation);
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation_ = rotation.Normalized();
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    MarkDirty();
}

Vector3 Transform::LossyScale() const {
    // The diagonal of R^-1 * M: exact without skew, the usual approximation with it.
    const Matrix4x4& m = LocalToWorldMatrix();
    // Read after LocalToWorldMatrix(), which has just refreshed this cached rotation.
    const Quaternion r = worldRotation_;
    const Vector3 column0{m(0, 0), m(1, 0), m(2, 0)};
    const Vector3 column1{m(0, 1), m(1, 1), m(2, 1)};
    const Vector3 column2{m(0, 2), m(1, 2), m(2, 2)};
    return {Vector3::Dot(r * Vector3::Right(), column0), Vector3::Dot(r * Vector3::Up(), column1),
            Vector3::Dot(r * Vector3::Forward(), column2)};
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

// Const getters land here and write the mutable cache, so even reading a pose can change the
// object.
void Transform::UpdateWorld() const {
    if (!dirty_)
        return;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_ != nullptr) {
        // The parent must be current before its matrix is used. This also means a clean transform
        // has clean ancestors, which is what lets MarkDirty stop at a dirty one.
        parent_->UpdateWorld();
        localToWorld_ = parent_->localToWorld_ * local;
        worldRotation_ = (parent_->worldRotation_ * localRotation_).Normalized();
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

void Transform::MarkDirty() {
    // A dirty transform's descendants are dirty already.
    if (dirty_)
        return;
    dirty_ = true;
    for (Transform* child : children_)
        child->MarkDirty();
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Asking for the present parent succeeds without changing the sibling order.
    if (parent == parent_)
        return true;
    GameObject& object = GetGameObject();
    // Besides refusing a cycle, which would make the walks up the parent chain endless, this
    // covers parent being this transform itself.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Logger::Error("\"" + object.Name() + "\" cannot become a child of itself or of its descendant \"" +
                      parent->Name() + "\"");
        return false;
    }
    if (object.destroying_ || (parent != nullptr && parent->GetGameObject().destroying_)) {
        Logger::Error("\"" + object.Name() +
                      "\" cannot be reparented while it or its new parent is being destroyed");
        return false;
    }
    Vector3 worldPosition;
    Quaternion worldRotation;
    Vector3 worldScale;
    // The world pose is captured before the relinking, since it is computed through the old
    // parent.
    if (worldPositionStays) {
        worldPosition = Position();
        worldRotation = Rotation();
        worldScale = LossyScale();
    }
    const bool wasActive = object.activeInHierarchy_;
    World& world = GetWorld();
    world.Unlink(object);
    parent_ = parent;
    ++hierarchyVersion_;
    if (parent != nullptr) {
        parent->children_.push_back(this);
        world.MoveTreeToScene(object, parent->GetGameObject().GetScene());
    } else {
        object.scene_->roots_.push_back(&object);
    }
    // Clearing the flag first stops MarkDirty from returning early, so the children are visited
    // even if this transform was already dirty.
    dirty_ = false;
    MarkDirty();
    if (worldPositionStays) {
        if (parent != nullptr) {
            // The local fields are written directly because the transform is already dirty; the
            // calls on the new parent refresh that parent and its ancestors, not this transform.
            localPosition_ = parent->InverseTransformPoint(worldPosition);
            localRotation_ = (Quaternion::Inverse(parent->Rotation()) * worldRotation).Normalized();
            // A world scale of 2 under a parent scale of 4 becomes a local scale of 0.5.
            localScale_ = DivideScale(worldScale, parent->LossyScale());
        } else {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        }
    }
    // Called last, with the activity from before the move, when parent, scene and pose are already
    // in place.
    world.ActivityChanged(object, wasActive);
    return true;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_ != nullptr)
        t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor)
            return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : children_) {
        if (child->Name() == childName)
            return child;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (parent_ != nullptr)
        return IndexIn(parent_->children_, this);
    // Roots have no parent list, so their index comes from the scene's roots; -1 would mean the
    // object is not listed there.
    return IndexIn<GameObject>(GetGameObject().GetScene().roots_, &GetGameObject());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ != nullptr) {
        // MoveTo clamps the index, which is how SetAsLastSibling can pass a huge number and land
        // on the last place.
        MoveTo(parent_->children_, this, index);
    } else {
        MoveTo<GameObject>(GetGameObject().GetScene().roots_, &GetGameObject(), index);
    }
}

}  // namespace engine
