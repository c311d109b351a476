#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "platform/adid/AdvertisingIdService.h"

namespace {

using platform::adid::AdvertisingIdAnswer;
using platform::adid::AdvertisingIdService;

class AdvertisingIdServiceTest : public ::testing::Test {
protected:
    // Installed first: the members below take the fresh stand-in.
    AdvertisingIdServiceTest()
        : previous(AdvertisingIdService::Install(nullptr)), world(std::make_shared<engine::ManualClock>()) {}
    ~AdvertisingIdServiceTest() override { AdvertisingIdService::Install(nullptr); }

    // Flattens one answer to "id|on or off|error", so an empty id with tracking off and no error
    // reads "|off|". The callback captures the fixture and must not run after it is gone.
    platform::adid::AdvertisingIdCallback Record() {
        return [this](const std::string& id, bool tracking, const std::string& error) {
            answers.push_back(id + "|" + (tracking ? "on" : "off") + "|" + error);
        };
    }

    std::shared_ptr<AdvertisingIdService> previous;  // the stand-in replaced
    engine::World world;
    AdvertisingIdService& service = AdvertisingIdService::Current();
    std::vector<std::string> answers;
};

TEST_F(AdvertisingIdServiceTest, AnswersArriveOnTheMainThreadAfterTheRequest) {
    service.SetAnswer({"38400000-8cf0-11bd-b23e-10b96e40000d", true, ""});
    EXPECT_TRUE(service.RequestAdvertisingIdentifierAsync(Record()));
    EXPECT_TRUE(answers.empty());
    world.Step(0.1);
    EXPECT_EQ(answers, std::vector<std::string>{"38400000-8cf0-11bd-b23e-10b96e40000d|on|"});
}

TEST_F(AdvertisingIdServiceTest, ByDefaultTheAnswerIsEmptyAndItMayCarryAnError) {
    service.RequestAdvertisingIdentifierAsync(Record());
    // Changed between the two requests but before either is delivered. The first still answers
    // with the default, so automatic delivery uses the answer set when the request was made.
    service.SetAnswer({"", false, "service not connected"});
    service.RequestAdvertisingIdentifierAsync(Record());
    world.Step(0.1);
    EXPECT_EQ(answers, (std::vector<std::string>{"|off|", "|off|service not connected"}));
}

// The refused request still counts as a request, although its callback never runs.
TEST_F(AdvertisingIdServiceTest, ARefusedRequestIsNeverAnswered) {
    service.SetAcceptsRequests(false);
    EXPECT_FALSE(service.RequestAdvertisingIdentifierAsync(Record()));
    world.Step(0.1);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(service.RequestCount(), 1);
}

TEST_F(AdvertisingIdServiceTest, HeldRequestsWaitUntilReleasedOrForever) {
    service.SetDelivery(platform::Delivery::Held);
    service.RequestAdvertisingIdentifierAsync(Record());
    for (int i = 0; i < 10; ++i)
        world.Step(1.0);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(service.PendingCount(), 1u);
    // Set after the request, yet this is what the callback receives: a held request takes its
    // answer at release, unlike an automatic one.
    service.SetAnswer({"late-id", false, ""});
    EXPECT_EQ(service.ReleasePending(), 1u);
    EXPECT_EQ(answers, std::vector<std::string>{"late-id|off|"});
    EXPECT_EQ(service.PendingCount(), 0u);
}

}  // namespace
