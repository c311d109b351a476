#pragma once
// The opt-in canvas's tracking-settings banner: a way to the platform's tracking settings and a close button.
//
//   OnClickSettings()   DeviceUtils::GoToTrackingSettings (recorded by its stand-in on this platform)
//   OnCloseButton()     DisableAll on the live controller: every popup and the banner hidden
//   Build(parent)       the banner's layout under the canvas, its two buttons bound
//
// Hidden by IDFAOptinUI::DisableAll, shown by IDFAOptinUI::ShowBanner. Main thread.

#include "sdk/core/VekoComponent.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace veko {

class IDFAOptinBanner : public VekoComponent {
public:
    static IDFAOptinBanner* Build(engine::RectTransform& parent);

    void OnClickSettings();
    void OnCloseButton();
};

}  // namespace veko
