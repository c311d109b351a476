/*
 * Turns the text of remote values into typed settings by walking one table. Each row of
 * kRemoteMembers ties a key to the static member it fills and, for lists, to the check that guards
 * it; ReadMember picks the parser from the pointer's type, and AssignList runs the check. A parser
 * or check that refuses a value throws, and ReadRemoteConfig turns the first throw into log lines
 * and a false result. Row order matters: the check on LevelToUnlockSkin reads LevelOrder and
 * SkinsOrderNumbered, so those two rows come before it.
 */
#include "game/core/GameSettings.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

#include "engine/log/Logger.h"
#include "engine/text/QuotedText.h"
#include "foundation/prefs/JsonHelper.h"
#include "game/level/LevelsManager.h"
#include "game/skins/GlobalSkinsProcessor.h"

namespace Gameplay {

namespace {

// The built-in order: the first 97 ids are a permutation of 0..96, the last 80 one of 0..79.
constexpr std::array<int, 177> kDefaultLevelOrder{
    0,  3,  62, 1,  20, 23, 21, 8,  31, 54, 26, 36, 40, 16, 67, 41, 63, 46, 56, 44, 2,  33, 55, 37, 57, 58,
    32, 61, 68, 65, 25, 43, 34, 18, 70, 17, 22, 24, 30, 29, 28, 12, 13, 14, 15, 35, 19, 42, 38, 39, 45, 47,
    6,  7,  9,  10, 5,  11, 50, 51, 52, 53, 49, 48, 59, 27, 66, 4,  64, 69, 60, 71, 72, 73, 74, 75, 76, 77,
    78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 24, 13, 19, 51, 32, 16, 41,
    47, 63, 8,  70, 79, 29, 25, 21, 23, 44, 27, 36, 67, 48, 31, 38, 34, 73, 12, 14, 61, 35, 75, 37, 53, 26,
    28, 52, 1,  18, 62, 43, 2,  0,  33, 59, 57, 64, 40, 77, 3,  60, 74, 30, 69, 15, 58, 42, 6,  11, 7,  65,
    20, 71, 46, 56, 78, 22, 66, 55, 45, 49, 10, 17, 9,  50, 5,  72, 4,  54, 76, 68, 39};

// Puts the key into the text, so the one handler in ReadRemoteConfig can log what() without
// knowing which row failed.
class RemoteValueError : public std::runtime_error {
public:
    RemoteValueError(std::string_view key, const std::string& problem)
        : std::runtime_error("RemoteValueError: \"" + std::string(key) + "\" " + problem) {}
};

// The white space that invariant-culture number parsing skips around a number.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The result is a view into the caller's characters and must not outlive them. Text of nothing but
// white space gives an empty view, which both number parsers refuse.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// A remote value may be any size; its error line quotes only a prefix.
std::string Quoted(std::string_view text) {
    return engine::QuotedText::Prefix(text);
}

// Takes the sign off by hand, reads the rest as digits and puts the sign back: " -12 " is trimmed
// to "-12", read as 12 and returned as -12.
int ParseInt(std::string_view key, const std::string& text) {
    std::string_view digits = Trim(text);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // 64 bits leave room for values just past int, so "2147483648" parses and then gets the range
    // error, and "-2147483648" can be held as a positive number before it is negated. A number too
    // long even for 64 bits fails in from_chars and is reported as not an integer.
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars accepts a minus of its own, so the last test is what refuses "--5" and "+-5". The
    // empty test must stay ahead of front(), which is undefined on an empty view; the end test
    // refuses trailing text such as "12abc".
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() ||
        digits.front() == '-')
        throw RemoteValueError(key, "is not an integer: " + Quoted(text));
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw RemoteValueError(key, "is out of the int range: " + Quoted(text));
    return static_cast<int>(value);
}

float ParseFloat(std::string_view key, const std::string& text) {
    std::string_view number = Trim(text);
    // from_chars takes no '+' and would take "inf" and "nan", which are not decimal numbers.
    if (!number.empty() && number.front() == '+') {
        number.remove_prefix(1);
        if (!number.empty() && number.front() == '-')
            throw RemoteValueError(key, "is not a decimal number: " + Quoted(text));
    }
    const bool hasDigit = number.find_first_of("0123456789") != std::string_view::npos;
    const bool onlyNumberCharacters = number.find_first_not_of("0123456789.eE+-") == std::string_view::npos;
    float value = 0.0f;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    if (!hasDigit || !onlyNumberCharacters || error != std::errc{} || end != number.data() + number.size())
        throw RemoteValueError(key, "is not a decimal number: " + Quoted(text));
    return value;
}

bool FitsInt(const nlohmann::json& element) {
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    // The unsigned test must come first: the library stores parsed non-negative integers as
    // unsigned, and is_number_integer is true for them too. Read as signed, 18446744073709551615
    // would turn into -1 and pass.
    if (element.is_number_unsigned())
        return element.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax);
    if (element.is_number_integer())
        return element.get<std::int64_t>() >= kMin && element.get<std::int64_t>() <= kMax;
    return false;  // floats, texts, null, arrays, objects
}

