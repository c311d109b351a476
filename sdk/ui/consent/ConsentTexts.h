#pragma once
// The consent panels' texts and pages: the stored consent texts, the label rule, the game name and the
// privacy site's pages.
//
//   ReadStored()                  the texts stored under "Veko.GDPR" (read straight from the engine's
//                                 preference store); none when absent, empty or null; throws
//                                 std::runtime_error for a text that does not parse
//   SetLabel(label, value)        the label's text becomes StringUtils::GetValueOrOriginal(value, its own
//                                 text); a missing label is skipped
//   WithGameName(text)            every "[REPLACE_GAME_NAME]" replaced by the application's product name
//   OpenPage(path, tag)           the privacy site's address (Endpoints) + path ("/privacy", "/consent",
//                                 "/terms", "/request") in the system browser; without a site: a warning
//   OpenAddress(address, tag)     an address taken from a label: opened only when it is the privacy site or
//                                 a page below it, or a path ("/request") on it; anything else is refused
//                                 with a warning, so a text sent by a server cannot send the player anywhere
//   ResolveAddress(address)       what OpenAddress opens; nothing when it refuses
//   LinkAt(label, screenPoint)    the id of the label's link under the point, seen through the camera of
//                                 the label's canvas (its event camera: none on an overlay); nothing off
//                                 the links
// Main thread.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "protocol/LocalizationJson.h"

namespace engine {
class Text;
}

namespace veko {

using Localization = protocol::Localization;

class ConsentTexts {
public:
    static constexpr std::string_view kGameNamePlaceholder = "[REPLACE_GAME_NAME]";

    static std::optional<Localization> ReadStored();
    static void SetLabel(const engine::Ref<engine::Text>& label, const std::string& value);
    static std::string WithGameName(std::string_view text);

    static void OpenPage(std::string_view path, std::string_view tag);
    static bool OpenAddress(std::string_view address, std::string_view tag);
    static std::optional<std::string> ResolveAddress(std::string_view address);
    static std::optional<std::string> LinkAt(const engine::Text& label, engine::Vector2 screenPoint);
};

}  // namespace veko
