#pragma once
// The UI effect kit: effects a UI graphic is drawn with. Put an effect on the graphic's object; the
// renderer looks for it there and reads its state. Nothing here draws.
//
//   Shine.h           a band of light that moves across the graphic: its position (effect factor 0..1),
//                     width, softness, brightness and angle; Play sweeps it across from the start
//   Discoloration.h   draws the graphic with its colour taken out while switched on
//
// Example: a shop entry that shows as grey until its item is bought, with a shine over its icon
//   entry->AddComponent<engine::uifx::Discoloration>()->SetOn(!purchased);
//   icon->AddComponent<engine::uifx::Shine>()->Play();

#include "engine/uifx/Discoloration.h"
#include "engine/uifx/Shine.h"