std::vector<int> ParseList(std::string_view key, const std::string& text) {
    using HolmGames::Utilities::JsonHelper;
    std::vector<nlohmann::json> elements;
    try {
        elements = JsonHelper::GetJsonArray<nlohmann::json>(text);
    } catch (const nlohmann::json::exception& e) {
        throw RemoteValueError(key, "is not a JSON array of integers: " + Quoted(text) + " (" +
                                        engine::QuotedText::Bounded(e.what()) + ")");
    }
    std::vector<int> list;
    list.reserve(elements.size());
    for (const nlohmann::json& element : elements) {
        if (!FitsInt(element))
            throw RemoteValueError(key, "holds something other than an int: " + Quoted(text));
        list.push_back(element.get<int>());
    }
    return list;
}

// With 97 levels, id 96 passes and 97 is refused. Repeats are allowed, as the built-in order has
// them too, and an empty list passes, so callers test the length themselves.
void RequireLevelIds(std::string_view key, const std::vector<int>& ids, int levelCount) {
    for (int id : ids) {
        if (id < 0 || id >= levelCount)
            throw RemoteValueError(
                key, "names level " + std::to_string(id) + " of " + std::to_string(levelCount) + " levels");
    }
}

// The skins model's list is what the remote order builds from the authored skins (skins it does not name
// are left out), so that list, not the authored one, decides how many skins need trial levels.
int OrderedSkinCount(const std::vector<int>& skinsOrder, int authoredSkinCount) {
    return static_cast<int>(GlobalSkinsProcessor::OrderedSkinIndices(skinsOrder, authoredSkinCount).size());
}

// The trial-level insertion of a later scene start, tried on a copy now so that lists it cannot use are
// refused at boot instead.
void RequireInsertableTrialLevels(std::string_view key, int authoredSkinCount) {
    // Only the answer counts; the changed copy is dropped. The settings are read as they stand at
    // this moment, so the new level order and skin order must already be assigned.
    std::vector<int> order = GameSettings::LevelOrder;
    std::string whyNot;
    const int skinCount = OrderedSkinCount(GameSettings::SkinsOrderNumbered, authoredSkinCount);
    if (!LevelsManager::InsertTrialLevels(order, skinCount, &whyNot))
        throw RemoteValueError(key, "cannot place the trial levels: " + whyNot);
}

// How a list is checked before it replaces its member.
enum class ListRule { None, LevelOrder, SkinsOrder, UnlockSpacing, ThemeList };

