#pragma once
// The coloured strip drawn under the mediation banner at the bottom of the screen: hidden from its first
// frame, shown while a loaded banner shows, hidden when the banner hides, is destroyed or fails to load,
// and resized to the computed banner height whenever any banner loads.
//
//   RegisterTemplate(registry)   the banner-background template "VekoBannerBackground": a canvas, a frame
//                                stretched along the bottom edge, and the strip (an image with this
//                                component) filling the frame
//   Awake        registration; the object two levels up survives scene loads; the strip takes the settings'
//                BannerBackgroundColor
//   Start        listens to BannerAd's showing and hiding signals and to the SDK's banner loads, hides,
//                computes the height
//   SetColor(c)                  recolours the strip
//   CalculateBannerHeight()      pixels: the safe area's bottom inset plus, in points of dpi / 160: 60 on a
//                                tablet, 32 on a phone at most 400 points tall, 0 on a taller phone
//   GetBannerHeight / SetBannerHeight   the last computed height
//
// Main thread.

#include "engine/core/Event.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/math/Color.h"
#include "sdk/ads/MediationSubscriptions.h"
#include "sdk/core/AutoSingletonComponent.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace veko {

class BannerBackground : public AutoSingletonComponent<BannerBackground> {
public:
    static void RegisterTemplate(engine::TemplateRegistry& registry);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetColor(engine::Color color);
    float CalculateBannerHeight() const;
    float GetBannerHeight() const { return calculatedBannerHeight_; }
    void SetBannerHeight(float height) { calculatedBannerHeight_ = height; }

private:
    void ShowStep();
    void HideStep();
    void ResizeStep();

    engine::Image* image_ = nullptr;
    engine::RectTransform* rect_ = nullptr;
    float calculatedBannerHeight_ = 0.0f;
    engine::EventToken showing_;
    engine::EventToken hiding_;
    MediationSubscriptions bannerLoaded_;
};

}  // namespace veko
