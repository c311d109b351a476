#pragma once
// Small builders for the SDK's screens laid out in code, authored at 1080 x 1920 and scaled with the screen
// (half by width, half by height). Positions place centres; sizes and positions are canvas units.
//
//   MakeCanvas(root, sortingOrder)        a canvas with that scaler on the root object, in front of the
//                                         game's canvases
//   Child(name, parent, size, pos, preset)    a child rect anchored by the preset, its pivot in the middle
//   Fill(name, parent)                    a child stretched over its parent
//   Paint(rect, sprite, color, catches)   an image on it
//   Label(parent, name, text, fontSize, color, size, pos, alignment)   a wrapping label catching no touch
//   MakeButton(parent, name, text, size, pos, fill, textColor, &label)  a rounded button with its label
//   MakeToggle(parent, name, pos)         a UIToggleButton (a switch picture) with a button on it
//   Bind(button, component, &Class::Handler)  the handler runs on each click while the component lives
// Colours of the screens: kInk (titles), kBody (text), kAccent (links, buttons), kDim (the backdrop).

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/ui/consent/UIToggleButton.h"

namespace veko::screens {

inline constexpr engine::Color kInk{0.11f, 0.11f, 0.12f, 1.0f};
inline constexpr engine::Color kBody{0.24f, 0.24f, 0.26f, 1.0f};
inline constexpr engine::Color kAccent{0.204f, 0.471f, 0.965f, 1.0f};
inline constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr const char* kAccentTag = "#3478F6";

engine::Canvas* MakeCanvas(engine::GameObject& root, int sortingOrder);
engine::RectTransform* Child(const char* name, engine::RectTransform& parent, engine::Vector2 size,
                             engine::Vector2 position = {},
                             engine::AnchorPreset preset = engine::AnchorPreset::MiddleCenter);
engine::RectTransform* Fill(const char* name, engine::RectTransform& parent);
engine::Image* Paint(engine::RectTransform& rect, std::shared_ptr<engine::Sprite> sprite, engine::Color color,
                     bool catchesTouches = true);
engine::Text* Label(engine::RectTransform& parent, const char* name, const std::string& text, float fontSize,
                    engine::Color color, engine::Vector2 size, engine::Vector2 position,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
engine::Button* MakeButton(engine::RectTransform& parent, const char* name, const std::string& text,
                           engine::Vector2 size, engine::Vector2 position, engine::Color fill,
                           engine::Color textColor, engine::Text** label = nullptr);
UIToggleButton* MakeToggle(engine::RectTransform& parent, const char* name, engine::Vector2 position);

template <typename T, typename Base>
void Bind(engine::Button* button, T* component, void (Base::*handler)()) {
    const engine::Ref<T> ref(component);
    button->OnClick.Subscribe([ref, handler] {
        if (T* live = ref.Get())
            (live->*handler)();
    });
}

}  // namespace veko::screens
