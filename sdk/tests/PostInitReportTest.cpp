// The reports the game-config client sends besides the fetch: the post-install report with its endless
// retries behind the breaker (on a manual policy clock), quitting under it, the conversion-value request
// and its answers, and the consent report.

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/appservices/AppServices.h"
#include "platform/conversion/ConversionValueUpdater.h"
#include "platform/resilience/ManualPolicyClock.h"
#include "sdk/config/ConversionValueTracker.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/tests/GameConfigTestSupport.h"

namespace {

using namespace std::chrono_literals;
using platform::conversion::ConversionValueUpdater;
using veko::VekoGameConfig;

constexpr const char* kZeroGuid = "00000000-0000-0000-0000-000000000000";

// Runs the client with a manual policy clock, so the retry waits and the breaker's open time pass
// only when a test calls Advance, while calls still reach the test server in real time. Helpers
// wait until the retry worker is parked before they count calls. Request lists, call counts and
// log lines pile up through a test, so cases that share one test take a count beforehand or clear
// the log.
class PostInitReportTest : public sdk_test::GameConfigTest {
protected:
    // The policy clock goes in before Init, so no report can start its waiting on real time. The
    // fresh updater and the tracker's Init keep conversion state of an earlier test out of this
    // one.
    PostInitReportTest() {
        Config().SetPolicyClock(policyClock);
        Config().Init();
        ConversionValueUpdater::Install(nullptr);
        veko::ConversionValueTracker::Instance().Init();
        veko::Log::SetLogLevel(veko::LogLevel::Debug);  // a fetch sets it back to Error
    }
    // Quitting comes first because a retry worker may still be parked on the manual clock, and
    // OnApplicationQuit returns only once that worker has ended. VekoGameConfig is a singleton
    // that outlives the fixture, so the clock and the link must be taken out of it too, or the
    // next user would inherit them.
    ~PostInitReportTest() override {
        Config().OnApplicationQuit();
        Config().SetPolicyClock(nullptr);
        Config().SetAnalyticsLink({});
    }

    static VekoGameConfig& Config() { return VekoGameConfig::Instance(); }

    // The lambdas capture by value because the link is called long after the arguments are gone.
    // An identifier of nullopt means not known yet, which the reports treat differently from a
    // known but empty one.
    static void LinkUserRecord(const std::optional<std::string>& advertisingId, const std::string& userId,
                               std::int64_t firstTouch) {
        VekoGameConfig::AnalyticsLink link;
        link.advertisingIdentifier = [advertisingId] { return advertisingId; };
        link.userId = [userId] { return userId; };
        link.firstTouchTimestamp = [firstTouch] { return firstTouch; };
        Config().SetAnalyticsLink(std::move(link));
    }

    // The colon is part of the searched text, so a tag matches as a whole: "Init" looks for
    // "Veko/Init:" and passes over the "Veko/PostInitWithRetry:" lines.
    std::vector<std::string> Warnings(std::string_view tag) const {
        std::vector<std::string> lines;
        for (const std::string& line : log.Messages(engine::LogType::Warning)) {
            if (line.find(std::string("Veko/") + std::string(tag) + ":") != std::string::npos)
                lines.push_back(line);
        }
        return lines;
    }
    // Compares the whole line, so tag "PostInit" with text "<--" matches just
    // "[DEBUG]Veko/PostInit: <--". It can find something only while the log level is Debug, which
    // a fetch undoes.
    bool DebugLine(std::string_view tag, std::string_view text) const {
        const std::string wanted = "[DEBUG]Veko/" + std::string(tag) + ": " + std::string(text);
        for (const std::string& line : log.Messages(engine::LogType::Log)) {
            if (line == wanted)
                return true;
        }
        return false;
    }

    // Lets the retry worker reach its next wait, and checks how many calls reached the server by then.
    void ExpectWaitingAfter(int calls) {
        // The worker runs on its own thread, so the count is read only when it is parked again;
        // any earlier and the current attempt might not have been counted yet. A failed ASSERT
        // leaves this helper alone, and the calling test goes on.
        ASSERT_TRUE(policyClock->WaitForWaiters(1, 5000ms));
        EXPECT_EQ(postInit.Calls(), calls);
    }

