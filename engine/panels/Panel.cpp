/*
 * Opens and closes one panel through its object's active state, its CanvasGroup's input flags and
 * up to two tweens. Open goes to the manager when there is one, so that exclusive groups close
 * first, and the manager comes back through OpenNow; Close runs CloseNow directly. Both flip open_
 * before they raise anything, so a handler that repeats the call finds nothing to do. A close ends
 * in FinishClose, called by a tween's completion or by CloseNow itself.
 */
#include "engine/panels/Panel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/panels/PanelManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace engine::panels {

namespace {

bool Fades(PanelAnimation animation) {
    return animation == PanelAnimation::Fade || animation == PanelAnimation::FadeAndScale;
}

bool Scales(PanelAnimation animation) {
    return animation == PanelAnimation::Scale || animation == PanelAnimation::FadeAndScale;
}

}  // namespace

void Panel::SetOpenDuration(float seconds) {
    openDuration_ = std::max(seconds, 0.0f);
}

void Panel::SetCloseDuration(float seconds) {
    closeDuration_ = std::max(seconds, 0.0f);
}

void Panel::Awake() {
    // Taken before any tween shrinks the panel: opens grow to this scale and FinishClose restores
    // it.
    restScale_ = GetTransform().LocalScale();
    Group();
}

void Panel::Start() {
    // The manager's own Start may have adopted the panel already.
    if (manager_.Get() != nullptr)
        return;
    auto* manager = FindObjectOfType<PanelManager>();
    if (manager != nullptr && manager->Started())
        manager->Register(*this);
}

void Panel::OnDestroy() {
    StopAnimation();
    if (PanelManager* manager = manager_.Get())
        manager->Forget(*this);
}

void Panel::Open(bool animate) {
    if (open_)
        return;
    if (PanelManager* manager = manager_.Get())
        manager->OpenPanel(*this, animate);
    else
        OpenNow(animate);
}

void Panel::Close(bool animate) {
    CloseNow(animate);
}

CanvasGroup& Panel::Group() {
    auto* group = GetGameObject().GetComponent<CanvasGroup>();
    return group != nullptr ? *group : *GetGameObject().AddComponent<CanvasGroup>();
}

void Panel::OpenNow(bool animate) {
    if (open_)
        return;
    open_ = true;
    // The tweens of an unfinished close go first: left running, their completion would call
    // FinishClose and hide the reopened panel.
    StopAnimation();
    GameObject& object = GetGameObject();
    // Read before activation, since it decides whether the tweens start from zero or from the
    // present look.
    const bool wasHidden = !object.ActiveSelf();
    object.SetActive(true);  // a first activation runs Awake, which takes the rest scale
    CanvasGroup& group = Group();
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
    Transform& transform = GetTransform();
    if (animate && animation_ != PanelAnimation::None && openDuration_ > 0.0f) {
        // From nothing when it was hidden; from where a close left it when it was closing.
        if (Fades(animation_)) {
            if (wasHidden)
                group.SetAlpha(0.0f);
            fade_ = UiTweens::Fade(group, 1.0f, openDuration_).SetEase(Ease::OutQuad);
        }
        if (Scales(animation_)) {
            if (wasHidden)
                transform.SetLocalScale(Vector3::Zero());
            scale_ = Tweens::Scale(transform, restScale_, openDuration_).SetEase(Ease::OutQuad);
        }
    } else {
        if (Fades(animation_))
            group.SetAlpha(1.0f);
        if (Scales(animation_))
            transform.SetLocalScale(restScale_);
    }
    // OnOpen may destroy the panel, and the Ref then reads null.
    const Ref<Panel> self(this);
    OnOpen();
    if (self.Get() == nullptr)
        return;
    Opened.Raise();
    if (PanelManager* manager = manager_.Get(); manager != nullptr && self.Get() != nullptr)
        manager->PanelOpened.Raise(*this);
}

void Panel::CloseNow(bool animate) {
    if (!open_)
        return;
    open_ = false;
    StopAnimation();
    CanvasGroup& group = Group();
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    // A panel under an inactive parent closes at once instead of waiting for tweens.
    const bool animated = animate && animation_ != PanelAnimation::None && closeDuration_ > 0.0f &&
                          GetGameObject().ActiveInHierarchy();
    const Ref<Panel> self(this);
    if (animated) {
        const auto finish = [self] {
            if (Panel* panel = self.Get())
                panel->FinishClose();
        };
        if (Fades(animation_))
            fade_ = UiTweens::Fade(group, 0.0f, closeDuration_).SetEase(Ease::InQuad).OnComplete(finish);
        if (Scales(animation_)) {
            scale_ = Tweens::Scale(GetTransform(), 0.0f, closeDuration_).SetEase(Ease::InQuad);
            // With FadeAndScale the fade alone carries the completion, so FinishClose runs once;
            // both tweens last closeDuration_.
            if (!Fades(animation_))
                scale_.OnComplete(finish);
        }
    }
    Closed.Raise();
    if (PanelManager* manager = manager_.Get(); manager != nullptr && self.Get() != nullptr)
        manager->PanelClosed.Raise(*this);
    // A Closed handler may have opened the panel again, and hiding it now would undo that.
    if (!animated && self.Get() != nullptr && !open_)
        FinishClose();
}

void Panel::FinishClose() {
    StopAnimation();
    // Deactivated first, so that restoring alpha and scale does not show the closed panel again.
    GetGameObject().SetActive(false);
    if (Fades(animation_))
        Group().SetAlpha(1.0f);
    if (Scales(animation_))
        GetTransform().SetLocalScale(restScale_);
}

void Panel::StopAnimation() {
    fade_.Kill();
    scale_.Kill();
}

}  // namespace engine::panels
