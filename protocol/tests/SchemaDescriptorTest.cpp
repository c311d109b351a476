// Every schema file against a table of what it must declare: files, packages, imports, messages in
// order, fields with number, name, type and kind, the enumeration, services, rpcs and their paths.
// Types of the file's own package are written by their short name, all others by full name.

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/analytics.pb.h"
#include "gameconfig/config/v3/resources/config.pb.h"
#include "gameconfig/config/v3/resources/gdpr.pb.h"
#include "gameconfig/config/v3/resources/optin.pb.h"
#include "gameconfig/config/v3/services/config.pb.h"
#include "gameconfig/config/v4/resources/config.pb.h"
#include "gameconfig/config/v4/services/config.pb.h"
#include "gameconfig/config/v5/resources/config.pb.h"
#include "gameconfig/config/v5/resources/lumio.pb.h"
#include "gameconfig/config/v5/services/config.pb.h"
#include "gameconfig/config/v6/resources/config.pb.h"
#include "gameconfig/config/v6/resources/lumio.pb.h"
#include "gameconfig/config/v6/services/config.pb.h"
#include "gameconfig/crosspromo/v1/services/promo.pb.h"
#include "gameconfig/gdpr/v1/services/gdpr.pb.h"
#include "gameconfig/postinit/v1/services/postinit.pb.h"
#include "gameconfig/stepback/v1/resources/config.pb.h"
#include "gameconfig/stepback/v1/services/config_service.pb.h"
#include "gameconfig/stepback/v2/resources/config.pb.h"
#include "gameconfig/stepback/v2/services/config_service.pb.h"
#include "halvik/v1/enums/country_codes.pb.h"
#include "orvane/v1/resources/app.pb.h"
#include "orvane/v1/resources/cloudbuild.pb.h"
#include "orvane/v1/services/app.pb.h"
#include "orvane/v1/services/cloudbuild.pb.h"

// Retired services stay declarations: no service classes are generated for them.
#if __has_include("gameconfig/config/v3/services/config.grpc.pb.h")
#error "no service classes for configuration version 3"
#endif
#if __has_include("gameconfig/config/v4/services/config.grpc.pb.h")
#error "no service classes for configuration version 4"
#endif
#if __has_include("gameconfig/config/v5/services/config.grpc.pb.h")
#error "no service classes for configuration version 5"
#endif
#if __has_include("gameconfig/stepback/v1/services/config_service.grpc.pb.h")
#error "no service classes for stepback version 1"
#endif

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::FileDescriptorProto;

// One expected field. The test pairs rows with a message's fields by position, so rows must stand
// in the order in which the schema declares the fields, not merely in the order of their numbers.
struct FieldRow {
    // Stored rather than derived from the position, because the two can drift apart: in
    // kLocalizationFields the row at index 38 carries number 40.
    int number;
    std::string_view name;
    // Compared as text with the result of TableType, so it must match to the character, including
    // the single space after the comma in a map.
    std::string_view type;  // "string", "repeated X", "map<string, X>", a message or enum name
};
using Fields = std::vector<FieldRow>;

// One expected top-level message. An empty field list is still a demand: the message must then
// declare no fields at all. The entry types that protobuf creates for map fields are nested types,
// so they get no row of their own.
struct MessageRow {
    std::string_view name;
    Fields fields;
};

// One expected unary rpc; the test refuses streaming in either direction. Request and answer
// follow the naming rule of TableName: "GetAppRequest" for a type of the service's own package,
// "nubo.io.orvane.proto.v1.resources.Apps" for one of another package.
struct MethodRow {
    std::string_view name;
    std::string_view request;
    std::string_view answer;
    // The gRPC call path, a slash, the full service name, a slash and the rpc name. An empty path
    // means that the test makes no comparison for this rpc; its name and types are still checked.
    std::string_view path;
};

// One expected service. Its rpcs are compared by position, so swapping two of them in the schema
// fails the test even though their call paths stay the same.
struct ServiceRow {
    std::string_view name;
    std::vector<MethodRow> methods;
};

// All that is expected of one schema file. SchemaTable fills these members by position, so their
// order is part of the table's format: a member inserted in the middle would shift the values of
// the rows. The text members are views that own nothing; the table points them at string literals,
// which live as long as the program.
struct FileRow {
    std::string_view path;
    // A pointer to a function rather than to the descriptor, so building the table looks up no
    // descriptor; the test makes the call when it runs. The lambdas in the table capture nothing,
    // which is what lets them convert to this plain pointer type.
    const FileDescriptor* (*file)();  // reached through a generated class, which links it in
    std::string_view package;
    // Paths as the import statements write them, in the order of those statements.
    std::vector<std::string_view> imports;
    std::vector<MessageRow> messages;
    // From here on the members have defaults, so a row for a file with only messages can stop
    // after its messages. A row that needs a later member has to write out the ones before it, as
    // the country code row does with empty services and false.
    std::vector<ServiceRow> services = {};
    // True for rpcs that end in "{}" and false for those that end in a semicolon. There is one
    // flag for the whole file, so its rpcs must all be written the same way.
    bool rpcOptionBlocks = false;                   // rpcs written with an empty option block
    // The position of a name is its expected number. An empty list means that the file must
    // declare no top-level enumeration.
    std::vector<std::string_view> enumValues = {};  // of the file's only enumeration, from number 0
};

// GoogleTest finds this function by argument-dependent lookup when it prints a test parameter, so
// it has to stay in the namespace of FileRow. Without it a failing case would show the row as a
// dump of raw bytes instead of the schema path.
void PrintTo(const FileRow& row, std::ostream* out) {
    *out << row.path;
}

// clang-format off
const Fields kConfigRequestFields = {
    {1, "app_bundle_id", "string"}, {2, "os", "string"}, {3, "build_number", "string"},
    {4, "app_bundle_version", "string"}, {5, "sdk_version", "string"}, {6, "device_id", "string"},
    {7, "game_id", "string"}, {8, "user_id", "string"}, {9, "stepback_config_id", "int64"},
    {10, "eligible_for_stepback_sampling", "bool"}, {11, "language", "string"}, {12, "is_tablet", "bool"},
    {13, "isp", "string"}, {14, "locale", "string"}, {15, "device_model", "string"},
    {16, "device_os_version", "string"}, {17, "timezone_offset", "string"}, {18, "free_diskpace", "string"},
    {19, "total_diskspace", "string"}, {20, "att_status", "int64"}, {21, "advertising_id", "string"},
};

