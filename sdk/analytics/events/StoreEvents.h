#pragma once
// Event kinds of purchases and cross-promotion.
//
//   MarketEvent(type, id, cost)     "market_purchase": "type", "id" (decimal, or the text), "cost" (double)
//   InAppPurchaseEvent(product, currency, price, validated)
//       "iap": "product", "currency", "price" (double), "valid" (decimal, 1 or 0)
//   CrossPromoImpressionEvent(gameId, gameName, creative)
//       "cross_promo_impression": "game_id", "game_name", "creative"
//   CrossPromoClickEvent(gameId, gameName, creative)    "cross_promo_click": the same
// Each kind also has a Restored constructor for the event store (EventJson.h).

#include <cstdint>
#include <string>

#include "sdk/analytics/events/EventBase.h"

namespace veko {

class MarketEvent : public EventBase {
public:
    MarketEvent(Text type, std::int32_t id, double cost);
    MarketEvent(Text type, Text id, double cost);
    explicit MarketEvent(Restored tag) : EventBase(tag) {}
    std::string EventType() const override { return "market_purchase"; }
};

class InAppPurchaseEvent : public EventBase {
public:
    InAppPurchaseEvent(Text productName, Text currency, double price, std::int32_t validated);
    explicit InAppPurchaseEvent(Restored tag) : EventBase(tag) {}
    std::string EventType() const override { return "iap"; }
};

class CrossPromoImpressionEvent : public EventBase {
public:
    CrossPromoImpressionEvent(Text gameId, Text gameName, Text creative);
    explicit CrossPromoImpressionEvent(Restored tag) : EventBase(tag) {}
    std::string EventType() const override { return "cross_promo_impression"; }
};

class CrossPromoClickEvent : public EventBase {
public:
    CrossPromoClickEvent(Text gameId, Text gameName, Text creative);
    explicit CrossPromoClickEvent(Restored tag) : EventBase(tag) {}
    std::string EventType() const override { return "cross_promo_click"; }
};

}  // namespace veko
