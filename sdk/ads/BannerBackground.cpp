/*
 * Builds the strip's object tree and drives it from two sources: BannerAd's static signals switch
 * the strip on and off, and the SDK's banner loads set its height. Awake finds the image and the
 * parent frame, Start subscribes and then hides the strip, and OnDestroy ends the subscriptions.
 * The height is set on the frame, not on the strip, which stretches to fill it.
 */
#include "sdk/ads/BannerBackground.h"

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/log/Logger.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/BannerAd.h"
#include "sdk/core/AutoInitialize.h"
#include "sdk/core/DeviceUtils.h"
#include "sdk/core/Settings.h"

namespace veko {

namespace {

// At 160 dpi one point is one pixel, so dpi / 160 gives pixels per point.
constexpr float kPointsPerInch = 160.0f;
constexpr float kTabletBannerPoints = 60.0f;
constexpr float kShortPhoneBannerPoints = 32.0f;
constexpr float kShortPhoneMaxPoints = 400.0f;

}  // namespace

void BannerBackground::RegisterTemplate(engine::TemplateRegistry& registry) {
    registry.Register(std::string(AutoInitialize::kBannerBackgroundTemplate), [](engine::GameObject& root) {
        root.SetName("VekoBannerBackground");
        root.AddComponent<engine::Canvas>();
        engine::RectTransform* frame =
            engine::CreateUiObject("Frame", root.GetComponent<engine::RectTransform>());
        // Both anchors lie on the bottom edge, so the frame spans the full width and has no height
        // until ResizeStep gives it one.
        frame->SetAnchorMin({0.0f, 0.0f});
        frame->SetAnchorMax({1.0f, 0.0f});
        frame->SetPivot({0.5f, 0.5f});
        frame->SetSizeDelta({0.0f, 0.0f});
        engine::RectTransform* strip = engine::CreateUiObject("Background", frame);
        strip->SetAnchorMin({0.0f, 0.0f});
        strip->SetAnchorMax({1.0f, 1.0f});
        strip->SetSizeDelta({0.0f, 0.0f});
        strip->GetGameObject().AddComponent<engine::Image>();
        // Added after the image, because Awake looks that image up on the same object.
        strip->GetGameObject().AddComponent<BannerBackground>();
    });
}

void BannerBackground::Awake() {
    AutoSingletonComponent::Awake();
    engine::Transform* top = &GetTransform();
    // In the template this climbs from the strip to the frame and then to the root; with fewer
    // parents it stops at the topmost one.
    for (int level = 0; level < 2 && top->Parent() != nullptr; ++level)
        top = top->Parent();
    KeepAcrossSceneLoads(&top->GetGameObject());
    image_ = GetComponent<engine::Image>();
    if (engine::Transform* parent = GetTransform().Parent())
        rect_ = parent->GetGameObject().GetComponent<engine::RectTransform>();
    SetColor(Settings::Instance().BannerBackgroundColor);
}

void BannerBackground::Start() {
    showing_ = BannerAd::OnBannerShowing().Subscribe([this] { ShowStep(); });
    hiding_ = BannerAd::OnBannerHiding().Subscribe([this] { HideStep(); });
    platform::admediation::AdMediationSdk& sdk = bannerLoaded_.Sdk();
    bannerLoaded_.Add(sdk.Banner.Loaded,
                      [this](const std::string&, const platform::admediation::AdInfo&) { ResizeStep(); });
    // Hiding only deactivates the object. The subscriptions stay until OnDestroy, and ShowStep
    // relies on that to activate it again.
    HideStep();
    calculatedBannerHeight_ = CalculateBannerHeight();
}

void BannerBackground::OnDestroy() {
    BannerAd::OnBannerShowing().Unsubscribe(showing_);
    BannerAd::OnBannerHiding().Unsubscribe(hiding_);
    bannerLoaded_.Clear();
}

void BannerBackground::SetColor(engine::Color color) {
    if (image_ != nullptr)
        image_->SetColor(color);
}

void BannerBackground::ShowStep() {
    engine::Logger::Log("show");
    GetGameObject().SetActive(true);
}

void BannerBackground::HideStep() {
    GetGameObject().SetActive(false);
}

void BannerBackground::ResizeStep() {
    const float h = CalculateBannerHeight();
    calculatedBannerHeight_ = h;
    if (rect_ == nullptr)
        return;
    rect_->SetSizeDelta({0.0f, h});
    // The pivot is the frame's centre, so it is raised by half the height to keep the lower edge
    // on the screen's edge: a height of 120 gives y = 60.
    rect_->SetAnchoredPosition({0.0f, h * 0.5f});
}

// At 320 dpi the scale is 2: a tablet gets the inset + 120 pixels, a phone up to 800 pixels high
// the inset + 64, and a taller phone the inset alone.
float BannerBackground::CalculateBannerHeight() const {
    const engine::DeviceFacts& facts = engine::Device::Facts();
    const float scale = facts.dpi / kPointsPerInch;
    const float bottomInset = facts.safeArea.y;
    if (DeviceUtils::IsTablet())
        return bottomInset + scale * kTabletBannerPoints;
    if (scale * kShortPhoneMaxPoints >= static_cast<float>(facts.screenHeight))
        return bottomInset + scale * kShortPhoneBannerPoints;
    return bottomInset;
}

}  // namespace veko