// Expected for PostInitRequest as it stands, and also the first 21 rows of
// GetConversionValueRequest. An edit here therefore changes what is demanded of both messages.
const Fields kPostInitFields = {
    {1, "advertising_id", "string"}, {2, "app_bundle_id", "string"}, {3, "os", "string"},
    {4, "build_number", "string"}, {5, "app_bundle_version", "string"}, {6, "sdk_version", "string"},
    {7, "device_id", "string"}, {8, "game_id", "string"}, {9, "user_id", "string"},
    {10, "language", "string"}, {11, "is_tablet", "bool"}, {12, "isp", "string"}, {13, "locale", "string"},
    {14, "device_model", "string"}, {15, "device_os_version", "string"}, {16, "timezone_offset", "string"},
    {17, "free_diskpace", "string"}, {18, "total_diskspace", "string"}, {19, "att_status", "int64"},
    {20, "first_event_timestamp", "int64"}, {21, "session_number", "int64"},
};

// Builds the 30 rows of GetConversionValueRequest: numbers 1 to 21 come from kPostInitFields and
// 22 to 30 are appended. If a row 22 were added to kPostInitFields, the appended numbers would
// collide with it, so the two lists have to be changed together.
Fields ConversionValueRequestFields() {
    // Works on a copy, so the shared list keeps its 21 rows for PostInitRequest, however often the
    // table is built.
    Fields fields = kPostInitFields;
    fields.insert(fields.end(), {
        {22, "sum_revenue", "float"}, {23, "sum_banner_revenue", "float"},
        {24, "sum_interstitial_revenue", "float"}, {25, "sum_rewarded_revenue", "float"},
        {26, "sum_banner_impressions", "int64"}, {27, "sum_interstitial_impressions", "int64"},
        {28, "sum_rewarded_impressions", "int64"}, {29, "level_events", "int64"},
        {30, "successful_level_events", "int64"},
    });
    return fields;
}

// The first nine rows equal those of kPostInitFields, but number 10 is the int64 config_id here
// and the string language there. The list is therefore written out on its own and not cut from the
// longer one.
const Fields kStepbackRequestFields = {
    {1, "advertising_id", "string"}, {2, "app_bundle_id", "string"}, {3, "os", "string"},
    {4, "build_number", "string"}, {5, "app_bundle_version", "string"}, {6, "sdk_version", "string"},
    {7, "device_id", "string"}, {8, "game_id", "string"}, {9, "user_id", "string"},
    {10, "config_id", "int64"},
};

// Number 39 is skipped: 50 rows end at number 51. The test also demands that no message has
// reserved numbers or names, so the schema itself cannot mark the gap, and this list is where it
// shows. Closing it by renumbering would change the wire format of the fields from 40 on.
const Fields kLocalizationFields = {
    {1, "id", "string"},
    {2, "access_modify_data", "string"},
    {3, "am_back_btn", "string"},
    {4, "am_desc", "string"},
    {5, "am_email_label", "string"},
    {6, "am_idfa_label", "string"},
    {7, "am_message_label", "string"},
    {8, "am_name_label", "string"},
    {9, "am_save_btn", "string"},
    {10, "am_title", "string"},
    {11, "banner_desc", "string"},
    {12, "delete_desc", "string"},
    {13, "delete_my_data", "string"},
    {14, "delete_title", "string"},
    {15, "initial_text_accept_button", "string"},
    {16, "initial_text_ads_consent", "string"},
    {17, "initial_text_analytics", "string"},
    {18, "initial_text_desc", "string"},
    {19, "initial_text_information", "string"},
    {20, "initial_text_privacy_policy", "string"},
    {21, "initial_text_tell_more", "string"},
    {22, "initial_text_title", "string"},
    {23, "language", "string"},
    {24, "learn_more_accept_button", "string"},
    {25, "learn_more_desc", "string"},
    {26, "learn_more_desc_2", "string"},
    {27, "learn_more_privacy_settings", "string"},
    {28, "learn_more_row_1", "string"},
    {29, "learn_more_row_2", "string"},
    {30, "learn_more_row_3", "string"},
    {31, "learn_more_title", "string"},
    {32, "partners_desc", "string"},
    {33, "partners_title", "string"},
    {34, "privacy_button_first_phase", "string"},
    {35, "privacy_button_second_phase", "string"},
    {36, "privacy_desc", "string"},
    {37, "privacy_desc_2", "string"},
    {38, "privacy_desc_button", "string"},
    {40, "privacy_desc_off", "string"},
    {41, "privacy_row_1", "string"},
    {42, "privacy_row_2", "string"},
    {43, "privacy_title", "string"},
    {44, "warning_accept_button", "string"},
    {45, "warning_confirm", "string"},
    {46, "warning_desc", "string"},
    {47, "warning_result_accept_button", "string"},
    {48, "warning_result_confirm", "string"},
    {49, "warning_result_desc", "string"},
    {50, "warning_result_title", "string"},
    {51, "warning_title", "string"},};

// Serves both stepback versions. CPMThreshold is written by its short name, which TableName
// produces in either package, so the same rows fit although cpm is a double in version 1 and a
// string in version 2.
const Fields kStepbackConfigFields = {
    {1, "banner_cpm_thresholds", "repeated CPMThreshold"},
    {2, "interstitial_cpm_thresholds", "repeated CPMThreshold"},
    {3, "rewarded_cpm_thresholds", "repeated CPMThreshold"},
    {4, "sampled", "bool"},
};

// Messages of a stepback service file, with config as the type name of the configuration they
// carry. It must be the full name, because that type lives in the resources package and TableName
// shortens only names of the file's own package. The two Create messages are expected as
// declarations even though the service rows list just GetStepbackConfig.
std::vector<MessageRow> StepbackServiceMessages(std::string_view config) {
    return {
        {"GetStepbackConfigRequest", kStepbackRequestFields},
        {"GetStepbackConfigResponse", {{1, "config", config}}},
        {"CreateStepbackConfigRequest",
         {{1, "app_bundle_id", "string"}, {2, "os", "string"}, {3, "country_code", "string"}, {4, "config", config}}},
        {"CreateStepbackConfigResponse", {}},
    };
}

// Version 3 to 6 resources files differ only in the stepback version and the thresholds.
std::vector<MessageRow> ConfigResourcesMessages(std::string_view stepback, std::string_view optin,
                                                std::string_view gdpr, bool thresholds) {
    // The caller picks the spelling of each type. Version 3 passes "Optin" and "ConsentResponse",
    // since they belong to its own package; versions 4 to 6 import the same types from version 3
    // and pass the full names. The numbers 1 to 4 are the same in each version.
    Fields config = {{1, "game", "GameConfig"}, {2, "stepback", stepback}, {3, "optin", optin}, {4, "gdpr", gdpr}};
    // Set for versions 5 and 6, which import a lumio.proto. Threshold stays short because that
    // file shares the package of the resources file, so one spelling covers the double fields of
    // version 5 and the string fields of version 6.
    if (thresholds) {
        config.push_back({5, "thresholds", "repeated Threshold"});
    }
    // GameConfig comes before Config because messages are compared in the order of their
    // declaration.
    return {{"GameConfig", {{1, "values", "map<string, string>"}}}, {"Config", config}};
}

