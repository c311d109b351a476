#include "sdk/analytics/events/StoreEvents.h"

namespace veko {

namespace {

void AppendCrossPromo(EventBase& event, EventBase::Text gameId, EventBase::Text gameName,
                      EventBase::Text creative) {
    event.AppendData(EventParameter("game_id", std::move(gameId)));
    event.AppendData(EventParameter("game_name", std::move(gameName)));
    event.AppendData(EventParameter("creative", std::move(creative)));
}

}  // namespace

MarketEvent::MarketEvent(Text type, std::int32_t id, double cost) {
    AppendData(EventParameter("type", std::move(type)));
    AppendData(EventParameter("id", id));
    AppendData(EventParameter("cost", cost));
}

MarketEvent::MarketEvent(Text type, Text id, double cost) {
    AppendData(EventParameter("type", std::move(type)));
    AppendData(EventParameter("id", std::move(id)));
    AppendData(EventParameter("cost", cost));
}

InAppPurchaseEvent::InAppPurchaseEvent(Text productName, Text currency, double price,
                                       std::int32_t validated) {
    AppendData(EventParameter("product", std::move(productName)));
    AppendData(EventParameter("currency", std::move(currency)));
    AppendData(EventParameter("price", price));
    AppendData(EventParameter("valid", validated));
}

CrossPromoImpressionEvent::CrossPromoImpressionEvent(Text gameId, Text gameName, Text creative) {
    AppendCrossPromo(*this, std::move(gameId), std::move(gameName), std::move(creative));
}

CrossPromoClickEvent::CrossPromoClickEvent(Text gameId, Text gameName, Text creative) {
    AppendCrossPromo(*this, std::move(gameId), std::move(gameName), std::move(creative));
}

}  // namespace veko
