#pragma once
// A canvas: the root of a UI tree, placed over the screen or in front of a camera.
//
//   RenderMode / SetRenderMode   ScreenSpaceOverlay: canvas units times the scale factor are screen pixels,
//                                the canvas centre at the screen centre. ScreenSpaceCamera: the canvas fills
//                                the view of WorldCamera at PlaneDistance (default 100) in front of it, and
//                                behaves as an overlay while it has no camera
//   WorldCamera / SetWorldCamera the camera of camera mode (held weakly)
//   ScaleFactor / SetScaleFactor screen pixels per canvas unit: the CanvasScaler's on the same object
//                                when there is one, else the value set here (default 1)
//   CanvasSize                   the root canvas's size in canvas units: the screen size / scale factor
//   SortingOrder, OverrideSorting  drawing order among canvases (higher draws later, in front); a nested
//                                canvas takes part only with OverrideSorting set, else it draws with its
//                                parent
//   IsRootCanvas / RootCanvas    a root canvas has no canvas above it; only a root canvas has a render mode
//   EventCamera                  the camera pointer positions are seen through: the world camera in camera
//                                mode, nullptr for an overlay
//   Refresh                      place this root canvas and bring its tree's Transforms in line now
//   ForceUpdateCanvases          Refresh every root canvas of the current world
//   UpdateCanvases               Refresh the root canvases whose layout may have changed since their last
//                                one: a new screen size, scale factor, plane distance, render mode or
//                                camera pose, or UI elements or canvases made, removed or moved to other
//                                parents (what the renderer does before drawing). Setters of a
//                                RectTransform lay their subtree out at once and need no refresh
//   LayoutCount                  how many times this canvas has been laid out (tests)
//
// A canvas adds a RectTransform to its object when there is none. A root canvas owns its RectTransform and
// its Transform's pose: keep root canvases as root objects. A disabled canvas hides its whole tree from
// drawing and ray casts.
//
// Example: a phone-portrait HUD
//   auto* canvas = engine::CreateUiObject("HUD")->GetGameObject().AddComponent<engine::Canvas>();
//   auto* scaler = canvas->GetGameObject().AddComponent<engine::CanvasScaler>();
//   scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
//   scaler->SetReferenceResolution({1080, 1920});

#include <array>
#include <cstdint>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
public:
    Canvas();

    engine::RenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(engine::RenderMode mode);
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);

    float ScaleFactor() const;
    // Values at or below 0 are refused (error line).
    void SetScaleFactor(float factor);
    Vector2 CanvasSize() const;

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    Camera* EventCamera() const;
    RectTransform& GetRectTransform() const;

    // Places a root canvas and lays its tree out now. Creation and the setters here and on the scaler do it;
    // a new screen size or a moved camera shows at the next query of a rect, or after this.
    void Refresh();
    void Awake() override;

    // Root canvases of the current world in scene order, enabled or not.
    static std::vector<Canvas*> RootCanvases();
    static void ForceUpdateCanvases();
    static void UpdateCanvases();
    std::uint64_t LayoutCount() const { return layoutCount_; }

    ~Canvas() override;

private:
    friend class RectTransform;
    // Sets a root canvas's Transform from the screen, the scale factor and the camera.
    void PlaceRoot() const;

    // What a root canvas's layout follows, beyond its tree's own setters.
    struct Placement {
        Vector2 screen;
        float scaleFactor = 0.0f;
        engine::RenderMode mode = engine::RenderMode::ScreenSpaceOverlay;
        float planeDistance = 0.0f;
        const Camera* camera = nullptr;
        std::array<float, 16> cameraPose{};
        float fieldOfView = 0.0f;
        std::uint64_t structure = 0;
        std::uint64_t hierarchy = 0;
        bool operator==(const Placement&) const = default;
    };
    Placement CurrentPlacement() const;

    engine::RenderMode renderMode_ = engine::RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    float scaleFactor_ = 1.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Placement laidOut_;  // the placement of the last layout
    std::uint64_t layoutCount_ = 0;
};

}  // namespace engine