// The pointer type held by the variant selects the parser, and the rule matters to lists alone.
// The table's size must equal its number of rows: a row left unfilled would carry an empty key and
// a null list pointer.
struct RemoteMember {
    std::string_view key;
    std::variant<std::vector<int>*, int*, bool*, float*> member;
    ListRule rule = ListRule::None;
};

// In the order the keys are read.
constexpr std::array<RemoteMember, 21> kRemoteMembers{{
    {"Level_Order", &GameSettings::LevelOrder, ListRule::LevelOrder},
    {"SkinsOrderNumbered", &GameSettings::SkinsOrderNumbered, ListRule::SkinsOrder},
    {"LevelToUnlockSkin", &GameSettings::LevelToUnlockSkin, ListRule::UnlockSpacing},
    {"PoolsideLevelOrder", &GameSettings::PoolsideLevelOrder, ListRule::ThemeList},
    {"GroceryLevelOrder", &GameSettings::GroceryLevelOrder, ListRule::ThemeList},
    {"FashionLevelOrder", &GameSettings::FashionLevelOrder, ListRule::ThemeList},
    {"CozyLevelOrder", &GameSettings::CozyLevelOrder, ListRule::ThemeList},
    {"KitchenLevelOrder", &GameSettings::KitchenLevelOrder, ListRule::ThemeList},
    {"MinAccuracyToPassLevel", &GameSettings::MinAccuracyToPassLevel},
    {"IsReferenceImageOn", &GameSettings::IsReferenceImageOn},
    {"DontShowInterAfterRewarded", &GameSettings::DontShowInterAfterRewarded},
    {"IsReferenceImageBlack", &GameSettings::IsReferenceImageBlack},
    {"IsWoodLightColor", &GameSettings::IsWoodLightColor},
    {"ShowInterstitialOnFail", &GameSettings::ShowInterstitialOnFail},
    {"IsSoundEnabled", &GameSettings::IsSoundEnabled},
    {"UseNewSqueezeSystem", &GameSettings::UseNewSqueezeSystem},
    {"AdDelayOnLevelEnd", &GameSettings::AdDelayOnLevelEnd},
    {"FirstTouchSnapThreshold", &GameSettings::FirstTouchSnapThreshold},
    {"TotalSnapThreshold", &GameSettings::TotalSnapThreshold},
    {"LoseItYield", &GameSettings::LoseItYield},
    {"FreeSkinLevel", &GameSettings::FreeSkinLevel},
}};

// The list arrives by value and, for most rules, is moved in after its check, so a refused list
// leaves the member as it was.
void AssignList(const RemoteMember& entry, std::vector<int>& member, std::vector<int> list,
                const GameSettings::RemoteLimits& limits) {
    const std::string_view key = entry.key;
    switch (entry.rule) {
        case ListRule::LevelOrder:
            if (list.empty())
                throw RemoteValueError(key, "is empty");
            RequireLevelIds(key, list, limits.levelCount);
            break;
        case ListRule::SkinsOrder: {
            // Only an empty order can be short: it keeps every authored skin, and each needs a theme entry.
            const int skinsAfterFirst = OrderedSkinCount(list, limits.authoredSkinCount) - 1;
            // Six authored skins and the order [] give a count of 6, so 5 entries are needed, 0
            // are there and the order is refused. With one authored skin the need is 0 and []
            // passes.
            if (static_cast<int>(list.size()) < skinsAfterFirst)
                throw RemoteValueError(key, "has fewer entries than the " + std::to_string(skinsAfterFirst) +
                                                " skins after the first");
            break;
        }
        case ListRule::ThemeList:
            if (list.size() < 3)
                throw RemoteValueError(key, "has fewer than three level ids");
            RequireLevelIds(key, list, limits.levelCount);
            break;
        case ListRule::UnlockSpacing: {
            // The insertion reads the settings themselves, so it is tried with the new list in place.
            std::vector<int> previous = std::exchange(member, std::move(list));
            try {
                RequireInsertableTrialLevels(key, limits.authoredSkinCount);
            } catch (...) {
                member = std::move(previous);
                throw;
            }
            // Leaves the function, not just the switch: list has been moved from, and the
            // assignment at the end would overwrite the new spacing with what is left of it.
            return;
        }
        case ListRule::None:
            break;
    }
    member = std::move(list);
}

