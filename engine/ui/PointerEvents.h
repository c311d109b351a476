#pragma once
// What the event system hands to UI components: ray-cast hits, pointer data and the handler interfaces.
//
//   RaycastResult        one UI element under a screen point (see EventSystem::RaycastAll for the order)
//   PointerEventData     the pointer as a handler sees it
//   IPointerDownHandler  OnPointerDown: the pointer went down on this object (or on a child that does not
//                        handle it)
//   IPointerUpHandler    OnPointerUp: the pointer that went down on this object went up, anywhere
//   IPointerClickHandler OnPointerClick: the pointer went down and up on this object
//
// A component takes part by deriving from Component and from the interfaces it handles:
//   class PressFeedback : public engine::Component, public engine::IPointerDownHandler {
//       void OnPointerDown(const engine::PointerEventData& data) override { ... }
//   };
// An event goes to the nearest object, from the one hit up through its ancestors, that has an active and
// enabled component handling it; every such component on that object receives it, in component order.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;  // the object of the graphic hit
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;     // the root canvas it draws on
    int layer = 0;          // the object's layer
    int sortingOrder = 0;   // of the canvas it sorts with
    int depth = 0;          // drawing order within its root canvas: higher draws later
    float distance = 0.0f;  // from the camera along the view ray; 0 on an overlay
    Vector2 screenPosition;
    Vector3 worldPosition;  // where the view ray meets the element
};

struct PointerEventData {
    Vector2 position;                     // now
    Vector2 pressPosition;                // where the pointer went down
    Ref<GameObject> pointerPress;         // the object that received the down, if any
    RaycastResult pointerCurrentRaycast;  // the front hit now (empty gameObject: nothing)
    RaycastResult pointerPressRaycast;    // the front hit at the down
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

}  // namespace engine
