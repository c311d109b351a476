#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "protocol/LocalizationJson.h"
#include "protocol/tests/WireTestSupport.h"

namespace {

using protocol::Localization;
using protocol::LocalizationJsonKeys;
using protocol::ReadLocalizationJson;
using protocol::WriteLocalizationJson;
using protocol::testing::SameMessage;

// The stored keys in the order they must be written; they never change with the schema.
const std::vector<std::string> kStoredKeys = {
    "Id",
    "AccessModifyData",
    "AmBackBtn",
    "AmDesc",
    "AmEmailLabel",
    "AmIdfaLabel",
    "AmMessageLabel",
    "AmNameLabel",
    "AmSaveBtn",
    "AmTitle",
    "BannerDesc",
    "DeleteDesc",
    "DeleteMyData",
    "DeleteTitle",
    "InitialTextAcceptButton",
    "InitialTextAdsConsent",
    "InitialTextAnalytics",
    "InitialTextDesc",
    "InitialTextInformation",
    "InitialTextPrivacyPolicy",
    "InitialTextTellMore",
    "InitialTextTitle",
    "Language",
    "LearnMoreAcceptButton",
    "LearnMoreDesc",
    "LearnMoreDesc2",
    "LearnMorePrivacySettings",
    "LearnMoreRow1",
    "LearnMoreRow2",
    "LearnMoreRow3",
    "LearnMoreTitle",
    "PartnersDesc",
    "PartnersTitle",
    "PrivacyButtonFirstPhase",
    "PrivacyButtonSecondPhase",
    "PrivacyDesc",
    "PrivacyDesc2",
    "PrivacyDescButton",
    "PrivacyDescOff",
    "PrivacyRow1",
    "PrivacyRow2",
    "PrivacyTitle",
    "WarningAcceptButton",
    "WarningConfirm",
    "WarningDesc",
    "WarningResultAcceptButton",
    "WarningResultConfirm",
    "WarningResultDesc",
    "WarningResultTitle",
    "WarningTitle",
};

std::string PascalCase(const std::string& fieldName) {
    std::string name;
    bool upper = true;
    for (char c : fieldName) {
        if (c == '_') {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

TEST(LocalizationJsonTest, EmptyRecordWritesEveryKeyInOrderWithEmptyText) {
    std::string expected = "{";
    for (const std::string& key : kStoredKeys) {
        expected += (expected.size() > 1 ? ",\"" : "\"") + key + "\":\"\"";
    }
    expected += "}";
    EXPECT_EQ(WriteLocalizationJson(&Localization::default_instance()), expected);
}

TEST(LocalizationJsonTest, EachKeyCarriesItsOwnField) {
    const auto* descriptor = Localization::descriptor();
    ASSERT_EQ(LocalizationJsonKeys().size(), kStoredKeys.size());
    ASSERT_EQ(descriptor->field_count(), static_cast<int>(kStoredKeys.size()));

    Localization texts;
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const auto* field = descriptor->field(i);
        EXPECT_EQ(LocalizationJsonKeys()[static_cast<std::size_t>(i)],
                  kStoredKeys[static_cast<std::size_t>(i)]);
        EXPECT_EQ(PascalCase(field->name()), kStoredKeys[static_cast<std::size_t>(i)]);
        texts.GetReflection()->SetString(&texts, field, "field " + std::to_string(field->number()));
    }
    const std::string json = WriteLocalizationJson(&texts);
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const std::string pair = "\"" + kStoredKeys[static_cast<std::size_t>(i)] + "\":\"field " +
                                 std::to_string(descriptor->field(i)->number()) + "\"";
        EXPECT_NE(json.find(pair), std::string::npos) << pair;
    }

    const auto read = ReadLocalizationJson(json);
    ASSERT_TRUE(read.texts.has_value()) << read.error;
    EXPECT_TRUE(SameMessage(*read.texts, texts));
}

TEST(LocalizationJsonTest, SpecialTextRoundTripsAndIsEscapedTheStandardWay) {
    Localization texts;
    texts.set_id("say \"yes\"");
    texts.set_am_desc("C:\\temp\\n stays two characters");
    texts.set_initial_text_desc("line one\nline two\r\n\ttabbed");
    texts.set_privacy_desc("Datenschutz \xC3\xA4\xC3\xB6 \xE9\x9A\x90\xE7\xA7\x81 \xF0\x9F\x98\x80");
    texts.set_warning_title(std::string("bell \x01 and nul \0 end", 20));

    const std::string json = WriteLocalizationJson(&texts);
    EXPECT_NE(json.find(R"("Id":"say \"yes\"")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("AmDesc":"C:\\temp\\n stays two characters")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("InitialTextDesc":"line one\nline two\r\n\ttabbed")"), std::string::npos) << json;
    EXPECT_NE(json.find("\"PrivacyDesc\":\"Datenschutz \xC3\xA4\xC3\xB6 \xE9\x9A\x90"), std::string::npos)
        << json;
    EXPECT_NE(json.find(R"("WarningTitle":"bell \u0001 and nul \u0000 end")"), std::string::npos) << json;

    const auto read = ReadLocalizationJson(json);
    ASSERT_TRUE(read.texts.has_value()) << read.error;
    EXPECT_TRUE(SameMessage(*read.texts, texts)) << read.texts->ShortDebugString();
}

TEST(LocalizationJsonTest, TextThatIsNotUtf8IsStoredReadably) {
    Localization texts;
    texts.set_id("bad \xFF byte");
    texts.set_language("English");
    const auto read = ReadLocalizationJson(WriteLocalizationJson(&texts));
    ASSERT_TRUE(read.texts.has_value()) << read.error;
    EXPECT_EQ(read.texts->id(), "bad \xEF\xBF\xBD byte");
    EXPECT_EQ(read.texts->language(), "English");
}

TEST(LocalizationJsonTest, NoRecordIsWrittenAsNullAndReadsAsNoTexts) {
    EXPECT_EQ(WriteLocalizationJson(nullptr), "null");
    for (const char* none : {"null", "", "  \n"}) {
        const auto read = ReadLocalizationJson(none);
        EXPECT_FALSE(read.texts.has_value()) << '"' << none << '"';
        EXPECT_TRUE(read.error.empty()) << read.error;
    }
}

TEST(LocalizationJsonTest, ReaderMatchesKeysExactlyAndIgnoresOthers) {
    struct Case {
        const char* json;
        const char* id;
        const char* title;
    };
    const Case cases[] = {
        {R"({"Id":"x"})", "x", ""},                              // missing keys read as empty
        {R"({"WarningTitle":"t","Id":"x"})", "x", "t"},          // key order does not matter
        {R"({"Id":"x","Extra":5,"Other":{"a":[1]}})", "x", ""},  // other keys are ignored
        {R"({"id":"x","warningTitle":"t"})", "", ""},            // keys are case-sensitive
        {R"( { "Id" : "x" } )", "x", ""},                        // white space is allowed when reading
        {R"({"Id":"\u00e4\ud83d\ude00"})", "\xC3\xA4\xF0\x9F\x98\x80", ""},  // escapes decode to UTF-8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto read = ReadLocalizationJson(c.json);
        ASSERT_TRUE(read.texts.has_value()) << read.error;
        EXPECT_EQ(read.texts->id(), c.id);
        EXPECT_EQ(read.texts->warning_title(), c.title);
    }
}

TEST(LocalizationJsonTest, MalformedTextIsRejectedWhole) {
    const char* malformed[] = {
        R"({"Id":"x")",                // truncated
        R"({"Id":"x"} {})",            // trailing content
        R"({"Id":"x","Language":5})",  // a known key with a number
        R"({"Id":"x","Language":null})",
        R"({"Id":["x"]})",
        R"(["x"])",
        R"("x")",
        "{\"Id\":\"\xFF\"}",  // not UTF-8
        R"({'Id':'x'})",
    };
    for (const char* json : malformed) {
        SCOPED_TRACE(json);
        const auto read = ReadLocalizationJson(json);
        EXPECT_FALSE(read.texts.has_value());
        EXPECT_FALSE(read.error.empty());
    }
}

}  // namespace
