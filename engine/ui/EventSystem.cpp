/*
 * Turns the primary pointer's down and up into handler calls on UI objects. Update polls the input
 * and passes a press to PointerDown and a release to PointerUp. Both rank what lies under the
 * point with RaycastAll, then climb from the front hit to the nearest object with a fitting
 * handler. The press is remembered in pressed_, pointer_ and clickTarget_, which decide who hears
 * of the release. Enabled systems share one static list, from which Current picks the one that may
 * act.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// The canvas a graphic sorts with: the nearest one with OverrideSorting, else its root canvas.
const Canvas* SortingCanvas(const Graphic& graphic, const Canvas& root) {
    // The walk starts at the graphic's own object, and the root is tested before OverrideSorting,
    // so nothing above the root can be chosen. With a root of order 0 and an overriding panel
    // canvas of order 5 between them, a graphic in the panel sorts with 5.
    for (const Transform* t = &graphic.GetTransform(); t != nullptr; t = t->Parent()) {
        const Canvas* canvas = t->GetGameObject().GetComponent<Canvas>();
        if (canvas == &root)
            return &root;
        if (canvas != nullptr && canvas->OverrideSorting())
            return canvas;
    }
    return &root;
}

// A result together with the sort keys that callers of RaycastAll do not receive.
struct Hit {
    RaycastResult result;
    bool overlay;
    float cameraDepth;
    float planeDistance;
    int rootOrder;
};

// True when a is in front of b.
bool InFront(const Hit& a, const Hit& b) {
    // Each key counts "more in front" as larger.
    const auto key = [](const Hit& h) {
        // Tuples compare from left to right, so a later key counts only when those before it are
        // equal. The plane distance is negated because nearer is in front: 5 against 10 becomes -5
        // against -10, and -5 is the larger.
        return std::make_tuple(h.overlay, h.cameraDepth, h.result.sortingOrder, -h.planeDistance, h.rootOrder,
                               h.result.depth);
    };
    return key(a) > key(b);
}

// Gathers the matches into a separate list before any handler runs, so a handler that adds or
// removes components cannot upset the loop over the object.
template <typename Handler>
std::vector<Ref<Component>> HandlersOn(GameObject& object) {
    std::vector<Ref<Component>> handlers;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (component.IsActiveAndEnabled() && dynamic_cast<Handler*>(&component) != nullptr)
            handlers.emplace_back(&component);
    }
    return handlers;
}

// The nearest object, from `start` up, with an active and enabled Handler; nullptr when none.
template <typename Handler>
GameObject* EventHandlerOf(GameObject* start) {
    for (Transform* t = start != nullptr ? &start->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
        if (!HandlersOn<Handler>(t->GetGameObject()).empty())
            return &t->GetGameObject();
    }
    return nullptr;
}

// Sends to every Handler on the object; a handler may destroy anything, its own object included.
template <typename Handler, typename Call>
void Execute(GameObject* object, Call&& call) {
    if (object == nullptr)
        return;
    for (const Ref<Component>& ref : HandlersOn<Handler>(*object)) {
        Component* component = ref.Get();
        auto* handler = dynamic_cast<Handler*>(component);
        // Checked again because an earlier handler in the list may have disabled this component. A
        // reference that gives null also gives a null handler, so the first test guards the
        // dereference.
        if (handler != nullptr && component->IsActiveAndEnabled())
            call(*handler);
    }
}

}  // namespace

namespace {

// Event systems in the order they were enabled, of every world (a world's own are told apart on lookup).
// Kept here so that finding the current one each frame does not search the scenes.
std::vector<Ref<EventSystem>>& EnabledSystems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

}  // namespace

EventSystem* EventSystem::Current() {
    const World* world = World::TryCurrent();
    // OnEnable appends to the list, so the first match is the one enabled earliest.
    for (const Ref<EventSystem>& ref : EnabledSystems()) {
        EventSystem* system = ref.Get();
        if (system != nullptr && &system->GetWorld() == world && system->IsActiveAndEnabled())
            return system;
    }
    return nullptr;
}

void EventSystem::OnEnable() {
    EnabledSystems().emplace_back(this);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<Hit> hits;
    int rootOrder = 0;
    for (Canvas* root : Canvas::RootCanvases()) {
        ++rootOrder;
        if (!root->IsActiveAndEnabled())
            continue;
        const Camera* camera = root->EventCamera();
        int depth = 0;
        for (Graphic* graphic : root->GetComponentsInChildren<Graphic>()) {
            // Counted before the filters, so depth is the place in the hierarchy, not among the
            // hits: when the first of three graphics is skipped, the others still get 2 and 3.
            ++depth;
            if (!graphic->RaycastTarget() || !graphic->IsDrawn() ||
                !CanvasGroup::AllowsRaycasts(graphic->GetGameObject()))
                continue;
            const RectTransform& rect = graphic->GetRectTransform();
            Vector3 world;
            if (!RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, camera) ||
                !RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, &world))
                continue;
            Hit hit;
            hit.result.gameObject = &graphic->GetGameObject();
            hit.result.graphic = graphic;
            hit.result.canvas = root;
            hit.result.layer = graphic->GetGameObject().Layer();
            hit.result.sortingOrder = SortingCanvas(*graphic, *root)->SortingOrder();
            hit.result.depth = depth;
            hit.result.distance =
                camera != nullptr ? Vector3::Distance(camera->GetTransform().Position(), world) : 0.0f;
            hit.result.screenPosition = screenPoint;
            hit.result.worldPosition = world;
            // No event camera means an overlay. Its camera keys stay 0, so overlays are ordered
            // among themselves by sorting order, root order and depth.
            hit.overlay = camera == nullptr;
            hit.cameraDepth = camera != nullptr ? camera->Depth() : 0.0f;
            hit.planeDistance = camera != nullptr ? root->PlaneDistance() : 0.0f;
            hit.rootOrder = rootOrder;
            hits.push_back(hit);
        }
    }
    std::stable_sort(hits.begin(), hits.end(), InFront);
    std::vector<RaycastResult> results;
    results.reserve(hits.size());
    for (const Hit& hit : hits)
        results.push_back(hit.result);
    return results;
}

bool EventSystem::IsPointerOverGameObject() const {
    return !RaycastAll(Input::PointerPosition()).empty();
}

void EventSystem::Update() {
    if (Current() != this)
        return;
    // Down before up: a tap within one frame is a whole click.
    if (Input::GetPointerDown())
        PointerDown(Input::PointerPosition());
    // If a down handler has just disabled this system, OnDisable has cleared pressed_ and
    // PointerUp returns at once.
    if (Input::GetPointerUp())
        PointerUp(Input::PointerPosition());
}

void EventSystem::OnDisable() {
    // References that no longer lead to a system are swept out along with this one.
    std::erase_if(EnabledSystems(),
                  [this](const Ref<EventSystem>& ref) { return ref.Get() == nullptr || ref.Get() == this; });
    // A press in progress is dropped: its up would reach handlers after the system stopped.
    pressed_ = false;
    pointer_ = {};
    clickTarget_.Reset();
}

void EventSystem::PointerDown(Vector2 position) {
    const std::vector<RaycastResult> hits = RaycastAll(position);
    pointer_ = {};
    pointer_.position = position;
    pointer_.pressPosition = position;
    if (!hits.empty())
        pointer_.pointerCurrentRaycast = hits.front();
    pointer_.pointerPressRaycast = pointer_.pointerCurrentRaycast;
    pressed_ = true;

    GameObject* over = pointer_.pointerCurrentRaycast.gameObject.Get();
    GameObject* downTarget = EventHandlerOf<IPointerDownHandler>(over);
    clickTarget_ = EventHandlerOf<IPointerClickHandler>(over);
    // Without a down handler the click target stands in, so its up handlers still hear of the
    // release.
    pointer_.pointerPress = downTarget != nullptr ? downTarget : clickTarget_.Get();
    // Handlers get a copy, because one that disables this system makes OnDisable reset pointer_
    // while the data is still being read.
    const PointerEventData data = pointer_;
    Execute<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::PointerUp(Vector2 position) {
    if (!pressed_)
        return;
    pressed_ = false;
    const std::vector<RaycastResult> hits = RaycastAll(position);
    pointer_.position = position;
    pointer_.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    const PointerEventData data = pointer_;
    GameObject* pressed = pointer_.pointerPress.Get();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });

    // The up handlers may have destroyed or moved things: look the click target up again.
    GameObject* clickTarget = clickTarget_.Get();
    GameObject* over = pointer_.pointerCurrentRaycast.gameObject.Get();
    // The ray cast is not repeated, but the handler search is. Pressing one child of a button and
    // releasing on another still clicks, since both climb to the same object. If an up handler
    // disabled this system, clickTarget_ is empty and no click is sent.
    if (clickTarget != nullptr && EventHandlerOf<IPointerClickHandler>(over) == clickTarget)
        Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    pointer_.pointerPress.Reset();
    clickTarget_.Reset();
}

}  // namespace engine
