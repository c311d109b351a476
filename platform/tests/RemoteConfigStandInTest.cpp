#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>

#include "engine/core/Core.h"
#include "platform/appservices/AppServices.h"

namespace {

using platform::appservices::AppServices;
using platform::appservices::ConfigValues;
using platform::appservices::RemoteConfig;
using platform::appservices::RemoteConfigError;

class RemoteConfigStandInTest : public ::testing::Test {
protected:
    // Installed first: the members below take the fresh stand-in.
    RemoteConfigStandInTest()
        : previous(AppServices::Install(nullptr)), world(std::make_shared<engine::ManualClock>()) {}
    ~RemoteConfigStandInTest() override { AppServices::Install(nullptr); }

    std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
        const auto path = std::filesystem::path(::testing::TempDir()) / name;
        std::ofstream(path) << text;
        return path;
    }

    // Holding the pointer keeps the replaced object alive for the length of the test.
    std::shared_ptr<AppServices> previous;  // the stand-in replaced
    engine::World world;
    // Bound once, to the object installed by the constructor; it does not follow a later Install.
    RemoteConfig& remote = AppServices::Current().Remote();
};

TEST_F(RemoteConfigStandInTest, AValuesFileBecomesActiveThroughFetchAndActivate) {
    // Loading fills the server side only. Reads return strings, so the number 5 comes back as "5"
    // and the array as its compact JSON text, without the space: "[1,2]".
    ASSERT_TRUE(AppServices::LoadRemoteValuesFile(
        WriteFile("remote-values.json",
                  R"({"sb": "3", "veko_rewarded_grace": 5, "lose_inter_config": [1, 2], "e": ""})")));
    // One key is also in the file and one is not: after activation "sb" changes from "-1" to "3",
    // while "only_default" still falls back to its default.
    remote.SetDefaults({{"sb", "-1"}, {"only_default", "d"}});
    EXPECT_EQ(remote.GetValue("sb"), "-1");  // nothing active before the fetch

    bool activated = false;
    remote.FetchAndActivateAsync([&](bool ok) { activated = ok; });
    EXPECT_FALSE(activated);  // answered later, never inside the call
    // A single step is enough for both halves, the fetch and the activation.
    world.Step(0.1);
    EXPECT_TRUE(activated);
    EXPECT_EQ(remote.GetValue("sb"), "3");
    EXPECT_EQ(remote.GetValue("veko_rewarded_grace"), "5");
    EXPECT_EQ(remote.GetValue("lose_inter_config"), "[1,2]");
    EXPECT_EQ(remote.GetValue("e"), "");
    EXPECT_EQ(remote.GetValue("only_default"), "d");
    EXPECT_EQ(remote.GetValue("absent"), "");
    EXPECT_EQ(remote.FetchCount(), 1);
}

// No values file and no scripted values: the service is not there, so the fetch fails with its reason
// instead of bringing an empty configuration.
TEST_F(RemoteConfigStandInTest, WithoutAConfigurationSourceTheFetchFailsAndBadFilesAreRefused) {
    using platform::appservices::FetchFailureReason;
    using platform::appservices::FetchStatus;
    // Empty until answered. An empty optional does not equal false, so the comparisons below also
    // fail if the callback never ran.
    std::optional<bool> fetched;
    remote.FetchAsync([&](bool ok) { fetched = ok; });
    world.Step(0.1);
    EXPECT_EQ(fetched, false);
    EXPECT_EQ(remote.LastFetchStatus(), FetchStatus::Failure);
    EXPECT_EQ(remote.LastFailureReason(), FetchFailureReason::Error);
    EXPECT_FALSE(remote.Activate());
    EXPECT_EQ(remote.GetValue("sb"), "");

    remote.SetServerValues({});  // an empty configuration that the server does hold
    remote.FetchAsync([&](bool ok) { fetched = ok; });
    world.Step(0.1);
    EXPECT_EQ(fetched, true);
    EXPECT_EQ(remote.LastFetchStatus(), FetchStatus::Success);

    std::string whyNot;
    EXPECT_FALSE(AppServices::LoadRemoteValuesFile(WriteFile("bad.json", "[1, 2]"), &whyNot));
    EXPECT_EQ(whyNot, "not a JSON object");
    EXPECT_FALSE(AppServices::LoadRemoteValuesFile(WriteFile("broken.json", "{\"a\": "), &whyNot));
    // A number beyond any double, and a value nested far deeper than any setting (dumping it would recurse).
    EXPECT_FALSE(AppServices::LoadRemoteValuesFile(WriteFile("huge.json", R"({"sb": 1e400})"), &whyNot));
    EXPECT_EQ(whyNot, "not JSON (a number out of range)");
    // The prefix {"sb":  with its space takes 7 bytes, so counting from 0 the n-th bracket is at
    // byte 6 + n. The object is level 1, which makes the 64th bracket level 65, the first one too
    // deep, at byte 70.
    const std::string deep = "{\"sb\": " + std::string(20000, '[') + std::string(20000, ']') + "}";
    EXPECT_FALSE(AppServices::LoadRemoteValuesFile(WriteFile("deep.json", deep), &whyNot));
    EXPECT_EQ(whyNot, "not JSON (nested deeper than 64 at byte 70)");
    // The reason argument may be left out; a file that does not exist is refused as well.
    EXPECT_FALSE(
        AppServices::LoadRemoteValuesFile(std::filesystem::path(::testing::TempDir()) / "none.json"));
}

