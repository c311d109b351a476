#pragma once
// Small builders for the opt-in popups' layouts (canvas units of the 1125 x 2436 reference screen).
//
//   Rect(parent, name, position, size)            a plain element centred on its parent's centre
//   ImageAt(parent, name, sprite, position, size, colour)
//   Label(parent, name, text, position, size, fontSize, colour, alignment)
//   ButtonAt(parent, name, label, position, size, fontSize, labelColour, fill) -> {button, its label}
//   Overlay(parent, name, colour)                  an image stretched over the whole parent
//   Group(rect)                                     a canvas group on the element
//
// Main thread.

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace veko::optin_layout {

inline constexpr engine::Color kLinkBlue{48.0f / 255.0f, 123.0f / 255.0f, 246.0f / 255.0f, 1.0f};
inline constexpr engine::Color kHighlightBlue{75.0f / 255.0f, 163.0f / 255.0f, 252.0f / 255.0f, 1.0f};
// The pointing hand on the light cards.
inline constexpr engine::Color kHandTint{0.22f, 0.22f, 0.27f, 1.0f};

struct LabelledButton {
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
};

engine::RectTransform* Rect(engine::RectTransform& parent, const std::string& name, engine::Vector2 position,
                            engine::Vector2 size);
engine::Image* ImageAt(engine::RectTransform& parent, const std::string& name,
                       std::shared_ptr<engine::Sprite> sprite, engine::Vector2 position, engine::Vector2 size,
                       engine::Color colour = engine::Color::White());
engine::Text* Label(engine::RectTransform& parent, const std::string& name, const std::string& text,
                    engine::Vector2 position, engine::Vector2 size, float fontSize, engine::Color colour,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
LabelledButton ButtonAt(engine::RectTransform& parent, const std::string& name, const std::string& label,
                        engine::Vector2 position, engine::Vector2 size, float fontSize,
                        engine::Color labelColour, engine::Color fill = engine::Color::Clear());
engine::Image* Overlay(engine::RectTransform& parent, const std::string& name, engine::Color colour);
engine::CanvasGroup* Group(engine::RectTransform& rect);

}  // namespace veko::optin_layout

namespace veko::optin_layout {

// A styled popup's frame: `root` stretched over the canvas (inactive until opened) over a dimmed backdrop,
// and `panel`, a rounded card of `size` at the centre.
struct Card {
    engine::RectTransform* root = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::Image* panelImage = nullptr;
};
Card BuildCard(engine::RectTransform& parent, const std::string& name, engine::Vector2 size,
               engine::Color panelColour = engine::Color::White());

// Binds a button's click to a member of a component, through a weak handle.
template <typename T, typename Method>
void Bind(engine::Button& button, T& target, Method method);

}  // namespace veko::optin_layout

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

template <typename T, typename Method>
void veko::optin_layout::Bind(engine::Button& button, T& target, Method method) {
    const engine::Ref<T> self(&target);
    button.OnClick.Subscribe([self, method] {
        if (T* live = self.Get())
            (live->*method)();
    });
}
