// What readers of the protocol rely on beyond single encodings: unknown fields survive, records of
// one schema version read under another, and the decoding rules for repeated occurrences and bad input.

#include <google/protobuf/reflection.h>
#include <google/protobuf/unknown_field_set.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "gameconfig/config/v3/resources/config.pb.h"
#include "gameconfig/config/v3/resources/gdpr.pb.h"
#include "gameconfig/config/v3/resources/optin.pb.h"
#include "gameconfig/config/v3/services/config.pb.h"
#include "gameconfig/config/v4/services/config.pb.h"
#include "gameconfig/config/v5/resources/config.pb.h"
#include "gameconfig/config/v5/services/config.pb.h"
#include "gameconfig/config/v6/resources/config.pb.h"
#include "gameconfig/config/v6/services/config.pb.h"
#include "gameconfig/gdpr/v1/services/gdpr.pb.h"
#include "gameconfig/postinit/v1/services/postinit.pb.h"
#include "gameconfig/stepback/v2/resources/config.pb.h"
#include "orvane/v1/resources/app.pb.h"
#include "protocol/tests/WireTestSupport.h"

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using protocol::testing::Bytes;
using protocol::testing::Encode;
using protocol::testing::Hex;
using protocol::testing::SameMessage;

namespace v3res = gameconfig::v3::config::resources;
namespace v5res = gameconfig::v5::config::resources;
namespace v6res = gameconfig::v6::config::resources;
namespace postinit = gameconfig::v1::postinit::services;

int UnknownCount(const Message& message) {
    return message.GetReflection()->GetUnknownFields(message).field_count();
}

// Gives every singular scalar field a distinct value derived from its number.
void FillScalars(Message& message) {
    const auto* reflection = message.GetReflection();
    const auto* descriptor = message.GetDescriptor();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        const int number = field->number();
        switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_STRING:
                reflection->SetString(&message, field, "text " + std::to_string(number));
                break;
            case FieldDescriptor::CPPTYPE_INT64:
                reflection->SetInt64(&message, field, -1000 * number);
                break;
            case FieldDescriptor::CPPTYPE_BOOL:
                reflection->SetBool(&message, field, true);
                break;
            case FieldDescriptor::CPPTYPE_FLOAT:
                reflection->SetFloat(&message, field, static_cast<float>(number) + 0.25f);
                break;
            default:
                FAIL() << "no filler for " << field->full_name();
        }
    }
}

std::string Serialized(const Message& message) {
    std::string bytes;
    message.SerializeToString(&bytes);
    return bytes;
}

TEST(UnknownFieldsTest, AreKeptAndWrittenAfterTheKnownFields) {
    // A newer field 6 of the configuration answer, arriving before `game`.
    v6res::Config config;
    ASSERT_TRUE(config.ParseFromString(Bytes("32 01 78 0A 00")));
    EXPECT_TRUE(config.has_game());
    EXPECT_EQ(UnknownCount(config), 1);
    EXPECT_EQ(Encode(config), "0A 00 32 01 78");

    // The unused number 39 of the consent texts, between fields 1 and 16.
    v3res::Localization texts;
    ASSERT_TRUE(texts.ParseFromString(Bytes("0A 01 61 BA 02 01 78 82 01 01 62")));
    EXPECT_EQ(texts.id(), "a");
    EXPECT_EQ(texts.initial_text_ads_consent(), "b");
    EXPECT_EQ(UnknownCount(texts), 1);
    EXPECT_EQ(Encode(texts), "0A 01 61 82 01 01 62 BA 02 01 78");
}

TEST(UnknownFieldsTest, TravelWithCopiesAndMergesAndTakePartInEquality) {
    v3res::Localization withUnknown;
    ASSERT_TRUE(withUnknown.ParseFromString(Bytes("0A 01 61 BA 02 01 78")));
    v3res::Localization known;
    known.set_id("a");
    EXPECT_FALSE(SameMessage(withUnknown, known));

    const v3res::Localization copy(withUnknown);
    EXPECT_TRUE(SameMessage(copy, withUnknown));
    EXPECT_EQ(Encode(copy), "0A 01 61 BA 02 01 78");

    known.MergeFrom(withUnknown);
    EXPECT_EQ(Encode(known), "0A 01 61 BA 02 01 78");
}