TEST_F(RemoteConfigStandInTest, FetchFailuresAndUnavailabilityAreScripted) {
    remote.SetServerValues({{"k", "v"}});
    remote.SetFetchFails(true);
    bool answered = false;
    bool ok = true;
    remote.FetchAsync([&](bool fetched) {
        answered = true;
        ok = fetched;
    });
    world.Step(0.1);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(ok);
    // The server holds a value, but the failed fetch brought none over, so there is nothing to
    // activate.
    EXPECT_FALSE(remote.Activate());

    // Puts values straight into the active set, without a fetch.
    remote.SetActiveValues({{"k", "active"}});
    remote.SetUnavailable(true);
    EXPECT_THROW(remote.GetValue("k"), RemoteConfigError);
    remote.SetUnavailable(false);
    EXPECT_EQ(remote.GetValue("k"), "active");
    // The read that threw is recorded too, hence two entries for one successful answer.
    EXPECT_EQ(remote.QueriedKeys(), (std::vector<std::string>{"k", "k"}));
}

TEST_F(RemoteConfigStandInTest, EachFetchOutcomeLeavesItsStatusAndOnlySuccessBringsValues) {
    using platform::appservices::FetchFailureReason;
    using platform::appservices::FetchStatus;
    // `reason` is what the test scripts and `reported` what can be read afterwards. They agree
    // only for Failure: a scripted Throttled with Success reads back as Unknown.
    struct Case {
        FetchStatus outcome;
        FetchFailureReason reason;
        FetchFailureReason reported;
    };
    const Case cases[] = {
        {FetchStatus::Success, FetchFailureReason::Throttled, FetchFailureReason::Unknown},
        {FetchStatus::Failure, FetchFailureReason::Throttled, FetchFailureReason::Throttled},
        {FetchStatus::Failure, FetchFailureReason::Error, FetchFailureReason::Error},
        {FetchStatus::Pending, FetchFailureReason::Error, FetchFailureReason::Unknown},
    };
    EXPECT_EQ(remote.LastFetchStatus(), FetchStatus::NoFetchYet);
    for (const Case& c : cases) {
        remote.SetServerValues({{"k", "fetched"}});
        // Clears what the Success row activated; otherwise "fetched" would still be there in the
        // rows that must not see it.
        remote.SetActiveValues({});
        remote.SetFetchOutcome(c.outcome, c.reason);
        std::optional<bool> fetched;
        remote.FetchAsync([&](bool ok) { fetched = ok; });
        world.Step(0.1);
        ASSERT_TRUE(fetched.has_value());
        // A Pending outcome also calls back, with false; the callback does not tell it from
        // Failure, but the status does.
        EXPECT_EQ(*fetched, c.outcome == FetchStatus::Success);
        EXPECT_EQ(remote.LastFetchStatus(), c.outcome);
        EXPECT_EQ(remote.LastFailureReason(), c.reported);
        std::optional<bool> activated;
        remote.ActivateAsync([&](bool ok) { activated = ok; });
        EXPECT_FALSE(activated.has_value()) << "answered later, never inside the call";
        world.Step(0.1);
        // The rows after the first expect false although the first one fetched values: those were
        // used up by its own activation.
        EXPECT_EQ(activated, c.outcome == FetchStatus::Success);
        EXPECT_EQ(remote.GetValue("k"), c.outcome == FetchStatus::Success ? "fetched" : "");
    }
}

TEST_F(RemoteConfigStandInTest, DefaultsSetLaterAreAnsweredUntilAValueIsActive) {
    bool done = false;
    remote.SetDefaultsAsync({{"k", "default"}}, [&] { done = true; });
    // The defaults too are applied by the step, not inside the call.
    EXPECT_EQ(remote.GetValue("k"), "");
    world.Step(0.1);
    EXPECT_TRUE(done);
    EXPECT_EQ(remote.GetValue("k"), "default");
    remote.SetActiveValues({{"k", "active"}});
    EXPECT_EQ(remote.GetValue("k"), "active");
}

TEST_F(RemoteConfigStandInTest, HeldFetchesWaitForTheTest) {
    remote.SetDelivery(platform::Delivery::Held);
    remote.SetServerValues({{"k", "v"}});
    bool activated = false;
    remote.FetchAndActivateAsync([&](bool ok) { activated = ok; });
    world.Step(0.1);
    world.Step(0.1);
    EXPECT_FALSE(activated);
    // The held answer is delivered inside this call, with no further step, and the count says how
    // many were released.
    EXPECT_EQ(remote.ReleasePending(), 1u);
    EXPECT_TRUE(activated);
    EXPECT_EQ(remote.GetValue("k"), "v");
}

TEST_F(RemoteConfigStandInTest, AnAnswerForAStandInReplacedMeanwhileIsDropped) {
    int answers = 0;
    remote.FetchAndActivateAsync([&](bool) { ++answers; });
    // The result is not kept, so this may destroy the object `remote` refers to; the reference
    // must not be used from here on.
    AppServices::Install(nullptr);  // the old stand-in is gone before the queue drains
    world.Step(0.1);
    EXPECT_EQ(answers, 0);
}

}  // namespace
