#include "engine/ui/UiLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Ui.h"

namespace engine::layout {

engine::Canvas* MakeCanvas(const char* name) {
    auto* canvas = engine::CreateUiObject(name)->GetGameObject().AddComponent<engine::Canvas>();
    auto* scaler = canvas->GetGameObject().AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(kReferenceResolution);
    scaler->SetMatchWidthOrHeight(0.5f);
    return canvas;
}

engine::RectTransform* Element(const char* name, engine::RectTransform& parent, engine::AnchorPreset anchor,
                               engine::Vector2 size, engine::Vector2 position) {
    engine::RectTransform* rect = engine::CreateUiObject(name, &parent);
    rect->SetAnchorPreset(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::RectTransform* Fill(const char* name, engine::RectTransform& parent) {
    engine::RectTransform* rect = engine::CreateUiObject(name, &parent);
    rect->SetAnchorPreset(engine::AnchorPreset::StretchAll, true, true);
    return rect;
}

engine::Image* AddImage(engine::RectTransform& rect, std::shared_ptr<engine::Sprite> sprite,
                        engine::Color color, bool catchesTouches) {
    auto* image = rect.GetGameObject().AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(catchesTouches);
    return image;
}

engine::Text* AddText(engine::RectTransform& rect, const std::string& text, float size, engine::Color color) {
    auto* label = rect.GetGameObject().AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetWordWrap(false);
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace engine::layout
