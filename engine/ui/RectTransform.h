#pragma once
// The rectangle of a UI element, laid out against its parent's rectangle (or, for a root canvas, the screen).
//
//   AnchorMin / AnchorMax       where the element's corners hang in the parent rect, normalised (0..1)
//   Pivot                       the point the element is placed, scaled and rotated about, normalised
//   AnchoredPosition(3D)        the pivot's offset from the anchor reference point (z is the local z)
//   SizeDelta                   the size beyond the anchors' span: size = span of the anchors + size delta
//                               (a root canvas's own rect reports the canvas size and refuses to be moved
//                               or resized: the canvas places it)
//   OffsetMin / OffsetMax       the lower-left corner's offset from the lower-left anchor, and the
//                               upper-right corner's from the upper-right anchor; setting one keeps the
//                               other corner
//   Rect()                      the rectangle in the element's own space, origin at the pivot
//   SetSizeWithCurrentAnchors   make the size along one axis exactly `size`, anchors unchanged
//   SetAnchorPreset             one of the sixteen usual anchor layouts (see AnchorPreset)
//   GetLocalCorners / GetWorldCorners   bottom-left, top-left, top-right, bottom-right
//   ParentRectTransform         the parent's RectTransform, or nullptr
//   ForceUpdate                 bring this element's Transform in line with its layout now (see below)
//
// A rect is computed when asked, against the parent's current rect. Setting anchors, pivot or sizes puts
// the Transforms of the element's whole subtree in place at once; a new screen size or a moved canvas
// camera reaches the Transforms at the next query of a rect below that canvas (or through
// Canvas::ForceUpdateCanvases), with no rebuild step. The element owns its Transform's local x and y:
// they become anchor reference point + anchored position. A move made through the Transform itself (a
// position tween, SetParent keeping the world pose) is taken into the anchored position at the next query,
// so both ways of moving an element agree. Rotation, scale and local z stay the Transform's.
//
// Example: a 200 x 80 button 40 units above the bottom centre of its parent
//   auto* rect = engine::CreateUiObject("Play", canvasRect);
//   rect->SetAnchorPreset(engine::AnchorPreset::BottomCenter, true);
//   rect->SetSizeDelta({200, 80});
//   rect->SetAnchoredPosition({0, 40});

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Canvas;

// Anchor layouts. The point presets put both anchors (and, when asked, the pivot) on one point of the
// parent; the stretch presets spread the anchors across the parent along one axis or both.
enum class AnchorPreset {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    StretchTop,     // across the top edge
    StretchMiddle,  // across the middle
    StretchBottom,  // across the bottom edge
    StretchLeft,    // down the left edge
    StretchCenter,  // down the centre
    StretchRight,   // down the right edge
    StretchAll,
};

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    RectTransform();
    ~RectTransform() override;

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    // Changing the pivot keeps the anchored position, so the rectangle moves around the new pivot.
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 size);
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);

    engine::Rect Rect() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // setPivot also puts the pivot on the preset's point (the centre along stretched axes); setPosition also
    // moves the element onto its anchors: anchored position 0 and, along stretched axes, size delta 0.
    void SetAnchorPreset(AnchorPreset preset, bool setPivot = false, bool setPosition = false);

    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    RectTransform* ParentRectTransform() const;
    void ForceUpdate() const;

private:
    friend class Canvas;

    struct ParentSpace {
        engine::Rect rect;  // the parent's rect in the parent's space
    };
    ParentSpace Parent() const;
    // The anchor reference point in the parent's space: where the pivot sits at anchored position 0.
    Vector2 AnchorReference(const ParentSpace& parent) const;
    // Takes a move made through the Transform into the anchored position.
    void AbsorbTransformMove() const;
    // Writes the Transform's local x and y from the layout.
    void WriteTransform() const;
    // The canvas that sizes this element when it is a root canvas's own rect, else nullptr.
    Canvas* DrivingCanvas() const;

    // Grows whenever a RectTransform or a Canvas is made or removed. With Transform::HierarchyVersion it keys
    // the look-ups cached below and the canvases' layout, which then cost no component search per frame.
    static inline std::uint64_t structureVersion_ = 1;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector3 written_;  // the local position this element last gave its Transform
    mutable bool hasWritten_ = false;

    mutable const Transform* parentKey_ = nullptr;
    mutable std::uint64_t parentVersion_ = 0;
    mutable RectTransform* parent_ = nullptr;
    mutable std::uint64_t drivingVersion_ = 0;
    mutable std::uint64_t drivingHierarchy_ = 0;
    mutable Canvas* driving_ = nullptr;
};

// A new active object on layer "UI" with a RectTransform, under `parent` (a root when nullptr).
RectTransform* CreateUiObject(std::string name, RectTransform* parent = nullptr);

// Brings a whole subtree's Transforms in line with its layout now: for code that reads Transform positions
// of UI elements directly, after changing sizes or anchors.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
