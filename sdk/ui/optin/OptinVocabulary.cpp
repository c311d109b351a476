/*
 * Turns the opt-in enums into text and back with the help of three constant tables. Extras and
 * occurrences are looked up by scanning their table from the top and comparing whole values, so a
 * key with a stray space finds nothing. Places use their number as the index instead. A value or
 * text without an entry comes back as nullopt, an empty view or the bare number, depending on the
 * function.
 */
#include "sdk/ui/optin/OptinVocabulary.h"

#include <utility>

namespace veko {

namespace {

using C = IDFAOptinConstants;

// The array size is fixed at kExtrasCount, so a row too many does not compile, but a missing one
// does. The gap at the end is then filled with a row holding enum value 0 and no key: ExtraKey
// returns an empty view for the forgotten extra, and AllExtras lists FullSubliminalColors twice.
// Add the enum value, the count and the row together.
constexpr std::array<std::pair<Extras, std::string_view>, kExtrasCount> kExtraKeys{{
    {Extras::FullSubliminalColors, C::FullSubliminalColors},
    {Extras::FullSubliminalColorsNoTransparency, C::FullSubliminalColorsNoTransparency},
    {Extras::SubliminalBackground, C::SubliminalBackground},
    {Extras::SubliminalBackgroundFull, C::SubliminalBackgroundFull},
    {Extras::ArrowsLeftRight, C::ArrowsLeftRight},
    {Extras::EmojiButtons, C::EmojiButtons},
    {Extras::ButtonWideSubliminalColors, C::ButtonWideSubliminalColors},
    {Extras::HighlightedYes, C::HighlightedYes},
    {Extras::XButton, C::XButton},
    {Extras::MoreInfoTransition, C::MoreInfoTransition},
    {Extras::Stylized, C::Stylized},
    {Extras::Hand, C::Hand},
    {Extras::DisabledNo, C::DisabledNo},
    {Extras::PlayIconNextToYes, C::PlayIconNextToYes},
    {Extras::Multiple, C::Multiple},
    {Extras::MultipleQuestion, C::MultipleQuestion},
    {Extras::MultipleQuestionSingleChoice, C::MultipleQuestionSingleChoice},
    {Extras::ConfettiParticle, C::ConfettiParticle},
    {Extras::HappyFaceParticle, C::HappyFaceParticle},
    {Extras::SadFaceParticle, C::SadFaceParticle},
    {Extras::HappyThumbsUp, C::HappyThumbsUp},
    {Extras::ReversedButtons, C::ReversedButtons},
    {Extras::AggressiveOptin, C::AggressiveOptin},
    {Extras::DiamondIcon, C::DiamondIcon},
    {Extras::ProgressAmount, C::ProgressAmount},
    {Extras::KillProgress, C::KillProgress},
    {Extras::YoutubeIcon, C::YoutubeIcon},
    {Extras::TapCount, C::TapCount},
    {Extras::MultipleEndless, C::MultipleEndless},
    {Extras::MultipleSwitch, C::MultipleSwitch},
    {Extras::WarningIcon, C::WarningIcon},
    {Extras::GamesIcon, C::GamesIcon},
    {Extras::VerticalNativeButtons, C::VerticalNativeButtons},
}};

// One row serves both directions: text is the configuration spelling, which is parsed and written
// back, while name is only used for display.
struct OccurenceRow {
    Occurence value;
    std::string_view text;
    std::string_view name;
};

constexpr std::array<OccurenceRow, 5> kOccurences{{
    {Occurence::EveryTime, "every_time", "EveryTime"},
    {Occurence::Once, "once", "Once"},
    {Occurence::EveryLevel5, "every_level_until_5", "EveryLevel5"},
    {Occurence::EveryLevel3, "every_level_until_3", "EveryLevel3"},
    {Occurence::EvenNo, "even_no", "EvenNo"},
}};

// The position in this list is the numeric value of OptinPlace, so Banner, which is 7, must stay
// the eighth entry. Inserting a name in the middle shifts the names after it.
constexpr std::array<std::string_view, 10> kPlaceNames{
    "Off",        "SessionStart", "Level1", "Level2", "FirstWin",
    "DebugPanel", "DebugConsole", "Banner", "Custom", "SecondLevelInSession"};

}  // namespace

std::string_view ExtraKey(Extras extra) {
    for (const auto& [value, key] : kExtraKeys) {
        if (value == extra)
            return key;
    }
    return {};
}

std::optional<Extras> ExtraFromKey(std::string_view key) {
    for (const auto& [value, text] : kExtraKeys) {
        if (text == key)
            return value;
    }
    return std::nullopt;
}

const std::array<Extras, kExtrasCount>& AllExtras() {
    // Built on the first call from the key table and kept until the process ends, so callers may
    // hold on to the reference.
    static const std::array<Extras, kExtrasCount> all = [] {
        std::array<Extras, kExtrasCount> values{};
        for (std::size_t i = 0; i < kExtraKeys.size(); ++i)
            values[i] = kExtraKeys[i].first;
        return values;
    }();
    return all;
}

std::optional<Occurence> OccurenceFromString(std::string_view text) {
    for (const OccurenceRow& row : kOccurences) {
        if (row.text == text)
            return row.value;
    }
    return std::nullopt;
}

std::string_view OccurenceString(Occurence occurence) {
    for (const OccurenceRow& row : kOccurences) {
        if (row.value == occurence)
            return row.text;
    }
    return {};
}

std::string OccurenceName(Occurence occurence) {
    for (const OccurenceRow& row : kOccurences) {
        if (row.value == occurence)
            return std::string(row.name);
    }
    // A number cast to the enum from outside still gives readable output: 7 becomes "7".
    return std::to_string(static_cast<int>(occurence));
}

std::string OptinPlaceName(OptinPlace place) {
    const auto index = static_cast<std::int32_t>(place);
    // The test is made on the signed number, because -1 cast to size_t would be a huge index. Both
    // -1 and 10 fall through and are returned as digits.
    if (index >= 0 && index < static_cast<std::int32_t>(kPlaceNames.size()))
        return std::string(kPlaceNames[static_cast<std::size_t>(index)]);
    return std::to_string(index);
}

}  // namespace veko
