/*
 * Creates the elements the opt-in popups are made of and hands back raw pointers to them; the
 * objects belong to their parents in the scene. Rect is the base for pictures, labels and buttons,
 * which add their components to the element it makes, while Overlay and the card root stretch over
 * the parent instead. BuildCard combines these into a hidden popup frame.
 */
#include "sdk/ui/optin/OptinLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ui/optin/OptinSprites.h"

namespace veko::optin_layout {

// Leaves the anchors as CreateUiObject sets them, so position is an offset from that anchor and
// size is the full width and height.
engine::RectTransform* Rect(engine::RectTransform& parent, const std::string& name, engine::Vector2 position,
                            engine::Vector2 size) {
    engine::RectTransform* rect = engine::CreateUiObject(name, &parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::Image* ImageAt(engine::RectTransform& parent, const std::string& name,
                       std::shared_ptr<engine::Sprite> sprite, engine::Vector2 position, engine::Vector2 size,
                       engine::Color colour) {
    engine::RectTransform* rect = Rect(parent, name, position, size);
    auto* image = rect->GetGameObject().AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(colour);
    // Decorative pictures let taps through; otherwise one lying over a button would swallow its
    // clicks.
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* Label(engine::RectTransform& parent, const std::string& name, const std::string& text,
                    engine::Vector2 position, engine::Vector2 size, float fontSize, engine::Color colour,
                    engine::TextAnchor alignment) {
    engine::RectTransform* rect = Rect(parent, name, position, size);
    auto* label = rect->GetGameObject().AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(colour);
    label->SetAlignment(alignment);
    // Needed by ButtonAt, whose label covers the entire button and would otherwise sit between the
    // tap and the button.
    label->SetRaycastTarget(false);
    return label;
}

LabelledButton ButtonAt(engine::RectTransform& parent, const std::string& name, const std::string& label,
                        engine::Vector2 position, engine::Vector2 size, float fontSize,
                        engine::Color labelColour, engine::Color fill) {
    engine::RectTransform* rect = Rect(parent, name, position, size);
    // Added directly rather than through ImageAt, which would switch off the raycast target the
    // button depends on.
    auto* image = rect->GetGameObject().AddComponent<engine::Image>();
    image->SetColor(fill);
    LabelledButton made;
    made.button = rect->GetGameObject().AddComponent<engine::Button>();
    // Position zero and the button's own size make the label fill the button, so its text is
    // centred there by the default alignment.
    made.label = Label(*rect, name + " Label", label, {0.0f, 0.0f}, size, fontSize, labelColour);
    return made;
}

// Unlike ImageAt, this leaves the raycast target at the component's own setting and assigns no
// sprite, giving a plain colour.
engine::Image* Overlay(engine::RectTransform& parent, const std::string& name, engine::Color colour) {
    engine::RectTransform* rect = engine::CreateUiObject(name, &parent);
    rect->SetAnchorPreset(engine::AnchorPreset::StretchAll, true, true);
    auto* image = rect->GetGameObject().AddComponent<engine::Image>();
    image->SetColor(colour);
    return image;
}

// Adds a new group without looking for an existing one, so call it once per element.
engine::CanvasGroup* Group(engine::RectTransform& rect) {
    return rect.GetGameObject().AddComponent<engine::CanvasGroup>();
}

}  // namespace veko::optin_layout

namespace veko::optin_layout {

Card BuildCard(engine::RectTransform& parent, const std::string& name, engine::Vector2 size,
               engine::Color panelColour) {
    Card card;
    card.root = engine::CreateUiObject(name, &parent);
    card.root->SetAnchorPreset(engine::AnchorPreset::StretchAll, true, true);
    // Switched off before the children are added, so a half-built card is never shown.
    card.root->GetGameObject().SetActive(false);
    // The backdrop has to be created before the panel: later siblings draw on top.
    Overlay(*card.root, "Dim", engine::Color(0.0f, 0.0f, 0.0f, 0.45f));
    card.panelImage = ImageAt(*card.root, "Panel", OptinSprites::Panel(), {0.0f, 0.0f}, size, panelColour);
    card.panel = &card.panelImage->GetRectTransform();
    return card;
}

}  // namespace veko::optin_layout
