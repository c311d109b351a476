#pragma once

// The stored form of the consent-screen texts (one Localization), kept in the preference store.
//
//   WriteLocalizationJson(&texts)   {"Id":"...","AccessModifyData":"...",...,"WarningTitle":"..."}
//   WriteLocalizationJson(nullptr)  null
//   ReadLocalizationJson(json)      the texts; none for null or empty text; an error for anything else
//   LocalizationJsonKeys()          the 50 keys, in field-number order
//
// The form is fixed because stored data outlives the build that wrote it: one JSON object without
// white space, every field's PascalCase name as key in field-number order, every value a string
// (an unset field is ""), standard JSON escaping, non-ASCII text as UTF-8. It is not the proto3
// JSON of DiagnosticJson.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gameconfig/config/v3/resources/gdpr.pb.h"

namespace protocol {

using Localization = gameconfig::v3::config::resources::Localization;

// The stored text of `texts`; the literal null when there are none.
std::string WriteLocalizationJson(const Localization* texts);

struct LocalizationJsonRead {
    std::optional<Localization> texts;  // set when the text held a record
    std::string error;                  // not empty when the text is malformed; texts is then unset
};

// Reads a stored text. Keys match exactly; a missing key leaves its field empty and other keys are
// ignored. Empty text (or only white space) and null mean no texts, without an error. Text that is
// not JSON, not an object, or gives one of the 50 keys a value that is not a string is rejected whole.
LocalizationJsonRead ReadLocalizationJson(std::string_view json);

// The keys of the stored form, in the order they are written.
std::span<const std::string_view> LocalizationJsonKeys();

}  // namespace protocol
