#include "sdk/analytics/data/GeoLocation.h"

namespace veko {

RecordJson GeoLocation::ToJson() const {
    return RecordJson{
        {"continent", record_json::Text(continent_)},
        {"country", record_json::Text(country_)},
        {"region", record_json::Text(region_)},
        {"city", record_json::Text(city_)},
    };
}

GeoLocation GeoLocation::FromJson(const RecordJson& json) {
    const RecordJson& object = record_json::Object(json, "geo");
    GeoLocation location;
    location.continent_ = record_json::OptionalText(object, "continent");
    location.country_ = record_json::OptionalText(object, "country");
    location.region_ = record_json::OptionalText(object, "region");
    location.city_ = record_json::OptionalText(object, "city");
    return location;
}

}  // namespace veko
