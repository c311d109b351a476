#pragma once
// A panel: a screen part that opens and closes as a whole, with messages for the code on it.
//
// Messages (virtual; override what you need):
//   OnInit()    once, when the panel is registered with a PanelManager: at the manager's start for the
//               scene's panels (after every scene component's creation), or when it registers later. The
//               place to subscribe to game events and to set OpenAtStart.
//   OnOpen()    at every open, after the object is activated and before Opened is raised.
// Opening a panel that is open sends nothing, raises nothing and does not restart its animation; only a
// closed (or closing) panel opens again. Closing a closed (or closing) panel does nothing.
//
// Creation and destruction: Panel::Awake, Panel::Start and Panel::OnDestroy are the base's steps; a derived
// panel that overrides them calls them first. Awake adds a CanvasGroup when the object has none and takes
// the rest scale; Start registers a panel made after its manager started.
//
//   OpenAtStart / SetOpenAtStart   registration opens the panel at once (no animation) when set, and
//                                  closes it at once (deactivates it, no messages) when not
//   Animation                      how it opens and closes: None, Fade (the group's alpha 0 <-> 1), Scale
//                                  (0 <-> its scale at creation) or FadeAndScale; default Fade
//   OpenDuration, CloseDuration    seconds, default 0.25 each (out-quad in, in-quad out, scaled time)
//   Open(animate) / Close(animate) through the manager when registered (for its exclusive groups)
//   IsOpen                         true from Open until Close (a closing panel is not open)
//   Opened, Closed                 raised by Open (after OnOpen) and by Close (when it begins)
//   Manager                        the manager it is registered with, or nullptr
//
// While it closes, the panel is neither interactable nor blocking ray casts; at the end of the close its
// object is deactivated and its alpha and scale are put back, ready for the next open.
//
// Example: a results panel that opens itself on a win
//   class ResultsPanel : public engine::panels::Panel {
//   protected:
//       void OnInit() override { token_ = Game::Won.Subscribe([this] { Open(); }); }
//       void OnOpen() override { ShowScore(); }
//   };

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

namespace engine::panels {

class PanelManager;

enum class PanelAnimation { None, Fade, Scale, FadeAndScale };

class Panel : public Component {
public:
    bool OpenAtStart() const { return openAtStart_; }
    void SetOpenAtStart(bool open) { openAtStart_ = open; }
    PanelAnimation Animation() const { return animation_; }
    void SetAnimation(PanelAnimation animation) { animation_ = animation; }
    float OpenDuration() const { return openDuration_; }
    void SetOpenDuration(float seconds);
    float CloseDuration() const { return closeDuration_; }
    void SetCloseDuration(float seconds);

    void Open(bool animate = true);
    void Close(bool animate = true);
    bool IsOpen() const { return open_; }
    PanelManager* Manager() const { return manager_.Get(); }

    Event<> Opened;
    Event<> Closed;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    Panel() = default;
    virtual void OnInit() {}
    virtual void OnOpen() {}

private:
    friend class PanelManager;

    CanvasGroup& Group();
    // What Open and Close do once the manager has had its say.
    void OpenNow(bool animate);
    void CloseNow(bool animate);
    // Ends a close: the object goes and its look is put back.
    void FinishClose();
    void StopAnimation();

    bool openAtStart_ = false;
    PanelAnimation animation_ = PanelAnimation::Fade;
    float openDuration_ = 0.25f;
    float closeDuration_ = 0.25f;
    bool open_ = false;
    bool initialised_ = false;
    Vector3 restScale_ = Vector3::One();
    Ref<PanelManager> manager_;
    Tween fade_;
    Tween scale_;
};

}  // namespace engine::panels
