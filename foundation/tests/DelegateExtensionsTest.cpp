/*
 * Checks helpers that call a std::function only if it holds a target, count handlers, or pass a
 * value through an action. A missing action is skipped and a missing function yields a default
 * result, whereas Chain calls its action without such a guard.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/extensions/DelegateExtensions.h"

namespace {

using HolmGames::Extensions::EventExtensionMethods;

TEST(DelegateExtensionsTest, MissingActionsAreSkippedAndPresentOnesGetTheirArguments) {
    std::vector<std::string> calls;
    const std::function<void()> none;
    const std::function<void(int, const std::string&, float)> three = [&](int a, const std::string& b,
                                                                          float c) {
        // Joining all three values shows that they arrive in order: 1, b and 3 give 1b3. The
        // six-argument action adds its first and last, 1 + 6, to give 7.
        calls.push_back(std::to_string(a) + b + std::to_string(static_cast<int>(c)));
    };
    const std::function<void(int, int, int, int, int, int)> six = [&](int a, int, int, int, int, int f) {
        calls.push_back(std::to_string(a + f));
    };
    const std::function<void(int, int, int, int, int, int)> noSix;

    ActionExtensions::InvokeSafely(none);
    ActionExtensions::InvokeSafely(three, 1, "b", 3.0f);
    EventExtensionMethods::SafeInvoke(none);
    EventExtensionMethods::SafeInvoke(noSix, 1, 2, 3, 4, 5, 6);
    EventExtensionMethods::SafeInvoke(six, 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(calls, (std::vector<std::string>{"1b3", "7"}));
}

TEST(DelegateExtensionsTest, InvocationListLengthCountsHandlers) {
    // A std::function holds at most one target, so its count is 0 or 1, while an event counts its
    // subscriptions.
    EXPECT_EQ(ActionExtensions::GetInvocationListLengthSafely(std::function<void(int)>{}), 0);
    EXPECT_EQ(ActionExtensions::GetInvocationListLengthSafely(std::function<void(int)>{[](int) {}}), 1);

    engine::Event<int> changed;
    EXPECT_EQ(ActionExtensions::GetInvocationListLengthSafely(changed), 0);
    changed.Subscribe([](int) {});
    const engine::EventToken second = changed.Subscribe([](int) {});
    EXPECT_EQ(ActionExtensions::GetInvocationListLengthSafely(changed), 2);
    // The token removes just the subscription it came from, so the first handler is still counted.
    changed.Unsubscribe(second);
    EXPECT_EQ(ActionExtensions::GetInvocationListLengthSafely(changed), 1);
}

TEST(DelegateExtensionsTest, MissingFunctionsGiveTheResultTypesDefault) {
    // The default is the value-initialised result type: 0 for int, an empty string, a null
    // pointer. A caller cannot tell it from a function that really returned that value.
    EXPECT_EQ(FuncExtensions::InvokeSafely(std::function<int()>{}), 0);
    EXPECT_EQ(FuncExtensions::InvokeSafely(std::function<std::string(int, int)>{}, 1, 2), "");
    EXPECT_EQ(FuncExtensions::InvokeSafely(std::function<int*()>{}), nullptr);
    EXPECT_EQ(
        FuncExtensions::InvokeSafely(std::function<int(int, int)>{[](int a, int b) { return a * b; }}, 6, 7),
        42);
}

TEST(DelegateExtensionsTest, ChainCallsTheActionAndReturnsTheSource) {
    int seen = 0;
    EXPECT_EQ(EventExtensionMethods::Chain(5, [&](int v) { seen = v; }), 5);
    EXPECT_EQ(seen, 5);
    // An empty action is an error here, so callers must pass a real one.
    EXPECT_THROW(EventExtensionMethods::Chain(5, std::function<void(int)>{}), std::bad_function_call);
}

}  // namespace
