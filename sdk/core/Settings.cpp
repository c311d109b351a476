/*
 * Loads the SDK settings from a JSON file and shares one cached copy with the callers. Instance
 * and NullableInstance both ask TheCache, which is given LoadAsset as its loader; LoadAsset reads
 * the file and passes the text to Settings::Parse, which checks it member by member through
 * Reader. Parse touches no file and no cache, so it can be used alone. A failed check travels back
 * as a reason text, and the whole file is then dropped rather than used in part.
 */
#include "sdk/core/Settings.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/text/JsonText.h"
#include "sdk/core/KeptFileValue.h"
#include "sdk/core/Log.h"

namespace veko {

namespace {

// The attribution tokens of every settings object in use never reach a log line.
void HideTokens(const Settings& settings) {
    // Only the five attribution texts are registered here; the game id and the ad unit ids are not
    // hidden from the log.
    for (const std::string* token :
         {&settings.AttributionAndroidAppToken, &settings.AttributionAndroidInterstitialClickEvent,
          &settings.AttributionAndroidInterstitialImpressionEvent,
          &settings.AttributionAndroidRewardedImpressionEvent,
          &settings.AttributionAndroidBannerImpressionEvent})
        Log::AddSecret(*token);
}

KeptFileValue<Settings>& TheCache() {
    // Allocated once and not deleted, so references handed out by Instance() stay valid even while
    // other static objects are destroyed at exit. HideTokens is passed in so that the tokens are
    // registered for loaded and for installed settings alike.
    static auto* const cache =
        new KeptFileValue<Settings>(std::filesystem::path(Settings::kDefaultAssetPath), HideTokens);
    return *cache;
}

// The settings of the asset file; nothing when there is none (not reported) or it is not a settings file.
std::optional<Settings> LoadAsset(const std::filesystem::path& path) {
    // Binary mode hands the parser the bytes of the file without line-end translation. A file that
    // cannot be opened returns nothing without a log line, whereas one that opens but does not
    // parse is reported below.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    std::string whyNot;
    std::optional<Settings> settings = Settings::Parse(text.str(), &whyNot);
    if (!settings)
        Log::Error("Ignoring " + path.string() + ": not a settings file, " + whyNot, "NullableInstance");
    return settings;
}

// Reads one optional member into `out`; false (and the reason) when it has the wrong type.
class Reader {
public:
    // Keeps references only, so the JSON object and the reason text must outlive the reader.
    Reader(const nlohmann::json& object, std::string& whyNot) : object_(object), whyNot_(whyNot) {}

    // As in the other typed readers, an absent member returns true and leaves `out` as it was,
    // which is how the defaults of Settings survive. A wrong type returns false, also without
    // touching `out`.
    bool Text(const char* name, std::string& out) {
        const nlohmann::json* value = Find(name);
        if (value == nullptr)
            return true;
        if (!value->is_string())
            return Fail(name, "a text");
        out = value->get<std::string>();
        return true;
    }
    bool Bool(const char* name, bool& out) {
        const nlohmann::json* value = Find(name);
        if (value == nullptr)
            return true;
        if (!value->is_boolean())
            return Fail(name, "true or false");
        out = value->get<bool>();
        return true;
    }
    bool Int(const char* name, std::int32_t& out) {
        const nlohmann::json* value = Find(name);
        if (value == nullptr)
            return true;
        // A number written with a fraction or an exponent, such as 3.0, is stored as floating
        // point and fails here even when its value is whole.
        if (!value->is_number_integer())
            return Fail(name, "an integer");
        const auto number = value->get<std::int64_t>();
        // Unsigned values are checked in their own type, because the signed copy can wrap:
        // 18446744073709551615 becomes -1 in `number` and would pass the range check below.
        if (value->is_number_unsigned() && value->get<std::uint64_t>() > INT32_MAX)
            return Fail(name, "a 32-bit integer");
        if (number < INT32_MIN || number > INT32_MAX)
            return Fail(name, "a 32-bit integer");
        out = static_cast<std::int32_t>(number);
        return true;
    }
    bool Colour(const char* name, engine::Color& out) {
        const nlohmann::json* value = Find(name);
        if (value == nullptr)
            return true;
        if (!value->is_object())
            return Fail(name, "an object of r, g, b, a");
        // Filled apart from `out`, so a bad channel leaves the caller's colour untouched. Channels
        // left out are 0: {"r": 1} gives 1, 0, 0, 0, which has zero alpha. Values outside 0 to 1
        // are neither rejected nor clamped.
        engine::Color colour{0.0f, 0.0f, 0.0f, 0.0f};
        for (auto [channel, target] : {std::pair{"r", &colour.r}, std::pair{"g", &colour.g},
                                       std::pair{"b", &colour.b}, std::pair{"a", &colour.a}}) {
            // An absent channel is skipped, but a null one is present and not a number, so it
            // fails the file, unlike a null top-level member. The negated comparison below also
            // turns away a NaN, for which every ordered comparison is false.
            const auto it = value->find(channel);
            if (it == value->end())
                continue;
            // A double beyond the float range has no float value.
            if (!it->is_number() ||
                !(std::abs(it->get<double>()) <= double{std::numeric_limits<float>::max()}))
                return Fail(name, "an object of r, g, b, a numbers");
            *target = it->get<float>();
        }
        out = colour;
        return true;
    }

private:
    // Treats a member that is null like one that is absent. The pointer leads into the JSON object
    // and is valid only as long as that is.
    const nlohmann::json* Find(const char* name) const {
        const auto it = object_.find(name);
        return it == object_.end() || it->is_null() ? nullptr : &*it;
    }
    // Returns false so that a reader can report and leave in one statement. The text holds the
    // member's name and the expected type, not the value found.
    bool Fail(const char* name, const char* expected) {
        whyNot_ = std::string("\"") + name + "\" must be " + expected;
        return false;
    }

