#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <list>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/random/Random.h"
#include "foundation/extensions/ArrayExtensionMethods.h"
#include "foundation/extensions/ArraysExtensions.h"
#include "foundation/extensions/GenericExtensionMethods.h"
#include "foundation/extensions/HashSetExtensions.h"
#include "foundation/extensions/ListWrapper.h"
#include "foundation/extensions/ListsExtensions.h"

namespace {

using engine::Vector3;
using HolmGames::Extensions::ArrayExtensionMethods;
using HolmGames::Extensions::GenericExtensionMethods;

struct Item {
    std::string name;
    float score;
};

TEST(ListsExtensionsTest, EmptyListsGiveDefaultsAndRemoveLastDoesNothing) {
    std::vector<Item*> handles;
    std::vector<bool> flags;
    EXPECT_EQ(ListsExtensions::First(handles), nullptr);
    EXPECT_EQ(ListsExtensions::Last(handles), nullptr);
    EXPECT_FALSE(ListsExtensions::Last(flags));
    ListsExtensions::RemoveLast(handles);
    EXPECT_TRUE(handles.empty());
    EXPECT_EQ(ListsExtensions::RandomIndex(handles), 0);
    EXPECT_THROW(ListsExtensions::Random(handles), std::out_of_range);
    EXPECT_THROW(Helper::Extensions::ListExtensionMethods::Random(std::list<int>{}), std::out_of_range);
    EXPECT_THROW(GenericExtensionMethods::GetRandom(std::vector<int>{}), std::out_of_range);
    EXPECT_TRUE(std::isnan(ListsExtensions::Average(std::vector<float>{})));

    std::vector<int> values{1, 2, 3};
    EXPECT_EQ(ListsExtensions::First(values), 1);
    EXPECT_EQ(ListsExtensions::Last(values), 3);
    ListsExtensions::RemoveLast(values);
    EXPECT_EQ(values, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(ListsExtensions::Average(std::vector<float>{1.0f, 2.0f, 4.5f}), 2.5f);
}

TEST(ListsExtensionsTest, SelectorExtremesKeepTheEarliestTieAndCallTheSelectorOncePerElement) {
    const std::vector<Item> items{{"a", 3.0f}, {"b", 7.0f}, {"c", 7.0f}, {"d", 1.0f}, {"e", 1.0f}};
    int calls = 0;
    const auto score = [&](const Item& i) {
        ++calls;
        return i.score;
    };
    EXPECT_EQ(ListsExtensions::Max(items, score).name, "b");
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(ListsExtensions::Min(items, score).name, "d");
    EXPECT_EQ(ListsExtensions::Max(std::vector<Item>{{"only", -4.0f}}, score).name, "only");
    EXPECT_EQ(ListsExtensions::Max(std::vector<Item>{}, score).name, "");
}

// The random picks and shuffles must make exactly the draws the algorithm names, so a seeded generator
// replayed by hand predicts them.
TEST(ListsExtensionsTest, ShuffleSwapsEachPositionWithADrawFromTheRest) {
    std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7};
    engine::Random::InitState(1234);
    for (int i = 0; i < 8; ++i)
        std::swap(expected[static_cast<std::size_t>(i)],
                  expected[static_cast<std::size_t>(engine::Random::Range(i, 8))]);

    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
    std::array<int, 8> array{0, 1, 2, 3, 4, 5, 6, 7};
    engine::Random::InitState(1234);
    ListsExtensions::Shuffle(list);
    engine::Random::InitState(1234);
    ArraysExtensions::Shuffle(array);
    EXPECT_EQ(list, expected);
    EXPECT_EQ(std::vector<int>(array.begin(), array.end()), expected);

    std::vector<bool> flags{true, false, false};
    ListsExtensions::Shuffle(flags);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1);
}

TEST(ListsExtensionsTest, RandomPicksUseOneDrawInTheCountRange) {
    const std::vector<std::string> list{"a", "b", "c", "d", "e"};
    const std::list<std::string> linked(list.begin(), list.end());
    engine::Random::InitState(99);
    const int index = engine::Random::Range(0, 5);
    const std::string expected = list[static_cast<std::size_t>(index)];

    engine::Random::InitState(99);
    EXPECT_EQ(ListsExtensions::Random(list), expected);
    engine::Random::InitState(99);
    EXPECT_EQ(ListsExtensions::RandomIndex(list), index);
    engine::Random::InitState(99);
    EXPECT_EQ(Helper::Extensions::ListExtensionMethods::Random(linked), expected);
    engine::Random::InitState(99);
    EXPECT_EQ(GenericExtensionMethods::GetRandom(list), expected);
    engine::Random::InitState(99);
    EXPECT_EQ(ArraysExtensions::Random(list), expected);
}

