// The level events as listeners see them: each event reaches its own subscribers, in subscription order,
// and a raise without subscribers is harmless.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameplayEvents.h"

namespace {

using Gameplay::GameplayEvents;

TEST(GameplayEvents, EachEventCallsItsOwnSubscribersInOrder) {
    std::vector<std::string> calls;
    const auto ads = GameplayEvents::OnLevelSuccessful.Subscribe([&] { calls.push_back("ads"); });
    const auto analytics = GameplayEvents::OnLevelSuccessful.Subscribe([&] { calls.push_back("analytics"); });
    const auto failed = GameplayEvents::OnLevelFailed.Subscribe([&] { calls.push_back("failed"); });

    GameplayEvents::OnLevelStarted.Raise();
    GameplayEvents::OnLevelSuccessful.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"ads", "analytics"})) << "the ads controller subscribes first";

    GameplayEvents::OnLevelSuccessful.Unsubscribe(ads);
    GameplayEvents::OnLevelSuccessful.Unsubscribe(analytics);
    GameplayEvents::OnLevelFailed.Unsubscribe(failed);
    calls.clear();
    GameplayEvents::OnLevelSuccessful.Raise();
    EXPECT_TRUE(calls.empty());
}

TEST(GameplayEvents, SharedValuesKeepWhatWasLastWritten) {
    const bool wasOn = GameplayEvents::IsInputOn();
    GameplayEvents::SetIsInputOn(true);
    GameplayEvents::SetNoSnapAccuracy(71.0f);
    EXPECT_TRUE(GameplayEvents::IsInputOn());
    EXPECT_EQ(GameplayEvents::NoSnapAccuracy(), 71.0f);
    GameplayEvents::SetIsInputOn(wasOn);
    GameplayEvents::SetNoSnapAccuracy(0.0f);
}

}  // namespace
