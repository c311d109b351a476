#pragma once
// The words of the tracking opt-in configuration: extras, occurrences, places, popup types, and the
// built-in texts the flow falls back on.
//
//   Extras                 optional behaviours a configuration switches on by key string ("x_button", ...)
//   ExtraKey(extra)        the key string of an extra ("" for a value outside the table)
//   ExtraFromKey(key)      the extra of an exact, case-sensitive key string, or none
//   AllExtras()            the 33 values in table order
//   Occurence              how often a test's popup may open ("every_time", "once", ...)
//   OccurenceFromString    exact match only; none for any other text (a different letter case included)
//   OccurenceName          "EveryTime", "Once", ... for log lines
//   OptinPlace             where an attempt comes from; OptinPlaceName gives the name written into events
//                          and log lines, or the number as text for a value without a name
//   ClickType              declared, used nowhere
//   IDFAOptinConstants     the 33 key strings under the extras' names (nothing reads it)
//   OptinTexts             built-in texts: the native-look alert's defaults, the "$GAME_NAME" placeholder,
//                          the icon names of popup type 1, "Back"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veko {

enum class Extras : std::int32_t {
    FullSubliminalColors = 0,
    FullSubliminalColorsNoTransparency = 1,
    SubliminalBackground = 2,
    SubliminalBackgroundFull = 3,
    ArrowsLeftRight = 4,
    EmojiButtons = 5,
    ButtonWideSubliminalColors = 6,
    HighlightedYes = 7,
    XButton = 8,
    MoreInfoTransition = 9,
    Stylized = 10,
    Hand = 11,
    DisabledNo = 12,
    PlayIconNextToYes = 13,
    Multiple = 14,
    MultipleQuestion = 15,
    MultipleQuestionSingleChoice = 16,
    ConfettiParticle = 17,
    HappyFaceParticle = 18,
    SadFaceParticle = 19,
    HappyThumbsUp = 20,
    ReversedButtons = 21,
    AggressiveOptin = 22,
    DiamondIcon = 23,
    ProgressAmount = 24,
    KillProgress = 25,
    YoutubeIcon = 26,
    TapCount = 27,
    MultipleEndless = 28,
    MultipleSwitch = 29,
    WarningIcon = 30,
    GamesIcon = 31,
    VerticalNativeButtons = 32,
};

inline constexpr int kExtrasCount = 33;

std::string_view ExtraKey(Extras extra);
std::optional<Extras> ExtraFromKey(std::string_view key);
const std::array<Extras, kExtrasCount>& AllExtras();

enum class Occurence : std::int32_t { EveryTime = 0, Once = 1, EveryLevel5 = 2, EveryLevel3 = 3, EvenNo = 4 };

std::optional<Occurence> OccurenceFromString(std::string_view text);
std::string_view OccurenceString(Occurence occurence);
std::string OccurenceName(Occurence occurence);

enum class OptinPlace : std::int32_t {
    Off = 0,
    SessionStart = 1,
    Level1 = 2,
    Level2 = 3,
    FirstWin = 4,
    DebugPanel = 5,
    DebugConsole = 6,
    Banner = 7,
    Custom = 8,
    SecondLevelInSession = 9,
};

std::string OptinPlaceName(OptinPlace place);

enum class ClickType : std::int32_t { No = 0, Yes = 1, XButton = 2, MoreInfo = 3, BackButton = 4 };

struct IDFAOptinConstants {
    static constexpr const char* FullSubliminalColors = "full_subliminal_colors";
    static constexpr const char* FullSubliminalColorsNoTransparency =
        "full_subliminal_colors_no_transparency";
    static constexpr const char* SubliminalBackground = "background_subliminal";
    static constexpr const char* SubliminalBackgroundFull = "background_subliminal_full";
    static constexpr const char* ArrowsLeftRight = "arrows_left_right";
    static constexpr const char* EmojiButtons = "emoji";
    static constexpr const char* ButtonWideSubliminalColors = "small_subliminal_colors";
    static constexpr const char* HighlightedYes = "highlighted_yes";
    static constexpr const char* XButton = "x_button";
    static constexpr const char* MoreInfoTransition = "more_info_transition";
    static constexpr const char* Stylized = "stylized";
    static constexpr const char* Hand = "hand_gif";
    static constexpr const char* DisabledNo = "disabled_no";
    static constexpr const char* PlayIconNextToYes = "play_icon_next_to_yes";
    static constexpr const char* Multiple = "multiple";
    static constexpr const char* MultipleQuestion = "question_multiple";
    static constexpr const char* MultipleQuestionSingleChoice = "question_multiple_single_button";
    static constexpr const char* ConfettiParticle = "confetti_particle";
    static constexpr const char* HappyFaceParticle = "happy_face_particle";
    static constexpr const char* SadFaceParticle = "sad_face_particle";
    static constexpr const char* HappyThumbsUp = "happy_thumbsup_face";
    static constexpr const char* ReversedButtons = "reversed_options";
    static constexpr const char* AggressiveOptin = "aggressive_optin";
    static constexpr const char* DiamondIcon = "diamond_icon";
    static constexpr const char* ProgressAmount = "progress_amount";
    static constexpr const char* KillProgress = "kill_progress";
    static constexpr const char* YoutubeIcon = "youtube_icon";
    static constexpr const char* TapCount = "tap_count";
    static constexpr const char* MultipleEndless = "endless_multiple";
    static constexpr const char* MultipleSwitch = "multiple_switch";
    static constexpr const char* WarningIcon = "warning_icon";
    static constexpr const char* GamesIcon = "games_icon";
    static constexpr const char* VerticalNativeButtons = "vertical_native_buttons";
};

struct OptinTexts {
    static constexpr const char* GameNamePlaceholder = "$GAME_NAME";
    static constexpr const char* NativeTitle =
        "$GAME_NAME would like permission to track you across apps and websites owned by other companies.";
    static constexpr const char* NativeDescription =
        "Your data may be used by Tarvel and its partners for personalized advertising and analytics "
        "purposes.";
    static constexpr const char* NativeYes = "Allow Tracking";
    static constexpr const char* NativeNo = "Ask App Not To Track";
    static constexpr const char* Back = "Back";
    static constexpr const char* AreYouSure = "Are you sure?";
    static constexpr const char* Confirm = "I understand and confirm";
    static constexpr const char* Ok = "OK";
    static constexpr const char* MoreInfo = "More Info";

    static constexpr const char* IconCow = "$ICON_COW";
    static constexpr const char* IconEarth = "$ICON_EARTH";
    static constexpr const char* IconAppleVsAndroid = "$ICON_APPLEVSANDROID";
    static constexpr const char* IconUsaFlag = "$ICON_USAFLAG";
    static constexpr const char* IconRose = "$ICON_ROSE";
    static constexpr const char* IconViolet = "$ICON_VIOLET";
    static constexpr const char* IconSugar = "$ICON_SUGAR";
    static constexpr const char* IconHeart = "$ICON_HEART";
};

}  // namespace veko
