#pragma once
// The UI's input: ray casts of screen points over UI elements, and pointer events sent to their handlers.
//
//   EventSystem::Current()     the current world's event system enabled first (of those active and enabled
//                              now), or nullptr; only that one sends events
//   RaycastAll(screenPoint)    every UI element under the point, front to back (below); needs no instance
//   IsPointerOverGameObject()  RaycastAll at the pointer's current position hits something
//   Update                     once a frame: reads the primary pointer from engine/input and sends events
//
// A ray cast hits a graphic that is drawn (Graphic::IsDrawn), is a ray-cast target, has every canvas group
// above it blocking ray casts, and holds the point in its rectangle as seen through its canvas's camera.
// Alpha plays no part: an invisible graphic still catches the pointer unless a group lets rays through.
// Order, front first: overlay canvases before camera canvases; higher camera depth; higher sorting order (of
// the nearest canvas with OverrideSorting, else the root canvas); nearer canvas plane; root canvas later in
// scene order; later in the canvas's drawing order (hierarchy, depth first).
//
// Pointer events (one row each in EventSystemTest). "A" and "B" are objects with handlers; the handler
// object is found from the front hit up through its ancestors (see PointerEvents.h):
//   pointer down on    pointer up on     OnPointerDown   OnPointerUp   OnPointerClick
//   A                  A                 A               A             A
//   A                  B                 A               A             -
//   A                  nothing           A               A             -
//   nothing            A                 -               -             -
//   a child of A       another child     A               A             A
//   A, destroyed before the up           A               -             -
// Down and up in the same frame is a click. The down goes to the nearest down handler; the up to that same
// object; the click to the nearest click handler at the down when it is also the nearest at the up.
//
// Example (the game's "is a HUD button under the finger?"):
//   for (const auto& hit : engine::EventSystem::RaycastAll(engine::Input::PointerPosition()))
//       if (hit.layer == engine::LayerMask::NameToLayer("UI")) return true;

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class EventSystem : public Component {
public:
    static EventSystem* Current();

    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    bool IsPointerOverGameObject() const;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void PointerDown(Vector2 position);
    void PointerUp(Vector2 position);

    bool pressed_ = false;
    PointerEventData pointer_;
    Ref<GameObject> clickTarget_;
};

}  // namespace engine
