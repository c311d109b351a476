/*
 * Checks that a JSON array at the top level becomes a typed vector, and that malformed, mistyped
 * or too deeply nested input throws.
 */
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
    // The inputs fail in different ways: a missing bracket, empty text, a string where an int is
    // wanted, and a number beyond the range of double. All are caught through the library's common
    // base exception.
    EXPECT_THROW(JsonHelper::GetJsonArray<int>("[3,1"), nlohmann::json::exception);
    EXPECT_THROW(JsonHelper::GetJsonArray<int>(""), nlohmann::json::exception);
    EXPECT_THROW(JsonHelper::GetJsonArray<int>(R"(["x"])"), nlohmann::json::exception);
    EXPECT_THROW(JsonHelper::GetJsonArray<int>("[1e400]"), nlohmann::json::exception);
}

TEST(JsonHelperTest, DeepNestingIsAParseErrorNotAStackOverflow) {
    // The brackets balance, so depth alone causes the error.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    EXPECT_THROW(JsonHelper::GetJsonArray<nlohmann::json>(deep), nlohmann::json::parse_error);
    const std::string shallow = std::string(8, '[') + std::string(8, ']');
    // The outer array has one element, which holds the other seven levels.
    EXPECT_EQ(JsonHelper::GetJsonArray<nlohmann::json>(shallow).size(), 1u);
}

}  // namespace
