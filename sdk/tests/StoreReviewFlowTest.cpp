/*
 * Drives the review flow's two routines, the prefetch and the launch, by stepping frames by hand
 * and reading what the store recorded and what was logged. A prefetch stores a review handle in
 * the flow, and a launch uses it up and starts the next prefetch on the component given to the
 * flow's constructor. The tests therefore run prefetches on `host` and launches on `prompt`, so
 * that the two owners can be told apart.
 */
#include <gtest/gtest.h>

#include "platform/standin/Delivery.h"
#include "sdk/core/StoreReviewFlow.h"
#include "sdk/tests/SdkCoreTestSupport.h"

namespace {

using platform::storereview::ReviewErrorCode;
using platform::storereview::StoreReview;
using veko::LogLevel;

struct Host : engine::Component {};

class StoreReviewFlowTest : public sdk_test::SdkCoreTest {
protected:
    // Members are initialised in declaration order, so `host` has to stay declared above `flow`,
    // which receives it here.
    StoreReviewFlowTest()
        : host(engine::GameObject::Create("Veko")->AddComponent<Host>()),
          prompt(engine::GameObject::Create("RateUs")->AddComponent<Host>()),
          flow(host) {
        veko::Log::SetLogLevel(LogLevel::Debug);
    }

    // Runs frames until `handle` ends (at most 10).
    void RunUntilEnded(const engine::RoutineHandle& handle) {
        for (int i = 0; i < 10 && handle.IsRunning(); ++i)
            world.Step(1.0 / 60);
        // A failed ASSERT leaves just this helper; the calling test carries on.
        ASSERT_FALSE(handle.IsRunning());
    }

    StoreReview& store = StoreReview::Current();
    Host* host;
    Host* prompt;
    veko::StoreReviewFlow flow;
};

TEST_F(StoreReviewFlowTest, ThePrefetchWaitsFrameByFrameAndKeepsTheHandle) {
    store.SetDelivery(platform::Delivery::Held);
    const engine::RoutineHandle prefetch = host->StartRoutine(flow.GetReviewInfoAndroid());
    for (int i = 0; i < 3; ++i)
        world.Step(1.0 / 60);
    EXPECT_TRUE(prefetch.IsRunning());
    EXPECT_FALSE(flow.HasReviewInfo());

    // The waiting routine sees the released answer when a frame resumes it, hence the step before
    // the checks.
    store.ReleasePending();
    world.Step(1.0 / 60);
    EXPECT_FALSE(prefetch.IsRunning());
    EXPECT_TRUE(flow.HasReviewInfo());
    EXPECT_EQ(store.ClientCount(), 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StoreReviewFlowTest, TwoPromptsInOneRunEachOpenTheFlowWithAFreshHandle) {
    RunUntilEnded(host->StartRoutine(flow.GetReviewInfoAndroid()));
    RunUntilEnded(prompt->StartRoutine(flow.StartReview()));
    EXPECT_FALSE(flow.HasReviewInfo());  // used up; the new prefetch runs on the facade
    // The new prefetch was started inside the flow, so there is no handle to wait on; a few fixed
    // frames let it end.
    for (int i = 0; i < 3; ++i)
        world.Step(1.0 / 60);
    EXPECT_TRUE(flow.HasReviewInfo());

    RunUntilEnded(prompt->StartRoutine(flow.StartReview()));
    // Handle 1 came from the explicit prefetch and handle 2 from the one after the first launch;
    // the third client's handle is still unused.
    EXPECT_EQ(store.LaunchedHandles(), (std::vector<int>{1, 2}));
    EXPECT_EQ(store.ClientCount(), 3);  // a new client on every pass, the last one ready for a third prompt
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StoreReviewFlowTest, AFailedPrefetchLogsTheCodeAndKeepsAnEarlierHandle) {
    RunUntilEnded(host->StartRoutine(flow.GetReviewInfoAndroid()));
    store.SetRequestError(ReviewErrorCode::ServiceUnavailable);
    RunUntilEnded(host->StartRoutine(flow.GetReviewInfoAndroid()));
    EXPECT_TRUE(flow.HasReviewInfo());
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              std::vector<std::string>{"[ERROR]Veko/GetReviewInfoAndroid: ServiceUnavailable"});
}

TEST_F(StoreReviewFlowTest, WithoutAHandleTheReviewOnlyWarns) {
    store.SetRequestError(ReviewErrorCode::StoreNotFound);
    RunUntilEnded(host->StartRoutine(flow.GetReviewInfoAndroid()));
    log.Clear();
    RunUntilEnded(prompt->StartRoutine(flow.StartReview()));
    EXPECT_TRUE(store.LaunchedHandles().empty());
    EXPECT_EQ(log.Messages(engine::LogType::Warning),
              std::vector<std::string>{"[WARN]Veko/StartReview: StartReview - No Review Info"});
}

TEST_F(StoreReviewFlowTest, AFailedLaunchFetchesNoNewHandleForTheRestOfTheRun) {
    RunUntilEnded(host->StartRoutine(flow.GetReviewInfoAndroid()));
    store.SetLaunchError(ReviewErrorCode::InternalError);
    RunUntilEnded(prompt->StartRoutine(flow.StartReview()));
    for (int i = 0; i < 3; ++i)
        world.Step(1.0 / 60);
    EXPECT_FALSE(flow.HasReviewInfo());
    // The one request is the first prefetch, so the failed launch used up its handle without
    // asking for another.
    EXPECT_EQ(store.RequestCount(), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[INFO]Veko/StartReview: StartReview - InternalError"));

    RunUntilEnded(prompt->StartRoutine(flow.StartReview()));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "StartReview - No Review Info"));
}

TEST_F(StoreReviewFlowTest, ALaunchWhoseFacadeIsGoneEndsWithoutAPrefetch) {
    RunUntilEnded(host->StartRoutine(flow.GetReviewInfoAndroid()));
    const engine::RoutineHandle launch = prompt->StartRoutine(flow.StartReview());
    // The launch runs on `prompt` and outlives this object, but the follow-up prefetch has lost
    // its owner, so the request count stays at 1.
    engine::Object::DestroyImmediate(&host->GetGameObject());
    RunUntilEnded(launch);
    EXPECT_EQ(store.RequestCount(), 1);
}

}  // namespace