    const nlohmann::json& object_;
    std::string& whyNot_;
};

}  // namespace

std::optional<Settings> Settings::Parse(std::string_view json, std::string* whyNot) {
    // An empty reason means that nothing has failed so far; the steps below test it instead of a
    // separate flag.
    std::string reason;
    // The reason never quotes the text: it may hold tokens.
    const nlohmann::json root = engine::JsonText::Parse(json, &reason).value_or(nlohmann::json());
    if (reason.empty() && !root.is_object())
        reason = "not a JSON object";

    Settings settings;
    if (reason.empty()) {
        Reader read(root, reason);
        // The enums are read through plain integers that start at the defaults, so an absent
        // member casts back to the default.
        std::int32_t level = static_cast<std::int32_t>(settings.LogLevel);
        std::int32_t environment = static_cast<std::int32_t>(settings.AttributionEnvironment);
        // The chain stops at the first member that fails, so the reason names the first bad one in
        // this order, not in the order of the file.
        const bool ok = read.Text("NUBOGameId", settings.NUBOGameId) &&
                        read.Bool("UsePushNotifications", settings.UsePushNotifications) &&
                        read.Int("LogLevel", level) &&
                        read.Colour("BannerBackgroundColor", settings.BannerBackgroundColor) &&
                        read.Text("AndroidBannerAdUnitId", settings.AndroidBannerAdUnitId) &&
                        read.Text("AndroidInterstitialAdUnitId", settings.AndroidInterstitialAdUnitId) &&
                        read.Text("AndroidRewardedVideoAdUnitId", settings.AndroidRewardedVideoAdUnitId) &&
                        read.Int("AttributionEnvironment", environment) &&
                        read.Text("AttributionAndroidAppToken", settings.AttributionAndroidAppToken) &&
                        read.Text("AttributionAndroidInterstitialClickEvent",
                                  settings.AttributionAndroidInterstitialClickEvent) &&
                        read.Text("AttributionAndroidInterstitialImpressionEvent",
                                  settings.AttributionAndroidInterstitialImpressionEvent) &&
                        read.Text("AttributionAndroidRewardedImpressionEvent",
                                  settings.AttributionAndroidRewardedImpressionEvent) &&
                        read.Text("AttributionAndroidBannerImpressionEvent",
                                  settings.AttributionAndroidBannerImpressionEvent) &&
                        read.Int("AnalyticsQueueCap", settings.AnalyticsQueueCap);
        // The veko:: prefix is needed because inside Settings the member of the same name hides
        // the type. The cast accepts numbers without an enumerator, such as 2 for the environment.
        settings.LogLevel = static_cast<veko::LogLevel>(level);
        settings.AttributionEnvironment = static_cast<veko::AttributionEnvironment>(environment);
        // After a failure `settings` may be partly filled; it is dropped and only the reason
        // leaves the function.
        if (ok)
            return settings;
    }
    if (whyNot != nullptr)
        *whyNot = reason;
    return std::nullopt;
}

const Settings* Settings::NullableInstance() {
    return TheCache().Get(LoadAsset);
}

const Settings& Settings::Instance() {
    // The second function supplies default settings when LoadAsset yields nothing, so a reference
    // can be returned in that case too.
    return TheCache().GetOr(LoadAsset, [] { return Settings{}; });
}

void Settings::SetAssetPath(std::filesystem::path path) {
    TheCache().SetPath(std::move(path));
}

std::filesystem::path Settings::AssetPath() {
    return TheCache().Path();
}

void Settings::Use(Settings settings) {
    TheCache().Use(std::move(settings));
}

}  // namespace veko
