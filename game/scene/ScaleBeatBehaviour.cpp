/*
 * Scales its object by a looping curve, always from the scale taken at the start.
 */
#include "game/scene/ScaleBeatBehaviour.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ScaleBeatBehaviour::Start() {
    startLocalScale_ = GetTransform().LocalScale();
}

void ScaleBeatBehaviour::Update() {
    // Written as a negation so that NaN is turned away too.
    if (!(loopDuration > 0.0f))
        return;
    timer_ = std::fmod(timer_ + engine::Time::DeltaTime(), loopDuration);
    GetTransform().SetLocalScale(startLocalScale_ * scaleMultiplierCurve.Evaluate(timer_ / loopDuration));
}
