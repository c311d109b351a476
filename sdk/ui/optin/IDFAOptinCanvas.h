#pragma once
// The opt-in canvas template: the canvas with the controller (IDFAOptinUI), the twelve styled popup
// variants and the tracking-settings banner, all built in code. No code instantiates it; a scene or a host
// that wants the opt-in flow registers it and instantiates it.
//
//   RegisterTemplate(registry, testIdentifier, bannerMode, name)
//       registers `name` (default "Veko/IDFAOptinUI"); each instance runs test `testIdentifier`
//   Build(root, testIdentifier, bannerMode)   builds one canvas on `root` (what the template does)
//
// Example:
//   veko::IDFAOptinCanvas::RegisterTemplate(world.Templates(), "14_79_1");
//   world.Instantiate(veko::IDFAOptinCanvas::kTemplateName);
//
// The canvas renders through the main camera at plane distance 5, scaled from the 1125 x 2436 reference
// screen, above other canvases. Variants start hidden; the banner starts shown (the controller hides it
// unless in banner mode). Main thread.

#include <string>

#include "engine/core/TemplateRegistry.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace veko {

class IDFAOptinUI;

class IDFAOptinCanvas {
public:
    static constexpr const char* kTemplateName = "Veko/IDFAOptinUI";
    static constexpr int kSortingOrder = 100;

    static void RegisterTemplate(engine::TemplateRegistry& registry, std::string testIdentifier,
                                 bool bannerMode = false, std::string name = kTemplateName);
    static IDFAOptinUI* Build(engine::GameObject& root, const std::string& testIdentifier, bool bannerMode);
};

}  // namespace veko