TEST(ArraysExtensionsTest, NumericSummariesAndTheirStartingValues) {
    struct Case {
        const char* name;
        std::vector<float> values;
        float max;
        float min;
    };
    const std::vector<Case> cases = {
        {"only negative: Max starts from 0", {-5.0f, -2.0f}, 0.0f, -5.0f},
        {"positive: Min starts from the first", {5.0f, 2.0f}, 5.0f, 2.0f},
        {"empty", {}, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ArraysExtensions::Max(c.values), c.max);
        EXPECT_EQ(ArraysExtensions::Min(c.values), c.min);
    }
    EXPECT_FLOAT_EQ(ArraysExtensions::Average(std::vector<float>{1.0f, 2.0f}), 1.5f);
    EXPECT_TRUE(std::isnan(ArraysExtensions::Average(std::vector<float>{})));
    EXPECT_TRUE(std::isnan(ArraysExtensions::Average(std::vector<Vector3>{}).y));
    EXPECT_EQ(ArraysExtensions::Average(std::vector<Vector3>{{1, 2, 3}, {3, 4, 5}}), (Vector3{2, 3, 4}));
}

TEST(ArraysExtensionsTest, DistancesFromAPoint) {
    const std::vector<Vector3> points{{3, 4, 0}, {0, 0, 1}, {0, 6, 8}};
    EXPECT_FLOAT_EQ(ArraysExtensions::MaxDistance(points, Vector3::Zero()), 10.0f);
    EXPECT_FLOAT_EQ(ArraysExtensions::MinDistance(points, Vector3::Zero()), 1.0f);
    EXPECT_EQ(ArraysExtensions::MaxDistance(std::vector<Vector3>{}, Vector3::One()), 0.0f);
    EXPECT_EQ(ArraysExtensions::MinDistance(std::vector<Vector3>{}, Vector3::One()), -1.0f);
    EXPECT_EQ(ArraysExtensions::MinDistance(std::vector<Vector3>{Vector3::One()}, Vector3::One()), 0.0f);
}

TEST(ArraysExtensionsTest, ContainsComparesIdentityNotValue) {
    auto a = std::make_shared<std::string>("same");
    auto b = std::make_shared<std::string>("same");
    const std::vector<std::shared_ptr<std::string>> array{a};
    EXPECT_TRUE(ArraysExtensions::Contains(array, a));
    EXPECT_FALSE(ArraysExtensions::Contains(array, b));
    EXPECT_FALSE(ArraysExtensions::Contains(std::vector<std::string*>{}, a.get()));
}

TEST(ArraysExtensionsTest, FirstLastFillAndSubArray) {
    const std::array<int, 4> data{1, 2, 3, 4};
    EXPECT_EQ(ArraysExtensions::First(data), 1);
    EXPECT_EQ(ArraysExtensions::Last(data), 4);
    EXPECT_EQ(ArraysExtensions::Last(std::vector<std::string>{}), "");
    EXPECT_EQ(ArraysExtensions::SubArray(data, 1, 2), (std::vector<int>{2, 3}));
    EXPECT_EQ(ArraysExtensions::SubArray(data, 4, 0), std::vector<int>{});
    EXPECT_THROW(ArraysExtensions::SubArray(data, 3, 2), std::out_of_range);
    EXPECT_THROW(ArraysExtensions::SubArray(data, -1, 1), std::out_of_range);
    EXPECT_THROW(ArraysExtensions::SubArray(data, 1, -1), std::out_of_range);

    std::vector<float> values{1.0f, 2.0f};
    ArraysExtensions::Reset(values);
    EXPECT_EQ(values, (std::vector<float>{0.0f, 0.0f}));
    ArraysExtensions::Reset(values, 3.0f);
    EXPECT_EQ(values, (std::vector<float>{3.0f, 3.0f}));
    std::array<std::string, 2> names;
    ArraysExtensions::Populate(names, "x");
    EXPECT_EQ(names[1], "x");
    EXPECT_EQ(ArraysExtensions::RandomIndex(std::vector<int>{}), 0);
    EXPECT_THROW(ArraysExtensions::Random(std::vector<int>{}), std::out_of_range);
}

class GridTest : public ::testing::Test {
protected:
    GridTest() {
        for (int i = 0; i < 3; ++i) {
            grid.emplace_back();
            for (int j = 0; j < 3; ++j)
                grid.back().push_back(&cells[static_cast<std::size_t>(i * 3 + j)]);
        }
    }
    int* Cell(int i, int j) { return &cells[static_cast<std::size_t>(i * 3 + j)]; }

