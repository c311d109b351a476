#pragma once
// The engine core: objects, components, scenes, templates, the frame loop, time and routines.
// Include this header (or the one you need) and read the headers below as the manual.
//
//   World.h             a world and its frame; the current world behind the static facades
//   Object.h            base of objects: ids, names, Destroy, Instantiate, FindObjectOfType
//   Ref.h               weak handles that read empty once their object is destroyed
//   GameObject.h        objects: name, tag, layer, activity, components, searches
//   Component.h         behaviour and its lifecycle callbacks, walk orders, routine hosting, messages
//   Transform.h         pose and hierarchy
//   Scene.h, SceneManager.h      scenes, scene builders, single-mode loading, kept-across-loads objects
//   TemplateRegistry.h  templates by name or path
//   FrameLoop.h         the stages of a frame and their hooks
//   Clock.h, Time.h     real and manual clocks; frame time, time scale, fixed step
//   Routine.h           coroutines and their waits; AsyncResult.h: values from other threads
//   MainThreadQueue.h   work posted from any thread, run at the frame's end
//   Event.h             multicast events
//   Layers.h            layer names and masks, tags
//
// A minimal component and test:
//   struct Spinner : engine::Component {
//       void Update() override {
//           angle += 90 * engine::Time::DeltaTime();
//           GetTransform().SetLocalEulerAngles({0, angle, 0});
//       }
//       float angle = 0;
//   };
//   engine::World world(std::make_shared<engine::ManualClock>());
//   engine::GameObject::Create("spinner")->AddComponent<Spinner>();
//   world.Step(0.25);  // Start, then Update with DeltaTime() == 0.25

#include "engine/core/AsyncResult.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
