/*
 * Simulates a list of live particles, stepped by a LateUpdate hook that exists only between
 * OnEnable and OnDisable. Play rewinds the cycle's cursors (time_, pending_, nextBurst_) and Tick
 * advances them. Tick moves the existing particles first and then walks the cycle, calling Emit
 * for rate births and bursts; Emit itself brings a newborn up to the end of the frame, so the
 * reverse order would age it twice.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystemRenderer.h"

namespace engine {

namespace {

// Each pass of the loop in Tick uses up one duration; with a duration of zero a looping system
// would never leave it.
constexpr float kMinDuration = 0.05f;

}  // namespace

ParticleSystem::ParticleSystem() : seed_(static_cast<std::uint32_t>(InstanceId())), random_(seed_) {}

void ParticleSystem::SetDuration(float seconds) {
    duration_ = std::max(seconds, kMinDuration);
}

void ParticleSystem::SetRandomSeed(std::uint32_t seed) {
    seed_ = seed;
    random_.Seed(seed);
}

void ParticleSystem::AddBurst(float time, int count) {
    const ParticleBurst burst{time, std::max(count, 0)};
    // Keeps the list in time order, which Tick relies on to stop at the first burst not yet due;
    // bursts at equal times fire in the order added.
    const auto at = std::upper_bound(bursts_.begin(), bursts_.end(), burst.time,
                                     [](float t, const ParticleBurst& b) { return t < b.time; });
    bursts_.insert(at, burst);
}

void ParticleSystem::SetShapeAngle(float degrees) {
    shapeAngle_ = std::clamp(degrees, 0.0f, 180.0f);
}

ParticleSystemRenderer& ParticleSystem::GetRenderer() {
    if (auto* renderer = GetComponent<ParticleSystemRenderer>())
        return *renderer;
    return *GetGameObject().AddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::Awake() {
    GetRenderer();
}

void ParticleSystem::OnEnable() {
    hook_ = GetWorld().Loop().AddHook(Stage::LateUpdate, [self = Ref<ParticleSystem>(this)] {
        if (ParticleSystem* system = self.Get())
            system->Tick();
    });
    if (playOnAwake_)
        Play();
}

void ParticleSystem::OnDisable() {
    GetWorld().Loop().RemoveHook(Stage::LateUpdate, hook_);
    hook_ = {};
    Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Play() {
    if (!IsActiveAndEnabled() || emitting_)
        return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.0;
    pending_ = 0.0;
    nextBurst_ = 0;
    // Lets Tick recognise the frame in which the cycle began.
    startFrame_ = GetWorld().GetTime().FrameCount();
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    playing_ = false;
    emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear)
        Clear();
}

void ParticleSystem::Emit(int count, double age) {
    // For rate births time_ is still the start of the stretch being simulated, so they share one
    // curve position; for bursts Tick has already moved it to the end.
    const float cycle = static_cast<float>(time_) / duration_;
    const double cosLimit = std::cos(static_cast<double>(shapeAngle_ * Mathf::Deg2Rad));
    // At the limit the rest of the count is dropped, not postponed: Tick has no record of births
    // that failed.
    for (int i = 0; i < count && particles_.size() < static_cast<std::size_t>(maxParticles_); ++i) {
        Particle p;
        // A pick is drawn even if the setting ignores it. Every particle thus makes the same seven
        // Value() calls, and changing a setting from a constant to a range does not shift the
        // draws of later particles.
        p.lifetime = startLifetime_.Evaluate(cycle, random_.Value());
        const float speed = startSpeed_.Evaluate(cycle, random_.Value());
        p.size = startSize_.Evaluate(cycle, random_.Value());
        // Uniform over the spherical cap around +z, and uniform over the disc.
        const double cosTheta = 1.0 - static_cast<double>(random_.Value()) * (1.0 - cosLimit);
        // The max keeps rounding from handing sqrt a negative number when cosTheta is close to 1
        // or -1.
        const double sinTheta = std::sqrt(std::max(0.0, 1.0 - cosTheta * cosTheta));
        const double phi = 2.0 * static_cast<double>(Mathf::Pi) * static_cast<double>(random_.Value());
        const Vector3 direction{static_cast<float>(sinTheta * std::cos(phi)),
                                static_cast<float>(sinTheta * std::sin(phi)), static_cast<float>(cosTheta)};
        // Area grows with the square of the radius: a draw of 0.25 gives half the radius, which
        // encloses a quarter of the disc. Without the root, births would crowd the centre.
        const double rho =
            static_cast<double>(shapeRadius_) * std::sqrt(static_cast<double>(random_.Value()));
        const double psi = 2.0 * static_cast<double>(Mathf::Pi) * static_cast<double>(random_.Value());
        p.position = {static_cast<float>(rho * std::cos(psi)), static_cast<float>(rho * std::sin(psi)), 0.0f};
        p.velocity = direction * speed;
        p.age = static_cast<float>(age);
        // Also keeps a lifetime of zero away from the division below.
        if (p.age >= p.lifetime)
            continue;  // born and gone within this frame
        p.position += p.velocity * p.age;
        p.startColor = startColor_;
        p.color = startColor_ * colorOverLifetime_.Evaluate(p.age / p.lifetime);
        particles_.push_back(p);
    }
}

void ParticleSystem::Tick() {
    const TimeState& clock = GetWorld().GetTime();
    // The frame's time is not counted in the frame of Play(), so the cycle starts at exactly 0 and
    // a burst at 0 is emitted with age 0.
    const double dt = startFrame_ == clock.FrameCount() ? 0.0 : static_cast<double>(clock.DeltaTime());
    const float step = static_cast<float>(dt);

    std::erase_if(particles_, [&](Particle& p) {
        p.age += step;
        if (p.age >= p.lifetime)
            return true;
        p.position += p.velocity * step;
        p.color = p.startColor * colorOverLifetime_.Evaluate(p.age / p.lifetime);
        return false;
    });

    if (emitting_) {
        const double duration = static_cast<double>(duration_);
        double end = time_ + dt;
        for (;;) {
            // Births keep the part of the frame that came after them as age, so a long frame lands exactly.
            const double limit = std::min(end, duration);
            const double rate = static_cast<double>(rateOverTime_);
            const double owed = pending_ + rate * (limit - time_);
            // With rate 10, pending_ 0.5 and a stretch from 1.0 to 1.1, owed is 1.5: one birth at
            // 1.05, aged 0.05, and 0.5 is carried over. As pending_ stays below 1, a rate of 0
            // never reaches the division.
            for (double k = 1.0; k <= owed; k += 1.0)
                Emit(1, end - (time_ + (k - pending_) / rate));
            pending_ = owed - std::floor(owed);
            time_ = limit;
            while (nextBurst_ < bursts_.size() && static_cast<double>(bursts_[nextBurst_].time) <= limit) {
                const double at = static_cast<double>(bursts_[nextBurst_].time);
                // A burst at or past the duration is stepped over without firing.
                if (at < duration)
                    Emit(bursts_[nextBurst_].count, end - at);
                ++nextBurst_;
            }
            if (end < duration)
                break;
            if (!loop_) {
                emitting_ = false;
                break;
            }
            // Wraps into the next cycle: with duration 5, an end of 5.2 becomes 0.2 and the loop
            // runs again from 0. pending_ is kept, so the rate stays even across the seam.
            end -= duration;
            time_ = 0.0;
            nextBurst_ = 0;
        }
    }
    if (playing_ && !emitting_ && particles_.empty())
        playing_ = false;
}

}  // namespace engine