// A full answer of version 6, the only version spoken.
v6res::Config VersionSixAnswer() {
    v6res::Config config;
    (*config.mutable_game()->mutable_values())["a"] = "1";
    auto* banner = config.mutable_stepback()->add_banner_cpm_thresholds();
    banner->set_stepback(1);
    banner->set_cpm("0.5");
    config.mutable_stepback()->set_sampled(true);
    config.mutable_optin()->add_configs();
    config.mutable_optin()->add_texts();
    config.mutable_gdpr()->set_needs_consent(true);
    auto* first = config.add_thresholds();
    first->set_percentile("0.9");
    first->set_value("12.5");
    auto* second = config.add_thresholds();
    second->set_percentile("0.5");
    second->set_value("3");
    return config;
}

TEST(CrossVersionTest, VersionSixAnswerReadAsVersionFive) {
    const std::string bytes = Serialized(VersionSixAnswer());
    v5res::Config older;
    ASSERT_TRUE(older.ParseFromString(bytes));

    EXPECT_EQ(older.game().values().at("a"), "1");
    EXPECT_TRUE(older.stepback().sampled());
    EXPECT_EQ(older.stepback().banner_cpm_thresholds(0).cpm(), "0.5");
    EXPECT_TRUE(older.gdpr().needs_consent());
    // The texts arrive with the wrong wire type for the doubles: zeros, texts kept aside.
    ASSERT_EQ(older.thresholds_size(), 2);
    for (const auto& threshold : older.thresholds()) {
        EXPECT_EQ(threshold.percentile(), 0.0);
        EXPECT_EQ(threshold.value(), 0.0);
        EXPECT_EQ(UnknownCount(threshold), 2);
    }
    EXPECT_EQ(Hex(Serialized(older)), Hex(bytes));
}

TEST(CrossVersionTest, VersionSixAnswerReadAsVersionThree) {
    const std::string bytes = Serialized(VersionSixAnswer());
    v3res::Config oldest;
    ASSERT_TRUE(oldest.ParseFromString(bytes));

    EXPECT_EQ(oldest.game().values().at("a"), "1");
    EXPECT_EQ(oldest.optin().configs_size(), 1);
    // Field 5 is unknown to version 3; the version 1 stepback reads the text cpm as unknown.
    EXPECT_EQ(UnknownCount(oldest), 2);
    ASSERT_EQ(oldest.stepback().banner_cpm_thresholds_size(), 1);
    EXPECT_EQ(oldest.stepback().banner_cpm_thresholds(0).stepback(), 1);
    EXPECT_EQ(oldest.stepback().banner_cpm_thresholds(0).cpm(), 0.0);
    EXPECT_EQ(UnknownCount(oldest.stepback().banner_cpm_thresholds(0)), 1);
    EXPECT_EQ(Hex(Serialized(oldest)), Hex(bytes));
}

TEST(CrossVersionTest, VersionFiveAnswerReadAsVersionSix) {
    v5res::Config older;
    auto* threshold = older.add_thresholds();
    threshold->set_percentile(0.5);
    threshold->set_value(100);
    const std::string bytes = Serialized(older);

    v6res::Config newer;
    ASSERT_TRUE(newer.ParseFromString(bytes));
    ASSERT_EQ(newer.thresholds_size(), 1);
    EXPECT_EQ(newer.thresholds(0).percentile(), "");
    EXPECT_EQ(newer.thresholds(0).value(), "");
    EXPECT_EQ(UnknownCount(newer.thresholds(0)), 2);
    EXPECT_EQ(Hex(Serialized(newer)), Hex(bytes));
}

TEST(CrossVersionTest, ConfigurationRequestsOfAllVersionsShareTheirBytes) {
    gameconfig::v6::config::services::GetConfigRequest v6;
    gameconfig::v5::config::services::GetConfigRequest v5;
    gameconfig::v4::config::services::GetConfigRequest v4;
    gameconfig::v3::config::services::GetConfigRequest v3;
    for (Message* request : {static_cast<Message*>(&v6), static_cast<Message*>(&v5),
                             static_cast<Message*>(&v4), static_cast<Message*>(&v3)}) {
        FillScalars(*request);
    }
    const std::string bytes = Serialized(v6);
    EXPECT_EQ(Hex(Serialized(v5)), Hex(bytes));
    EXPECT_EQ(Hex(Serialized(v4)), Hex(bytes));
    EXPECT_EQ(Hex(Serialized(v3)), Hex(bytes));
}

