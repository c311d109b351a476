#pragma once
// How big canvas units are on screen, for the canvas on the same object (see Canvas::ScaleFactor).
//
//   UiScaleMode            ConstantPixelSize: the scale factor set here (default 1).
//                          ScaleWithScreenSize: the screen is compared with ReferenceResolution (default
//                          800 x 600); MatchWidthOrHeight (0..1) blends, in log space, between matching the
//                          width (0) and matching the height (1)
//   ScaleFactorFor(screen) the factor for a screen size in pixels
//
// Example: a layout authored at 1080 x 1920 that keeps its height on every phone
//   scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
//   scaler->SetReferenceResolution({1080, 1920});
//   scaler->SetMatchWidthOrHeight(1);   // a 540 x 960 screen gives 0.5

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode UiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode);
    float ScaleFactor() const { return scaleFactor_; }
    // Values at or below 0 are refused (error line).
    void SetScaleFactor(float factor);
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    // Sides at or below 0 are refused (error line).
    void SetReferenceResolution(Vector2 resolution);
    float MatchWidthOrHeight() const { return match_; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float match);

    // Always above 0; a screen with no area keeps the factor 1.
    float ScaleFactorFor(Vector2 screenSize) const;

    void Awake() override;

private:
    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    float match_ = 0.0f;
};

}  // namespace engine
