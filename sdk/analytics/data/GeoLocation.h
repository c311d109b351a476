#pragma once
// The location part of the player record. Never filled in this system: it is stored as four nulls.
//
//   member      JSON member
//   Continent   "continent"
//   Country     "country"
//   Region      "region"
//   City        "city"

#include <optional>
#include <string>

#include "sdk/analytics/data/RecordJson.h"

namespace veko {

class GeoLocation {
public:
    using Text = std::optional<std::string>;

    const Text& Continent() const { return continent_; }
    void SetContinent(Text value) { continent_ = std::move(value); }
    const Text& Country() const { return country_; }
    void SetCountry(Text value) { country_ = std::move(value); }
    const Text& Region() const { return region_; }
    void SetRegion(Text value) { region_ = std::move(value); }
    const Text& City() const { return city_; }
    void SetCity(Text value) { city_ = std::move(value); }

    RecordJson ToJson() const;
    // RecordJsonError when json is no object or a member is no text.
    static GeoLocation FromJson(const RecordJson& json);

    friend bool operator==(const GeoLocation&, const GeoLocation&) = default;

private:
    Text continent_;
    Text country_;
    Text region_;
    Text city_;
};

}  // namespace veko
