#pragma once
// Event kinds of the rate-us prompt and the consent flow.
//
//   RateUsImpressionEvent()    "rate_us_impression": "config_show_level", "config_show_session",
//       "config_show_type": the remote "rate_us_show_level", "rate_us_show_session" and "rate_us_type"
//       (each overridden by the key of the same name) at construction
//   RateUsChoiceEvent(showedSession, showedLevel, choice, configShowSession, configShowLevel, showType)
//       "rate_us_choice": "showed_session", "showed_level", "choice" ("1" yes, "0" no),
//       "config_show_level", "config_show_session", "config_show_type"
//   GDPRGaveConsentEvent(consent)    "gdpr_gave_consent": "consent"
// Each kind also has a Restored constructor for the event store (EventJson.h).

#include <cstdint>
#include <string>

#include "sdk/analytics/events/EventBase.h"

namespace veko {

class RateUsImpressionEvent : public EventBase {
public:
    RateUsImpressionEvent();
    explicit RateUsImpressionEvent(Restored tag) : EventBase(tag) {}
    std::string EventType() const override { return "rate_us_impression"; }
};

class RateUsChoiceEvent : public EventBase {
public:
    RateUsChoiceEvent(std::int32_t showedSession, std::int32_t showedLevel, bool choice,
                      std::int32_t configShowSession, std::int32_t configShowLevel, std::int32_t showType);
    explicit RateUsChoiceEvent(Restored tag) : EventBase(tag) {}
    std::string EventType() const override { return "rate_us_choice"; }
};

class GDPRGaveConsentEvent : public EventBase {
public:
    explicit GDPRGaveConsentEvent(std::int32_t consent);
    explicit GDPRGaveConsentEvent(Restored tag) : EventBase(tag) {}
    std::string EventType() const override { return "gdpr_gave_consent"; }
};

}  // namespace veko
