#include "sdk/core/AutoInitialize.h"

#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "platform/attribution/AttributionSdk.h"
#include "sdk/analytics/VekoAnalytics.h"
#include "sdk/core/Veko.h"

namespace veko {

namespace {

using platform::attribution::AttributionSdk;

void RegisterMissingTemplates(engine::TemplateRegistry& templates) {
    if (!templates.Has(AutoInitialize::kMainTemplate)) {
        templates.Register(std::string(AutoInitialize::kMainTemplate), [](engine::GameObject& root) {
            // The facade first: the analytics start reads the config client it sets up.
            root.AddComponent<Veko>();
            root.AddComponent<VekoAnalytics>();
        });
    }
    if (!templates.Has(AttributionSdk::kTemplateName)) {
        AttributionSdk::RegisterTemplate(templates);
    }
}

}  // namespace

std::array<std::string_view, 5> AutoInitialize::TemplateOrder() {
    return {kMainTemplate, kRateUsTemplate, kConsentCanvasTemplate, kBannerBackgroundTemplate,
            AttributionSdk::kTemplateName};
}

void AutoInitialize::OnLoadBeforeScene() {
    engine::console::DebugConsole::Init();
    engine::World& world = engine::World::Current();
    RegisterMissingTemplates(world.Templates());
    for (const std::string_view name : TemplateOrder()) {
        if (!world.Templates().Has(name)) {
            continue;
        }
        engine::GameObject* instance = world.Instantiate(name);
        if (instance != nullptr && name == AttributionSdk::kTemplateName) {
            instance->SetName(std::string(name));
        }
    }
}

}  // namespace veko
