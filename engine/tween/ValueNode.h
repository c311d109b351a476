#pragma once
// Internals (see Tweens.h for the manual): a tween of one value, read through a getter when it begins
// and written through a setter at every move. A curve, when given, replaces the straight interpolation
// (punch, shake and paths move around or away from the start value).

#include <cmath>
#include <functional>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/TweenNode.h"

namespace engine::detail {

// The values a tween can carry. t may leave 0..1 (back and elastic eases overshoot).
inline float Interpolate(float a, float b, float t) {
    return a + (b - a) * t;
}
inline double Interpolate(double a, double b, float t) {
    return a + (b - a) * static_cast<double>(t);
}
// Whole values, rounded to the nearest.
inline int Interpolate(int a, int b, float t) {
    const double v =
        static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * static_cast<double>(t);
    return static_cast<int>(std::lround(v));
}
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) {
    return Vector2::LerpUnclamped(a, b, t);
}
inline Vector3 Interpolate(Vector3 a, Vector3 b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
inline Vector4 Interpolate(Vector4 a, Vector4 b, float t) {
    return {Interpolate(a.x, b.x, t), Interpolate(a.y, b.y, t), Interpolate(a.z, b.z, t),
            Interpolate(a.w, b.w, t)};
}
inline Color Interpolate(Color a, Color b, float t) {
    return Color::LerpUnclamped(a, b, t);
}
// The shorter way round.
inline Quaternion Interpolate(Quaternion a, Quaternion b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
}

template <typename T>
class ValueNode final : public TweenNode {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Curve = std::function<T(const T& start, float eased)>;

    explicit ValueNode(TweenManager& manager) : TweenNode(manager) {}

    Getter get;  // may be empty when `from` is given
    Setter set;
    T end{};
    std::optional<T> from;  // overrides the getter's value at the start
    Curve curve;
    T start{};

protected:
    void Begin() override { start = from ? *from : (get ? get() : T{}); }

    void Render(TweenTime, TweenTime to, bool) override {
        const LoopPosition at = Locate(to);
        const TweenTime local = Directed(at.loop, at.raw);
        const float t = duration == 0
                            ? 1.0f
                            : static_cast<float>(static_cast<double>(local) / static_cast<double>(duration));
        const float eased = EaseAt(t);
        if (set)
            set(curve ? curve(start, eased) : Interpolate(start, end, eased));
    }
};

}  // namespace engine::detail
