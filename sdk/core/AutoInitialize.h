#pragma once
// The SDK's start hook: the application runs it once, before its first scene loads.
//
//   AutoInitialize::OnLoadBeforeScene()   creates the debug console (engine/console), then
//                                         instantiates, one after another, the five SDK templates of the
//                                         current world: main (it carries the facade and then the analytics
//                                         facade, whose creation steps run in that order before the next
//                                         template), rate-us, consent canvas, banner
//                                         background, attribution SDK. The attribution SDK's instance is
//                                         named exactly after its template.
//
// The main and the attribution SDK's templates are registered here when the world has none of that name;
// the others come with their components, and one that is not registered is skipped. Main thread.

#include <array>
#include <string_view>

namespace veko {

class AutoInitialize {
public:
    static constexpr std::string_view kMainTemplate = "VekoSDK";
    static constexpr std::string_view kRateUsTemplate = "VekoRateUs";
    static constexpr std::string_view kConsentCanvasTemplate = "VekoConsentCanvas";
    static constexpr std::string_view kBannerBackgroundTemplate = "VekoBannerBackground";

    // The order of instantiation.
    static std::array<std::string_view, 5> TemplateOrder();

    static void OnLoadBeforeScene();
};

}  // namespace veko
