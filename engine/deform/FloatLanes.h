#pragma once
// Four floats worked on at once: SSE2 on x86-64 (every such CPU has it), plain loops elsewhere, which
// compilers turn into their own vector code. The deform kit's hot loops are written with it so that they
// run four vertices a step at -O2 without special compiler flags.
//
//   Load / Store                 four floats from / to memory (any alignment)
//   Splat(value)                 the same value in every lane
//   + - * /  Sqrt  Abs           per lane, IEEE-rounded as the scalar operations are, so lanes give
//                                exactly the results of the same scalar formula
//   Less / Greater / NotEqual    per-lane masks (all bits set where true)
//   Select(mask, a, b)           a where the mask is set, else b
//   Min / Max                    per lane (NaN handling is unspecified)
//   Mask(mask)                   the lanes' truth as bits 0..3
//   Transpose(a, b, c, d)        rows to columns, as a 4 x 4 matrix
//   RotateYzx(v)                 lanes (1, 2, 0, 3): with it a cross product of (x, y, z, 0) vectors is
//                                RotateYzx(a * RotateYzx(b) - RotateYzx(a) * b)

#if defined(__SSE2__)
#include <emmintrin.h>
#else
#include <cmath>
#include <cstdint>
#include <cstring>
#endif

namespace engine {

class FloatLanes {
public:
#if defined(__SSE2__)
    FloatLanes() : v_(_mm_setzero_ps()) {}
    static FloatLanes Load(const float* p) {
        return FloatLanes(_mm_loadu_ps(p));
    }
    void Store(float* p) const {
        _mm_storeu_ps(p, v_);
    }
    static FloatLanes Splat(float value) {
        return FloatLanes(_mm_set1_ps(value));
    }

    friend FloatLanes operator+(FloatLanes a, FloatLanes b) {
        return FloatLanes(_mm_add_ps(a.v_, b.v_));
    }
    friend FloatLanes operator-(FloatLanes a, FloatLanes b) {
        return FloatLanes(_mm_sub_ps(a.v_, b.v_));
    }
    friend FloatLanes operator*(FloatLanes a, FloatLanes b) {
        return FloatLanes(_mm_mul_ps(a.v_, b.v_));
    }
    friend FloatLanes operator/(FloatLanes a, FloatLanes b) {
        return FloatLanes(_mm_div_ps(a.v_, b.v_));
    }
    static FloatLanes Sqrt(FloatLanes a) {
        return FloatLanes(_mm_sqrt_ps(a.v_));
    }
    static FloatLanes Abs(FloatLanes a) {
        return FloatLanes(_mm_andnot_ps(_mm_set1_ps(-0.0f), a.v_));
    }
    static FloatLanes Min(FloatLanes a, FloatLanes b) {
        return FloatLanes(_mm_min_ps(a.v_, b.v_));
    }
    static FloatLanes Max(FloatLanes a, FloatLanes b) {
        return FloatLanes(_mm_max_ps(a.v_, b.v_));
    }

    static FloatLanes Less(FloatLanes a, FloatLanes b) {
        return FloatLanes(_mm_cmplt_ps(a.v_, b.v_));
    }
    static FloatLanes Greater(FloatLanes a, FloatLanes b) {
        return FloatLanes(_mm_cmpgt_ps(a.v_, b.v_));
    }
    static FloatLanes NotEqual(FloatLanes a, FloatLanes b) {
        return FloatLanes(_mm_cmpneq_ps(a.v_, b.v_));
    }
    friend FloatLanes operator|(FloatLanes a, FloatLanes b) {
        return FloatLanes(_mm_or_ps(a.v_, b.v_));
    }
    friend FloatLanes operator&(FloatLanes a, FloatLanes b) {
        return FloatLanes(_mm_and_ps(a.v_, b.v_));
    }
    static FloatLanes Select(FloatLanes mask, FloatLanes a, FloatLanes b) {
        return FloatLanes(_mm_or_ps(_mm_and_ps(mask.v_, a.v_), _mm_andnot_ps(mask.v_, b.v_)));
    }
    static int Mask(FloatLanes mask) {
        return _mm_movemask_ps(mask.v_);
    }

