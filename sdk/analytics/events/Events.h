#pragma once
// The catalogue of analytics event kinds: include this for any of them.
//
//   EventBase.h          the record every kind derives from ("event_base")
//   GameEvents.h         level_event, generic events, low_performance
//   SessionEvents.h      session_start, session_disrupt, first_open, app_update, engagement
//   AdEvents.h           *_impression, ad_request, ad_load, missed_opportunity, line_item_request, ad_expired
//   StoreEvents.h        market_purchase, iap, cross_promo_impression, cross_promo_click
//   PromptEvents.h       rate_us_impression, rate_us_choice, gdpr_gave_consent
//   GenericEventNames.h  the generic event names the SDK raises itself
//   EventJson.h          the offline store's form of any kind

#include "sdk/analytics/events/AdEvents.h"
#include "sdk/analytics/events/EventBase.h"
#include "sdk/analytics/events/GameEvents.h"
#include "sdk/analytics/events/GenericEventNames.h"
#include "sdk/analytics/events/PromptEvents.h"
#include "sdk/analytics/events/SessionEvents.h"
#include "sdk/analytics/events/StoreEvents.h"
