#pragma once
// The popup framework: dialog panels over the game's UI. Include this header (or the one you need) and read
// the headers below as the manual.
//
//   Popup.h                 Popup<> (what every popup is seen as) and Popup<T> (what a popup derives from)
//   PopupSettings.h         PriorityLevel and the per-popup settings
//   PopupManager.h          opening from templates, the stack, priorities, open and close events
//   Utility.h               lookups by exact runtime type
//   IAnimationStrategy.h    how a popup animates; AnimationStrategies.h: default, fade, subtle, instant
//   BackgroundItem.h        what dims the screen behind a popup; DefaultBackground.h: the fading one
//   examples/               three sample popups and the keyboard controller of the example scene
//
// A popup and its template:
//   class PausePopup : public Popup<PausePopup> {};
//   world.Templates().Register("Popups/Pause", [](engine::GameObject& root) {
//       root.AddComponent<engine::RectTransform>();
//       root.AddComponent<engine::CanvasGroup>();
//       root.AddComponent<PausePopup>()->SetBaseSettings({.PriorityLevel = PriorityLevel::Normal});
//   });
//   manager->SetContainer(&canvas->GetRectTransform());
//   manager->AddPopup<PausePopup>("Popups/Pause");
//   manager->Open<PausePopup>();   // scales in over 0.25 s; OnOpened then
//   manager->Close<PausePopup>();  // scales out over 0.25 s; then OnClosed and the copy is destroyed

#include "foundation/popups/AnimationStrategies.h"
#include "foundation/popups/BackgroundItem.h"
#include "foundation/popups/DefaultBackground.h"
#include "foundation/popups/IAnimationStrategy.h"
#include "foundation/popups/Popup.h"
#include "foundation/popups/PopupManager.h"
#include "foundation/popups/PopupSettings.h"
#include "foundation/popups/Utility.h"
