#pragma once
// A curve through keyframes, each with a value and the slopes on its two sides, evaluated between them as a
// cubic Hermite spline. Used as a custom ease (t 0..1 in, eased t out) and for authored motion.
//
//   Keyframe{time, value, inTangent, outTangent}   an infinite tangent holds the value until the next key
//   AnimationCurve(keys) / AddKey                  keys are kept sorted by time; a key at an existing time
//                                                  replaces it
//   Evaluate(t)                                    before the first key its value, after the last key its
//                                                  value; 0 for a curve without keys
//   Linear(t0, v0, t1, v1), EaseInOut(t0, v0, t1, v1), Constant(t0, t1, v)   the usual shapes
//
// Example: an ease that overshoots and settles
//   engine::AnimationCurve curve({{0, 0, 0, 3}, {0.7f, 1.1f, 0, 0}, {1, 1, 0, 0}});
//   float eased = curve.Evaluate(0.5f);
//   tween.SetEase([curve](float t) { return curve.Evaluate(t); });   // as a tween's custom ease

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // The index the key landed at.
    std::size_t AddKey(Keyframe key);
    std::size_t AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    const std::vector<Keyframe>& Keys() const { return keys_; }
    std::size_t Length() const { return keys_.size(); }

    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