TEST(CrossVersionTest, ConversionValueRequestReadAsPostInstallReport) {
    postinit::GetConversionValueRequest full;
    FillScalars(full);
    const std::string bytes = Serialized(full);

    postinit::PostInitRequest report;
    ASSERT_TRUE(report.ParseFromString(bytes));
    EXPECT_EQ(report.advertising_id(), "text 1");
    EXPECT_EQ(report.free_diskpace(), "text 17");
    EXPECT_EQ(report.session_number(), -21000);
    EXPECT_EQ(UnknownCount(report), 9);  // fields 22 to 30
    EXPECT_EQ(Hex(Serialized(report)), Hex(bytes));
}

TEST(DecodingTest, RepeatedOccurrencesOfAField) {
    {
        SCOPED_TRACE("a singular field keeps the last value");
        gameconfig::v1::gdpr::services::GiveConsentRequest request;
        ASSERT_TRUE(request.ParseFromString(Bytes("0A 01 61 0A 01 62")));
        EXPECT_EQ(request.advertising_id(), "b");
    }
    {
        SCOPED_TRACE("a map key keeps the later value; an entry without value reads as empty text");
        v6res::GameConfig game;
        ASSERT_TRUE(
            game.ParseFromString(Bytes("0A 06 0A 01 61 12 01 31 0A 06 0A 01 61 12 01 32 0A 03 0A 01 62")));
        ASSERT_EQ(game.values_size(), 2);
        EXPECT_EQ(game.values().at("a"), "2");
        EXPECT_EQ(game.values().at("b"), "");
    }
    {
        SCOPED_TRACE("a sub-record occurring twice is merged");
        v6res::Config config;
        ASSERT_TRUE(config.ParseFromString(Bytes("22 02 10 01 22 02 18 01")));
        EXPECT_TRUE(config.gdpr().needs_consent());
        EXPECT_TRUE(config.gdpr().has_consent());
    }
    {
        SCOPED_TRACE("a repeated field in separate runs keeps every element in input order");
        v3res::Optin optin;
        ASSERT_TRUE(optin.ParseFromString(Bytes("12 03 12 01 61 0A 01 69 12 03 12 01 61 12 03 12 01 62")));
        ASSERT_EQ(optin.configs_size(), 3);
        EXPECT_EQ(optin.configs(0).identifier(), "a");
        EXPECT_EQ(optin.configs(1).identifier(), "a");
        EXPECT_EQ(optin.configs(2).identifier(), "b");
    }
}

TEST(DecodingTest, LooseValuesAreKept) {
    gameconfig::v2::stepback::resources::Config stepback;
    ASSERT_TRUE(stepback.ParseFromString(Bytes("20 02")));
    EXPECT_TRUE(stepback.sampled());

    // The enumeration is open: a number without a name survives copy, merge and write.
    nubo::io::orvane::proto::v1::resources::Pavrid rule;
    ASSERT_TRUE(rule.ParseFromString(Bytes("08 F4 01")));
    EXPECT_EQ(static_cast<int>(rule.country()), 244);
    nubo::io::orvane::proto::v1::resources::Pavrid merged;
    merged.MergeFrom(rule);
    EXPECT_EQ(Encode(merged), "08 F4 01");
}

TEST(DecodingTest, MalformedInputGivesNoRecord) {
    const std::string_view malformed[] = {
        "0A 06 0A 01 61",                       // truncated entry
        "0A 08 0A 06 0A 01 61 12 01",           // sub-record longer than its input
        "48 FF FF FF FF FF FF FF FF FF FF 01",  // varint of eleven bytes
        "07",                                   // wire type 7 does not exist
        "00",                                   // field number 0
    };
    for (std::string_view hex : malformed) {
        SCOPED_TRACE(hex);
        gameconfig::v6::config::services::GetConfigRequest request;
        v6res::Config config;
        EXPECT_FALSE(config.ParseFromString(Bytes(hex)));
        EXPECT_FALSE(request.ParseFromString(Bytes(hex)));
    }
}

}  // namespace