// The index of a code is its number: AF at index 1 is expected as 1 and ZW at index 243 as 243,
// with 244 entries in all. The order is not alphabetical by code, as AF, AX, AL shows, and must
// not be sorted: moving or inserting an entry changes the expected number of what follows it. A
// further code belongs at the end, where the next number is 244.
const std::vector<std::string_view> kCountryCodes = {
    "COUNTRY_CODE_UNSPECIFIED",
    "AF", "AX", "AL", "DZ", "AS", "AD", "AO", "AI", "AQ", "AG", "AR", "AM", "AW", "AU", "AT", "AZ", "BS", "BH", "BD", "BB",
    "BY", "BE", "BZ", "BJ", "BM", "BT", "BO", "BA", "BW", "BV", "BR", "IO", "BN", "BG", "BF", "BI", "KH", "CM", "CA", "CV",
    "KY", "CF", "TD", "CL", "CN", "CX", "CC", "CO", "KM", "CG", "CD", "CK", "CR", "CI", "HR", "CU", "CY", "CZ", "DK", "DJ",
    "DM", "DO", "EC", "EG", "SV", "GQ", "ER", "EE", "ET", "FK", "FO", "FJ", "FI", "FR", "GF", "PF", "TF", "GA", "GM", "GE",
    "DE", "GH", "GI", "GR", "GL", "GD", "GP", "GU", "GT", "GG", "GN", "GW", "GY", "HT", "HM", "VA", "HN", "HK", "HU", "IS",
    "IN", "ID", "IR", "IQ", "IE", "IM", "IL", "IT", "JM", "JP", "JE", "JO", "KZ", "KE", "KI", "KP", "KR", "KW", "KG", "LA",
    "LV", "LB", "LS", "LR", "LY", "LI", "LT", "LU", "MO", "MK", "MG", "MW", "MY", "MV", "ML", "MT", "MH", "MQ", "MR", "MU",
    "YT", "MX", "FM", "MD", "MC", "MN", "MS", "MA", "MZ", "MM", "NA", "NR", "NP", "NL", "AN", "NC", "NZ", "NI", "NE", "NG",
    "NU", "NF", "MP", "NO", "OM", "PK", "PW", "PS", "PA", "PG", "PY", "PE", "PH", "PN", "PL", "PT", "PR", "QA", "RE", "RO",
    "RU", "RW", "SH", "KN", "LC", "PM", "VC", "WS", "SM", "ST", "SA", "SN", "CS", "SC", "SL", "SG", "SK", "SI", "SB", "SO",
    "ZA", "GS", "ES", "LK", "SD", "SR", "SJ", "SZ", "SE", "CH", "SY", "TW", "TJ", "TZ", "TH", "TL", "TG", "TK", "TO", "TT",
    "TN", "TR", "TM", "TC", "TV", "UG", "UA", "AE", "GB", "US", "UM", "UY", "UZ", "VU", "VE", "VN", "VG", "VI", "WF", "EH",
    "YE", "ZM", "ZW",
};

