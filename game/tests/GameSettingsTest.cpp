// Reading the remote configuration into the settings: the fixed key order, the text forms, and what the
// first unusable value does (earlier keys keep their remote values, later ones their defaults, one report).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Logger.h"
#include "game/core/GameSettings.h"

namespace {

using Gameplay::GameSettings;

// The keys in the order they must be read.
const std::vector<std::string> kKeyOrder = {"Level_Order",
                                            "SkinsOrderNumbered",
                                            "LevelToUnlockSkin",
                                            "PoolsideLevelOrder",
                                            "GroceryLevelOrder",
                                            "FashionLevelOrder",
                                            "CozyLevelOrder",
                                            "KitchenLevelOrder",
                                            "MinAccuracyToPassLevel",
                                            "IsReferenceImageOn",
                                            "DontShowInterAfterRewarded",
                                            "IsReferenceImageBlack",
                                            "IsWoodLightColor",
                                            "ShowInterstitialOnFail",
                                            "IsSoundEnabled",
                                            "UseNewSqueezeSystem",
                                            "AdDelayOnLevelEnd",
                                            "FirstTouchSnapThreshold",
                                            "TotalSnapThreshold",
                                            "LoseItYield",
                                            "FreeSkinLevel"};

// A remote configuration where every value differs from its default, usable with up to three skins.
std::map<std::string, std::string> ValidRemote() {
    return {{"Level_Order", "[5,4,3]"},
            {"SkinsOrderNumbered", "[1,2]"},
            {"LevelToUnlockSkin", "[1,1]"},
            {"PoolsideLevelOrder", "[1,2,3]"},
            {"GroceryLevelOrder", "[4,5,6]"},
            {"FashionLevelOrder", "[7,8,9]"},
            {"CozyLevelOrder", "[10,11,12]"},
            {"KitchenLevelOrder", "[13,14,15,16]"},
            {"MinAccuracyToPassLevel", "80"},
            {"IsReferenceImageOn", "0"},
            {"DontShowInterAfterRewarded", "0"},
            {"IsReferenceImageBlack", "1"},
            {"IsWoodLightColor", "1"},
            {"ShowInterstitialOnFail", "0"},
            {"IsSoundEnabled", "0"},
            {"UseNewSqueezeSystem", "0"},
            {"AdDelayOnLevelEnd", "1.5"},
            {"FirstTouchSnapThreshold", "0.25"},
            {"TotalSnapThreshold", "1.75"},
            {"LoseItYield", "3"},
            {"FreeSkinLevel", "4"}};
}

std::string Text(const std::vector<int>& list) {
    std::string text = "[";
    for (std::size_t i = 0; i < list.size(); ++i)
        text += (i > 0 ? "," : "") + std::to_string(list[i]);
    return text + "]";
}
std::string Text(bool value) {
    return value ? "true" : "false";
}
std::string Text(int value) {
    return std::to_string(value);
}
std::string Text(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

// Every member as text, in key order.
std::vector<std::string> Snapshot() {
    using S = GameSettings;
    return {Text(S::LevelOrder),
            Text(S::SkinsOrderNumbered),
            Text(S::LevelToUnlockSkin),
            Text(S::PoolsideLevelOrder),
            Text(S::GroceryLevelOrder),
            Text(S::FashionLevelOrder),
            Text(S::CozyLevelOrder),
            Text(S::KitchenLevelOrder),
            Text(S::MinAccuracyToPassLevel),
            Text(S::IsReferenceImageOn),
            Text(S::DontShowInterAfterRewarded),
            Text(S::IsReferenceImageBlack),
            Text(S::IsWoodLightColor),
            Text(S::ShowInterstitialOnFail),
            Text(S::IsSoundEnabled),
            Text(S::UseNewSqueezeSystem),
            Text(S::AdDelayOnLevelEnd),
            Text(S::FirstTouchSnapThreshold),
            Text(S::TotalSnapThreshold),
            Text(S::LoseItYield),
            Text(S::FreeSkinLevel)};
}

class GameSettingsRemote : public ::testing::Test {
protected:
    GameSettingsRemote() { GameSettings::ResetToDefaults(); }
    ~GameSettingsRemote() override { GameSettings::ResetToDefaults(); }

    bool Read(const std::map<std::string, std::string>& remote, int authoredSkinCount = 1) {
        asked.clear();
        events.clear();
        return GameSettings::ReadRemoteConfig(
            [&](std::string_view key) {
                asked.emplace_back(key);
                if (throwingKey == key)
                    throw std::runtime_error("remote configuration unavailable");
                const auto found = remote.find(std::string(key));
                return found != remote.end() ? found->second : std::string();
            },
            [&](const std::string& event) { events.push_back(event); },
            {.levelCount = 97, .authoredSkinCount = authoredSkinCount});
    }

    engine::ScopedLogCapture log;
    std::vector<std::string> asked;
    std::vector<std::string> events;
    std::string throwingKey;
};

TEST_F(GameSettingsRemote, ReadsEveryKeyInTheFixedOrder) {
    const std::vector<std::string> defaults = Snapshot();
    EXPECT_TRUE(Read(ValidRemote()));
    EXPECT_EQ(asked, kKeyOrder);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty());

    const std::vector<std::string> remote = Snapshot();
    const std::vector<std::string> expected = {
        "[5,4,3]",       "[1,2]", "[1,1]", "[1,2,3]", "[4,5,6]", "[7,8,9]", "[10,11,12]",
        "[13,14,15,16]", "80",    "false", "false",   "true",    "true",    "false",
        "false",         "false", "1.5",   "0.25",    "1.75",    "3",       "4"};
    EXPECT_EQ(remote, expected);
    for (std::size_t i = 0; i < remote.size(); ++i)
        EXPECT_NE(remote[i], defaults[i]) << kKeyOrder[i] << " must differ from its default in this fixture";
}

TEST_F(GameSettingsRemote, TheFirstUnusableValueEndsTheReading) {
    const std::vector<std::string> defaults = Snapshot();
    ASSERT_TRUE(Read(ValidRemote(), 3));
    const std::vector<std::string> remoteValues = Snapshot();

    struct Case {
        const char* key;
        const char* text;  // nullptr: the key is missing
        int authoredSkinCount;
    };
    const Case cases[] = {
        {"Level_Order", nullptr, 1},
        {"Level_Order", "null", 1},
        {"Level_Order", "[1,2", 1},
        {"Level_Order", "[]", 1},      // an empty order names no level
        {"Level_Order", "[0,97]", 1},  // 97 levels: ids 0..96
        {"Level_Order", "[-1]", 1},
        {"Level_Order", "[1.5]", 1},
        {"Level_Order", "[\"1\"]", 1},
        {"SkinsOrderNumbered", "[]", 3},  // keeps all three skins: two after the first need two entries
        {"LevelToUnlockSkin", "[1]", 3},  // [1,2] orders all three skins
        {"LevelToUnlockSkin", "[4]", 2},  // would insert at 4 in an order of 3
        {"LevelToUnlockSkin", "[-1]", 2},
        {"PoolsideLevelOrder", "[1,2]", 1},  // a theme needs three trial levels
        {"CozyLevelOrder", "[1,2,97]", 1},
        {"KitchenLevelOrder", "", 1},
        {"MinAccuracyToPassLevel", "7.5", 1},
        {"MinAccuracyToPassLevel", "99999999999", 1},
        {"IsReferenceImageOn", "true", 1},
        {"IsSoundEnabled", "", 1},
        {"AdDelayOnLevelEnd", "abc", 1},
        {"TotalSnapThreshold", "1,5", 1},
        {"LoseItYield", "nan", 1},
        {"FreeSkinLevel", "2 3", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + (c.text != nullptr ? c.text : "(missing)"));
        GameSettings::ResetToDefaults();
        log.Clear();
        auto remote = ValidRemote();
        if (c.text == nullptr)
            remote.erase(c.key);
        else
            remote[c.key] = c.text;

        EXPECT_FALSE(Read(remote, c.authoredSkinCount));

        const std::size_t failed = static_cast<std::size_t>(
            std::find(kKeyOrder.begin(), kKeyOrder.end(), c.key) - kKeyOrder.begin());
        EXPECT_EQ(asked, std::vector<std::string>(kKeyOrder.begin(), kKeyOrder.begin() + failed + 1));
        const std::vector<std::string> now = Snapshot();
        for (std::size_t i = 0; i < now.size(); ++i)
            EXPECT_EQ(now[i], i < failed ? remoteValues[i] : defaults[i]) << kKeyOrder[i];
        const auto errors = log.Messages(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_EQ(errors[0], "ERROR - remote config data is corrupt");
        EXPECT_EQ(errors[1].rfind("Exception", 0), 0u);
        EXPECT_NE(errors[1].find(c.key), std::string::npos) << errors[1];
        EXPECT_EQ(events, std::vector<std::string>{"corrupt_remote_data"});
    }
}

// The skin lists are checked against the list the remote order builds (authored skins it does not name are
// left out), not against the authored skins.
TEST_F(GameSettingsRemote, SkinListsAreCheckedAgainstTheSkinsTheRemoteOrderKeeps) {
    struct Case {
        const char* skinsOrder;
        const char* unlockLevels;
        bool usable;
    };
    const Case cases[] = {
        {"[2,5,4]", "[2,2,2]", true},      // four skins of six: three after the first, three spacings
        {"[2,5,4,5,2]", "[2,2,2]", true},  // repeats name no further skin
        {"[2,9,0,-1]", "[2]", true},       // numbers that name no skin are skipped
        {"[2,5,4]", "[2,2]", false},       // three skins after the first need three spacings
        {"[2,5,4,1,3]", "[2,2,2,2]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skinsOrder) + " / " + c.unlockLevels);
        GameSettings::ResetToDefaults();
        log.Clear();
        auto remote = ValidRemote();
        remote["Level_Order"] = Text(std::vector<int>(20, 7));
        remote["SkinsOrderNumbered"] = c.skinsOrder;
        remote["LevelToUnlockSkin"] = c.unlockLevels;
        remote["MinAccuracyToPassLevel"] = "50";
        EXPECT_EQ(Read(remote, 6), c.usable);
        EXPECT_EQ(GameSettings::MinAccuracyToPassLevel, c.usable ? 50 : 70) << "the keys after them";
        EXPECT_EQ(events.empty(), c.usable);
        if (c.usable) {
            EXPECT_EQ(Text(GameSettings::LevelToUnlockSkin), c.unlockLevels);
        }
    }
}

TEST_F(GameSettingsRemote, ASourceThatThrowsCountsAsCorruptData) {
    throwingKey = "IsSoundEnabled";
    EXPECT_FALSE(Read(ValidRemote()));
    EXPECT_EQ(asked.back(), "IsSoundEnabled");
    EXPECT_TRUE(GameSettings::UseNewSqueezeSystem) << "later keys keep their defaults";
    EXPECT_FALSE(GameSettings::ShowInterstitialOnFail) << "earlier keys keep their remote values";
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Exceptionremote configuration unavailable"));
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(GameSettingsRemote, HugeOrDeepValuesAreRefusedWithABoundedLine) {
    std::string longList = "[";
    for (int i = 0; i < 80000; ++i)
        longList += "1,";
    longList += "x]";
    const std::pair<const char*, std::string> cases[] = {
        {"Level_Order", std::string(5000, '[') + std::string(5000, ']')},  // deeper than a copy can follow
        {"Level_Order", std::string(400 * 1024, '[')},
        {"Level_Order", longList},
        {"Level_Order", "[\"" + std::string(400 * 1024, 'a') + "]"},  // the parser's message quotes its token
        {"AdDelayOnLevelEnd", std::string(400 * 1024, '7') + "x"},
    };
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(std::string(key) + " = " + text.substr(0, 40));
        log.Clear();
        auto remote = ValidRemote();
        remote[key] = text;
        EXPECT_FALSE(Read(remote));
        const auto errors = log.Messages(engine::LogType::Error);
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_NE(errors[1].find(key), std::string::npos);
        EXPECT_LT(errors[1].size(), 600u);
    }
}

TEST_F(GameSettingsRemote, TextForms) {
    struct Case {
        const char* key;
        const char* text;
        std::function<std::string()> read;
        const char* expected;
    };
    const Case cases[] = {
        {"IsSoundEnabled", "1", [] { return Text(GameSettings::IsSoundEnabled); }, "true"},
        {"IsSoundEnabled", "2", [] { return Text(GameSettings::IsSoundEnabled); }, "false"},
        {"IsSoundEnabled", "-1", [] { return Text(GameSettings::IsSoundEnabled); }, "false"},
        {"IsSoundEnabled", " +1\t", [] { return Text(GameSettings::IsSoundEnabled); }, "true"},
        {"MinAccuracyToPassLevel", " -3 ", [] { return Text(GameSettings::MinAccuracyToPassLevel); }, "-3"},
        {"MinAccuracyToPassLevel", "+75", [] { return Text(GameSettings::MinAccuracyToPassLevel); }, "75"},
        {"TotalSnapThreshold", "0", [] { return Text(GameSettings::TotalSnapThreshold); }, "0"},
        {"TotalSnapThreshold", "1e-1", [] { return Text(GameSettings::TotalSnapThreshold); }, "0.100000001"},
        {"TotalSnapThreshold", ".5", [] { return Text(GameSettings::TotalSnapThreshold); }, "0.5"},
        {"AdDelayOnLevelEnd", " -2.25 ", [] { return Text(GameSettings::AdDelayOnLevelEnd); }, "-2.25"},
        {"SkinsOrderNumbered", "[]", [] { return Text(GameSettings::SkinsOrderNumbered); }, "[]"},
        {"Level_Order", " [ 3 , 96 ] ", [] { return Text(GameSettings::LevelOrder); }, "[3,96]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = \"" + c.text + "\"");
        GameSettings::ResetToDefaults();
        auto remote = ValidRemote();
        remote[c.key] = c.text;
        EXPECT_TRUE(Read(remote));
        EXPECT_EQ(c.read(), c.expected);
    }
}

TEST(GameSettingsDefaults, LevelOrderHoldsBothPermutations) {
    const std::vector<int> order = GameSettings::DefaultLevelOrder();
    ASSERT_EQ(order.size(), 177u);
    std::vector<int> first(order.begin(), order.begin() + 97);
    std::vector<int> last(order.begin() + 97, order.end());
    std::sort(first.begin(), first.end());
    std::sort(last.begin(), last.end());
    for (int i = 0; i < 97; ++i)
        EXPECT_EQ(first[static_cast<std::size_t>(i)], i);
    for (int i = 0; i < 80; ++i)
        EXPECT_EQ(last[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 5), (std::vector<int>{0, 3, 62, 1, 20}));
    EXPECT_EQ(order.back(), 39);
}

}  // namespace
