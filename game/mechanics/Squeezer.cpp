/*
 * Turns each band on the sponge into a bulge modifier that pinches the mesh, and takes bulges away
 * again singly, in bulk or by their perfect flag. Squeeze fills the pending bulge, files it with
 * its flag and re-applies the mesh at once; removals re-apply it later through the coroutine
 * manager. Initialize must run after the level's sponge is generated, because it fetches the
 * sponge from the SpongeController. Delayed work waits in steps_, which Initialize and the instant
 * removal cancel.
 */
#include "game/mechanics/Squeezer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/deform/SpherifyModifier.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "foundation/helpers/Layers.h"
#include "foundation/math/Vector3Extensions.h"
#include "foundation/timing/CoroutineManager.h"
#include "game/core/GameSettings.h"
#include "game/level/Level.h"
#include "game/level/LevelsManager.h"
#include "game/mechanics/SpongeController.h"
#include "game/mechanics/SqueezeMesh.h"

namespace Gameplay {

using engine::Vector3;

namespace {

Vector3 AtGround(Vector3 v) {
    return {v.x, 0.0f, v.z};
}

bool Between(float value, float low, float high) {
    return value > low && value < high;
}

}  // namespace

void Squeezer::Initialize(const Level& level) {
    // Steps still waiting from the previous level would otherwise act on the new sponge's bulges.
    steps_.CancelAll();
    previousBulges_.clear();
    isPerfectSqueezes_.clear();
    // The pending bulge belonged to the sponge just replaced.
    emptyBulge_.Reset();
    isEmptyBulgeAvailable_ = false;
    const auto* controller = engine::Object::FindObjectOfType<SpongeController>();
    sponge_ = controller != nullptr ? controller->CurrentSponge() : nullptr;
    const Sponge* sponge = sponge_.Get();
    modifyObject_ =
        sponge != nullptr ? sponge->GetGameObject().GetComponent<engine::DeformedObject>() : nullptr;
    squeezeAmount_ = level.SqueezeAmount;
}

// Comparing the two objects rules out a bulge that sits on another sponge; AddNewBulge then makes
// a new one.
bool Squeezer::HasPendingBulge() const {
    const engine::BulgeModifier* bulge = emptyBulge_.Get();
    const Sponge* sponge = sponge_.Get();
    return isEmptyBulgeAvailable_ && bulge != nullptr && sponge != nullptr &&
           &bulge->GetGameObject() == &sponge->GetGameObject();
}

// Prepares at most one bulge ahead of use; further calls do nothing until Squeeze has consumed it.
void Squeezer::AddNewBulge() {
    if (HasPendingBulge())
        return;
    Sponge* sponge = sponge_.Get();
    if (sponge == nullptr)
        return;
    emptyBulge_ = sponge->GetGameObject().AddComponent<engine::BulgeModifier>();
    isEmptyBulgeAvailable_ = true;
}

// Angle gives 0 to 180 without a sign, so the cross product's y supplies it: from forward (0, 0,
// 1) to (1, 0, 0) y is 1 and the result 90, to (-1, 0, 0) it is -90. Opposite vectors give y = 0
// and therefore 180.
float Squeezer::SignedAngleAboutY(Vector3 from, Vector3 to) {
    const float angle = Vector3::Angle(from, to);
    return Vector3::Cross(from, to).y < 0.0f ? -angle : angle;
}

// Measures the sponge along the band's line, not the band: each ray starts 1000 units outside one
// end and runs inward to the near surface. A band from x = -1 to 1 on a sponge reaching from -3 to
// 3 gives 6.
float Squeezer::CalculateLength(Vector3 firstPos, Vector3 secPos) {
    const int sponge = Core::Helper::Utility::Layers::Sponge.value;
    const Vector3 d1 = (firstPos - secPos).Normalized();
    const Vector3 d2 = (secPos - firstPos).Normalized();
    engine::RaycastHit h1;
    engine::RaycastHit h2;
    // A miss leaves the hit at the world origin, which is what the length then counts from.
    engine::Physics::Raycast(AtGround(firstPos + d1 * 1000.0f), d2, engine::Mathf::Infinity, sponge, &h1);
    engine::Physics::Raycast(AtGround(secPos + d2 * 1000.0f), d1, engine::Mathf::Infinity, sponge, &h2);
    return Vector3::Distance(h1.point, h2.point);
}

Squeezer::BulgeSettings Squeezer::BulgeFor(Vector3 firstPos, Vector3 secondPos) const {
    // Ordering by x makes the result independent of the drag direction: points at x = -2 and x = 2
    // with equal z give -90 either way. At equal x the second point is the end, so the angle is 0
    // or 180.
    const bool firstIsEnd = firstPos.x > secondPos.x;
    const Vector3 end = AtGround(firstIsEnd ? firstPos : secondPos);
    const Vector3 start = AtGround(firstIsEnd ? secondPos : firstPos);

    BulgeSettings s;
    s.length = CalculateLength(end, start);
    s.angle = SignedAngleAboutY(Vector3::Forward(), start - end);
    const Vector3 foot = Vector3Extensions::GetClosestPointOnInfiniteLine(Vector3::Zero(), start, end);
    // The foot is the line's nearest point to the world origin, and a tenth of its distance
    // becomes the offset: a line passing 2 units away gives 0.2.
    const float offset = foot.Magnitude() * 0.1f;

    float side = 0.0f;
    // A band parallel to the x axis has a foot whose x is about 0, so the sign of x would be
    // noise; z decides instead. At -90, a foot at z = 1 gives -1 and one at z = -1 gives 1.
    if (Between(s.angle, -90.0001f, -89.9999f) || Between(s.angle, 89.9999f, 90.0001f)) {
        side = (foot.z >= 0.0f && s.angle >= 0.0f) || (foot.z < 0.0f && s.angle < 0.0f) ? 1.0f : -1.0f;
    } else {
        // Turning the gizmo past 90 degrees points its own x axis the other way, which the second
        // factor makes up for: a foot at x = 2 gives side -1 at angle 0 and 1 at 180.
        const float s1 = foot.x < 0.0f ? 1.0f : -1.0f;
        // 180 and -180 are one turn: both lay the bulge on the band's side.
        const float s2 = std::fabs(s.angle) > 90.0f ? -1.0f : 1.0f;
        side = s1 * s2;
    }

    s.gizmoPosition = {offset * side, 0.0f, 0.0f};
    s.gizmoRotation = {0.0f, s.angle, 0.0f};
    s.falloff = {40.0f, 0.0f, 0.0f};
    // Only z depends on the band: with length 6 and squeezeAmount_ 0.1 it is -1.32 here and -0.6
    // in the other branch. CorrectSqueezeValues relies on this factor of 2.2.
    if (GameSettings::UseNewSqueezeSystem) {
        s.amount = {0.0f, -9.0f, -2.2f * s.length * squeezeAmount_};
        s.gizmoScale = {0.1f, 0.5f, 0.1f};
    } else {
        s.amount = {0.0f, -4.5f, -(s.length * squeezeAmount_)};
        s.gizmoScale = {0.1f, 0.1f, 0.1f};
    }
    return s;
}

void Squeezer::Squeeze(Vector3 firstPos, Vector3 secondPos, bool isPerfect) {
    if (!HasPendingBulge())
        AddNewBulge();
    // Still empty when there is no sponge; leaving here keeps both lists unchanged.
    engine::BulgeModifier* bulge = emptyBulge_.Get();
    if (bulge == nullptr)
        return;
    const BulgeSettings s = BulgeFor(firstPos, secondPos);
    bulge->SetGizmoPosition(s.gizmoPosition);
    bulge->SetGizmoRotation(s.gizmoRotation);
    bulge->SetAmount(s.amount);
    bulge->SetFalloff(s.falloff);
    bulge->SetGizmoScale(s.gizmoScale);
    isPerfectSqueezes_.push_back(isPerfect);
    previousBulges_.emplace_back(bulge);
    SqueezeNow();
    // The bulge now belongs to the history; without dropping the pending mark the next band would
    // overwrite it instead of getting its own.
    isEmptyBulgeAvailable_ = false;
    emptyBulge_.Reset();
}

void Squeezer::RemoveLastSqueeze() {
    if (!isPerfectSqueezes_.empty())
        isPerfectSqueezes_.pop_back();
    if (!previousBulges_.empty())
        DestroyBulgeAt(previousBulges_.size() - 1);
    ReapplyAfterNextFrame();
}

void Squeezer::RemoveAllSqueezeInOrder() {
    const std::size_t n = previousBulges_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The first step has delay 0 and the others follow at even intervals. Each takes whatever
        // bulge is newest when it fires and checks for an empty list again, since an undo in
        // between may have shortened it.
        steps_.After(static_cast<float>(i) * kInOrderStep, [this] {
            if (!previousBulges_.empty())
                DestroyBulgeAt(previousBulges_.size() - 1);
            ReapplyAfterNextFrame();
        });
    }
}