    // A remote answer that switches the conversion-value request on, then debug lines.
    void EnableConversionValues() {
        // The order matters: the fetch resets the log level to Error, so raising it before the
        // fetch would lose the debug lines that the callers wait for.
        config.Answer(std::map<std::string, std::string>{{"enable_cvt", "1"}});
        ASSERT_TRUE(Fetch());
        veko::Log::SetLogLevel(veko::LogLevel::Debug);
    }

    // Initialised before the constructor body, which already hands it to the client.
    std::shared_ptr<platform::resilience::ManualPolicyClock> policyClock =
        std::make_shared<platform::resilience::ManualPolicyClock>();
};

// The post-install report sends an empty identifier as it stands; the other two send the all-zero GUID
// for it.
TEST_F(PostInitReportTest, AllThreeReportsCarryTheUserRecordOrItsStandIns) {
    // Two expected identifiers are needed because the post-install report and the other two part
    // ways in one case: for "" the report sends "", the others the zero GUID. For nullopt and for
    // "ad-id-9" both columns agree.
    struct Case {
        const char* name;
        bool linked;
        std::optional<std::string> advertisingId;
        std::string expectedReportAdvertisingId;
        std::string expectedAdvertisingId;
        std::string userId;
        std::int64_t firstTouch;
    };
    const std::vector<Case> cases = {
        {"no user record", false, std::nullopt, kZeroGuid, kZeroGuid, "", 0},
        {"identifier not known yet", true, std::nullopt, kZeroGuid, kZeroGuid, "user-1", 1700000000123},
        {"empty identifier", true, "", "", kZeroGuid, "user-3", 1700000000789},
        {"known identifier", true, "ad-id-9", "ad-id-9", "ad-id-9", "user-2", 1700000000456},
    };
    // Without enable_cvt at "1" no conversion request would go out, and the wait for all three
    // reports below could not succeed.
    config.Answer(std::map<std::string, std::string>{{"enable_cvt", "1"}});
    ASSERT_TRUE(Fetch());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the link of the previous case, so a case without a user record cannot pick up the
        // values of the one before.
        Config().SetAnalyticsLink({});
        if (c.linked)
            LinkUserRecord(c.advertisingId, c.userId, c.firstTouch);
        // The servers keep the requests of every case. Waiting for each list to grow past its
        // earlier size makes sure that back() below is this case's request and not the last one's.
        const std::size_t before = postInit.Requests().size();
        const std::size_t conversionsBefore = postInit.ConversionRequests().size();
        const std::size_t consentsBefore = gdpr.Requests().size();

        Config().PostInit();
        Config().GetAndSetConversionValue();
        Config().GDPRSetConsent(true);
        // The three reports travel independently and may arrive in any order, so all three have to
        // be in before one of them is inspected.
        ASSERT_TRUE(PumpUntil([&] {
            return postInit.Requests().size() > before &&
                   postInit.ConversionRequests().size() > conversionsBefore &&
                   gdpr.Requests().size() > consentsBefore;
        }));

        const sdk_test::PostInitRequest report = postInit.Requests().back();
        EXPECT_EQ(report.advertising_id(), c.expectedReportAdvertisingId);
        EXPECT_EQ(report.user_id(), c.userId);
        EXPECT_EQ(report.first_event_timestamp(), c.firstTouch);
        EXPECT_EQ(report.session_number(), 0);
        EXPECT_EQ(report.sdk_version(), "4.2.2");
        EXPECT_EQ(report.os(), "android");
        EXPECT_EQ(report.free_diskpace(), "-1");
        EXPECT_EQ(report.total_diskspace(), "-1");

        const sdk_test::GetConversionValueRequest conversion = postInit.ConversionRequests().back();
        EXPECT_EQ(conversion.advertising_id(), c.expectedAdvertisingId);
        EXPECT_EQ(conversion.user_id(), c.userId);
        EXPECT_EQ(conversion.first_event_timestamp(), c.firstTouch);
        EXPECT_EQ(conversion.session_number(), 0);
        // The device facts are those of the report.
        EXPECT_EQ(conversion.app_bundle_id(), report.app_bundle_id());
        EXPECT_EQ(conversion.device_id(), report.device_id());
        EXPECT_EQ(conversion.timezone_offset(), report.timezone_offset());

        const sdk_test::GiveConsentRequest consent = gdpr.Requests().back();
        EXPECT_EQ(consent.advertising_id(), c.expectedAdvertisingId);
        EXPECT_TRUE(consent.ads_consent());
        EXPECT_EQ(consent.app_bundle_id(), report.app_bundle_id());
    }
}