// Builds the expected table anew on each call; one call feeds the parameterized test and another
// feeds the comparison with the files on disk. A new schema file needs a row here with a lambda
// that names one of its generated types, and the include for that type.
std::vector<FileRow> SchemaTable() {
    namespace v3res = gameconfig::v3::config::resources;
    // Full names for versions 4 to 6, whose packages differ from the one that declares these
    // types. Using them in the version 3 row would fail, because there TableName cuts the package
    // off.
    constexpr std::string_view kOptin = "gameconfig.v3.config.resources.Optin";
    constexpr std::string_view kConsent = "gameconfig.v3.config.resources.ConsentResponse";
    // Configuration version 3 uses this one, versions 4 to 6 the next. The stepback service rows
    // use the one of their own version.
    constexpr std::string_view kStepbackV1 = "gameconfig.v1.stepback.resources.Config";
    constexpr std::string_view kStepbackV2 = "gameconfig.v2.stepback.resources.Config";
    // Needed in full by the app service file: its package ends in "services" while App is declared
    // in the one ending in "resources".
    constexpr std::string_view kApp = "nubo.io.orvane.proto.v1.resources.App";
    // Members follow the order of FileRow: path, lambda, package, imports, messages, services,
    // option block flag, enumeration values. There are 25 rows, and their order does not matter to
    // the tests, since each row becomes a case of its own and the comparison with the disk sorts
    // the paths first.
    return {
        // Game-config: stepback thresholds.
        {"gameconfig/stepback/v1/resources/config.proto",
         [] { return gameconfig::v1::stepback::resources::Config::descriptor()->file(); },
         "gameconfig.v1.stepback.resources", {},
         {{"Config", kStepbackConfigFields},
          {"CPMThreshold", {{1, "stepback", "int64"}, {2, "cpm", "double"}}}}},
        {"gameconfig/stepback/v2/resources/config.proto",
         [] { return gameconfig::v2::stepback::resources::Config::descriptor()->file(); },
         "gameconfig.v2.stepback.resources", {},
         {{"Config", kStepbackConfigFields},
          {"CPMThreshold", {{1, "stepback", "int64"}, {2, "cpm", "string"}}}}},
        {"gameconfig/stepback/v1/services/config_service.proto",
         [] { return gameconfig::v1::stepback::services::GetStepbackConfigRequest::descriptor()->file(); },
         "gameconfig.v1.stepback.services", {"gameconfig/stepback/v1/resources/config.proto"},
         StepbackServiceMessages(kStepbackV1),
         {{"StepbackConfigService",
           {{"GetStepbackConfig", "GetStepbackConfigRequest", "GetStepbackConfigResponse", ""}}}}},
        {"gameconfig/stepback/v2/services/config_service.proto",
         [] { return gameconfig::v2::stepback::services::GetStepbackConfigRequest::descriptor()->file(); },
         "gameconfig.v2.stepback.services", {"gameconfig/stepback/v2/resources/config.proto"},
         StepbackServiceMessages(kStepbackV2),
         {{"StepbackConfigService",
           {{"GetStepbackConfig", "GetStepbackConfigRequest", "GetStepbackConfigResponse",
             "/gameconfig.v2.stepback.services.StepbackConfigService/GetStepbackConfig"}}}}},

        // Game-config: opt-in records and consent texts, shared by configuration versions 3 to 6.
        {"gameconfig/config/v3/resources/optin.proto", [] { return v3res::Optin::descriptor()->file(); },
         "gameconfig.v3.config.resources", {},
         {{"DataButton", {{1, "option", "int64"}, {2, "text", "string"}}},
          {"DataExtra",
           {{1, "type", "string"}, {2, "text", "string"}, {3, "after_seconds", "int64"}, {4, "text_id", "int64"},
            {5, "order", "int64"}}},
          {"Data", {{1, "buttons", "repeated DataButton"}, {2, "extras", "repeated DataExtra"}, {3, "text_id", "int64"}}},
          {"OptinConfig",
           {{1, "data", "Data"}, {2, "identifier", "string"}, {3, "occurence", "string"}, {4, "popup_type", "int64"}}},
          {"OptinText", {{1, "id", "int64"}, {2, "title", "string"}, {3, "desc", "string"}, {4, "native_desc", "string"}}},
          {"Optin", {{1, "id", "string"}, {2, "configs", "repeated OptinConfig"}, {3, "texts", "repeated OptinText"}}}}},
        {"gameconfig/config/v3/resources/gdpr.proto", [] { return v3res::Localization::descriptor()->file(); },
         "gameconfig.v3.config.resources", {},
         {{"Localization", kLocalizationFields},
          {"Consent", {{1, "id", "string"}, {2, "ac", "bool"}, {3, "adc", "bool"}}},
          {"History", {{1, "id", "string"}, {2, "hash", "string"}, {3, "from", "int64"}, {4, "to", "int64"}}},
          {"ConsentResponse",
           {{1, "localization", "Localization"}, {2, "needs_consent", "bool"}, {3, "has_consent", "bool"},
            {4, "ads_consent", "bool"}}}}},

        // Game-config: configuration fetch, versions 3 to 6.
        {"gameconfig/config/v3/resources/config.proto", [] { return v3res::Config::descriptor()->file(); },
         "gameconfig.v3.config.resources",
         {"gameconfig/stepback/v1/resources/config.proto", "gameconfig/config/v3/resources/optin.proto",
          "gameconfig/config/v3/resources/gdpr.proto"},
         ConfigResourcesMessages(kStepbackV1, "Optin", "ConsentResponse", false)},
        {"gameconfig/config/v3/services/config.proto",
         [] { return gameconfig::v3::config::services::GetConfigRequest::descriptor()->file(); },
         "gameconfig.v3.config.services", {"gameconfig/config/v3/resources/config.proto"},
         {{"GetConfigRequest", kConfigRequestFields}},
         {{"ConfigService", {{"Get", "GetConfigRequest", "gameconfig.v3.config.resources.Config", ""}}}}},
        {"gameconfig/config/v4/resources/config.proto",
         [] { return gameconfig::v4::config::resources::Config::descriptor()->file(); },
         "gameconfig.v4.config.resources",
         {"gameconfig/stepback/v2/resources/config.proto", "gameconfig/config/v3/resources/optin.proto",
          "gameconfig/config/v3/resources/gdpr.proto"},
         ConfigResourcesMessages(kStepbackV2, kOptin, kConsent, false)},
        {"gameconfig/config/v4/services/config.proto",
         [] { return gameconfig::v4::config::services::GetConfigRequest::descriptor()->file(); },
         "gameconfig.v4.config.services", {"gameconfig/config/v4/resources/config.proto"},
         {{"GetConfigRequest", kConfigRequestFields}},
         {{"ConfigService", {{"Get", "GetConfigRequest", "gameconfig.v4.config.resources.Config", ""}}}}},
        {"gameconfig/config/v5/resources/lumio.proto",
         [] { return gameconfig::v5::config::resources::Threshold::descriptor()->file(); },
         "gameconfig.v5.config.resources", {},
         {{"Threshold", {{1, "percentile", "double"}, {2, "value", "double"}}}}},
        {"gameconfig/config/v5/resources/config.proto",
         [] { return gameconfig::v5::config::resources::Config::descriptor()->file(); },
         "gameconfig.v5.config.resources",
         {"gameconfig/stepback/v2/resources/config.proto", "gameconfig/config/v3/resources/optin.proto",
          "gameconfig/config/v3/resources/gdpr.proto", "gameconfig/config/v5/resources/lumio.proto"},
         ConfigResourcesMessages(kStepbackV2, kOptin, kConsent, true)},
        {"gameconfig/config/v5/services/config.proto",
         [] { return gameconfig::v5::config::services::GetConfigRequest::descriptor()->file(); },
         "gameconfig.v5.config.services", {"gameconfig/config/v5/resources/config.proto"},
         {{"GetConfigRequest", kConfigRequestFields}},
         {{"ConfigService", {{"Get", "GetConfigRequest", "gameconfig.v5.config.resources.Config", ""}}}}},
        {"gameconfig/config/v6/resources/lumio.proto",
         [] { return gameconfig::v6::config::resources::Threshold::descriptor()->file(); },
         "gameconfig.v6.config.resources", {},
         {{"Threshold", {{1, "percentile", "string"}, {2, "value", "string"}}}}},
        {"gameconfig/config/v6/resources/config.proto",
         [] { return gameconfig::v6::config::resources::Config::descriptor()->file(); },
         "gameconfig.v6.config.resources",
         {"gameconfig/stepback/v2/resources/config.proto", "gameconfig/config/v3/resources/optin.proto",
          "gameconfig/config/v3/resources/gdpr.proto", "gameconfig/config/v6/resources/lumio.proto"},
         ConfigResourcesMessages(kStepbackV2, kOptin, kConsent, true)},
        {"gameconfig/config/v6/services/config.proto",
         [] { return gameconfig::v6::config::services::GetConfigRequest::descriptor()->file(); },
         "gameconfig.v6.config.services", {"gameconfig/config/v6/resources/config.proto"},
         {{"GetConfigRequest", kConfigRequestFields}},
         {{"ConfigService",
           {{"Get", "GetConfigRequest", "gameconfig.v6.config.resources.Config",
             "/gameconfig.v6.config.services.ConfigService/Get"}}}}},

        // Game-config: reports and cross-promotion.
        {"gameconfig/postinit/v1/services/postinit.proto",
         [] { return gameconfig::v1::postinit::services::PostInitRequest::descriptor()->file(); },
         "gameconfig.v1.postinit.services", {},
         {{"PostInitRequest", kPostInitFields},
          {"Nothing", {}},
          {"GetConversionValueRequest", ConversionValueRequestFields()},
          {"ConversionValue", {{1, "value", "int64"}}}},
         {{"PostInitService",
           {{"PostInit", "PostInitRequest", "Nothing", "/gameconfig.v1.postinit.services.PostInitService/PostInit"},
            {"GetConversionValue", "GetConversionValueRequest", "ConversionValue",
             "/gameconfig.v1.postinit.services.PostInitService/GetConversionValue"}}}}},
        {"gameconfig/gdpr/v1/services/gdpr.proto",
         [] { return gameconfig::v1::gdpr::services::GiveConsentRequest::descriptor()->file(); },
         "gameconfig.v1.gdpr.services", {},
         {{"GiveConsentRequest", {{1, "advertising_id", "string"}, {2, "ads_consent", "bool"}, {3, "app_bundle_id", "string"}}},
          {"Nothing", {}}},
         {{"GDPRService",
           {{"GiveConsent", "GiveConsentRequest", "Nothing", "/gameconfig.v1.gdpr.services.GDPRService/GiveConsent"}}}}},
        {"gameconfig/crosspromo/v1/services/promo.proto",
         [] { return gameconfig::v1::crosspromo::services::GetAdRequest::descriptor()->file(); },
         "gameconfig.v1.crosspromo.services", {},
         {{"GetAdRequest",
           {{1, "advertising_id", "string"}, {2, "app_bundle_id", "string"}, {3, "os", "string"},
            {4, "build_number", "string"}, {5, "app_bundle_version", "string"}, {6, "sdk_version", "string"},
            {7, "device_id", "string"}, {8, "game_id", "string"}, {9, "user_id", "string"},
            {10, "sk_ad_network_version", "string"}, {11, "source_app_id", "string"}}},
          {"GetAdResponse",
           {{1, "signature", "string"}, {2, "campaign_id", "string"}, {3, "sk_ad_network_id", "string"},
            {4, "nonce", "string"}, {5, "timestamp", "string"}, {6, "source_app_id", "string"},
            {7, "target_app_id", "string"}, {8, "sk_ad_network_version", "string"}}}},
         {{"CrossPromoService",
           {{"GetAd", "GetAdRequest", "GetAdResponse", "/gameconfig.v1.crosspromo.services.CrossPromoService/GetAd"}}}}},

        // App registry.
        {"halvik/v1/enums/country_codes.proto", [] { return halvik::v1::enums::CountryCode_descriptor()->file(); },
         "halvik.v1.enums", {}, {}, {}, false, kCountryCodes},
        {"orvane/v1/resources/app.proto",
         [] { return nubo::io::orvane::proto::v1::resources::App::descriptor()->file(); },
         "nubo.io.orvane.proto.v1.resources", {"halvik/v1/enums/country_codes.proto"},
         {{"Adjust",
           {{1, "app_token", "string"}, {2, "banner_impression_event", "string"},
            {3, "interstitial_impression_event", "string"}, {4, "interstitial_click_event", "string"},
            {5, "rewarded_impression_event", "string"}}},
          {"Adwords", {{1, "test", "string"}}},
          {"IronSource", {{1, "app_key", "string"}}},
          {"Facebook", {{1, "app_id", "string"}}},
          {"MoPub", {{1, "app_key", "string"}, {2, "ad_units", "map<string, MoPubAdUnit>"}}},
          {"MoPubAdUnit",
           {{1, "banner_ad_unit_id", "string"}, {2, "interstitial_unit_id", "string"}, {3, "rewarded_unit_id", "string"}}},
          {"Bigquery",
           {{1, "analytics_id", "string"}, {2, "project_id", "string"}, {3, "credentials_s3_key", "string"},
            {4, "firebase_app_id", "string"}}},
          {"Pavrel",
           {{1, "firebase_s2s_api_secret", "string"}, {2, "link_id", "string"}, {3, "enable_troas", "bool"},
            {4, "enable_pavrid", "bool"}, {5, "enable_pavrun", "bool"}, {6, "rules_pavrid", "repeated Pavrid"}}},
          {"Pavrid", {{1, "country", "halvik.v1.enums.CountryCode"}, {2, "percentile", "double"}, {3, "period", "int64"}}},
          {"AdMob", {{1, "app_id", "string"}, {2, "bundle_id", "string"}}},
          {"Fyber", {{1, "app_id", "string"}}},
          {"Ogury",
           {{1, "app_key", "string"}, {2, "app_id", "string"}, {3, "banner_ad_unit_id", "string"},
            {4, "interstitial_ad_unit_id", "string"}, {5, "rewarded_ad_unit_id", "string"}}},
          {"TikTok", {{1, "app_id", "string"}}},
          {"Keltra", {{1, "game_id", "string"}, {2, "campaign_set_id", "string"}}},
          {"Vungle", {{1, "app_id", "string"}}},
          {"Applovin", {{1, "bundle_id", "string"}}},
          {"SearchAds", {{1, "org_id", "string"}}},
          {"Tapjoy", {{1, "sdk_key", "string"}}},
          {"Mintegral", {{1, "app_id", "string"}}},
          {"Verizon", {{1, "site_id", "string"}}},
          {"LTV",
           {{1, "x", "double"}, {2, "three_div_zero", "double"}, {3, "organic_source", "double"},
            {4, "organic_country", "double"}, {5, "min_installs", "int64"}}},
          {"Gitlab", {{1, "project_id", "string"}, {2, "trigger_token", "string"}}},
          {"Cloudbuild",
           {{1, "enabled", "bool"}, {2, "enabled_china", "bool"}, {3, "account_id", "string"},
            {4, "provision_profile_name", "string"}}},
          {"Platform",
           {{1, "display_name", "string"}, {2, "plus_id", "int64"}, {3, "bundle_id", "string"},
            {4, "store_id", "string"}, {5, "google_sheets_id", "string"}, {6, "adjust", "map<string, Adjust>"},
            {7, "facebook", "map<string, Facebook>"}, {8, "mopub", "map<string, MoPub>"},
            {9, "bigquery", "map<string, Bigquery>"}, {10, "admob", "map<string, AdMob>"},
            {11, "fyber", "map<string, Fyber>"}, {12, "iron_source", "map<string, IronSource>"},
            {13, "ogury", "map<string, Ogury>"}, {14, "tiktok", "map<string, TikTok>"},
            {15, "keltra", "map<string, Keltra>"}, {16, "vungle", "map<string, Vungle>"},
            {17, "applovin", "map<string, Applovin>"}, {18, "searchads", "map<string, SearchAds>"},
            {19, "pavrel", "map<string, Pavrel>"}, {20, "ltv", "map<string, LTV>"},
            {21, "tapjoy", "map<string, Tapjoy>"}, {22, "mintegral", "map<string, Mintegral>"},
            {23, "verizon", "map<string, Verizon>"}}},
          {"App",
           {{1, "id", "string"}, {2, "version", "string"}, {3, "display_name", "string"}, {4, "icon_url", "string"},
            {5, "bundle_id", "string"}, {6, "enabled", "bool"}, {7, "platforms", "map<string, Platform>"},
            {8, "gitlab", "Gitlab"}, {9, "cloudbuild", "Cloudbuild"}, {10, "tiktok_account_ids", "repeated string"},
            {11, "facebook_account_ids", "repeated string"}}},
          {"AppWithVersions", {{1, "app", "App"}, {2, "versions", "repeated string"}}},
          {"Apps", {{1, "apps", "repeated AppWithVersions"}}}}},
        {"orvane/v1/resources/cloudbuild.proto",
         [] { return nubo::io::orvane::proto::v1::resources::CloudbuildAppleAccount::descriptor()->file(); },
         "nubo.io.orvane.proto.v1.resources", {},
         {{"CloudbuildAppleAccount",
           {{1, "id", "string"}, {2, "display_name", "string"}, {3, "is_business", "bool"}, {4, "provider_id", "string"},
            {5, "provider_name", "string"}, {6, "team_id", "string"}}},
          {"CloudbuildAppleAccounts", {{1, "accounts", "repeated CloudbuildAppleAccount"}}},
          {"CloudbuildKeltraVersion", {{1, "id", "string"}, {2, "versions", "repeated string"}}}}},
        {"orvane/v1/services/app.proto",
         [] { return nubo::io::orvane::proto::v1::services::GetAppRequest::descriptor()->file(); },
         "nubo.io.orvane.proto.v1.services", {"orvane/v1/resources/app.proto"},
         {{"GetAppRequest", {{1, "id", "string"}}},
          {"GetAppAllRequest", {}},
          {"CreateAppRequest", {{1, "app", kApp}}},
          {"MutateAppRequest", {{1, "app", kApp}}},
          {"MutateAppResponse", {{1, "app", kApp}}},
          {"CreateAppResponse", {{1, "app", kApp}}}},
         {{"AppService",
           {{"Get", "GetAppRequest", kApp, "/nubo.io.orvane.proto.v1.services.AppService/Get"},
            {"GetForGame", "GetAppRequest", kApp, "/nubo.io.orvane.proto.v1.services.AppService/GetForGame"},
            {"GetAll", "GetAppAllRequest", "nubo.io.orvane.proto.v1.resources.Apps",
             "/nubo.io.orvane.proto.v1.services.AppService/GetAll"},
            {"Mutate", "MutateAppRequest", "MutateAppResponse", "/nubo.io.orvane.proto.v1.services.AppService/Mutate"},
            {"Create", "CreateAppRequest", "CreateAppResponse",
             "/nubo.io.orvane.proto.v1.services.AppService/Create"}}}},
         true},
        {"orvane/v1/services/cloudbuild.proto",
         [] { return nubo::io::orvane::proto::v1::services::GetAppleAccountsRequest::descriptor()->file(); },
         "nubo.io.orvane.proto.v1.services", {"orvane/v1/resources/cloudbuild.proto"},
         {{"GetAppleAccountsRequest", {}},
          {"GetKeltraVersionsRequest", {}},
          {"GetCloudbuildYAMLRequest",
           {{1, "keltra_version", "string"}, {2, "keystore_path", "string"}, {3, "game_id", "string"}}},
          {"CloudbuildYAMLResponse", {{1, "yaml", "string"}, {2, "provision_profile_name", "string"}}}},
         {{"CloudbuildService",
           {{"GetAppleAccounts", "GetAppleAccountsRequest", "nubo.io.orvane.proto.v1.resources.CloudbuildAppleAccounts",
             "/nubo.io.orvane.proto.v1.services.CloudbuildService/GetAppleAccounts"},
            {"GetKeltraVersions", "GetKeltraVersionsRequest", "nubo.io.orvane.proto.v1.resources.CloudbuildKeltraVersion",
             "/nubo.io.orvane.proto.v1.services.CloudbuildService/GetKeltraVersions"},
            {"GetCloudbuildYAML", "GetCloudbuildYAMLRequest", "CloudbuildYAMLResponse",
             "/nubo.io.orvane.proto.v1.services.CloudbuildService/GetCloudbuildYAML"}}}},
         true},

        // Analytics tracker.
        {"analytics/analytics.proto", [] { return analyticspb::Event::descriptor()->file(); }, "analyticspb", {},
         {{"Device",
           {{1, "DeviceID", "string"}, {2, "Model", "string"}, {3, "OperatingSystem", "string"},
            {4, "OperatingSystemVersion", "string"}, {5, "Language", "string"}, {6, "WifiState", "string"},
            {7, "Carrier", "string"}, {8, "Locale", "string"}, {9, "IsTablet", "string"}, {10, "IPAddress", "string"}}},
          {"AppInfo",
           {{1, "ID", "string"}, {2, "AppVersion", "string"}, {3, "KeltraVersion", "string"}, {4, "SdkVersion", "string"},
            {5, "GameID", "string"}}},
          {"AdjustAttribution",
           {{1, "AdID", "string"}, {2, "Network", "string"}, {3, "AdGroup", "string"}, {4, "Campaign", "string"},
            {5, "Creative", "string"}, {6, "ClickLabel", "string"}, {7, "TrackerName", "string"},
            {8, "TrackerToken", "string"}}},
          {"Location", {{1, "Country", "string"}}},
          {"Event",
           {{1, "ID", "string"}, {2, "Type", "string"}, {3, "Timestamp", "int64"}, {4, "UserID", "string"},
            {5, "FirstEventTimestamp", "uint64"}, {6, "Platform", "string"}, {7, "EventData", "map<string, string>"},
            {8, "UserProperties", "map<string, string>"}, {9, "Device", "Device"}, {10, "AppInfo", "AppInfo"},
            {11, "Attribution", "AdjustAttribution"}, {12, "Location", "Location"}}},
          {"Events", {{1, "Events", "repeated Event"}}},
          {"EventResponse", {{1, "Success", "bool"}}}},
         {{"Tracker",
           {{"Track", "Event", "EventResponse", "/analyticspb.Tracker/Track"},
            {"TrackAll", "Events", "EventResponse", "/analyticspb.Tracker/TrackAll"}}}}},
    };
}
// clang-format on