void Squeezer::RemoveAllSqueezeInstantly() {
    // Stops removals and corrections still waiting, which would otherwise run against bulges laid
    // later.
    steps_.CancelAll();
    // Counted up front because the list shrinks by one on each pass, which also keeps size() - 1
    // valid inside the loop.
    const std::size_t n = previousBulges_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!isPerfectSqueezes_.empty())
            isPerfectSqueezes_.pop_back();
        DestroyBulgeAt(previousBulges_.size() - 1);
    }
    ReapplyAfterNextFrame();
}

void Squeezer::RemoveNonPerfectSqueezes() {
    // The index moves on only past perfect entries, because erasing shifts the next one into
    // place: flags true, false, true lose index 1, and the last entry is then checked at index 1.
    for (std::size_t i = 0; i < isPerfectSqueezes_.size();) {
        if (isPerfectSqueezes_[i]) {
            ++i;
            continue;
        }
        if (i < previousBulges_.size())
            DestroyBulgeAt(i);
        isPerfectSqueezes_.erase(isPerfectSqueezes_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    ReapplyAfterNextFrame();
}

void Squeezer::CorrectSqueezeValues() {
    if (!GameSettings::UseNewSqueezeSystem || LevelsManager::PlayerLevelIndex() == 0)
        return;
    steps_.After(kCorrectionDelay, [this] {
        for (const auto& ref : previousBulges_) {
            engine::BulgeModifier* bulge = ref.Get();
            if (bulge == nullptr)
                continue;
            // Undoes the 2.2 from BulgeFor, so -1.32 becomes -0.6, and the other values match its
            // second branch too. Dividing the same bulge twice would weaken it further, so this is
            // meant to run once per bulge.
            bulge->SetAmount({0.0f, -4.5f, bulge->Amount().z / 2.2f});
            bulge->SetFalloff({40.0f, 0.0f, 0.0f});
            bulge->SetGizmoScale({0.1f, 0.1f, 0.1f});
        }
        SqueezeNow();
    });
}

void Squeezer::ActivateSpherifyAnimation() {
    Sponge* sponge = sponge_.Get();
    if (sponge == nullptr)
        return;
    // A modifier for this animation alone, destroyed when the tween completes.
    auto* spherify = sponge->GetGameObject().AddComponent<engine::SpherifyModifier>();
    const engine::Ref<engine::SpherifyModifier> ref(spherify);
    const engine::Ref<engine::DeformedObject> deformed = modifyObject_;
    // The callback holds refs and a copy of the curve instead of this, so it does not depend on
    // the squeezer staying alive. The mesh is re-applied on each step because a new percentage
    // does not show by itself.
    engine::Tweens::Virtual(0.0f, 1.0f, kSpherifySeconds,
                            [ref, deformed, curve = curve](float t) {
                                if (engine::SpherifyModifier* m = ref.Get())
                                    m->SetPercentage(curve.Evaluate(t));
                                if (engine::DeformedObject* d = deformed.Get())
                                    DeformedObjectExtensions::SqueezeMesh(*d);
                            })
        .SetTarget(*spherify)
        .OnComplete([ref] { engine::Object::Destroy(ref.Get()); });
}

// Positions match the history, so a bulge destroyed elsewhere appears as nullptr and callers have
// to check.
std::vector<engine::BulgeModifier*> Squeezer::PreviousBulges() const {
    std::vector<engine::BulgeModifier*> bulges;
    for (const auto& ref : previousBulges_)
        bulges.push_back(ref.Get());
    return bulges;
}

// The index must be in range, which the callers ensure. The entry is removed even when its bulge
// is already gone.
void Squeezer::DestroyBulgeAt(std::size_t index) {
    engine::BulgeModifier* bulge = previousBulges_[index].Get();
    previousBulges_.erase(previousBulges_.begin() + static_cast<std::ptrdiff_t>(index));
    if (bulge != nullptr)
        Destroy(bulge);
}

// A destroyed modifier can stay on its object until the frame ends, so re-applying at once could
// still include it. The ref is captured by value, and a sponge replaced in the meantime is
// skipped.
void Squeezer::ReapplyAfterNextFrame() const {
    HolmGames::CoroutineSystem::CoroutineManager::DoAfterUpdate([deformed = modifyObject_] {
        if (engine::DeformedObject* d = deformed.Get())
            DeformedObjectExtensions::SqueezeMesh(*d);
    });
}

void Squeezer::SqueezeNow() const {
    if (engine::DeformedObject* d = modifyObject_.Get())
        DeformedObjectExtensions::SqueezeMesh(*d);
}

}  // namespace Gameplay