// Checks the happy path: one call, given a deadline, and no retry left behind once it has been
// answered.
TEST_F(PostInitReportTest, EachReportAttemptHasATenSecondDeadlineAndASuccessEndsTheReport) {
    veko::Log::SetLogLevel(veko::LogLevel::Debug);
    Config().PostInit();
    ASSERT_TRUE(WaitUntil([&] { return postInit.Calls() == 1; }));

    EXPECT_TRUE(DebugLine("PostInit", "<--"));
    // This is the time left when the call reached the server, so it is at most the full 10 s. The
    // lower bound of 8 s leaves two seconds for a slow machine and still rules out a much shorter
    // deadline.
    const auto left = postInit.DeadlinesLeft().front();
    EXPECT_LE(left, 10s);
    EXPECT_GT(left, 8s);
    // Nothing waits for another attempt.
    policyClock->Advance(60s);
    // The 60 s just passed would cover twenty retry waits of 3 s, so a leftover retry would show
    // up as a waiter here or as a second call below.
    EXPECT_EQ(policyClock->WaiterCount(), 0u);
    EXPECT_EQ(postInit.Calls(), 1);
    EXPECT_TRUE(Warnings("PostInitWithRetry").empty());
}

// Follows one report along the manual clock: calls 1, 2 and 3 at 0, 3 and 6 s, a refusal at 9 s
// that leaves the count at 3, and call 4 at 12 s. A refusal by the breaker counts as a failed
// attempt, so it too is followed by the usual 3 s wait.
TEST_F(PostInitReportTest, FailingReportRetriesEveryThreeSecondsThroughTheBreakerUntilItGetsThrough) {
    postInit.Fail(grpc::StatusCode::UNAVAILABLE, "backend down");
    Config().PostInit();

    ExpectWaitingAfter(1);
    policyClock->Advance(2999ms);  // not yet
    // At 2999 ms the same wait must still be standing, which pins the interval from below; the
    // single millisecond that follows completes it.
    EXPECT_EQ(policyClock->WaiterCount(), 1u);
    EXPECT_EQ(postInit.Calls(), 1);
    policyClock->Advance(1ms);  // 3 s
    ExpectWaitingAfter(2);
    policyClock->Advance(3s);  // 6 s: the third failure in a row opens the breaker
    ExpectWaitingAfter(3);
    policyClock->Advance(3s);  // 9 s: refused by the open breaker, no call
    ExpectWaitingAfter(3);
    // The server is switched to success while the worker is parked after the refusal, so the trial
    // call at 12 s is the first to meet a good answer.
    postInit.Answer();
    policyClock->Advance(3s);  // 12 s: 6 s after opening, the trial goes through and closes it
    // Waits for the breaker's second line and not for the fourth call: the server counts the call
    // before the client has seen its answer and closed the circuit, so waiting for the count could
    // read the log too early.
    ASSERT_TRUE(WaitUntil([&] { return !Warnings("Init").empty() && Warnings("Init").size() == 2; }));
    EXPECT_EQ(postInit.Calls(), 4);

    const std::vector<std::string> retries = Warnings("PostInitWithRetry");
    // Three failed calls and one refusal make four warnings; the fourth call succeeds and adds
    // none.
    ASSERT_EQ(retries.size(), 4u);
    // The bracketed part varies and is matched loosely, while status and detail must appear word
    // for word. The group captures the retry number, which the loop expects to be 1, 2 and 3.
    const std::regex rpcRetry(
        R"(\[WARN\]Veko/PostInitWithRetry: \[[^\]]+\] RPC: Exception: Unavailable - backend down - )"
        R"(Status\(StatusCode="Unavailable", Detail="backend down"\) - Retrying (\d))");
    for (int i = 0; i < 3; ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(retries[static_cast<std::size_t>(i)], match, rpcRetry)) << retries[i];
        EXPECT_EQ(match[1], std::to_string(i + 1));
    }
    // The refusal never reached the server, so its line carries the breaker's message in place of
    // an RPC status.
    EXPECT_TRUE(
        std::regex_match(retries[3], std::regex(R"(.*: \[[^\]]+\] RPC: Exception: The circuit is open.*)")))
        << retries[3];
    // The full comparison also shows that opening the circuit writes no warning under this tag;
    // only the trial and the closing do.
    EXPECT_EQ(Warnings("Init"),
              (std::vector<std::string>{"[WARN]Veko/Init: RPC: Half-open: Next call decides if we continue",
                                        "[WARN]Veko/Init: RPC: Closing the circuit"}));
    // The report is over: no further attempt, whatever time passes.
    policyClock->Advance(30s);
    EXPECT_EQ(policyClock->WaiterCount(), 0u);
    EXPECT_EQ(postInit.Calls(), 4);
}

