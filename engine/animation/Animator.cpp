/*
 * Plays the controller's states onto transforms and component floats, once per frame from a hook
 * in the Tweens stage. Play and the cross-fade calls only set up current_ and transition_; the
 * next Tick moves their time, writes the pose and then runs the events it passed. Tracks are
 * resolved to bindings when their state is first shown, and each binding remembers the value found
 * there, so that a fade can fall back on it and unbinding can restore it. Playbacks and bindings
 * point into the controller's states, so they are dropped before the controller is replaced.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameLoop.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"

namespace engine {

namespace {

bool IsLayerZero(int layer) {
    return layer == 0 || layer == -1;
}

// Walks down one name per '/'. An empty path gives the root itself, empty parts are skipped
// ("Arm//Hand" is "Arm/Hand"), and a missing child ends the walk with null.
Transform* FindByPath(Transform& root, std::string_view path) {
    Transform* at = &root;
    while (at != nullptr && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty())
            at = at->Find(part);
        // The last part needs its own case: npos + 1 wraps to 0, so substr would return the same
        // path again and the loop would not end.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

}  // namespace

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    if (controller == controller_)
        return;
    // Must come before the old controller is let go: restoring a float goes through
    // binding.access, which points into that controller's tracks.
    RestoreAndUnbind();
    controller_ = std::move(controller);
    current_ = {};
    transition_.reset();
}

// Puts the rest values back and forgets the playback. The next Tick starts the default state from
// its beginning and looks all paths up afresh, so this is the call to make after the hierarchy
// below has changed.
void Animator::Rebind() {
    RestoreAndUnbind();
    current_ = {};
    transition_.reset();
}

// On true, `found` is a state of the current controller and not null. On false a warning has been
// logged and the caller must leave the playback as it is.
bool Animator::Accepts(int layer, std::string_view state, const AnimatorState*& found,
                       const char* call) const {
    const auto refuse = [&](const std::string& why) {
        Logger::Warning("Animator on \"" + Name() + "\": " + call + "(\"" + std::string(state) +
                        "\"): " + why);
        return false;
    };
    if (!IsLayerZero(layer))
        return refuse("there is no layer " + std::to_string(layer) + ", only layer 0");
    if (!controller_)
        return refuse("no controller is set");
    found = controller_->FindState(state);
    if (found == nullptr)
        return refuse("the controller has no such state");
    return true;
}

// Builds a playback standing at `seconds` into the state. A looping state of 2 s placed at 5 s
// gets passes = 2 and passTime = 1; without looping it stops at 2. Negative times count as 0.
Animator::Playback Animator::Place(const AnimatorState& state, double seconds) const {
    Playback p;
    p.state = &state;
    seconds = std::max(seconds, 0.0);
    const double length = static_cast<double>(state.Length());
    if (state.Loop()) {
        p.passes = static_cast<std::int64_t>(std::floor(seconds / length));
        p.passTime = seconds - static_cast<double>(p.passes) * length;
    } else {
        p.passTime = std::min(seconds, length);
    }
    const auto& events = state.Events();
    // Events before the starting point are skipped, while one exactly on it still fires. The
    // search needs the events in time order.
    p.nextEvent = static_cast<std::size_t>(
        std::lower_bound(events.begin(), events.end(), p.passTime,
                         [](const AnimationEvent& e, double t) { return static_cast<double>(e.time) < t; }) -
        events.begin());
    // Tick adds no time to a playback placed in the same frame, so its starting pose is shown
    // before it moves on.
    p.startFrame = GetWorld().GetTime().FrameCount();
    return p;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const AnimatorState* found = nullptr;
    if (!Accepts(layer, state, found, "Play"))
        return;
    // Unlike a cross-fade, this restarts a state that is already playing and cuts off a running
    // fade.
    current_ = Place(*found, static_cast<double>(normalizedTime) * static_cast<double>(found->Length()));
    transition_.reset();
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer,
                         std::optional<float> normalizedTimeOffset) {
    const AnimatorState* found = nullptr;
    if (!Accepts(layer, state, found, "CrossFade"))
        return;
    const double length = static_cast<double>(found->Length());
    std::optional<double> offset;
    // An offset left out stays empty rather than becoming 0, because StartCrossFade treats the two
    // differently.
    if (normalizedTimeOffset)
        offset = static_cast<double>(*normalizedTimeOffset) * length;
    // The duration is a share of the target state's length, not of the source's: 0.25 into a 2 s
    // state fades for 0.5 s.
    StartCrossFade(*found, static_cast<double>(normalizedDuration) * length, offset);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer,
                                    std::optional<float> fixedTimeOffset) {
    const AnimatorState* found = nullptr;
    if (!Accepts(layer, state, found, "CrossFadeInFixedTime"))
        return;
    std::optional<double> offset;
    if (fixedTimeOffset)
        offset = static_cast<double>(*fixedTimeOffset);
    StartCrossFade(*found, static_cast<double>(seconds), offset);
}

void Animator::StartCrossFade(const AnimatorState& state, double seconds,
                              std::optional<double> offsetSeconds) {
    // Without an offset, fading to the state already playing or being faded to does nothing, so
    // calling this every frame doesn't restart the fade. Any explicit offset, even 0, does restart
    // it. During a fade from A to B the heading is B, so a call for A turns back.
    if (!offsetSeconds) {
        const AnimatorState* heading = transition_ ? transition_->target.state : current_.state;
        if (heading == &state)
            return;
    }
    Playback target = Place(state, offsetSeconds.value_or(0.0));
    // Without a duration or anything to fade from, the state is cut in at once. This also keeps
    // duration above 0 for the division in Tick.
    if (seconds <= 0.0 || (current_.state == nullptr && !transition_)) {
        current_ = target;
        transition_.reset();
        return;
    }
    Transition next;
    next.target = target;
    next.duration = seconds;
    // A fade that interrupts another starts from the values last written, held still, so nothing
    // jumps. Both old playbacks stop and fire no more events; poseInfo keeps the interrupted
    // target's info for GetCurrentAnimatorStateInfo, since current_ is now empty.
    if (transition_) {
        next.fromPose = true;
        next.poseInfo = InfoOf(transition_->target);
        current_ = {};
    }
    transition_ = std::move(next);
}

bool Animator::HasState(int layer, std::string_view state) const {
    return IsLayerZero(layer) && controller_ && controller_->FindState(state) != nullptr;
}

AnimatorStateInfo Animator::InfoOf(const Playback& playback) const {
    AnimatorStateInfo info;
    if (playback.state == nullptr)
        return info;
    const AnimatorState& state = *playback.state;
    info.name = state.Name();
    info.length = state.Length();
    info.loop = state.Loop();
    // Whole passes plus the share of the present one: 2 passes and 0.5 s into a 2 s state give
    // 2.25. A state without length counts as finished, at 1.
    info.normalizedTime = state.Length() > 0.0f
                              ? static_cast<float>(static_cast<double>(playback.passes) +
                                                   playback.passTime / static_cast<double>(state.Length()))
                              : 1.0f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!IsLayerZero(layer))
        return {};
    if (transition_ && transition_->fromPose)
        return transition_->poseInfo;
    return InfoOf(current_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsLayerZero(layer) || !transition_)
        return {};
    return InfoOf(transition_->target);
}

bool Animator::IsInTransition(int layer) const {
    return IsLayerZero(layer) && transition_.has_value();
}

void Animator::OnEnable() {
    // The hook holds a Ref and checks it on each call, so it does nothing once the animator is
    // gone.
    hook_ = GetWorld().Loop().AddHook(Stage::Tweens, [self = Ref<Animator>(this)] {
        if (Animator* animator = self.Get())
            animator->Tick();
    });
}

// Only the ticking stops. Playback, bindings and the pose last written stay, so enabling again
// carries on from the same point.
void Animator::OnDisable() {
    GetWorld().Loop().RemoveHook(Stage::Tweens, hook_);
    hook_ = {};
}

// Moves the playback on and collects the events it passes. They are not called here, because a
// callback may replace the very playback being advanced.
void Animator::Advance(Playback& playback, double seconds, std::vector<const AnimationEvent*>& fired) const {
    if (speed_ <= 0.0f)
        return;  // scrubbing: time stands and nothing fires
    const AnimatorState& state = *playback.state;
    const auto& events = state.Events();
    const double length = static_cast<double>(state.Length());
    // Fires up to and including `limit`. nextEvent moves past each one, so an event fires once per
    // pass even when the playback rests at its end.
    const auto fireUpTo = [&](double limit) {
        while (playback.nextEvent < events.size() &&
               static_cast<double>(events[playback.nextEvent].time) <= limit)
            fired.push_back(&events[playback.nextEvent++]);
    };
    if (!state.Loop()) {
        playback.passTime = std::min(playback.passTime + seconds, length);
        fireUpTo(playback.passTime);
        return;
    }
    // One step may cross the end several times, and each pass fires its events. With length 1,
    // passTime 0.9 and a step of 1.3, t is 2.2: the rest of this pass fires, then a whole pass,
    // then events up to 0.2, and passes grows by 2.
    double t = playback.passTime + seconds;
    for (;;) {
        fireUpTo(std::min(t, length));
        if (t < length)
            break;
        t -= length;
        ++playback.passes;
        playback.nextEvent = 0;
    }
    playback.passTime = t;
}

float Animator::SampleTime(const Playback& playback) {
    return static_cast<float>(playback.passTime);
}

Animator::Value Animator::Sample(const AnimationTrack& track, float time) const {
    Value value;
    switch (track.target) {
        case TrackTarget::Float:
            value.number = track.curve.Evaluate(time);
            break;
        case TrackTarget::LocalEulerAngles:
            // The curves run on angles and only the result becomes a rotation, so a track can turn
            // through a full circle; fades between states blend the rotations instead.
            value.rotation = Quaternion::Euler(track.vector.Evaluate(time));
            break;
        case TrackTarget::LocalPosition:
        case TrackTarget::LocalScale:
            value.vector = track.vector.Evaluate(time);
            break;
    }
    return value;
}

// Tracks with the same target, path and property share one binding across states. That lets a fade
// blend them with each other, and keeps a later state from taking an animated value for the rest
// value.
int Animator::Bind(const AnimationTrack& track) {
    const std::string& property = track.target == TrackTarget::Float ? track.property.name : std::string();
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        const Binding& b = bindings_[i];
        if (b.target == track.target && b.path == track.path && b.property == property)
            return static_cast<int>(i);
    }
    Binding binding;
    binding.path = track.path;
    binding.target = track.target;
    binding.property = property;
    // The rest value is read here, before the first write. If the path leads nowhere the binding
    // is still stored, since the track needs an index, and Write passes over it.
    if (Transform* target = FindByPath(GetTransform(), track.path)) {
        binding.transform = target;
        switch (track.target) {
            case TrackTarget::LocalPosition:
                binding.rest.vector = target->LocalPosition();
                break;
            case TrackTarget::LocalEulerAngles:
                binding.rest.rotation = target->LocalRotation();
                break;
            case TrackTarget::LocalScale:
                binding.rest.vector = target->LocalScale();
                break;
            case TrackTarget::Float:
                binding.access = &track.property;
                if (track.property.find) {
                    if (Component* component = track.property.find(target->GetGameObject())) {
                        binding.component = component;
                        // A property that can't be read back takes the track's value at its first
                        // key as its rest.
                        binding.rest.number = track.property.get
                                                  ? track.property.get(*component)
                                                  : track.curve.Evaluate(track.curve.StartTime());
                    }
                }
                break;
        }
    }
    bindings_.push_back(std::move(binding));
    return static_cast<int>(bindings_.size() - 1);
}

// The ids run parallel to state.Tracks() as it stands at first use, and Tick indexes them by
// track, so a state's tracks must be complete before it is first shown.
const std::vector<int>& Animator::BindingsOf(const AnimatorState& state) {
    auto found = stateBindings_.find(&state);
    if (found != stateBindings_.end())
        return found->second;
    std::vector<int> ids;
    for (const AnimationTrack& track : state.Tracks())
        ids.push_back(Bind(track));
    return stateBindings_.emplace(&state, std::move(ids)).first->second;
}

void Animator::Write(Binding& binding, const Value& value) {
    switch (binding.target) {
        case TrackTarget::Float:
            if (Component* component = binding.component.Get(); component != nullptr && binding.access->set)
                binding.access->set(*component, value.number);
            break;
        case TrackTarget::LocalPosition:
            if (Transform* t = binding.transform.Get())
                t->SetLocalPosition(value.vector);
            break;
        case TrackTarget::LocalEulerAngles:
            if (Transform* t = binding.transform.Get())
                t->SetLocalRotation(value.rotation);
            break;
        case TrackTarget::LocalScale:
            if (Transform* t = binding.transform.Get())
                t->SetLocalScale(value.vector);
            break;
    }
    // Remembered for two uses: an interrupting fade starts from `shown`, and RestoreAndUnbind
    // resets only bindings with hasShown.
    binding.shown = value;
    binding.hasShown = true;
}

void Animator::RestoreAndUnbind() {
    for (Binding& binding : bindings_) {
        if (binding.hasShown)
            Write(binding, binding.rest);
    }
    // Both go together, as the lists in stateBindings_ are indices into bindings_.
    bindings_.clear();
    stateBindings_.clear();
}

void Animator::Tick() {
    if (!controller_)
        return;
    const std::shared_ptr<AnimatorController> keep = controller_;  // event callbacks may replace it
    const TimeState& time = GetWorld().GetTime();
    const std::int64_t frame = time.FrameCount();
    const double step = static_cast<double>(time.DeltaTime()) * static_cast<double>(speed_);
    // The first tick, or the first after Rebind or a new controller, begins with the default
    // state.
    if (current_.state == nullptr && !transition_) {
        const AnimatorState* start = controller_->DefaultState();
        if (start == nullptr)
            return;
        current_ = Place(*start, 0.0);
    }

    std::vector<const AnimationEvent*> fired;
    if (current_.state != nullptr)
        Advance(current_, current_.startFrame == frame ? 0.0 : step, fired);
    // Source and target both advance during a fade, and both fire their events, the source's
    // first. The fade runs on scaled time: at speed 2 a 0.5 s fade takes 0.25 s, and at speed 0 it
    // stands still.
    if (transition_) {
        Transition& t = *transition_;
        const double s = t.target.startFrame == frame ? 0.0 : step;
        Advance(t.target, s, fired);
        if (speed_ > 0.0f)
            t.elapsed += s;
        if (t.elapsed >= t.duration) {
            current_ = t.target;
            transition_.reset();
        }
    }

    if (transition_) {
        const Transition& t = *transition_;
        // Both BindingsOf calls must precede the two vectors below, because binding a state for
        // the first time makes bindings_ grow.
        const auto& targetIds = BindingsOf(*t.target.state);
        const std::vector<int>* sourceIds =
            !t.fromPose && current_.state != nullptr ? &BindingsOf(*current_.state) : nullptr;
        std::vector<std::optional<Value>> from(bindings_.size());
        std::vector<std::optional<Value>> to(bindings_.size());
        if (t.fromPose) {
            for (std::size_t b = 0; b < bindings_.size(); ++b) {
                if (bindings_[b].hasShown)
                    from[b] = bindings_[b].shown;
            }
        } else if (sourceIds != nullptr) {
            const auto& tracks = current_.state->Tracks();
            for (std::size_t i = 0; i < tracks.size(); ++i)
                from[static_cast<std::size_t>((*sourceIds)[i])] = Sample(tracks[i], SampleTime(current_));
        }
        const auto& tracks = t.target.state->Tracks();
        for (std::size_t i = 0; i < tracks.size(); ++i)
            to[static_cast<std::size_t>(targetIds[i])] = Sample(tracks[i], SampleTime(t.target));
        // Lies from 0 up to but not including 1, since a fade that has reached its duration was
        // ended above.
        const float w = static_cast<float>(t.elapsed / t.duration);
        for (std::size_t b = 0; b < bindings_.size(); ++b) {
            if (!from[b] && !to[b])
                continue;
            Binding& binding = bindings_[b];
            // A property that only one side animates fades from or to its rest value: source 2, no
            // target track, rest 0 and w = 0.25 give 1.5. Bindings that neither side touches are
            // left alone.
            const Value a = from[b].value_or(binding.rest);
            const Value c = to[b].value_or(binding.rest);
            Value blended;
            // All three kinds are blended without asking which one applies; Write passes on only
            // the one that fits the binding's target.
            blended.vector = Vector3::LerpUnclamped(a.vector, c.vector, w);
            blended.rotation = Quaternion::Slerp(a.rotation, c.rotation, w);
            blended.number = a.number + (c.number - a.number) * w;
            Write(binding, blended);
        }
    } else if (current_.state != nullptr) {
        const auto& ids = BindingsOf(*current_.state);
        const auto& tracks = current_.state->Tracks();
        for (std::size_t i = 0; i < tracks.size(); ++i)
            Write(bindings_[static_cast<std::size_t>(ids[i])], Sample(tracks[i], SampleTime(current_)));
    }

    // Callbacks run last, so they see this frame's pose and are free to call Play, CrossFade or
    // SetController. If one disables the animator, the remaining events are dropped.
    for (const AnimationEvent* event : fired) {
        if (!IsActiveAndEnabled())
            break;
        if (event->callback)
            event->callback(*this);
    }
}

}  // namespace engine
