/*
 * Assembles the whole opt-in canvas in code: the canvas and its scaler first, then the popup
 * variants and the banner under the canvas rectangle, and last the controller, which is given a
 * pointer to each of them. RegisterTemplate builds nothing itself; it stores a builder that calls
 * Build on the root it receives. A new variant has to be both built and assigned to the controller
 * here.
 */
#include "sdk/ui/optin/IDFAOptinCanvas.h"

#include <utility>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ui/optin/IDFAOptinBanner.h"
#include "sdk/ui/optin/IDFAOptinPopupType1.h"
#include "sdk/ui/optin/IDFAOptinPopupType10.h"
#include "sdk/ui/optin/IDFAOptinPopupType11.h"
#include "sdk/ui/optin/IDFAOptinPopupType12.h"
#include "sdk/ui/optin/IDFAOptinPopupType13.h"
#include "sdk/ui/optin/IDFAOptinPopupType14.h"
#include "sdk/ui/optin/IDFAOptinPopupType2.h"
#include "sdk/ui/optin/IDFAOptinPopupType4.h"
#include "sdk/ui/optin/IDFAOptinPopupType5.h"
#include "sdk/ui/optin/IDFAOptinPopupType6.h"
#include "sdk/ui/optin/IDFAOptinPopupType7.h"
#include "sdk/ui/optin/IDFAOptinPopupType8.h"
#include "sdk/ui/optin/IDFAOptinPopupType9.h"
#include "sdk/ui/optin/IDFAOptinUI.h"

namespace veko {

void IDFAOptinCanvas::RegisterTemplate(engine::TemplateRegistry& registry, std::string testIdentifier,
                                       bool bannerMode, std::string name) {
    // The builder runs after this call has returned, possibly more than once, so it owns its copy
    // of the identifier. It passes that copy on by const reference, and each instance gets the
    // same value.
    registry.Register(std::move(name),
                      [testIdentifier = std::move(testIdentifier), bannerMode](engine::GameObject& root) {
                          Build(root, testIdentifier, bannerMode);
                      });
}

IDFAOptinUI* IDFAOptinCanvas::Build(engine::GameObject& root, const std::string& testIdentifier,
                                    bool bannerMode) {
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(IDFAOptinUI::ReferenceResolution);
    // Halfway between following the width and following the height, so neither alone sets the
    // scale on a screen whose shape differs from the reference.
    scaler->SetMatchWidthOrHeight(0.5f);
    engine::RectTransform& rect = canvas->GetRectTransform();

    // The variants first: the controller's creation step runs inside AddComponent and its first frame reads
    // them.
    IDFAOptinPopupType1* type1 = IDFAOptinPopupType1::Build(rect);
    IDFAOptinPopupType2* type2 = IDFAOptinPopupType2::Build(rect);
    IDFAOptinPopupType4* type4 = IDFAOptinPopupType4::Build(rect);
    IDFAOptinPopupType5* type5 = IDFAOptinPopupType5::Build(rect);
    IDFAOptinPopupType6* type6 = IDFAOptinPopupType6::Build(rect);
    IDFAOptinPopupType7* type7 = IDFAOptinPopupType7::Build(rect);
    IDFAOptinPopupType8* type8 = IDFAOptinPopupType8::Build(rect);
    IDFAOptinPopupType9* type9 = IDFAOptinPopupType9::Build(rect);
    IDFAOptinPopupType10* type10 = IDFAOptinPopupType10::Build(rect);
    IDFAOptinPopupType11* type11 = IDFAOptinPopupType11::Build(rect);
    IDFAOptinPopupType12* type12 = IDFAOptinPopupType12::Build(rect);
    IDFAOptinPopupType13* type13 = IDFAOptinPopupType13::Build(rect);
    IDFAOptinPopupType14* type14 = IDFAOptinPopupType14::Build(rect);
    IDFAOptinBanner* banner = IDFAOptinBanner::Build(rect);

    // The controller's creation step has already run when this returns, so it cannot rely on the
    // fields assigned below. They all have to be filled in before its first frame.
    auto* ui = root.AddComponent<IDFAOptinUI>();
    ui->Type1 = type1;
    ui->Type2 = type2;
    // The numbering jumps from 2 to 4: no popup object is built for type 3, which gets only the
    // curve set further down.
    ui->Type4 = type4;
    ui->Type5 = type5;
    ui->Type6 = type6;
    ui->Type7 = type7;
    ui->Type8 = type8;
    ui->Type9 = type9;
    ui->Type10 = type10;
    ui->Type11 = type11;
    ui->Type12 = type12;
    ui->Type13 = type13;
    ui->Type14 = type14;
    ui->Banner = banner;
    ui->CurrentTestIdentifier = testIdentifier;
    ui->BannerMode = bannerMode;
    // Rises from 0 at time 0 to 1 at time 1, with a gentle start and end.
    ui->Type3AnimCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // For direct callers of Build; the template's builder ignores this pointer.
    return ui;
}

}  // namespace veko
