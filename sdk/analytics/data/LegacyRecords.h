#pragma once
// JSON records of the SDK's earlier protocols, carried with their member names; nothing in this system
// builds, reads, writes or parses them.
//
//   UserAttribution      AdId "ad_id", Network "network", AdGroup "ad_group", Campaign "campaign",
//                        Creative "creative", ClickLabel "click_label", TrackerName "tracker_name",
//                        TrackerToken "tracker_token"
//   GetLocationResponse  Continent "continent", Region "region", City "city", Country "country"
// Every member is a text, missing until set.

#include <optional>
#include <string>

namespace veko {

class UserAttribution {
public:
    using Text = std::optional<std::string>;

    const Text& AdId() const { return adId_; }
    void SetAdId(Text value) { adId_ = std::move(value); }
    const Text& Network() const { return network_; }
    void SetNetwork(Text value) { network_ = std::move(value); }
    const Text& AdGroup() const { return adGroup_; }
    void SetAdGroup(Text value) { adGroup_ = std::move(value); }
    const Text& Campaign() const { return campaign_; }
    void SetCampaign(Text value) { campaign_ = std::move(value); }
    const Text& Creative() const { return creative_; }
    void SetCreative(Text value) { creative_ = std::move(value); }
    const Text& ClickLabel() const { return clickLabel_; }
    void SetClickLabel(Text value) { clickLabel_ = std::move(value); }
    const Text& TrackerName() const { return trackerName_; }
    void SetTrackerName(Text value) { trackerName_ = std::move(value); }
    const Text& TrackerToken() const { return trackerToken_; }
    void SetTrackerToken(Text value) { trackerToken_ = std::move(value); }

private:
    Text adId_;
    Text network_;
    Text adGroup_;
    Text campaign_;
    Text creative_;
    Text clickLabel_;
    Text trackerName_;
    Text trackerToken_;
};

class GetLocationResponse {
public:
    using Text = std::optional<std::string>;

    const Text& Continent() const { return continent_; }
    void SetContinent(Text value) { continent_ = std::move(value); }
    const Text& Region() const { return region_; }
    void SetRegion(Text value) { region_ = std::move(value); }
    const Text& City() const { return city_; }
    void SetCity(Text value) { city_ = std::move(value); }
    const Text& Country() const { return country_; }
    void SetCountry(Text value) { country_ = std::move(value); }

private:
    Text continent_;
    Text region_;
    Text city_;
    Text country_;
};

}  // namespace veko
