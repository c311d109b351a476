// Linked into every test executable that holds the SDK (the `fresh_sdk_per_test` object library): before
// each test the SDK's lazy singletons are set aside, so a test never sees what an earlier one in the same
// process left there (ad wrappers made by a booted SDK, counters, cached answers) and the suites pass run
// whole and in any order.

#include <gtest/gtest.h>

#include "sdk/core/AutoSingleton.h"

namespace {

class FreshSdkPerTest : public ::testing::EmptyTestEventListener {
    // Before the fixture is built, so its constructor already meets fresh singletons.
    void OnTestStart(const ::testing::TestInfo& /*test*/) override { veko::ForgetAutoSingletons(); }
};

// gtest_main keeps listeners appended before it starts; the unit test owns this one.
[[maybe_unused]] const bool kListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSdkPerTest());
    return true;
}();

}  // namespace