// A type's name as the table writes it: short within the file's package, full otherwise.
std::string TableName(const std::string& fullName, const std::string& package) {
    // The dot keeps the match on whole name parts. Without it, package "a.b" would also match
    // "a.bc.X" and leave "c.X".
    const std::string prefix = package + ".";
    // A search from the back limited to position 0 is a test for a leading prefix. In package
    // gameconfig.v3.config.resources, "gameconfig.v3.config.resources.Optin" becomes "Optin"; in
    // gameconfig.v4.config.resources the same name comes back whole.
    return fullName.rfind(prefix, 0) == 0 ? fullName.substr(prefix.size()) : fullName;
}

// Names the type of a single value and ignores whether the field is repeated or a map; TableType
// adds that part. It is also applied to the key and the value of a map entry, so both follow the
// same naming rule as plain fields.
std::string ValueType(const FieldDescriptor* field, const std::string& package) {
    switch (field->type()) {
        case FieldDescriptor::TYPE_MESSAGE:
            return TableName(field->message_type()->full_name(), package);
        case FieldDescriptor::TYPE_ENUM:
            // An enumeration is named like a message. The country field of Pavrid gives
            // "halvik.v1.enums.CountryCode", in full because the app registry has another package.
            return TableName(field->enum_type()->full_name(), package);
        default:
            // Scalars give their schema keyword, such as "int64" or "string". Types that share a
            // C++ type stay apart this way: a change from int64 to sint64 would alter the encoding
            // and is noticed.
            return field->type_name();
    }
}

