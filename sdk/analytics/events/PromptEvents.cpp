/*
 * Fills the rate-us and consent records with their fixed parameters as they are constructed. The
 * impression looks its settings up in the game configuration, while the choice takes them from its
 * caller.
 */
#include "sdk/analytics/events/PromptEvents.h"

#include "sdk/config/VekoGameConfig.h"

namespace veko {

RateUsImpressionEvent::RateUsImpressionEvent() {
    const VekoGameConfig& config = VekoGameConfig::Instance();
    // Stored as text now, so a later configuration change does not alter this event.
    AppendData(EventParameter("config_show_level",
                              config.GetIntValueWithOverride("rate_us_show_level", "rate_us_show_level")));
    AppendData(EventParameter("config_show_session", config.GetIntValueWithOverride("rate_us_show_session",
                                                                                    "rate_us_show_session")));
    AppendData(
        EventParameter("config_show_type", config.GetIntValueWithOverride("rate_us_type", "rate_us_type")));
}

// The caller passes the session setting before the level setting, but they are appended level
// first, as in the impression. All are plain int32 values, so swapped arguments still compile.
RateUsChoiceEvent::RateUsChoiceEvent(std::int32_t showedSession, std::int32_t showedLevel, bool choice,
                                     std::int32_t configShowSession, std::int32_t configShowLevel,
                                     std::int32_t showType) {
    AppendData(EventParameter("showed_session", showedSession));
    AppendData(EventParameter("showed_level", showedLevel));
    // Passed as text because a bool argument would select the deleted constructor.
    AppendData(EventParameter("choice", choice ? "1" : "0"));
    AppendData(EventParameter("config_show_level", configShowLevel));
    AppendData(EventParameter("config_show_session", configShowSession));
    AppendData(EventParameter("config_show_type", showType));
}

GDPRGaveConsentEvent::GDPRGaveConsentEvent(std::int32_t consent) {
    AppendData(EventParameter("consent", consent));
}

}  // namespace veko
