/*
 * Converts a Localization message to and from a flat JSON object of strings. One table pairs each
 * stored key with the getter and the mutable accessor of its field, and the writer, the reader and
 * the key list all work from it, so they cannot disagree about names or order. Missing texts are
 * written as null, which the reader turns back into an empty result rather than an error.
 */
#include "protocol/LocalizationJson.h"

#include <array>
#include <nlohmann/json.hpp>

namespace protocol {

namespace {

// One row of the table: the key as stored, and pointers to the member functions that read and
// change the field. They are called on a message through ->* or .*, so one loop can serve all the
// fields. A row whose two accessors name different fields would still compile and would load a
// text into the wrong place.
struct StoredField {
    std::string_view key;
    const std::string& (Localization::*get)() const;
    std::string* (Localization::*mutableValue)();
};

// Written out rather than derived from the descriptor: the stored keys must not follow a rename.
constexpr std::array<StoredField, 50> kStoredFields = {{
    {"Id", &Localization::id, &Localization::mutable_id},
    {"AccessModifyData", &Localization::access_modify_data, &Localization::mutable_access_modify_data},
    {"AmBackBtn", &Localization::am_back_btn, &Localization::mutable_am_back_btn},
    {"AmDesc", &Localization::am_desc, &Localization::mutable_am_desc},
    {"AmEmailLabel", &Localization::am_email_label, &Localization::mutable_am_email_label},
    {"AmIdfaLabel", &Localization::am_idfa_label, &Localization::mutable_am_idfa_label},
    {"AmMessageLabel", &Localization::am_message_label, &Localization::mutable_am_message_label},
    {"AmNameLabel", &Localization::am_name_label, &Localization::mutable_am_name_label},
    {"AmSaveBtn", &Localization::am_save_btn, &Localization::mutable_am_save_btn},
    {"AmTitle", &Localization::am_title, &Localization::mutable_am_title},
    {"BannerDesc", &Localization::banner_desc, &Localization::mutable_banner_desc},
    {"DeleteDesc", &Localization::delete_desc, &Localization::mutable_delete_desc},
    {"DeleteMyData", &Localization::delete_my_data, &Localization::mutable_delete_my_data},
    {"DeleteTitle", &Localization::delete_title, &Localization::mutable_delete_title},
    {"InitialTextAcceptButton", &Localization::initial_text_accept_button,
     &Localization::mutable_initial_text_accept_button},
    {"InitialTextAdsConsent", &Localization::initial_text_ads_consent,
     &Localization::mutable_initial_text_ads_consent},
    {"InitialTextAnalytics", &Localization::initial_text_analytics,
     &Localization::mutable_initial_text_analytics},
    {"InitialTextDesc", &Localization::initial_text_desc, &Localization::mutable_initial_text_desc},
    {"InitialTextInformation", &Localization::initial_text_information,
     &Localization::mutable_initial_text_information},
    {"InitialTextPrivacyPolicy", &Localization::initial_text_privacy_policy,
     &Localization::mutable_initial_text_privacy_policy},
    {"InitialTextTellMore", &Localization::initial_text_tell_more,
     &Localization::mutable_initial_text_tell_more},
    {"InitialTextTitle", &Localization::initial_text_title, &Localization::mutable_initial_text_title},
    {"Language", &Localization::language, &Localization::mutable_language},
    {"LearnMoreAcceptButton", &Localization::learn_more_accept_button,
     &Localization::mutable_learn_more_accept_button},
    {"LearnMoreDesc", &Localization::learn_more_desc, &Localization::mutable_learn_more_desc},
    {"LearnMoreDesc2", &Localization::learn_more_desc_2, &Localization::mutable_learn_more_desc_2},
    {"LearnMorePrivacySettings", &Localization::learn_more_privacy_settings,
     &Localization::mutable_learn_more_privacy_settings},
    {"LearnMoreRow1", &Localization::learn_more_row_1, &Localization::mutable_learn_more_row_1},
    {"LearnMoreRow2", &Localization::learn_more_row_2, &Localization::mutable_learn_more_row_2},
    {"LearnMoreRow3", &Localization::learn_more_row_3, &Localization::mutable_learn_more_row_3},
    {"LearnMoreTitle", &Localization::learn_more_title, &Localization::mutable_learn_more_title},
    {"PartnersDesc", &Localization::partners_desc, &Localization::mutable_partners_desc},
    {"PartnersTitle", &Localization::partners_title, &Localization::mutable_partners_title},
    {"PrivacyButtonFirstPhase", &Localization::privacy_button_first_phase,
     &Localization::mutable_privacy_button_first_phase},
    {"PrivacyButtonSecondPhase", &Localization::privacy_button_second_phase,
     &Localization::mutable_privacy_button_second_phase},
    {"PrivacyDesc", &Localization::privacy_desc, &Localization::mutable_privacy_desc},
    {"PrivacyDesc2", &Localization::privacy_desc_2, &Localization::mutable_privacy_desc_2},
    {"PrivacyDescButton", &Localization::privacy_desc_button, &Localization::mutable_privacy_desc_button},
    {"PrivacyDescOff", &Localization::privacy_desc_off, &Localization::mutable_privacy_desc_off},
    {"PrivacyRow1", &Localization::privacy_row_1, &Localization::mutable_privacy_row_1},
    {"PrivacyRow2", &Localization::privacy_row_2, &Localization::mutable_privacy_row_2},
    {"PrivacyTitle", &Localization::privacy_title, &Localization::mutable_privacy_title},
    {"WarningAcceptButton", &Localization::warning_accept_button,
     &Localization::mutable_warning_accept_button},
    {"WarningConfirm", &Localization::warning_confirm, &Localization::mutable_warning_confirm},
    {"WarningDesc", &Localization::warning_desc, &Localization::mutable_warning_desc},
    {"WarningResultAcceptButton", &Localization::warning_result_accept_button,
     &Localization::mutable_warning_result_accept_button},
    {"WarningResultConfirm", &Localization::warning_result_confirm,
     &Localization::mutable_warning_result_confirm},
    {"WarningResultDesc", &Localization::warning_result_desc, &Localization::mutable_warning_result_desc},
    {"WarningResultTitle", &Localization::warning_result_title, &Localization::mutable_warning_result_title},
    {"WarningTitle", &Localization::warning_title, &Localization::mutable_warning_title},
}};

// Computed at compile time from the table, so the key list has the table's order and needs no
// upkeep of its own. Both array sizes are written out as 50 and have to change together when a
// field is added.
constexpr std::array<std::string_view, 50> kKeys = [] {
    std::array<std::string_view, 50> keys{};
    for (std::size_t i = 0; i < kStoredFields.size(); ++i) {
        keys[i] = kStoredFields[i].key;
    }
    return keys;
}();

// Standard JSON escaping; bytes that are not UTF-8 become U+FFFD so one bad text cannot make the
// whole stored record unreadable.
std::string JsonString(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Empty text counts as blank too, because the search then finds nothing.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

// Writes every field of the table, empty ones included, in table order and without white space.
// The keys go in unescaped, so a key in the table must not contain a quote or a backslash.
std::string WriteLocalizationJson(const Localization* texts) {
    if (texts == nullptr) {
        return "null";
    }
    std::string json = "{";
    for (const StoredField& field : kStoredFields) {
        // Only the opening brace is there before the first field, so a length above 1 means that a
        // comma is due.
        if (json.size() > 1) {
            json += ',';
        }
        json += '"';
        json += field.key;
        json += "\":";
        json += JsonString((texts->*field.get)());
    }
    json += '}';
    return json;
}

// Has three outcomes: blank input or a JSON null gives a default result, unusable input gives no
// texts and a message, and an object gives the texts with an empty message. A caller can therefore
// tell that nothing was stored from a record that cannot be read.
LocalizationJsonRead ReadLocalizationJson(std::string_view json) {
    if (IsBlank(json)) {
        return {};
    }
    // With exceptions off, a syntax error comes back as a discarded value, which has to be checked
    // before the document is used.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        return {std::nullopt, "consent texts are not valid JSON"};
    }
    // This is what the writer produces for a null pointer, so absent texts survive a round trip.
    if (document.is_null()) {
        return {};
    }
    if (!document.is_object()) {
        return {std::nullopt, "consent texts are not a JSON object"};
    }
    Localization texts;
    // The loop goes over the table, not the document, so keys that the table does not know are
    // ignored.
    for (const StoredField& field : kStoredFields) {
        const auto found = document.find(std::string(field.key));
        // A key that is not in the document leaves its field at the default, an empty string, so
        // {"Id":"7"} loads with only the id set.
        if (found == document.end()) {
            continue;
        }
        // One value of another type, null included, fails the whole read. The fields filled so far
        // are in a local message and are dropped with it, so the caller gets no half-loaded texts.
        if (!found->is_string()) {
            return {std::nullopt, "consent text \"" + std::string(field.key) + "\" is not a string"};
        }
        *(texts.*field.mutableValue)() = found->get_ref<const std::string&>();
    }
    return {std::move(texts), {}};
}

// The span points at a constant with static storage, so it stays valid for the whole run of the
// program.
std::span<const std::string_view> LocalizationJsonKeys() {
    return kKeys;
}

}  // namespace protocol