    std::array<int, 9> cells{};
    std::vector<std::vector<int*>> grid;
};

TEST_F(GridTest, IndexesOfTheFirstCellHoldingThatObject) {
    EXPECT_EQ(ArrayExtensionMethods::GetIndexes(grid, Cell(2, 1)), std::make_pair(2, 1));
    int other = 0;
    EXPECT_EQ(ArrayExtensionMethods::GetIndexes(grid, &other), std::make_pair(-1, -1));
    // The second index runs in the outer loop, so (2, 0) is found before (0, 1).
    grid[0][1] = Cell(2, 0);
    EXPECT_EQ(ArrayExtensionMethods::GetIndexes(grid, Cell(2, 0)), std::make_pair(2, 0));
}

TEST_F(GridTest, NeighboursAreTheClippedBlockRowByRow) {
    int absent = 0;
    struct Case {
        const char* name;
        int* element;
        int radius;
        std::vector<int*> expected;
    };
    const std::vector<Case> cases = {
        {"centre, radius 1: all nine",
         Cell(1, 1),
         1,
         {Cell(0, 0), Cell(0, 1), Cell(0, 2), Cell(1, 0), Cell(1, 1), Cell(1, 2), Cell(2, 0), Cell(2, 1),
          Cell(2, 2)}},
        {"corner: its 2 x 2 block", Cell(2, 2), 1, {Cell(1, 1), Cell(1, 2), Cell(2, 1), Cell(2, 2)}},
        {"radius 0: the cell itself", Cell(0, 2), 0, {Cell(0, 2)}},
        {"huge radius: the whole grid clipped",
         Cell(0, 0),
         2147483647,
         {Cell(0, 0), Cell(0, 1), Cell(0, 2), Cell(1, 0), Cell(1, 1), Cell(1, 2), Cell(2, 0), Cell(2, 1),
          Cell(2, 2)}},
        {"absent, radius 2: the top-left 2 x 2",
         &absent,
         2,
         {Cell(0, 0), Cell(0, 1), Cell(1, 0), Cell(1, 1)}},
        {"absent, radius 0: none", &absent, 0, {}},
        {"negative radius: none", Cell(1, 1), -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ArrayExtensionMethods::GetNeighbours(grid, c.element, c.radius), c.expected);
    }
    EXPECT_TRUE(ArrayExtensionMethods::GetNeighbours(std::vector<std::vector<int*>>{}, &absent, 3).empty());
}

TEST(HashSetExtensionsTest, AddAndRemoveReportWhetherTheSetChanged) {
    std::unordered_set<std::string> set;
    EXPECT_TRUE(HashSetExtensions::TryAdd(set, "a"));
    EXPECT_FALSE(HashSetExtensions::TryAdd(set, "a"));
    EXPECT_EQ(set.size(), 1u);
    EXPECT_TRUE(HashSetExtensions::TryRemove(set, "a"));
    EXPECT_FALSE(HashSetExtensions::TryRemove(set, "a"));
    std::set<int> ordered{1};
    EXPECT_FALSE(HashSetExtensions::TryAdd(ordered, 1));
}

TEST(ToRomanTest, NumeralsAndTheRangeLimit) {
    struct Case {
        int number;
        const char* text;
    };
    const std::vector<Case> cases = {{0, ""},           {1, "I"},           {4, "IV"},  {9, "IX"},
                                     {14, "XIV"},       {40, "XL"},         {90, "XC"}, {400, "CD"},
                                     {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}};
    for (const Case& c : cases)
        EXPECT_EQ(GenericExtensionMethods::ToRoman(c.number), c.text) << c.number;

    for (int bad : {4000, -1, -2147483647 - 1}) {
        try {
            GenericExtensionMethods::ToRoman(bad);
            ADD_FAILURE() << bad << " was accepted";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "insert value betwheen 1 and 3999");
        }
    }
}

TEST(ListWrapperTest, IndexReadsAndReplacesAndRejectsKeysOutsideTheList) {
    ListWrapper wrapper({{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(wrapper[1], (Vector3{4, 5, 6}));
    wrapper[0] = Vector3::Zero();
    EXPECT_EQ(wrapper.myList[0], Vector3::Zero());
    EXPECT_THROW(wrapper[2], std::out_of_range);
    EXPECT_THROW(wrapper[-1], std::out_of_range);
}

}  // namespace
