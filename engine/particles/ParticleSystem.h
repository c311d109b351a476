#pragma once
// A particle system: billboards emitted from the object, moved on the CPU every frame, for the renderer
// to draw (ParticleSystemRenderer.h).
//
// Main settings
//   Duration           seconds of one cycle, default 5, at least 0.05
//   Loop               cycles repeat, default true; otherwise emission ends after one cycle
//   PlayOnAwake        Play() each time the component becomes active and enabled, default true
//   StartLifetime / StartSpeed / StartSize   per particle, at its birth (MinMaxCurve.h: t is the cycle's
//                      normalised time), defaults 5 s, 5 units/s, 1 unit
//   StartColor         default white
//   MaxParticles       live particles at most, default 1000; births beyond it are dropped
//   RandomSeed         the picks of the system; SetRandomSeed restarts its sequence
// Emission
//   RateOverTime       particles per second while emitting, default 10
//   Bursts / AddBurst(time, count) / ClearBursts   `count` particles at once when the cycle's time reaches
//                      `time`, once per cycle; a burst at or after the duration never fires
// Shape
//   ShapeAngle         degrees between local +z and a particle's direction at most, default 25, 0..180
//                      (90: a hemisphere, 180: every direction)
//   ShapeRadius        births are spread over a disc of this radius in the local x-y plane, default 0
// Colour over lifetime
//   ColorOverLifetime  multiplies the start colour by the gradient at age / lifetime, default white
//
// Control
//   Play()             starts a new cycle from time 0, unless the system is emitting already. Only while
//                      the component is active and enabled (else nothing happens)
//   Stop(behaviour)    ends emission; live particles play out (StopEmitting) or vanish (StopEmittingAndClear)
//   Clear()            removes every live particle; emission goes on
//   IsPlaying          from Play() until Stop(), or until a cycle that does not loop has ended and its
//                      last particle died
//   IsEmitting / IsAlive (emitting, or particles left) / Time (seconds into the cycle)
//   Particles / ParticleCount    the live particles, in the system's local space
//   GetRenderer        the ParticleSystemRenderer of the object (added when missing)
//
// Simulation runs once a frame, in the LateUpdate stage after the components' LateUpdate, with the frame's
// scaled time, while the component is active and enabled; disabling clears it. Each frame first ages and
// moves the live particles, then emits; a particle born during the frame has aged (and moved) by the part
// of the frame after its birth, and dies in the frame its age reaches its lifetime. A system played during
// a frame starts its cycle in that frame: a burst at time 0 appears at once.
//
// Example: a burst of confetti
//   auto* confetti = object->AddComponent<engine::ParticleSystem>();
//   confetti->SetLoop(false);
//   confetti->SetRateOverTime(0);
//   confetti->AddBurst(0.0f, 40);
//   confetti->SetStartLifetime(engine::MinMaxCurve::TwoConstants(1.0f, 1.5f));

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/particles/Gradient.h"
#include "engine/particles/MinMaxCurve.h"
#include "engine/random/RandomGenerator.h"

namespace engine {

class ParticleSystemRenderer;

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

struct Particle {
    Vector3 position;  // local space of the system
    Vector3 velocity;  // units per second
    float age = 0.0f;
    float lifetime = 0.0f;
    float size = 1.0f;
    Color startColor = Color::White();
    Color color = Color::White();  // start colour x colour over lifetime
};

class ParticleSystem : public Component {
public:
    ParticleSystem();

    float Duration() const { return duration_; }
    void SetDuration(float seconds);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    const MinMaxCurve& StartLifetime() const { return startLifetime_; }
    void SetStartLifetime(MinMaxCurve seconds) { startLifetime_ = std::move(seconds); }
    const MinMaxCurve& StartSpeed() const { return startSpeed_; }
    void SetStartSpeed(MinMaxCurve speed) { startSpeed_ = std::move(speed); }
    const MinMaxCurve& StartSize() const { return startSize_; }
    void SetStartSize(MinMaxCurve size) { startSize_ = std::move(size); }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }
    int MaxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count) { maxParticles_ = count > 0 ? count : 0; }
    std::uint32_t RandomSeed() const { return seed_; }
    void SetRandomSeed(std::uint32_t seed);

    float RateOverTime() const { return rateOverTime_; }
    void SetRateOverTime(float perSecond) { rateOverTime_ = perSecond > 0.0f ? perSecond : 0.0f; }
    const std::vector<ParticleBurst>& Bursts() const { return bursts_; }
    void AddBurst(float time, int count);
    void ClearBursts() { bursts_.clear(); }

    float ShapeAngle() const { return shapeAngle_; }
    void SetShapeAngle(float degrees);
    float ShapeRadius() const { return shapeRadius_; }
    void SetShapeRadius(float radius) { shapeRadius_ = radius > 0.0f ? radius : 0.0f; }

    const Gradient& ColorOverLifetime() const { return colorOverLifetime_; }
    void SetColorOverLifetime(Gradient gradient) { colorOverLifetime_ = std::move(gradient); }

    void Play();
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    float Time() const { return static_cast<float>(time_); }
    std::span<const Particle> Particles() const { return particles_; }
    std::size_t ParticleCount() const { return particles_.size(); }

    ParticleSystemRenderer& GetRenderer();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick();
    // `age`: seconds the new particles have lived by the end of this frame.
    void Emit(int count, double age);

    float duration_ = 5.0f;
    bool loop_ = true;
    bool playOnAwake_ = true;
    MinMaxCurve startLifetime_{5.0f};
    MinMaxCurve startSpeed_{5.0f};
    MinMaxCurve startSize_{1.0f};
    Color startColor_ = Color::White();
    int maxParticles_ = 1000;
    std::uint32_t seed_;
    RandomGenerator random_;
    float rateOverTime_ = 10.0f;
    std::vector<ParticleBurst> bursts_;  // in time order
    float shapeAngle_ = 25.0f;
    float shapeRadius_ = 0.0f;
    Gradient colorOverLifetime_;

    bool playing_ = false;
    bool emitting_ = false;
    double time_ = 0.0;
    double pending_ = 0.0;  // fraction of a particle owed by the rate
    std::size_t nextBurst_ = 0;
    std::int64_t startFrame_ = -1;
    std::vector<Particle> particles_;
    EventToken hook_;
};

}  // namespace engine
