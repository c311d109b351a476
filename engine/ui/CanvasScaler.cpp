/*
 * Works out how many screen pixels one canvas unit covers. An accepted setter stores its value and
 * refreshes the canvas on the same object, which asks ScaleFactorFor for the result while it lays
 * itself out.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Logger.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

void RefreshCanvas(const CanvasScaler& scaler) {
    // The object may have no canvas; the settings are then just stored.
    if (auto* canvas = scaler.GetGameObject().GetComponent<Canvas>())
        canvas->Refresh();
}

}  // namespace

void CanvasScaler::Awake() {
    RefreshCanvas(*this);
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    mode_ = mode;
    RefreshCanvas(*this);
}

void CanvasScaler::SetScaleFactor(float factor) {
    if (!(factor > 0.0f)) {
        Logger::Error("CanvasScaler \"" + Name() + "\": scale factor " + std::to_string(factor) + " refused");
        return;
    }
    scaleFactor_ = factor;
    RefreshCanvas(*this);
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // The negated tests refuse NaN too. ScaleFactorFor divides by both sides, so neither may be
    // zero.
    if (!(resolution.x > 0.0f) || !(resolution.y > 0.0f)) {
        Logger::Error("CanvasScaler \"" + Name() + "\": reference resolution " +
                      std::to_string(resolution.x) + " x " + std::to_string(resolution.y) + " refused");
        return;
    }
    referenceResolution_ = resolution;
    RefreshCanvas(*this);
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Mathf::Clamp01(match);
    RefreshCanvas(*this);
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    if (mode_ == ScaleMode::ConstantPixelSize)
        return scaleFactor_;
    if (!(screenSize.x > 0.0f) || !(screenSize.y > 0.0f))
        return 1.0f;
    // Blending the logarithms keeps the result between the two ratios in proportion, whatever they are.
    const float logWidth = std::log2(screenSize.x / referenceResolution_.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution_.y);
    // With ratios of 2 for the width and 0.5 for the height, a match of 0.5 blends the logarithms
    // 1 and -1 to 0, a factor of 1; averaging the ratios themselves would give 1.25.
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, match_));
}

}  // namespace engine
