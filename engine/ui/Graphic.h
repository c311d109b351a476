#pragma once
// Base of the UI elements that draw: Image, RawImage and Text. Data only; the renderer draws it.
//
//   Color / SetColor             the element's own colour (default white)
//   DrawColor                    the colour to draw: own colour with alpha times the canvas groups' alpha
//   RaycastTarget                whether the element catches ray casts (default true; alpha plays no part)
//   SharedMaterial / SetSharedMaterial   the material as assigned, maybe shared; nullptr = the default
//                                UI material
//   Material()                   this element's own copy, made on first use from the shared material (or
//                                from a new "UI/Default" material) and assigned in its place; later calls
//                                give the same copy, so changing it changes this element only
//   SetMaterial                  assign as given (no copy is made)
//   GetRectTransform / GetCanvas the element's rectangle and its nearest canvas (nullptr outside any)
//   IsDrawn                      active and enabled, under a canvas, every canvas above it enabled
//   ContainsScreenPoint          the screen point lies in the rectangle, seen through the canvas's camera
//
// A graphic adds a RectTransform to its object when there is none. Drawing order within a canvas is the
// hierarchy order, depth first: later elements draw over earlier ones.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;

class Graphic : public Component {
public:
    engine::Color Color() const { return color_; }
    void SetColor(engine::Color color) { color_ = color; }
    engine::Color DrawColor() const;
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    std::shared_ptr<engine::Material> SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<engine::Material> material);
    std::shared_ptr<engine::Material> Material();
    void SetMaterial(std::shared_ptr<engine::Material> material) { SetSharedMaterial(std::move(material)); }

    RectTransform& GetRectTransform() const;
    Canvas* GetCanvas() const;
    bool IsDrawn() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

protected:
    Graphic();

private:
    engine::Color color_ = engine::Color::White();
    bool raycastTarget_ = true;
    std::shared_ptr<engine::Material> material_;
    const engine::Material* ownCopy_ = nullptr;  // the copy this element made, to give it again
};

}  // namespace engine
