/*
 * Builds consent screens from small pieces: Child and Fill place rects through engine::layout,
 * Paint and Label put an image or text on them, and MakeButton and MakeToggle combine these into
 * controls. Each call creates its objects under the given parent, and the returned pointers are
 * components on those objects. Click handlers are not attached here; callers add them with Bind.
 */
#include "sdk/ui/consent/ScreenBuilder.h"

#include <cmath>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiLayout.h"
#include "sdk/ui/consent/ConsentSprites.h"

namespace veko::screens {

engine::Canvas* MakeCanvas(engine::GameObject& root, int sortingOrder) {
    auto* canvas = root.AddComponent<engine::Canvas>();
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(engine::layout::kReferenceResolution);
    scaler->SetMatchWidthOrHeight(0.5f);
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

engine::RectTransform* Child(const char* name, engine::RectTransform& parent, engine::Vector2 size,
                             engine::Vector2 position, engine::AnchorPreset preset) {
    return engine::layout::Element(name, parent, preset, size, position);
}

engine::RectTransform* Fill(const char* name, engine::RectTransform& parent) {
    return engine::layout::Fill(name, parent);
}

engine::Image* Paint(engine::RectTransform& rect, std::shared_ptr<engine::Sprite> sprite, engine::Color color,
                     bool catchesTouches) {
    return engine::layout::AddImage(rect, std::move(sprite), color, catchesTouches);
}

engine::Text* Label(engine::RectTransform& parent, const char* name, const std::string& text, float fontSize,
                    engine::Color color, engine::Vector2 size, engine::Vector2 position,
                    engine::TextAnchor alignment) {
    // No preset is passed, so the label is anchored to the middle of its parent and position is an
    // offset from there.
    engine::RectTransform* rect = Child(name, parent, size, position);
    auto* label = rect->GetGameObject().AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // Text that caught touches would sit in front of a button's image and take its taps.
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* MakeButton(engine::RectTransform& parent, const char* name, const std::string& text,
                           engine::Vector2 size, engine::Vector2 position, engine::Color fill,
                           engine::Color textColor, engine::Text** label) {
    engine::RectTransform* rect = Child(name, parent, size, position);
    // Sizes are rounded to whole numbers for the sprite, and half the height as corner radius
    // gives fully round ends: a height of 110.4 becomes 110 with radius 55. The rect itself keeps
    // the exact size.
    const int height = static_cast<int>(std::lround(size.y));
    // Paint's default of catching touches is relied on here, so the whole box can be tapped.
    Paint(*rect, ConsentSprites::RoundedBox(static_cast<int>(std::lround(size.x)), height, height / 2), fill);
    auto* button = rect->GetGameObject().AddComponent<engine::Button>();
    // The caption is 40 units narrower than the button and centred on it, leaving 20 on either
    // side: a width of 600 gives 560 for text.
    engine::Text* caption = Label(*rect, "Label", text, 38.0f, textColor, {size.x - 40.0f, size.y}, {});
    if (label != nullptr)
        *label = caption;
    return button;
}

UIToggleButton* MakeToggle(engine::RectTransform& parent, const char* name, engine::Vector2 position) {
    engine::RectTransform* rect = Child(name, parent, {120.0f, 64.0f}, position);
    // The image starts with the off picture and is also the touch area for the button added to the
    // same object.
    engine::Image* image = Paint(*rect, ConsentSprites::SwitchOff(), engine::Color::White());
    rect->GetGameObject().AddComponent<engine::Button>();
    auto* toggle = rect->GetGameObject().AddComponent<UIToggleButton>();
    // Base must be the image painted above, since it is the one the toggle's two sprites belong
    // to.
    toggle->Base = image;
    toggle->TurnedOffSprite = ConsentSprites::SwitchOff();
    toggle->TurnedOnSprite = ConsentSprites::SwitchOn();
    return toggle;
}

}  // namespace veko::screens
