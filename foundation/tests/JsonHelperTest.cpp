#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/prefs/JsonHelper.h"

namespace {

using HolmGames::Utilities::JsonHelper;

TEST(JsonHelperTest, ReadsBareArrays) {
    EXPECT_EQ(JsonHelper::GetJsonArray<int>("[3,1,2]"), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(JsonHelper::GetJsonArray<int>(" [ ] "), std::vector<int>{});
    EXPECT_EQ(JsonHelper::GetJsonArray<std::string>(R"(["a","b"])"), (std::vector<std::string>{"a", "b"}));
}

TEST(JsonHelperTest, ParseAndTypeErrorsReachTheCaller) {
    EXPECT_THROW(JsonHelper::GetJsonArray<int>("[3,1"), nlohmann::json::exception);
    EXPECT_THROW(JsonHelper::GetJsonArray<int>(""), nlohmann::json::exception);
    EXPECT_THROW(JsonHelper::GetJsonArray<int>(R"(["x"])"), nlohmann::json::exception);
}

}  // namespace