    static void Transpose(FloatLanes& a, FloatLanes& b, FloatLanes& c, FloatLanes& d) {
        _MM_TRANSPOSE4_PS(a.v_, b.v_, c.v_, d.v_);
    }
    static FloatLanes RotateYzx(FloatLanes v) {
        return FloatLanes(_mm_shuffle_ps(v.v_, v.v_, _MM_SHUFFLE(3, 0, 2, 1)));
    }

private:
    explicit FloatLanes(__m128 v) : v_(v) {}
    __m128 v_;
#else
    FloatLanes() = default;
    static FloatLanes Load(const float* p) {
        FloatLanes r;
        std::memcpy(r.v_, p, sizeof r.v_);
        return r;
    }
    void Store(float* p) const {
        std::memcpy(p, v_, sizeof v_);
    }
    static FloatLanes Splat(float value) {
        return Each([&](int) { return value; });
    }

    friend FloatLanes operator+(FloatLanes a, FloatLanes b) {
        return Each([&](int i) { return a.v_[i] + b.v_[i]; });
    }
    friend FloatLanes operator-(FloatLanes a, FloatLanes b) {
        return Each([&](int i) { return a.v_[i] - b.v_[i]; });
    }
    friend FloatLanes operator*(FloatLanes a, FloatLanes b) {
        return Each([&](int i) { return a.v_[i] * b.v_[i]; });
    }
    friend FloatLanes operator/(FloatLanes a, FloatLanes b) {
        return Each([&](int i) { return a.v_[i] / b.v_[i]; });
    }
    static FloatLanes Sqrt(FloatLanes a) {
        return Each([&](int i) { return std::sqrt(a.v_[i]); });
    }
    static FloatLanes Abs(FloatLanes a) {
        return Each([&](int i) { return std::fabs(a.v_[i]); });
    }
    static FloatLanes Min(FloatLanes a, FloatLanes b) {
        return Each([&](int i) { return a.v_[i] < b.v_[i] ? a.v_[i] : b.v_[i]; });
    }
    static FloatLanes Max(FloatLanes a, FloatLanes b) {
        return Each([&](int i) { return a.v_[i] > b.v_[i] ? a.v_[i] : b.v_[i]; });
    }

    static FloatLanes Less(FloatLanes a, FloatLanes b) {
        return Truth([&](int i) { return a.v_[i] < b.v_[i]; });
    }
    static FloatLanes Greater(FloatLanes a, FloatLanes b) {
        return Truth([&](int i) { return a.v_[i] > b.v_[i]; });
    }
    static FloatLanes NotEqual(FloatLanes a, FloatLanes b) {
        return Truth([&](int i) { return a.v_[i] != b.v_[i]; });
    }
    friend FloatLanes operator|(FloatLanes a, FloatLanes b) {
        return Truth([&](int i) { return a.On(i) || b.On(i); });
    }
    friend FloatLanes operator&(FloatLanes a, FloatLanes b) {
        return Truth([&](int i) { return a.On(i) && b.On(i); });
    }
    static FloatLanes Select(FloatLanes mask, FloatLanes a, FloatLanes b) {
        return Each([&](int i) { return mask.On(i) ? a.v_[i] : b.v_[i]; });
    }
    static int Mask(FloatLanes mask) {
        int bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= mask.On(i) ? 1 << i : 0;
        return bits;
    }

    static void Transpose(FloatLanes& a, FloatLanes& b, FloatLanes& c, FloatLanes& d) {
        FloatLanes* rows[4] = {&a, &b, &c, &d};
        float m[4][4];
        for (int r = 0; r < 4; ++r)
            rows[r]->Store(m[r]);
        for (int r = 0; r < 4; ++r)
            *rows[r] = Each([&](int i) { return m[i][r]; });
    }
    static FloatLanes RotateYzx(FloatLanes v) {
        constexpr int kFrom[4] = {1, 2, 0, 3};
        return Each([&](int i) { return v.v_[kFrom[i]]; });
    }

private:
    template <typename F>
    static FloatLanes Each(F f) {
        FloatLanes r;
        for (int i = 0; i < 4; ++i)
            r.v_[i] = f(i);
        return r;
    }
    // Masks keep every bit set where true, as the SSE ones do, so that they survive Store and Load.
    template <typename F>
    static FloatLanes Truth(F f) {
        FloatLanes r;
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t bits = f(i) ? 0xffffffffu : 0u;
            std::memcpy(&r.v_[i], &bits, sizeof bits);
        }
        return r;
    }
    bool On(int i) const {
        std::uint32_t bits;
        std::memcpy(&bits, &v_[i], sizeof bits);
        return bits != 0;
    }
    float v_[4] = {};
#endif
};

}  // namespace engine