// Runs both situations on the same client. A quit must end the worker wherever it stands, without
// letting the 3 s wait or the stalled call run its course.
TEST_F(PostInitReportTest, QuitEndsTheRetriesWhetherWaitingOrInTheMiddleOfACall) {
    for (const bool duringCall : {false, true}) {
        SCOPED_TRACE(duringCall ? "call in flight" : "waiting to retry");
        // The quit at the end of the first pass makes the client drop later reports, so the second
        // pass has to initialise it again. Call counts carry over, hence the baseline taken next.
        Config().Init();
        const int before = postInit.Calls();
        if (duringCall) {
            postInit.Stall();
        } else {
            postInit.Fail(grpc::StatusCode::UNAVAILABLE, "backend down");
        }
        Config().PostInit();
        if (duringCall) {
            // Quitting before the call has reached the server would not test the cancelling of a
            // call in flight, so the pass first makes sure that exactly one is open.
            ASSERT_TRUE(WaitUntil([&] { return postInit.Calls() == before + 1; }));
            ASSERT_EQ(Config().Client()->InFlightCount(), 1u);
        } else {
            ExpectWaitingAfter(before + 1);
        }
        // Taken just before the quit, because the failure that led to the wait may have logged a
        // warning of its own. Only lines added after this point would come from quitting.
        const std::size_t warningsBefore = Warnings("PostInitWithRetry").size();

        // Returns once the worker has ended: the call in flight is cancelled, not waited out.
        const auto start = std::chrono::steady_clock::now();
        // Nothing advances the policy clock here, so a worker that waited out its 3 s would never
        // end. The 5 s limit is half of an attempt's ten-second deadline, so a call left to time
        // out would fail the check as well.
        Config().OnApplicationQuit();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);

        EXPECT_EQ(Config().Client()->InFlightCount(), 0u);
        EXPECT_EQ(policyClock->WaiterCount(), 0u);
        policyClock->Advance(60s);
        EXPECT_EQ(postInit.Calls(), before + 1);
        // A quit is no failure to report.
        EXPECT_EQ(Warnings("PostInitWithRetry").size(), warningsBefore);
    }
}

