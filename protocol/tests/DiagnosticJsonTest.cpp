#include <gtest/gtest.h>

#include <cmath>

#include "analytics/analytics.pb.h"
#include "gameconfig/config/v6/services/config.pb.h"
#include "orvane/v1/resources/app.pb.h"
#include "protocol/DiagnosticJson.h"

namespace {

using protocol::DiagnosticJson;

TEST(DiagnosticJsonTest, WritesProto3JsonOfTheSetFields) {
    gameconfig::v6::config::services::GetConfigRequest request;
    EXPECT_EQ(DiagnosticJson(request), "{}");
    request.set_is_tablet(true);
    request.set_free_diskpace("-1");
    request.set_att_status(3);
    EXPECT_EQ(DiagnosticJson(request), R"({"isTablet":true,"freeDiskpace":"-1","attStatus":"3"})");

    nubo::io::orvane::proto::v1::resources::Pavrid rule;
    rule.set_country(halvik::v1::enums::AF);
    rule.set_percentile(0.5);
    rule.set_period(30);
    EXPECT_EQ(DiagnosticJson(rule), R"({"country":"AF","percentile":0.5,"period":"30"})");
    rule.set_country(static_cast<halvik::v1::enums::CountryCode>(244));
    rule.set_percentile(std::nan(""));
    rule.set_period(0);
    EXPECT_EQ(DiagnosticJson(rule), R"({"country":244,"percentile":"NaN"})");

    analyticspb::Event event;
    (*event.mutable_eventdata())["level"] = "3";
    event.mutable_device();
    event.set_firsteventtimestamp(5);
    EXPECT_EQ(DiagnosticJson(event), R"({"FirstEventTimestamp":"5","EventData":{"level":"3"},"Device":{}})");
}

TEST(DiagnosticJsonTest, BytesThatAreNotUtf8AreLeftOut) {
    gameconfig::v6::config::services::GetConfigRequest request;
    request.set_device_model("bad \xFF byte");
    EXPECT_EQ(DiagnosticJson(request), R"({"deviceModel":"bad  byte"})");
}

}  // namespace