// Rebuilds the declared type of a field in the spelling of FieldRow::type. The package is that of
// the file under test, not that of the field's type, since it decides which names are shortened.
std::string TableType(const FieldDescriptor* field, const std::string& package) {
    // Has to come before the test for repeated fields. Protobuf represents a map as a repeated
    // field of a nested entry message, so the values field of GameConfig would otherwise come out
    // as "repeated GameConfig.ValuesEntry".
    if (field->is_map()) {
        const Descriptor* entry = field->message_type();
        // The entry message holds the key and the value as two ordinary fields. For ad_units in
        // MoPub they give "string" and "MoPubAdUnit", joined to "map<string, MoPubAdUnit>".
        return "map<" + ValueType(entry->map_key(), package) + ", " + ValueType(entry->map_value(), package) +
               ">";
    }
    // A singular field gets no prefix, so "repeated string" and "string" differ in the comparison.
    return (field->is_repeated() ? "repeated " : "") + ValueType(field, package);
}

// Turns a schema path into the name of its test case. GoogleTest accepts only letters, digits and
// underscores there and wants the names of a suite to be unique. Paths that differ just in
// punctuation, such as "a/b.proto" and "a_b.proto", would both become "a_b_proto" and clash.
std::string CaseName(const ::testing::TestParamInfo<FileRow>& info) {
    std::string name(info.param.path);
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// Needs no state or setup of its own; the row arrives through GetParam.
class SchemaFileTest : public ::testing::TestWithParam<FileRow> {};

// Compares one schema file with its row in both directions: counts must be equal, so a surplus
// declaration fails as well as a missing one. Counts use ASSERT because the loops after them index
// the row with the descriptor's positions; going on after a mismatch could read past the end of
// the row's list. Single values use EXPECT, so one run reports as many differences as possible.
TEST_P(SchemaFileTest, DeclaresExactlyTheTable) {
    const FileRow& row = GetParam();
    const FileDescriptor* file = row.file();
    // The lines below dereference the pointer, so a null ends the case here.
    ASSERT_NE(file, nullptr);
    // An owning copy, because the helpers take a std::string and the full names below are built by
    // concatenation.
    const std::string package(row.package);

    // The name is the path under which protoc compiled the file, relative to its import root.
    // Compiling from another root would change it, and with it the import paths that other schemas
    // need.
    EXPECT_EQ(file->name(), row.path);
    EXPECT_EQ(file->package(), row.package);
    // A file without a syntax line counts as proto2, so this also catches a line that was dropped.
    EXPECT_EQ(file->syntax(), FileDescriptor::SYNTAX_PROTO3);
    // Only direct imports count here. The version 3 service file expects one, its resources file,
    // and not the three which that file imports in turn.
    ASSERT_EQ(file->dependency_count(), static_cast<int>(row.imports.size()));
    for (int i = 0; i < file->dependency_count(); ++i) {
        EXPECT_EQ(file->dependency(i)->name(), row.imports[static_cast<std::size_t>(i)]) << "import " << i;
    }

    // Nothing beyond plain fields: no options, oneofs, reservations, extensions or nested types but map
    // entries.
    FileDescriptorProto proto;
    // The message form keeps details that are awkward to query on the descriptor, such as reserved
    // entries and whether options were written at all. It lists messages, services and rpcs in the
    // same order as the descriptor, which the service checks below rely on when they use one index
    // for both.
    file->CopyTo(&proto);
    // Refuses file options of every kind, for example a package or class prefix for another
    // language.
    EXPECT_FALSE(proto.has_options());
    EXPECT_EQ(proto.extension_size(), 0);
    // Going through the top-level messages is enough, since nested ones are refused unless they
    // are map entries.
    for (const auto& message : proto.message_type()) {
        SCOPED_TRACE(message.name());
        EXPECT_FALSE(message.has_options());
        // A proto3 field marked optional is counted here too, because protoc wraps it in a
        // synthetic oneof.
        EXPECT_EQ(message.oneof_decl_size(), 0);
        EXPECT_EQ(message.reserved_range_size() + message.reserved_name_size(), 0);
        EXPECT_EQ(message.extension_size() + message.extension_range_size(), 0);
        // Keeps enumerations at the top level of a file, where the row's enumValues can describe
        // them.
        EXPECT_EQ(message.enum_type_size(), 0);
        // The nested list is not empty for a message with maps: Platform has 18 map fields and so
        // 18 generated entry types. The map_entry option tells these from nested messages written
        // in the schema.
        for (const auto& nested : message.nested_type()) {
            EXPECT_TRUE(nested.options().map_entry()) << nested.name();
        }
        for (const auto& field : message.field()) {
            EXPECT_FALSE(field.has_options()) << field.name();
            EXPECT_FALSE(field.has_default_value()) << field.name();
            // Overlaps with the oneof check above on purpose of naming: this one reports which
            // field is marked optional, the other just a count.
            EXPECT_FALSE(field.proto3_optional()) << field.name();
        }
    }

    // Counts top-level messages, so the generated map entries do not enter into it.
    ASSERT_EQ(file->message_type_count(), static_cast<int>(row.messages.size()));
    for (int m = 0; m < file->message_type_count(); ++m) {
        const Descriptor* message = file->message_type(m);
        const MessageRow& expected = row.messages[static_cast<std::size_t>(m)];
        SCOPED_TRACE(std::string(expected.name));
        // The full name is checked against the package, since a short name alone would not show a
        // type that moved to another package.
        EXPECT_EQ(message->full_name(), package + "." + std::string(expected.name));
        ASSERT_EQ(message->field_count(), static_cast<int>(expected.fields.size()));
        for (int f = 0; f < message->field_count(); ++f) {
            // Fields come in the order of declaration, not sorted by number. Moving a field within
            // its message therefore fails here, although the wire format would stay the same.
            const FieldDescriptor* field = message->field(f);
            const FieldRow& want = expected.fields[static_cast<std::size_t>(f)];
            // The expected name is printed with a wrong number or type, because the values alone
            // would not show which field differs. One field inserted near the top shifts the rest,
            // but the count check above stops the case before that.
            EXPECT_EQ(field->number(), want.number) << want.name;
            EXPECT_EQ(field->name(), want.name);
            EXPECT_EQ(TableType(field, package), want.type) << want.name;
        }
    }

    // An absent list is checked too, so an enumeration added to any other file has to be entered
    // in the table.
    if (row.enumValues.empty()) {
        EXPECT_EQ(file->enum_type_count(), 0);
    } else {
        ASSERT_EQ(file->enum_type_count(), 1);
        const auto* enumeration = file->enum_type(0);
        // The name is fixed here and not taken from the row, so a second schema with an
        // enumeration would need a name in FileRow first.
        EXPECT_EQ(enumeration->full_name(), package + ".CountryCode");
        ASSERT_EQ(enumeration->value_count(), static_cast<int>(row.enumValues.size()));
        for (int v = 0; v < enumeration->value_count(); ++v) {
            // Demands numbers that run from 0 without a gap, in the order of declaration. Proto3
            // requires the first value to be 0, which here is COUNTRY_CODE_UNSPECIFIED.
            EXPECT_EQ(enumeration->value(v)->number(), v);
            EXPECT_EQ(enumeration->value(v)->name(), row.enumValues[static_cast<std::size_t>(v)]);
        }
    }

    // Files without a service have an empty list and must declare none.
    ASSERT_EQ(file->service_count(), static_cast<int>(row.services.size()));
    for (int s = 0; s < file->service_count(); ++s) {
        const auto* service = file->service(s);
        const ServiceRow& expected = row.services[static_cast<std::size_t>(s)];
        EXPECT_EQ(service->full_name(), package + "." + std::string(expected.name));
        // Uses the index of the descriptor's service in the copied message; both lists are in the
        // order of declaration.
        EXPECT_FALSE(proto.service(s).has_options());
        ASSERT_EQ(service->method_count(), static_cast<int>(expected.methods.size()));
        for (int m = 0; m < service->method_count(); ++m) {
            const auto* method = service->method(m);
            const MethodRow& want = expected.methods[static_cast<std::size_t>(m)];
            // Adds the rpc name to failures inside this iteration, which helps with the checks
            // below that print only true or false.
            SCOPED_TRACE(std::string(want.name));
            EXPECT_EQ(method->name(), want.name);
            // The same shortening as for field types: "GetAppRequest" stays short in the app
            // service file, while its answer App keeps the full name of the resources package.
            EXPECT_EQ(TableName(method->input_type()->full_name(), package), want.request);
            EXPECT_EQ(TableName(method->output_type()->full_name(), package), want.answer);
            EXPECT_FALSE(method->client_streaming());
            EXPECT_FALSE(method->server_streaming());
            const auto& methodProto = proto.service(s).method(m);
            // An rpc written with "{}" has its options present but empty, and one that ends in a
            // semicolon has none. The descriptor's own options look the same in both cases, so the
            // presence flag of the copied message is used.
            EXPECT_EQ(methodProto.has_options(), row.rpcOptionBlocks);
            // Holds for both forms: absent options read as the default message, which is also
            // empty. An option set inside the block makes the size greater than 0.
            EXPECT_EQ(methodProto.options().ByteSizeLong(), 0U);
            // Table rows for configuration versions 3 to 5 and stepback version 1 leave the path
            // empty and skip the comparison.
            if (!want.path.empty()) {
                // Puts the path together as gRPC does from package, service and rpc name. GetAd
                // gives "/gameconfig.v1.crosspromo.services.CrossPromoService/GetAd". Clients send
                // this text, so renaming any part of it breaks their calls even if the messages
                // stay the same.
                EXPECT_EQ("/" + service->full_name() + "/" + method->name(), want.path);
            }
        }
    }
}

// Creates one case per row, so a broken schema does not hide the results of the others. CaseName
// gives names that can be filtered, such as
// Schemas/SchemaFileTest.DeclaresExactlyTheTable/analytics_analytics_proto.
INSTANTIATE_TEST_SUITE_P(Schemas, SchemaFileTest, ::testing::ValuesIn(SchemaTable()), CaseName);

// Guards the table itself: the parameterized test sees only schemas that have a row, so a file
// added without one would go unnoticed there. This test compares the list of files on disk with
// the paths in the table.
TEST(SchemaTableTest, CoversEverySchemaFileInTheTree) {
    namespace fs = std::filesystem;
    std::vector<std::string> onDisk;
    // Each pair is a folder to search and the import root that is cut from the paths found. With
    // "." the paths stay as they are; for the tracker,
    // "sdk/analytics/proto/analytics/analytics.proto" becomes "analytics/analytics.proto", as in
    // the table. A schema under another top folder is found only if that folder is added here.
    const std::vector<std::pair<fs::path, fs::path>> roots = {
        {"gameconfig", "."},
        {"orvane", "."},
        {"halvik", "."},
        {"sdk/analytics/proto/analytics", "sdk/analytics/proto"}};
    for (const auto& [folder, importRoot] : roots) {
        // The folders are relative to the working directory. Checking first gives a readable
        // failure, where the iterator would throw for a missing folder.
        ASSERT_TRUE(fs::is_directory(folder)) << folder << " (tests run from the repository root)";
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() == ".proto") {
                // The relative path is worked out from the text alone, without touching the disk.
                // The generic form uses forward slashes on every platform, as the table does.
                onDisk.push_back(entry.path().lexically_relative(importRoot).generic_string());
            }
        }
    }
    std::vector<std::string> inTable;
    for (const FileRow& row : SchemaTable()) {
        // Copies the view into a string, so that both lists have the same type and can be compared
        // directly.
        inTable.emplace_back(row.path);
    }
    // Directory iteration has no defined order, and the table is grouped by subject, so both are
    // sorted. Duplicates are kept, which means a path entered twice in the table also fails.
    std::sort(onDisk.begin(), onDisk.end());
    std::sort(inTable.begin(), inTable.end());
    EXPECT_EQ(onDisk, inTable);
}

