/*
 * Shapes one elastic band, first as it follows the finger and then as it is laid across the
 * sponge. Initialize fixes the start point from which Stretch derives direction, rotation, scale
 * and animation time. Attach measures the sponge with ray casts, then tweens the band to the
 * result and schedules the shake. Since the tweens and the shake finish later, their callbacks
 * look up their objects again when they run.
 */
#include "game/mechanics/Band.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "foundation/helpers/Layers.h"
#include "game/mechanics/Sponge.h"
#include "game/mechanics/SpongeController.h"
#include "game/mechanics/TransformAxes.h"

namespace Gameplay {

using engine::Vector3;

namespace {

Vector3 WithY(Vector3 v, float y) {
    return {v.x, y, v.z};
}

}  // namespace

void Band::Initialize(Vector3 point, std::shared_ptr<engine::Material> bandMaterial) {
    initialPosition_ = point;
    isInitialized_ = true;
    if (auto* r = renderer.Get())
        r->SetSharedMaterial(std::move(bandMaterial));
}

void Band::Stretch(Vector3 point) {
    engine::Transform& t = GetTransform();
    const Vector3 v = point - initialPosition_;
    const float s = v.Magnitude();
    TransformAxes::SetRightAxis(t, v);
    // At s = 0.5 the scale is about (0.17, 0.63, 0.4) with Euler x 19. At s = 1 both branches
    // agree on Euler x 38 and a z scale of 0.3.
    if (s < 1.0f) {
        PlayStretch(s);
        TransformAxes::SetEulerX(t, 38.0f * s);
        t.SetLocalScale({0.5f - 0.41f * std::pow(s, 0.33f), 0.7f - 0.15f * s, 0.5f - 0.2f * s});
    } else {
        PlayStretch(1.0f);
        // Only the length keeps growing: y stops at 0.23 from s = 4 and Euler x at 76 from s = 2.
        // At s = 6.5 the x scale is 0.5.
        t.SetLocalScale({s / 13.0f, 0.55f - 0.08f * std::min(s, 4.0f), 0.3f});
        TransformAxes::SetEulerX(t, 38.0f * std::min(s, 2.0f));
    }
}

// Works on the sponge's colliders as they are at the call. Without a single hit, width and
// thickness stay 0.
Band::Placement Band::MeasurePlacement(Vector3 first, Vector3 second) {
    const int sponge = Core::Helper::Utility::Layers::Sponge.value;
    const Vector3 u = (second - first).Normalized();
    // Starting far outside on both sides makes each ray meet the outer surface of the sponge, even
    // when the two points lie inside it.
    const Vector3 farFirst = first - u * 1000.0f;
    const Vector3 farSecond = second + u * 1000.0f;

    Placement p;
    float best = 0.0f;
    for (float h = 1.0f; h > 0.0f; h -= 0.02f) {
        engine::RaycastHit fromFirst;
        engine::RaycastHit fromSecond;
        const bool hitFirst =
            engine::Physics::Raycast(WithY(farFirst, h), u, engine::Mathf::Infinity, sponge, &fromFirst);
        const bool hitSecond =
            engine::Physics::Raycast(WithY(farSecond, h), -u, engine::Mathf::Infinity, sponge, &fromSecond);
        if (!hitFirst || !hitSecond)
            continue;
        const float d = Vector3::Distance(fromFirst.point, fromSecond.point);
        // The strict comparison keeps the first, highest chord when several are equally long.
        if (d > best) {
            best = d;
            p.a = fromFirst.point;
            p.b = fromSecond.point;
        }
    }

    best = 0.0f;
    const Vector3 step = (second - first) / 50.0f;
    for (int i = 0; i <= 50; ++i) {
        const Vector3 sample = first + step * static_cast<float>(i);
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(sample + Vector3{0.0f, 2.0f, 0.0f}, Vector3::Down(),
                                      engine::Mathf::Infinity, sponge, &hit))
            continue;
        // Only the top is probed and the underside is taken as its mirror image, so a hit at
        // height 0.8 counts as a thickness of 1.6.
        const Vector3 mirror{hit.point.x, -hit.point.y, hit.point.z};
        const float d = Vector3::Distance(hit.point, mirror);
        if (d > best) {
            best = d;
            p.e = hit.point;
            p.f = mirror;
        }
    }

    p.width = Vector3::Distance(p.a, p.b);
    p.thickness = Vector3::Distance(p.e, p.f);
    // The target lies slightly inside the second side: a width of 6 puts it 0.5 back from b.
    p.target = WithY(p.b - u * (p.width / 12.0f), 0.0f);
    return p;
}

void Band::Attach(Vector3 first, Vector3 second, bool isPerfect) {
    IsPerfect = isPerfect;
    const Placement p = MeasurePlacement(first, second);
    isInitialized_ = false;
    PlayStretch(1.0f);

    engine::Transform& t = GetTransform();
    const Vector3 along = p.a - p.b;
    // The final rotation waits for the scale tween to end, so until then the band keeps the angle
    // of its last stretch. The Ref makes the callback do nothing if the transform is gone.
    engine::Tweens::Scale(t, {p.width / 11.0f, 0.35f, p.thickness * 1.1f}, kAttachSeconds)
        .OnComplete([ref = engine::Ref<engine::Transform>(&t), along] {
            if (engine::Transform* placed = ref.Get()) {
                TransformAxes::SetRightAxis(*placed, along);
                TransformAxes::SetEulerX(*placed, 90.0f);
            }
        });
    // The sponge is looked up when the delay ends, so the one that shakes is whichever is current
    // then. The delay is shorter than the tweens, so the shake starts while the band is still
    // moving.
    steps_.After(kShakeDelay, [] {
        if (auto* controller = engine::Object::FindObjectOfType<SpongeController>())
            if (Sponge* sponge = controller->CurrentSponge())
                sponge->Shake();
    });
    engine::Tweens::Move(t, p.target, kAttachSeconds);
}

void Band::Enable() {
    GetGameObject().SetActive(true);
}

void Band::Disable() {
    GetGameObject().SetActive(false);
}

std::shared_ptr<engine::Material> Band::BandMaterial() const {
    const engine::Renderer* r = renderer.Get();
    return r != nullptr ? r->SharedMaterial() : nullptr;
}

Vector3 Band::MidPoint() const {
    const engine::Transform* mid = midPointTransform.Get();
    return mid != nullptr ? mid->Position() : GetTransform().Position();
}

void Band::OnDisable() {
    engine::Tweens::Complete(GetTransform());
}

// Without an animator, or while inactive, only the pose is skipped; Stretch still sets rotation
// and scale.
void Band::PlayStretch(float normalizedTime) {
    engine::Animator* a = animator.Get();
    if (a != nullptr && GetGameObject().ActiveInHierarchy())
        a->Play("Stretch", 0, normalizedTime);
}

}  // namespace Gameplay
