#pragma once
// The UI layer. Include this header (or the one you need) and read the headers below as the manual.
//
//   RectTransform.h         rectangles laid out against their parent: anchors, pivot, sizes, presets;
//                           CreateUiObject; LayoutRebuilder
//   Canvas.h                root of a UI tree: screen overlay or in front of a camera; drawing order
//   CanvasScaler.h          canvas units on screen: constant, or scaled from a reference resolution
//   CanvasGroup.h           alpha, interactable and ray-cast switches for a subtree (nested groups combine)
//   Graphic.h               base of what draws: colour, ray-cast target, own material copy
//   Image.h, RawImage.h     sprites with fill and native size; textures with a uv rectangle
//   Text.h                  labels: rich text, alignment, wrapping, preferred size, tappable links
//     RichText.h, TextLayout.h, Font.h     markup, line layout, SDL2_ttf measurement
//   Selectable.h            base of the controls: interactable
//   Button.h, Toggle.h      clicks; on/off with a change event (truth tables beside the declarations)
//   EventSystem.h           ray casts over the UI, is-pointer-over-UI, pointer down, up and click
//   PointerEvents.h         hit results, pointer data, handler interfaces
//   RectTransformUtility.h  screen points against rectangles
//   engine/animation/AnimationCurve.h   keyframed curves with tangents (shared with the animator)
//   UiTweens.h              tweens of anchored positions, sizes, alphas, colours and fills
//
// Drawing is the renderer's: everything it needs (world corners, draw colour, sprite, fill, material, text
// layout and run colours) can be read from these components; Canvas::ForceUpdateCanvases brings the layout
// in line first. Main thread only.
//
// A small screen and a tap on its button:
//   auto* canvas = engine::CreateUiObject("Canvas")->GetGameObject().AddComponent<engine::Canvas>();
//   auto* rect = engine::CreateUiObject("Play", &canvas->GetRectTransform());
//   rect->SetSizeDelta({200, 80});
//   rect->GetGameObject().AddComponent<engine::Image>();
//   auto* button = rect->GetGameObject().AddComponent<engine::Button>();
//   button->OnClick.Subscribe([] { StartLevel(); });
//   engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
//   // a pointer down and up at the screen centre in one or two frames raises OnClick

#include "engine/animation/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