// An override wins over the remote value in both directions: "1" over "0" asks, "0" over "1" does
// not. Values other than "1", such as "2", count as off.
TEST_F(PostInitReportTest, ConversionValueIsAskedForOnlyWhileEnableCvtIsExactlyOne) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> remote;
        platform::appservices::ConfigValues overrides;
        bool asked;
    };
    const std::vector<Case> cases = {
        {"default", {}, {}, false},
        {"remote 1", {{"enable_cvt", "1"}}, {}, true},
        {"remote 2", {{"enable_cvt", "2"}}, {}, false},
        {"override 1 over remote 0", {{"enable_cvt", "0"}}, {{"enable_cvt", "1"}}, true},
        {"override 0 over remote 1", {{"enable_cvt", "1"}}, {{"enable_cvt", "0"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Config().Init();
        platform::appservices::AppServices::Current().Remote().SetActiveValues(c.overrides);
        config.Answer(c.remote);
        ASSERT_TRUE(Fetch());
        // The fetch has put the level back to Error, and both branches below look at a debug line.
        veko::Log::SetLogLevel(veko::LogLevel::Debug);
        const std::size_t before = postInit.ConversionRequests().size();

        Config().GetAndSetConversionValue();
        if (c.asked) {
            // Applying the value is the last stage, so once an update is there the request must
            // have been received too.
            ASSERT_TRUE(PumpUntil([&] { return ConversionValueUpdater::Current().Updates().size() == 1; }));
            EXPECT_EQ(postInit.ConversionRequests().size(), before + 1);
            EXPECT_TRUE(DebugLine("GetAndSetConversionValue", "<--"));
        } else {
            // That nothing is sent cannot be waited for, so twenty frames give a wrongly started
            // request time to show itself.
            for (int frame = 0; frame < 20; ++frame)
                world.RunFrame();
            EXPECT_EQ(postInit.ConversionRequests().size(), before);
            EXPECT_FALSE(DebugLine("GetAndSetConversionValue", "<--"));
        }
        // A new updater and an empty log keep the next case from passing on this one's update or
        // on its "<--" line.
        ConversionValueUpdater::Install(nullptr);
        log.Clear();
    }
}

// An empty applied list means that the updater must not be touched. 0 is a real value and is
// applied; only negative answers are no-ops.
TEST_F(PostInitReportTest, ConversionValueAnswerIsAppliedUnlessBelowZero) {
    struct Case {
        std::int64_t answer;
        std::vector<int> applied;
        const char* line;
    };
    // In the last case 5000000000 exceeds 2147483647 and is held at that maximum; plain truncation
    // to 32 bits would have given 705032704, a valid-looking but wrong value.
    const std::vector<Case> cases = {
        {7, {7}, "Updating Conversion Value to 7"},
        {0, {0}, "Updating Conversion Value to 0"},
        {-1, {}, "Conversion Value requested returned below 0 which means no-op"},
        // Beyond 32 bits the value saturates instead of wrapping into another one.
        {5000000000, {std::numeric_limits<int>::max()}, "Updating Conversion Value to 2147483647"},
    };
    EnableConversionValues();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        ConversionValueUpdater::Install(nullptr);
        log.Clear();
        postInit.AnswerConversionValue(c.answer);

        Config().GetAndSetConversionValue();
        // Waits for the log line because it appears in every case, while the -1 case produces no
        // update to wait for.
        ASSERT_TRUE(PumpUntil([&] { return DebugLine("GetAndSetConversionValue", c.line); }));
        EXPECT_EQ(ConversionValueUpdater::Current().Updates(), c.applied);
    }
    // Unlike an attempt at the post-install report, this request goes out without a deadline.
    EXPECT_FALSE(postInit.ConversionCallHadDeadline());
}

TEST_F(PostInitReportTest, ConversionValueRequestCarriesTheTrackersSums) {
    // The values differ within each group, so two swapped fields would be noticed. The revenues
    // are exact in binary, which is why they can be compared with EXPECT_EQ later, and 0.25 + 0.5
    // + 0.75 gives the total of 1.5.
    engine::Prefs::SetFloat("Veko.CVT.T", 1.5f);
    engine::Prefs::SetFloat("Veko.CVT.B", 0.25f);
    engine::Prefs::SetFloat("Veko.CVT.I", 0.5f);
    engine::Prefs::SetFloat("Veko.CVT.R", 0.75f);
    engine::Prefs::SetInt("Veko.CVT.I.B", 4);
    engine::Prefs::SetInt("Veko.CVT.I.I", 5);
    engine::Prefs::SetInt("Veko.CVT.I.R", 6);
    engine::Prefs::SetInt("Veko.CVT.Lvl", 9);
    engine::Prefs::SetInt("Veko.CVT.SLvl", 3);
    // The fixture has already initialised the tracker on the earlier preferences; it has to be
    // initialised again to take up the sums written here.
    veko::ConversionValueTracker::Instance().Init();
    EnableConversionValues();

    Config().GetAndSetConversionValue();
    ASSERT_TRUE(PumpUntil([&] { return postInit.ConversionRequests().size() == 1; }));

    const sdk_test::GetConversionValueRequest request = postInit.ConversionRequests().front();
    EXPECT_EQ(request.sum_revenue(), 1.5f);
    EXPECT_EQ(request.sum_banner_revenue(), 0.25f);
    EXPECT_EQ(request.sum_interstitial_revenue(), 0.5f);
    EXPECT_EQ(request.sum_rewarded_revenue(), 0.75f);
    EXPECT_EQ(request.sum_banner_impressions(), 4);
    EXPECT_EQ(request.sum_interstitial_impressions(), 5);
    EXPECT_EQ(request.sum_rewarded_impressions(), 6);
    EXPECT_EQ(request.level_events(), 9);
    EXPECT_EQ(request.successful_level_events(), 3);
}

// These two calls are made once: a failure ends in a debug line and not in the retry loop that the
// post-install report uses.
TEST_F(PostInitReportTest, FailedConversionValueAndConsentCallsAreLoggedAndNotRetried) {
    EnableConversionValues();
    postInit.FailConversionValue(grpc::StatusCode::INTERNAL, "no model");
    gdpr.Fail(grpc::StatusCode::UNAVAILABLE, "consent store down");

    Config().GetAndSetConversionValue();
    Config().GDPRSetConsent(false);
    // The two failures arrive independently, so the condition holds only when both lines are in
    // the log, in whichever order.
    ASSERT_TRUE(PumpUntil([&] {
        return DebugLine(
                   "GetAndSetConversionValue",
                   R"(GetConversionValue failed with Status(StatusCode="Internal", Detail="no model"))") &&
               DebugLine(
                   "GiveConsent",
                   R"(GiveConsent failed with Status(StatusCode="Unavailable", Detail="consent store down"))");
    }));
    // A retry would need time to appear, so more frames run before the requests are counted.
    for (int frame = 0; frame < 20; ++frame)
        world.RunFrame();

    EXPECT_TRUE(ConversionValueUpdater::Current().Updates().empty());
    EXPECT_EQ(postInit.ConversionRequests().size(), 1u);
    ASSERT_EQ(gdpr.Requests().size(), 1u);
    EXPECT_FALSE(gdpr.Requests().front().ads_consent());
}

// The conversion value is switched on first, so its silence after the quit comes from the quit and
// not from enable_cvt being off.
TEST_F(PostInitReportTest, ReportsAfterQuitAreDroppedWithoutACall) {
    EnableConversionValues();
    Config().OnApplicationQuit();

    Config().PostInit();
    Config().GetAndSetConversionValue();
    Config().GDPRSetConsent(true);
    for (int frame = 0; frame < 20; ++frame)
        world.RunFrame();
    // Would wake a retry worker that had been started in spite of the quit, and so turn it into a
    // visible call.
    policyClock->Advance(60s);

    EXPECT_EQ(postInit.Calls(), 0);
    EXPECT_TRUE(postInit.ConversionRequests().empty());
    EXPECT_TRUE(gdpr.Requests().empty());
    EXPECT_EQ(policyClock->WaiterCount(), 0u);
}

}  // namespace