// Fixes selected numbers independently of kCountryCodes. If a code were inserted in the middle of
// both the schema and that list, the table test would still pass, but the later numbers would
// move: an entry added before ZW would make it 244 instead of 243 and fail here. Stored or
// transmitted values would then mean another country.
TEST(SchemaTableTest, CountryCodesKeepTheirWireNumbers) {
    const auto* codes = halvik::v1::enums::CountryCode_descriptor();
    // Spread over the whole range, from the first code at 1 to the last at 243, so a shift shows
    // up at the next listed code after the place where it began.
    const std::vector<std::pair<std::string_view, int>> telling = {{"AF", 1},   {"AX", 2},   {"VA", 96},
                                                                   {"AN", 155}, {"CS", 193}, {"TL", 216},
                                                                   {"GB", 229}, {"US", 230}, {"ZW", 243}};
    for (const auto& [name, number] : telling) {
        const auto* value = codes->FindValueByName(std::string(name));
        // The lookup gives null for an unknown name, and the next line dereferences the result.
        ASSERT_NE(value, nullptr) << name;
        EXPECT_EQ(value->number(), number) << name;
    }
    // None of these eight is in kCountryCodes either. Adding one to the schema means changing that
    // list and this one together.
    for (const char* absent : {"RS", "ME", "BL", "MF", "BQ", "CW", "SX", "SS"}) {
        EXPECT_EQ(codes->FindValueByName(absent), nullptr) << absent;
    }
}

}  // namespace
