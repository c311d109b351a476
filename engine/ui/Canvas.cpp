/*
 * Places root canvases over the screen or in front of a camera, and lays their trees out again
 * when something they follow has changed. Refresh rebuilds the layout and then records a Placement
 * snapshot; UpdateCanvases compares a fresh snapshot with the recorded one and refreshes only the
 * roots that differ. Creating or destroying a canvas bumps a counter shared through RectTransform,
 * which is part of the snapshot of every root. On a nested canvas Refresh does nothing, so its
 * setters merely store their value.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/log/Logger.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Placing a root canvas dirties every world matrix below it: skip writes that change nothing.
bool Near(Vector3 a, Vector3 b) {
    // The tolerance grows with the length of a: about 0.01 at a length of 1000. The added 1 keeps
    // it above zero near the origin.
    return (a - b).SqrMagnitude() <= 1e-10f * (1.0f + a.SqrMagnitude());
}

// A quaternion and its negative are the same rotation, hence the absolute value of the dot
// product.
bool Near(Quaternion a, Quaternion b) {
    return std::fabs(Quaternion::Dot(a, b)) >= 1.0f - 1e-7f;
}

Vector2 ScreenSize() {
    const DeviceFacts& facts = Device::Facts();
    return {static_cast<float>(facts.screenWidth), static_cast<float>(facts.screenHeight)};
}

}  // namespace

Canvas::Canvas() {
    ++RectTransform::structureVersion_;
    // GetRectTransform dereferences this component without a check, so it has to exist from the
    // start.
    if (GetGameObject().GetComponent<RectTransform>() == nullptr)
        GetGameObject().AddComponent<RectTransform>();
}

// The changed counter makes the remaining roots differ from their snapshots, so the next
// UpdateCanvases lays them out again.
Canvas::~Canvas() {
    ++RectTransform::structureVersion_;
}

void Canvas::SetRenderMode(engine::RenderMode mode) {
    renderMode_ = mode;
    Refresh();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    Refresh();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    Refresh();
}

void Canvas::Refresh() {
    if (!IsRootCanvas())
        return;
    LayoutRebuilder::ForceRebuildLayoutImmediate(GetRectTransform());
    // Taken after the rebuild, so that version changes made by the rebuild itself do not count as
    // new ones at the next UpdateCanvases.
    laidOut_ = CurrentPlacement();
    ++layoutCount_;
}

Canvas::Placement Canvas::CurrentPlacement() const {
    Placement placement;
    placement.screen = ScreenSize();
    placement.scaleFactor = ScaleFactor();
    placement.mode = renderMode_;
    placement.planeDistance = planeDistance_;
    // Camera fields are filled in only for camera mode; a moving camera therefore never makes an
    // overlay canvas lay out again.
    if (renderMode_ == engine::RenderMode::ScreenSpaceCamera) {
        placement.camera = worldCamera_.Get();
        if (placement.camera != nullptr) {
            placement.cameraPose = placement.camera->GetTransform().LocalToWorldMatrix().m;
            placement.fieldOfView = placement.camera->FieldOfView();
        }
    }
    placement.structure = RectTransform::structureVersion_;
    placement.hierarchy = Transform::HierarchyVersion();
    return placement;
}

void Canvas::Awake() {
    Refresh();
}

float Canvas::ScaleFactor() const {
    // A scaler on the same object wins, so a value stored by SetScaleFactor has no effect while
    // one is there.
    if (const auto* scaler = GetGameObject().GetComponent<CanvasScaler>())
        return scaler->ScaleFactorFor(ScreenSize());
    return scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negation so that NaN is refused as well.
    if (!(factor > 0.0f)) {
        Logger::Error("Canvas \"" + Name() + "\": scale factor " + std::to_string(factor) + " refused");
        return;
    }
    scaleFactor_ = factor;
    Refresh();
}

Vector2 Canvas::CanvasSize() const {
    return ScreenSize() / ScaleFactor();
}

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (t->GetGameObject().GetComponent<Canvas>() != nullptr)
            return false;
    }
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        // The walk goes on to the top, so the outermost canvas is the one that remains.
        if (auto* canvas = t->GetGameObject().GetComponent<Canvas>())
            root = canvas;
    }
    return root;
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = this;
    for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (const auto* canvas = t->GetGameObject().GetComponent<Canvas>())
            root = canvas;
    }
    // A nested canvas answers with its root's mode and camera, not its own. In camera mode the
    // result is still null when no camera is set, and PlaceRoot then treats the canvas as an
    // overlay.
    return root->renderMode_ == engine::RenderMode::ScreenSpaceCamera ? root->worldCamera_.Get() : nullptr;
}

RectTransform& Canvas::GetRectTransform() const {
    return *GetGameObject().GetComponent<RectTransform>();
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : FindObjectsOfType<Canvas>(true)) {
        if (canvas->IsRootCanvas())
            roots.push_back(canvas);
    }
    return roots;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : RootCanvases())
        canvas->Refresh();
}

void Canvas::UpdateCanvases() {
    for (Canvas* canvas : RootCanvases()) {
        if (!(canvas->CurrentPlacement() == canvas->laidOut_))
            canvas->Refresh();
    }
}

void Canvas::PlaceRoot() const {
    const Vector2 screen = ScreenSize();
    const float scale = ScaleFactor();
    Vector3 position{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
    Quaternion rotation = Quaternion::Identity();
    float worldScale = scale;
    const Camera* camera = EventCamera();
    if (camera != nullptr) {
        // Fill the camera's view at the plane distance: the canvas height spans the frustum's height there.
        const Transform& eye = camera->GetTransform();
        position = eye.Position() + eye.Forward() * planeDistance_;
        rotation = eye.Rotation();
        const float viewHeight =
            2.0f * planeDistance_ * std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad);
        // The canvas is screen.y / scale units tall, so this scale makes it exactly viewHeight
        // tall. With a 60 degree view at distance 100, viewHeight is about 115.47; a 960 pixel
        // high screen at scale 0.5 gives 1920 units of about 0.0601 each. A screen without height
        // gives 0 instead of a division by zero.
        worldScale = screen.y > 0.0f ? viewHeight * scale / screen.y : 0.0f;
    }
    Transform& transform = GetTransform();
    const Vector3 scaleVector{worldScale, worldScale, worldScale};
    if (!Near(transform.Rotation(), rotation))
        transform.SetRotation(rotation);
    if (!Near(transform.LocalScale(), scaleVector))
        transform.SetLocalScale(scaleVector);
    if (!Near(transform.Position(), position))
        transform.SetPosition(position);
}

}  // namespace engine