// Parsing finishes before the assignment, so text that fails to parse leaves the member untouched.
// A new member type needs a branch here, or its rows would be asked for and then ignored.
void ReadMember(const RemoteMember& entry, const std::string& text,
                const GameSettings::RemoteLimits& limits) {
    const std::string_view key = entry.key;
    if (auto* list = std::get_if<std::vector<int>*>(&entry.member))
        AssignList(entry, **list, ParseList(key, text), limits);
    else if (auto* integer = std::get_if<int*>(&entry.member))
        **integer = ParseInt(key, text);
    else if (auto* flag = std::get_if<bool*>(&entry.member))
        **flag = ParseInt(key, text) == 1;
    else if (auto* number = std::get_if<float*>(&entry.member))
        **number = ParseFloat(key, text);
}

}  // namespace

// Also runs while the static members are being initialized, since LevelOrder starts from it; that
// works because the array it copies is a compile-time constant.
std::vector<int> GameSettings::DefaultLevelOrder() {
    return {kDefaultLevelOrder.begin(), kDefaultLevelOrder.end()};
}

std::vector<int>* GameSettings::ThemeLevelOrder(int theme) {
    switch (theme) {
        case 1:
            return &KitchenLevelOrder;
        case 2:
            return &CozyLevelOrder;
        case 3:
            return &FashionLevelOrder;
        case 4:
            return &PoolsideLevelOrder;
        case 5:
            return &GroceryLevelOrder;
        default:
            return nullptr;
    }
}

// Repeats the initial values written beside the members in the class, so a changed default has to
// be changed in both places.
void GameSettings::ResetToDefaults() {
    LevelOrder = DefaultLevelOrder();
    MinAccuracyToPassLevel = 70;
    IsReferenceImageOn = true;
    IsReferenceImageBlack = false;
    DontShowInterAfterRewarded = true;
    UseNewSqueezeSystem = true;
    IsWoodLightColor = false;
    AdDelayOnLevelEnd = 0.85f;
    FirstTouchSnapThreshold = 0.0f;
    TotalSnapThreshold = 2.0f;
    ShowInterstitialOnFail = true;
    IsSoundEnabled = true;
    LoseItYield = 2.14f;
    FreeSkinLevel = 2;
    SkinsOrderNumbered = {2, 5, 4, 1, 3};
    LevelToUnlockSkin = {2, 2, 2, 2, 2, 2, 2, 2};
    PoolsideLevelOrder = {89, 50, 58};
    GroceryLevelOrder = {91, 4, 67};
    FashionLevelOrder = {54, 52, 8};
    CozyLevelOrder = {43, 46, 72};
    KitchenLevelOrder = {56, 28, 33};
}

// There is no rollback: if the last key is bad, the 20 rows before it have already taken their
// remote values when this returns false. An empty valueOf throws std::bad_function_call and ends
// the same way as bad text.
bool GameSettings::ReadRemoteConfig(const RemoteValueSource& valueOf, const RemoteEventSink& logEvent,
                                    const RemoteLimits& limits) {
    try {
        for (const RemoteMember& entry : kRemoteMembers)
            ReadMember(entry, valueOf(entry.key), limits);
        return true;
    } catch (const std::exception& e) {
        engine::Logger::Error("ERROR - remote config data is corrupt");
        engine::Logger::Error(std::string("Exception") + e.what());
        // The sink is optional; calling an empty one would throw from inside the handler and reach
        // the caller.
        if (logEvent)
            logEvent(std::string(kCorruptRemoteDataEvent));
        return false;
    }
}

}  // namespace Gameplay
