/*
 * Holds the state shared by drawable UI elements and answers whether and how they appear. Colour
 * and visibility are worked out on each call from the canvas groups and canvases above, while the
 * material is copied only once, when Material is first called.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Graphic::Graphic() {
    // GetRectTransform dereferences its lookup without a check and relies on this.
    if (GetGameObject().GetComponent<RectTransform>() == nullptr)
        GetGameObject().AddComponent<RectTransform>();
}

engine::Color Graphic::DrawColor() const {
    return color_.WithAlpha(color_.a * CanvasGroup::EffectiveAlpha(GetGameObject()));
}

void Graphic::SetSharedMaterial(std::shared_ptr<engine::Material> material) {
    material_ = std::move(material);
    // Forgetting the copy makes the next Material() call create a new one, and keeps a stale
    // address from matching a later material allocated in the same place.
    ownCopy_ = nullptr;
}

std::shared_ptr<engine::Material> Graphic::Material() {
    if (material_ != nullptr && material_.get() == ownCopy_)
        return material_;
    auto copy = material_ != nullptr ? std::make_shared<engine::Material>(*material_)
                                     : std::make_shared<engine::Material>("UI/Default");
    copy->SetName((material_ != nullptr ? material_->Name() : std::string("Default UI Material")) +
                  " (Instance)");
    material_ = std::move(copy);
    ownCopy_ = material_.get();
    return material_;
}

RectTransform& Graphic::GetRectTransform() const {
    return *GetGameObject().GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>(true);
}

bool Graphic::IsDrawn() const {
    if (!IsActiveAndEnabled())
        return false;
    bool underCanvas = false;
    // Climbs to the top of the hierarchy, since one disabled canvas at any level hides the
    // graphic.
    for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
        for (const Canvas* canvas : t->GetGameObject().GetComponents<Canvas>()) {
            if (!canvas->Enabled())
                return false;
            underCanvas = true;
        }
    }
    return underCanvas;
}

bool Graphic::ContainsScreenPoint(Vector2 screenPoint) const {
    const Canvas* canvas = GetCanvas();
    return canvas != nullptr && RectTransformUtility::RectangleContainsScreenPoint(
                                    GetRectTransform(), screenPoint, canvas->EventCamera());
}

}  // namespace engine
