// Byte-exact encodings of concrete records: each is encoded, decoded and encoded again.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string_view>

#include "analytics/analytics.pb.h"
#include "gameconfig/config/v3/resources/gdpr.pb.h"
#include "gameconfig/config/v3/resources/optin.pb.h"
#include "gameconfig/config/v5/resources/lumio.pb.h"
#include "gameconfig/config/v6/resources/config.pb.h"
#include "gameconfig/config/v6/services/config.pb.h"
#include "gameconfig/gdpr/v1/services/gdpr.pb.h"
#include "gameconfig/postinit/v1/services/postinit.pb.h"
#include "gameconfig/stepback/v1/resources/config.pb.h"
#include "gameconfig/stepback/v2/resources/config.pb.h"
#include "orvane/v1/resources/app.pb.h"
#include "orvane/v1/resources/cloudbuild.pb.h"
#include "orvane/v1/services/app.pb.h"
#include "orvane/v1/services/cloudbuild.pb.h"
#include "protocol/tests/WireTestSupport.h"

namespace {

using google::protobuf::Message;
using protocol::testing::Bytes;
using protocol::testing::Encode;
using protocol::testing::SameMessage;

namespace v3res = gameconfig::v3::config::resources;
namespace v6res = gameconfig::v6::config::resources;
namespace registry = nubo::io::orvane::proto::v1::resources;
namespace registrySvc = nubo::io::orvane::proto::v1::services;

// One row of the table that drives WireBytesTest. A row has to stay copyable because ValuesIn
// copies it, which is why it holds a factory for its message and not the message itself.
struct WireCase {
    std::string_view name;
    // Returns a freshly filled message owned by the caller, so running one case cannot alter the
    // record that another run starts from.
    std::function<std::unique_ptr<Message>()> build;
    // Compared as text with the output of Encode, so it must use capital digits and single spaces
    // between pairs. Bytes would also accept "0a06", but the comparison would then fail.
    std::string_view hex;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const WireCase& wire, std::ostream* out) {
    *out << wire.name;
}

// T is named at the call and Fill is deduced from the lambda. The filler's generic parameter
// therefore becomes T&, and the rows need not repeat the message type.
template <class T, class Fill>
std::function<std::unique_ptr<Message>()> Build(Fill fill) {
    // The filler is captured by value since the returned function outlives the temporary lambda
    // passed in.
    return [fill] {
        auto message = std::make_unique<T>();
        fill(*message);
        // Ownership moves to a base pointer, which lets rows of unrelated record types share one
        // signature; Message has a virtual destructor, so deletion through it is sound.
        return std::unique_ptr<Message>(std::move(message));
    };
}

// clang-format off
const WireCase kCases[] = {
    {"EmptyRecordWritesNothing", Build<v6res::Config>([](auto&) {}), ""},
    {"GameConfigOneValue",
     Build<v6res::GameConfig>([](auto& m) { (*m.mutable_values())["a"] = "1"; }),
     "0A 06 0A 01 61 12 01 31"},
    {"ConfigHoldingOnlyThatGameConfig",
     Build<v6res::Config>([](auto& m) { (*m.mutable_game()->mutable_values())["a"] = "1"; }),
     "0A 08 0A 06 0A 01 61 12 01 31"},
    {"FallbackOptinOneEmptyConfigOneEmptyText",
     Build<v3res::Optin>([](auto& m) { m.add_configs(); m.add_texts(); }),
     "12 00 1A 00"},
    {"OptinConfigWithPresentEmptyData", Build<v3res::OptinConfig>([](auto& m) { m.mutable_data(); }), "0A 00"},
    {"OptinTextNegativeIdTakesTenBytes",
     Build<v3res::OptinText>([](auto& m) { m.set_id(-1); }),
     "08 FF FF FF FF FF FF FF FF FF 01"},
    {"ConfigRequestTwoByteTagsOfFields16And21",
     Build<gameconfig::v6::config::services::GetConfigRequest>([](auto& m) {
         // A tag is field number * 8 + wire type. Field 16 as text gives 16 * 8 + 2 = 130, which
         // no longer fits in seven bits and becomes 82 01; field 21 gives 170, or AA 01.
         m.set_device_os_version("v");
         m.set_advertising_id("a");
         // From here on the setters store default values, and the expected bytes end before them.
         // Giving one of these fields explicit presence in the schema would write its zero and
         // break this row.
         m.set_stepback_config_id(0);
         m.set_eligible_for_stepback_sampling(false);
         m.set_is_tablet(false);
         m.set_att_status(0);
     }),
     "82 01 01 76 AA 01 01 61"},
    {"LocalizationField16IsTheFirstTwoByteTag",
     Build<v3res::Localization>([](auto& m) { m.set_initial_text_ads_consent("x"); }),
     "82 01 01 78"},
    {"GiveConsentWithAdsConsentBetweenTheTexts",
     Build<gameconfig::v1::gdpr::services::GiveConsentRequest>([](auto& m) {
         // The bytes follow field numbers: 0A is field 1 as text, 10 is field 2 as a varint with
         // true written as 01, and 1A is field 3 as text.
         m.set_advertising_id("a");
         m.set_ads_consent(true);
         m.set_app_bundle_id("b");
     }),
     "0A 01 61 10 01 1A 01 62"},
    {"ConversionValueRequestFloatRevenueTakesSixBytes",
     Build<gameconfig::v1::postinit::services::GetConversionValueRequest>([](auto& m) { m.set_sum_revenue(1.0f); }),
     "B5 01 00 00 80 3F"},
    {"StepbackV1CpmIsADouble",
     Build<gameconfig::v1::stepback::resources::CPMThreshold>([](auto& m) { m.set_stepback(2); m.set_cpm(0.75); }),
     "08 02 11 00 00 00 00 00 00 E8 3F"},
    {"StepbackV2CpmIsText",
     Build<gameconfig::v2::stepback::resources::CPMThreshold>([](auto& m) { m.set_stepback(2); m.set_cpm("0.75"); }),
     "08 02 12 04 30 2E 37 35"},
    {"ThresholdV5TwoDoubles",
     Build<gameconfig::v5::config::resources::Threshold>([](auto& m) { m.set_percentile(0.5); m.set_value(0); }),
     "09 00 00 00 00 00 00 E0 3F"},
    {"PavridCountryPercentilePeriod",
     Build<registry::Pavrid>([](auto& m) {
         // The enum travels as a plain varint, so AF appears as 08 01. Renumbering the enum would
         // change the bytes without changing this source line.
         m.set_country(halvik::v1::enums::AF);
         // A double is eight little-endian bytes with no length in front: 0.5 is 3FE0000000000000
         // in hex, hence the E0 3F at the end.
         m.set_percentile(0.5);
         m.set_period(30);
     }),
     "08 01 11 00 00 00 00 00 00 E0 3F 18 1E"},
    {"PavridLastCountryTakesTwoVarintBytes",
     Build<registry::Pavrid>([](auto& m) { m.set_country(halvik::v1::enums::ZW); }),
     "08 F3 01"},
    {"LtvNegativeZeroIsWrittenByTheLibrary",
     Build<registry::LTV>([](auto& m) { m.set_x(-0.0); }),
     "09 00 00 00 00 00 00 00 80"},
    {"CloudbuildEnabledChinaOnly", Build<registry::Cloudbuild>([](auto& m) { m.set_enabled_china(true); }), "10 01"},
    {"AppEnabledOnly", Build<registry::App>([](auto& m) { m.set_enabled(true); }), "30 01"},
    {"AppWithEmptyGitlab", Build<registry::App>([](auto& m) { m.mutable_gitlab(); }), "42 00"},
    {"PlatformNegativePlusId",
     Build<registry::Platform>([](auto& m) { m.set_plus_id(-1); }),
     "10 FF FF FF FF FF FF FF FF FF 01"},
    {"PlatformVungleEntryBehindTwoByteTag",
     Build<registry::Platform>([](auto& m) { (*m.mutable_vungle())["k"].set_app_id("x"); }),
     "82 01 08 0A 01 6B 12 03 0A 01 78"},
    {"AppleAccountIsBusinessOnly",
     Build<registry::CloudbuildAppleAccount>([](auto& m) { m.set_is_business(true); }),
     "18 01"},
    {"AppleAccountsFirstOneDefault",
     Build<registry::CloudbuildAppleAccounts>([](auto& m) {
         // An element of a repeated message field is written even when it holds nothing, as 0A 00.
         // Dropping it would shift the second account to the first position.
         m.add_accounts();
         m.add_accounts()->set_id("x");
     }),
     "0A 00 0A 03 0A 01 78"},
    {"CloudbuildYamlRequestGameIdOnly",
     Build<registrySvc::GetCloudbuildYAMLRequest>([](auto& m) { m.set_game_id("g"); }),
     "1A 01 67"},
    {"CreateAppRequestWithNewApp", Build<registrySvc::CreateAppRequest>([](auto& m) { m.mutable_app(); }), "0A 00"},
    {"TrackerEventWithEmptyDeviceAndAppInfo",
     Build<analyticspb::Event>([](auto& m) { m.mutable_device(); m.mutable_appinfo(); }),
     "4A 00 52 00"},
    {"TrackerFirstEventTimestampIsUnsigned",
     Build<analyticspb::Event>([](auto& m) { m.set_firsteventtimestamp(std::numeric_limits<std::uint64_t>::max()); }),
     "28 FF FF FF FF FF FF FF FF FF 01"},
};
// clang-format on

class WireBytesTest : public ::testing::TestWithParam<WireCase> {};

// Checks both directions against the literal bytes. A round trip alone would also pass if encoder
// and decoder had changed together, for example after a field was renumbered.
TEST_P(WireBytesTest, EncodesDecodesAndReencodes) {
    const WireCase& wire = GetParam();
    const std::unique_ptr<Message> built = wire.build();
    EXPECT_EQ(Encode(*built), wire.hex);
    // ByteSizeLong computes the length from the fields, so it is checked against the expected byte
    // count separately from the text above; "0A 00" counts as 2.
    EXPECT_EQ(built->ByteSizeLong(), Bytes(wire.hex).size());

    // New() makes an empty message of the same concrete type through the base interface, and the
    // unique_ptr takes ownership of it.
    const std::unique_ptr<Message> decoded(built->New());
    // A failed parse ends the test here, as the comparisons below would say little about a partly
    // filled message.
    ASSERT_TRUE(decoded->ParseFromString(Bytes(wire.hex)));
    // This catches a field that was read as unknown. Unknown fields are kept and written back, so
    // the second encoding could match even though the value never reached its field.
    EXPECT_TRUE(SameMessage(*decoded, *built)) << decoded->ShortDebugString();
    EXPECT_EQ(Encode(*decoded), wire.hex);
}

// Supplies the last part of the test name, so row names must be unique and made of letters and
// digits, without spaces or dashes. The string_view is copied since GoogleTest expects a
// std::string.
std::string CaseName(const ::testing::TestParamInfo<WireCase>& param) {
    return std::string(param.param.name);
}

// A case can be run alone by its full name, such as
// Records/WireBytesTest.EncodesDecodesAndReencodes/AppEnabledOnly.
INSTANTIATE_TEST_SUITE_P(Records, WireBytesTest, ::testing::ValuesIn(kCases), CaseName);

// Presence is what tells these apart; the bytes alone would not.
TEST(WirePresenceTest, EmptySubRecordDiffersFromAbsentOne) {
    registrySvc::CreateAppRequest absent;
    registrySvc::CreateAppRequest present;
    // Calling the mutable accessor is enough to mark the sub-record as present, although none of
    // its fields is set.
    present.mutable_app();
    EXPECT_FALSE(SameMessage(absent, present));

    v3res::OptinConfig decoded;
    ASSERT_TRUE(decoded.ParseFromString(Bytes("0A 00")));
    EXPECT_TRUE(decoded.has_data());
    // ParseFromString clears the message first, so the data read from "0A 00" does not survive
    // this second parse. Empty input is a valid encoding of a record with nothing set.
    ASSERT_TRUE(decoded.ParseFromString(""));
    EXPECT_FALSE(decoded.has_data());
}

}  // namespace
