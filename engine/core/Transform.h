#pragma once
// Position, rotation and scale of a GameObject, and its place in the hierarchy. Every object has one.
//
//   Position / LocalPosition, Rotation / LocalRotation   world and parent-relative pose
//   EulerAngles / LocalEulerAngles                       degrees, in Quaternion.h's convention
//   LocalScale, LossyScale                               the world scale is approximate under skew
//   Parent / SetParent(parent, worldPositionStays)       reparenting keeps the world pose unless told not to
//   Root, ChildCount, GetChild(i), Find(name)            Find looks at direct children only
//   GetSiblingIndex / SetSiblingIndex / SetAsFirstSibling / SetAsLastSibling
//   TransformPoint / InverseTransformPoint               full local-to-world mapping of points
//   TransformDirection / InverseTransformDirection       rotation only
//   LocalToWorldMatrix / WorldToLocalMatrix
//   Right / Up / Forward                                 the world directions of local +x, +y, +z
//
//   HierarchyVersion()                                   grows whenever any transform changes parent or leaves
//                                                        its parent (caches of hierarchy look-ups key on it)
//
// Roots are ordered among their scene's roots; sibling order is the order walks and searches use.
// World matrices are cached and recomputed after a change of the transform or of an ancestor.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform final : public Component {
public:
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);

    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    Vector3 LossyScale() const;

    Transform* Parent() const { return parent_; }
    // Refused (false) when parent is this transform or one of its descendants, or when either is being
    // destroyed. A null parent makes the object a root of its current scene. The object becomes the
    // last child.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too

    int ChildCount() const { return static_cast<int>(children_.size()); }
    static std::uint64_t HierarchyVersion() { return hierarchyVersion_; }
    // nullptr when out of range.
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view childName) const;

    int GetSiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

    Vector3 TransformPoint(Vector3 point) const { return LocalToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(Vector3 point) const {
        return WorldToLocalMatrix().MultiplyPoint3x4(point);
    }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const {
        return Quaternion::Inverse(Rotation()) * direction;
    }
    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

private:
    static inline std::uint64_t hierarchyVersion_ = 0;
    friend class GameObject;
    friend class World;
    friend class SceneManager;

    Transform() = default;
    void MarkDirty();
    void UpdateWorld() const;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 localToWorld_;
    mutable Quaternion worldRotation_;
    mutable bool dirty_ = true;
};

}  // namespace engine
