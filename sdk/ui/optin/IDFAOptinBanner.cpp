/*
 * Builds the tracking-settings banner in code and handles its two buttons. Build creates the root,
 * adds the component and the background, then places the icon, text and buttons under the root and
 * binds the buttons to that component. The handlers lead to the device's tracking settings or hide
 * the opt-in UI through the live controller.
 */
#include "sdk/ui/optin/IDFAOptinBanner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/core/DeviceUtils.h"
#include "sdk/ui/optin/IDFAOptinUI.h"
#include "sdk/ui/optin/OptinLayout.h"
#include "sdk/ui/optin/OptinSprites.h"

namespace veko {

using namespace optin_layout;
using engine::Color;

IDFAOptinBanner* IDFAOptinBanner::Build(engine::RectTransform& parent) {
    engine::RectTransform* root = engine::CreateUiObject("IDFAOptinBanner", &parent);
    root->SetAnchorPreset(engine::AnchorPreset::TopCenter, true);
    root->SetSizeDelta({1040.0f, 200.0f});
    root->SetAnchoredPosition({0.0f, -140.0f});
    // Added before the buttons are made, because both Bind calls need it as their target.
    auto* banner = root->GetGameObject().AddComponent<IDFAOptinBanner>();
    auto* panel = root->GetGameObject().AddComponent<engine::Image>();
    panel->SetSprite(OptinSprites::Panel());
    // Color takes fractions, so the 0 to 255 channel values are divided: 45 becomes about 0.176.
    // The alpha of 0.95 lets a little of the game show through.
    panel->SetColor(Color(45.0f / 255.0f, 46.0f / 255.0f, 47.0f / 255.0f, 0.95f));
    ImageAt(*root, "Icon", OptinSprites::Icon("logo"), {-430.0f, 0.0f}, {120.0f, 120.0f});
    Label(*root, "Text", "Allow tracking for a better ad experience", {-40.0f, 40.0f}, {640.0f, 80.0f}, 32.0f,
          Color::White(), engine::TextAnchor::MiddleLeft);
    LabelledButton settings = ButtonAt(*root, "Settings", "Open Settings", {-160.0f, -45.0f}, {400.0f, 70.0f},
                                       32.0f, kHighlightBlue);
    settings.label->SetAlignment(engine::TextAnchor::MiddleLeft);
    Bind(*settings.button, *banner, &IDFAOptinBanner::OnClickSettings);
    LabelledButton close =
        ButtonAt(*root, "Close", "", {450.0f, 50.0f}, {70.0f, 70.0f}, 30.0f, Color::White());
    // Parented to the button's own rectangle, so the cross moves and hides with the button.
    ImageAt(*close.button->GetGameObject().GetComponent<engine::RectTransform>(), "Cross",
            OptinSprites::Cross(), {0.0f, 0.0f}, {40.0f, 40.0f}, Color(0.8f, 0.8f, 0.8f));
    Bind(*close.button, *banner, &IDFAOptinBanner::OnCloseButton);
    return banner;
}

void IDFAOptinBanner::OnClickSettings() {
    DeviceUtils::GoToTrackingSettings();
}

void IDFAOptinBanner::OnCloseButton() {
    // The controller is looked up at the moment of the click; without a live one the button does
    // nothing.
    if (IDFAOptinUI* ui = IDFAOptinUI::Instance())
        ui->DisableAll();
}

}  // namespace veko
