/*
 * Keeps a rectangle's layout (anchors, pivot, anchored position and size delta) in step with its
 * Transform's local position. Setters first absorb any move made directly on the Transform, then
 * change the layout, write the new local position and, where the rectangle itself may have
 * changed, lay out the descendants again. Sizes are not stored: Rect works them out by asking the
 * parent each time. An element whose own canvas is a root canvas is driven by that canvas, which
 * supplies its size and place instead.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

Vector2 Multiply(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

struct PresetLayout {
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    bool stretchX;
    bool stretchY;
};

// Anchors are shares of the parent's rectangle from its bottom left, so y = 1 is the top edge. The
// stretch flags mark the axes on which the two anchors lie apart.
PresetLayout LayoutOf(AnchorPreset preset) {
    switch (preset) {
        case AnchorPreset::TopLeft:
            return {{0, 1}, {0, 1}, {0, 1}, false, false};
        case AnchorPreset::TopCenter:
            return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, false, false};
        case AnchorPreset::TopRight:
            return {{1, 1}, {1, 1}, {1, 1}, false, false};
        case AnchorPreset::MiddleLeft:
            return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, false, false};
        case AnchorPreset::MiddleCenter:
            return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, false, false};
        case AnchorPreset::MiddleRight:
            return {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, false, false};
        case AnchorPreset::BottomLeft:
            return {{0, 0}, {0, 0}, {0, 0}, false, false};
        case AnchorPreset::BottomCenter:
            return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, false, false};
        case AnchorPreset::BottomRight:
            return {{1, 0}, {1, 0}, {1, 0}, false, false};
        case AnchorPreset::StretchTop:
            return {{0, 1}, {1, 1}, {0.5f, 1}, true, false};
        case AnchorPreset::StretchMiddle:
            return {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, true, false};
        case AnchorPreset::StretchBottom:
            return {{0, 0}, {1, 0}, {0.5f, 0}, true, false};
        case AnchorPreset::StretchLeft:
            return {{0, 0}, {0, 1}, {0, 0.5f}, false, true};
        case AnchorPreset::StretchCenter:
            return {{0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, false, true};
        case AnchorPreset::StretchRight:
            return {{1, 0}, {1, 1}, {1, 0.5f}, false, true};
        case AnchorPreset::StretchAll:
            return {{0, 0}, {1, 1}, {0.5f, 0.5f}, true, true};
    }
    // Reached only by a value outside the enum, which is laid out like MiddleCenter.
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, false, false};
}

// Every RectTransform below `rect` in its own tree, depth first, parents before children.
void CollectDescendants(const Transform& transform, std::vector<RectTransform*>& out) {
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const Transform* child = transform.GetChild(i);
        if (auto* rect = child->GetGameObject().GetComponent<RectTransform>())
            out.push_back(rect);
        // Goes on below a child that has no RectTransform, so deeper ones are still found.
        CollectDescendants(*child, out);
    }
}

// A layout change of `rect` moves the anchors of everything below it.
void RelayoutDescendants(const RectTransform& rect) {
    std::vector<RectTransform*> below;
    CollectDescendants(rect.GetTransform(), below);
    for (RectTransform* each : below)
        each->ForceUpdate();
}

}  // namespace

RectTransform::RectTransform() {
    // Makes the lookups cached by ParentRectTransform and DrivingCanvas out of date; the
    // destructor does the same.
    ++structureVersion_;
}

RectTransform::~RectTransform() {
    ++structureVersion_;
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    // Must come before the anchor changes: a direct move of the Transform has to be converted with
    // the anchors it was made under. The absorb inside WriteTransform then finds nothing left to
    // convert.
    AbsorbTransformMove();
    anchorMin_ = anchor;
    WriteTransform();
    RelayoutDescendants(*this);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    AbsorbTransformMove();
    anchorMax_ = anchor;
    WriteTransform();
    RelayoutDescendants(*this);
}

void RectTransform::SetPivot(Vector2 pivot) {
    AbsorbTransformMove();
    pivot_ = pivot;
    WriteTransform();
    // A new pivot shifts the minimum corner of Rect, from which the children's anchors are
    // measured.
    RelayoutDescendants(*this);
}

Vector2 RectTransform::AnchoredPosition() const {
    if (DrivingCanvas() != nullptr)
        return GetTransform().LocalPosition().XY();
    AbsorbTransformMove();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    if (DrivingCanvas() != nullptr)
        return;  // a root canvas places itself
    AbsorbTransformMove();
    anchoredPosition_ = position;
    // Descendants need no new layout here: their local positions depend on this element's Rect,
    // which a move leaves unchanged.
    WriteTransform();
}

Vector3 RectTransform::AnchoredPosition3D() const {
    const Vector2 xy = AnchoredPosition();
    return {xy.x, xy.y, GetTransform().LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    if (DrivingCanvas() != nullptr)
        return;
    Transform& transform = GetTransform();
    const Vector3 local = transform.LocalPosition();
    if (local.z != position.z) {
        // Only z changes here; x and y are written below from the layout.
        AbsorbTransformMove();
        transform.SetLocalPosition({local.x, local.y, position.z});
        // Records the new depth as written by the layout; x and y keep their last written values.
        written_.z = position.z;
    }
    SetAnchoredPosition(position.XY());
}

Vector2 RectTransform::SizeDelta() const {
    if (Canvas* canvas = DrivingCanvas())
        return canvas->CanvasSize();
    return sizeDelta_;
}

void RectTransform::SetSizeDelta(Vector2 size) {
    if (DrivingCanvas() != nullptr)
        return;
    AbsorbTransformMove();
    sizeDelta_ = size;
    WriteTransform();
    RelayoutDescendants(*this);
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Multiply(sizeDelta_, pivot_);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // OffsetMin also absorbs a direct move before the fields below change. The far corner stays
    // put: with position 0, size 100 and pivot 0.5, moving the minimum from -50 to -30 gives size
    // 80 and position 10, so the maximum remains 10 + 40 = 50.
    const Vector2 change = offset - OffsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += Multiply(change, Vector2::One() - pivot_);
    WriteTransform();
    RelayoutDescendants(*this);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Multiply(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - OffsetMax();
    sizeDelta_ += change;
    // The share is the pivot itself here, which holds the minimum corner: with position 0, size
    // 100 and pivot 0.5, a maximum moved from 50 to 70 gives size 120 and position 10, and 10 - 60
    // is still -50.
    anchoredPosition_ += Multiply(change, pivot_);
    WriteTransform();
    RelayoutDescendants(*this);
}

Rect RectTransform::Rect() const {
    Vector2 size;
    Vector2 pivot = pivot_;
    if (Canvas* canvas = DrivingCanvas()) {
        size = canvas->CanvasSize();
        pivot = {0.5f, 0.5f};
    } else {
        const ParentSpace parent = Parent();
        // The anchors' share of the parent plus the size delta: anchors 0 to 1 in a parent 800
        // wide with a delta of -20 give 780. A pivot of 0.5 then puts x at -390, as the result is
        // relative to the pivot.
        size = Multiply(anchorMax_ - anchorMin_, parent.rect.Size()) + sizeDelta_;
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = Parent().rect.Size();
    Vector2 delta = sizeDelta_;
    // Solves Rect's size formula for the delta: in a parent 400 wide, anchors 0.25 to 0.75 already
    // give 200, so a width of 300 needs a delta of 100.
    if (axis == Axis::Horizontal)
        delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(delta);
}

void RectTransform::SetAnchorPreset(AnchorPreset preset, bool setPivot, bool setPosition) {
    const PresetLayout layout = LayoutOf(preset);
    AbsorbTransformMove();
    anchorMin_ = layout.anchorMin;
    anchorMax_ = layout.anchorMax;
    if (setPivot)
        pivot_ = layout.pivot;
    if (setPosition) {
        // A zero delta makes a stretched axis match the parent exactly. The other axis keeps its
        // delta, which is its whole size because its anchors coincide.
        anchoredPosition_ = Vector2::Zero();
        if (layout.stretchX)
            sizeDelta_.x = 0.0f;
        if (layout.stretchY)
            sizeDelta_.y = 0.0f;
    }
    WriteTransform();
    RelayoutDescendants(*this);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const engine::Rect r = Rect();
    // The order is bottom left, top left, top right, bottom right, relative to the pivot.
    return {Vector3{r.x, r.y, 0.0f}, Vector3{r.x, r.y + r.height, 0.0f},
            Vector3{r.x + r.width, r.y + r.height, 0.0f}, Vector3{r.x + r.width, r.y, 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // The positions up the chain are written first, as TransformPoint would otherwise use poses
    // from before a pending layout change.
    ForceUpdate();
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Transform& transform = GetTransform();
    for (Vector3& corner : corners)
        corner = transform.TransformPoint(corner);
    return corners;
}

RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* parent = GetTransform().Parent();
    // The lookup is repeated only when the parent or the structure version differs from the cached
    // one. A missing RectTransform is cached too, as nullptr.
    if (parent != parentKey_ || parentVersion_ != structureVersion_) {
        parentKey_ = parent;
        parentVersion_ = structureVersion_;
        parent_ = parent != nullptr ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
    }
    return parent_;
}

void RectTransform::ForceUpdate() const {
    // Ancestors first: this element's world pose depends on theirs.
    std::vector<const RectTransform*> chain;
    // The chain ends at the first parent without a RectTransform, even if there are more above it.
    for (const RectTransform* r = this; r != nullptr; r = r->ParentRectTransform())
        chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->WriteTransform();
}

RectTransform::ParentSpace RectTransform::Parent() const {
    const RectTransform* parent = ParentRectTransform();
    return {parent != nullptr ? parent->Rect() : engine::Rect{}};
}

Vector2 RectTransform::AnchorReference(const ParentSpace& parent) const {
    // The pivot picks a point between the two anchors: with anchors 0 to 1 and pivot 0.25 it is
    // 0.25, and in a parent rectangle starting at -400 and 800 wide that lands at -200.
    const Vector2 anchor = anchorMin_ + Multiply(anchorMax_ - anchorMin_, pivot_);
    return parent.rect.Min() + Multiply(anchor, parent.rect.Size());
}

void RectTransform::AbsorbTransformMove() const {
    // Before the first write there is no position to compare with, so whatever the Transform holds
    // is not taken as a move. Later, if 10 was written and the Transform now says 30, an anchor
    // reference of 5 gives an anchored position of 25.
    if (!hasWritten_ || DrivingCanvas() != nullptr)
        return;
    const Vector3 local = GetTransform().LocalPosition();
    // Measured from the anchors as they are now: after SetParent they belong to the new parent.
    if (local.x != written_.x || local.y != written_.y)
        anchoredPosition_ = local.XY() - AnchorReference(Parent());
    written_ = local;
}

void RectTransform::WriteTransform() const {
    if (Canvas* canvas = DrivingCanvas()) {
        canvas->PlaceRoot();
        return;
    }
    // Without this, writing the target would overwrite a direct move that no setter had absorbed
    // yet.
    AbsorbTransformMove();
    Transform& transform = GetTransform();
    const Vector2 xy = AnchorReference(Parent()) + anchoredPosition_;
    const Vector3 local = transform.LocalPosition();
    const Vector3 target{xy.x, xy.y, local.z};
    if (!(local == target))
        transform.SetLocalPosition(target);
    // Remembered even when nothing had to be set, since AbsorbTransformMove compares the next
    // position with it.
    written_ = target;
    hasWritten_ = true;
}

Canvas* RectTransform::DrivingCanvas() const {
    // Either a structure or a hierarchy change can alter which canvas is a root, so both versions
    // must match before the cached answer, nullptr included, is reused.
    if (drivingVersion_ != structureVersion_ || drivingHierarchy_ != Transform::HierarchyVersion()) {
        drivingVersion_ = structureVersion_;
        drivingHierarchy_ = Transform::HierarchyVersion();
        Canvas* canvas = GetGameObject().GetComponent<Canvas>();
        driving_ = canvas != nullptr && canvas->IsRootCanvas() ? canvas : nullptr;
    }
    return driving_;
}

RectTransform* CreateUiObject(std::string name, RectTransform* parent) {
    GameObject* object =
        GameObject::Create(std::move(name), parent != nullptr ? &parent->GetTransform() : nullptr);
    // The layer is set on this object alone; a null parent is passed on as no parent.
    object->SetLayer(LayerMask::NameToLayer("UI"));
    return object->AddComponent<RectTransform>();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    // Writes the ancestors and the root before everything below it.
    root.ForceUpdate();
    RelayoutDescendants(root);
}

}  // namespace engine
