#include <gtest/gtest.h>

#include "platform/standin/Delivery.h"
#include "sdk/core/SocialNetworkInitializer.h"
#include "sdk/tests/SdkCoreTestSupport.h"

namespace {

using platform::social::SocialSdk;
using veko::SocialNetworkInitializer;

class SocialNetworkInitializerTest : public sdk_test::SdkCoreTest {
protected:
    SocialSdk& sdk = SocialSdk::Current();
};

TEST_F(SocialNetworkInitializerTest, InitUnlimitsEventsAndActivatesOnceTheSdkReportsIn) {
    SocialNetworkInitializer* initializer = SocialNetworkInitializer::Instance();
    ASSERT_NE(initializer, nullptr);
    EXPECT_EQ(initializer->GetGameObject().Name(), "_Veko_SocialNetworkInitializer");

    initializer->Init();
    EXPECT_EQ(sdk.LimitEventUsage(), false);
    EXPECT_EQ(sdk.InitCount(), 1);
    EXPECT_FALSE(initializer->DidInit());  // the answer comes later
    world.Step(0.1);
    EXPECT_TRUE(initializer->DidInit());
    EXPECT_EQ(sdk.ActivationCount(), 1);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SocialNetworkInitializerTest, AFailedInitLogsOnceAndReturnsToTheForegroundDoNotRetry) {
    sdk.SetInitSucceeds(false);
    SocialNetworkInitializer* initializer = SocialNetworkInitializer::Instance();
    initializer->Init();
    world.Step(0.1);
    EXPECT_FALSE(initializer->DidInit());
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[ERROR]Veko/InitCallback: "));

    // Pausing and resuming stands for one trip to the background and back.
    world.SetPaused(true);
    world.SetPaused(false);
    world.Step(0.1);
    EXPECT_EQ(sdk.InitCount(), 1);
    EXPECT_EQ(sdk.ActivationCount(), 0);
}

TEST_F(SocialNetworkInitializerTest, ReturnsToTheForegroundActivateOrInitialiseAgain) {
    SocialNetworkInitializer* initializer = SocialNetworkInitializer::Instance();
    world.SetPaused(true);
    world.SetPaused(false);  // before the first initialisation: nothing
    EXPECT_EQ(sdk.InitCount(), 0);
    EXPECT_EQ(sdk.ActivationCount(), 0);

    initializer->Init();
    world.Step(0.1);
    ASSERT_EQ(sdk.ActivationCount(), 1);

    world.SetPaused(true);  // going to the background does nothing
    EXPECT_EQ(sdk.ActivationCount(), 1);
    world.SetPaused(false);
    EXPECT_EQ(sdk.ActivationCount(), 2);

    // The SDK now counts as not initialised, so the return starts a second initialisation in place
    // of an activation. The activation count therefore moves to 3 after the next step, once the
    // answer is in.
    sdk.LoseState();
    world.SetPaused(true);
    world.SetPaused(false);
    EXPECT_EQ(sdk.InitCount(), 2);
    world.Step(0.1);
    EXPECT_EQ(sdk.ActivationCount(), 3);  // the new initialisation's own activation
}

TEST_F(SocialNetworkInitializerTest, AnAnswerAfterTheInitializerIsGoneIsDropped) {
    sdk.SetDelivery(platform::Delivery::Held);
    SocialNetworkInitializer* initializer = SocialNetworkInitializer::Instance();
    initializer->Init();
    engine::Object::DestroyImmediate(&initializer->GetGameObject());
    // The 1 proves that an answer was waiting and was delivered after the object's destruction, so
    // the zero activations below are the callback's doing and not a lack of an answer.
    EXPECT_EQ(sdk.ReleasePending(), 1u);
    EXPECT_EQ(sdk.ActivationCount(), 0);
}

TEST_F(SocialNetworkInitializerTest, TheInitializerKeepsItsObjectAcrossSceneLoads) {
    world.Scenes().RegisterScene("Game", [](engine::Scene&) {});
    SocialNetworkInitializer* initializer = SocialNetworkInitializer::Instance();
    world.Scenes().LoadScene("Game");
    world.Step(0.1);
    EXPECT_EQ(SocialNetworkInitializer::Instance(), initializer);
}

}  // namespace
