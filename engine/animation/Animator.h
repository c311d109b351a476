#pragma once
// Plays the states of an AnimatorController on the object's transforms and component floats.
//
//   SetController(controller)      what to play; a new controller rebinds (see Rebind)
//   Play(state, layer, normalizedTime)
//                                  jump to `state` at normalizedTime (0 = its start, 1 = its end); ends a
//                                  cross-fade. With Speed() 0 this scrubs: the pose is shown, time stands.
//   CrossFade(state, normalizedDuration, layer, normalizedTimeOffset)
//                                  fade from what shows now into `state` over normalizedDuration x the
//                                  state's length; the state starts at the offset (normalised)
//   CrossFadeInFixedTime(state, seconds, layer, fixedTimeOffset)   the same in seconds
//                                  Without an offset the state starts at its beginning, and a cross-fade
//                                  to the state already playing (or already faded to) changes nothing.
//                                  A cross-fade during a cross-fade fades from the pose shown at that moment.
//   Rebind()                       writes back every animated value as it was when first bound, finds
//                                  the targets again (objects may have been added) and starts over in the
//                                  default state
//   Speed / SetSpeed               multiplier of the frame time, default 1; below 0 reads as 0
//   GetCurrentAnimatorStateInfo / GetNextAnimatorStateInfo / IsInTransition / HasState
//
// Layers: only layer 0 exists; -1 means "the layer of the state", which is 0. Other layers, unknown states
// and calls without a controller are refused with a warning line and change nothing.
//
// Timing. The animator advances once a frame in the Tweens stage (after Update and routines) by the
// frame's scaled time x Speed(), while it is active and enabled; disabling keeps the pose and the place
// in the state. A state begun by Play or a cross-fade during a frame starts counting from that frame:
// it shows its first pose at once, and its time is the scaled time since. With no Play, the default state
// begins at the first frame.
// Transforms are written only for tracks of the state(s) playing; other values are left alone.
//
// Events fire in the frame whose time reaches them, after that frame's pose is written, once per pass of
// the state: a frame that jumps over several events fires each of them, in time order, and a looping
// state fires its events again on every pass (a long frame over two passes fires them twice). An event
// at the time a state is placed at fires too. While Speed() is 0 no event fires. Both sides of a
// cross-fade fire their events. An event callback that disables or destroys the animator ends that
// frame's firing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

struct AnimatorStateInfo {
    std::string name;  // empty when nothing plays
    float length = 0.0f;
    // Time over length: 1 at the end of a state that does not loop; a looping state counts its finished
    // passes in the whole part.
    float normalizedTime = 0.0f;
    bool loop = false;

    bool IsName(std::string_view state) const { return !name.empty() && name == state; }
};

class Animator : public Component {
public:
    Animator() = default;

    const std::shared_ptr<AnimatorController>& Controller() const { return controller_; }
    void SetController(std::shared_ptr<AnimatorController> controller);

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed > 0.0f ? speed : 0.0f; }

    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    void CrossFade(std::string_view state, float normalizedDuration, int layer = 0,
                   std::optional<float> normalizedTimeOffset = std::nullopt);
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = 0,
                              std::optional<float> fixedTimeOffset = std::nullopt);
    void Rebind();

    bool HasState(int layer, std::string_view state) const;
    // The state faded from during a cross-fade, else the state playing.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state faded to; empty outside a cross-fade.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback {
        const AnimatorState* state = nullptr;
        double passTime = 0.0;      // seconds into the current pass
        std::int64_t passes = 0;    // finished passes of a looping state
        std::size_t nextEvent = 0;  // first event of this pass not fired yet
        std::int64_t startFrame = -1;
    };
    struct Transition {
        Playback target;
        double duration = 0.0;
        double elapsed = 0.0;
        bool fromPose = false;       // an interrupted cross-fade: fade from the pose it showed
        AnimatorStateInfo poseInfo;  // what that pose was, for GetCurrentAnimatorStateInfo
    };
    struct Value {
        Vector3 vector;
        Quaternion rotation;
        float number = 0.0f;
    };
    struct Binding {
        std::string path;
        TrackTarget target;
        std::string property;
        Ref<Transform> transform;
        Ref<Component> component;
        const FloatProperty* access = nullptr;
        Value rest;
        Value shown;
        bool hasShown = false;
    };

    bool Accepts(int layer, std::string_view state, const AnimatorState*& found, const char* call) const;
    Playback Place(const AnimatorState& state, double seconds) const;
    void StartCrossFade(const AnimatorState& state, double seconds, std::optional<double> offsetSeconds);
    AnimatorStateInfo InfoOf(const Playback& playback) const;
    void Tick();
    void Advance(Playback& playback, double seconds, std::vector<const AnimationEvent*>& fired) const;
    const std::vector<int>& BindingsOf(const AnimatorState& state);
    int Bind(const AnimationTrack& track);
    Value Sample(const AnimationTrack& track, float time) const;
    static float SampleTime(const Playback& playback);
    void Write(Binding& binding, const Value& value);
    void RestoreAndUnbind();

    std::shared_ptr<AnimatorController> controller_;
    float speed_ = 1.0f;
    Playback current_;
    std::optional<Transition> transition_;
    std::vector<Binding> bindings_;
    std::unordered_map<const AnimatorState*, std::vector<int>> stateBindings_;
    EventToken hook_;
};

}  // namespace engine
