/*
 * Pins down how a command buffer picks its last command: by the greatest time stamped on an entry,
 * not by the order of appending. Two tests stamp entries from a clock they move by hand; the last
 * one brackets the system clock instead, since it cannot know the exact time.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "sdk/core/VekoCommandBuffer.h"

namespace {

using Element = veko::VekoCommandBufferElement::Element;
using std::chrono::system_clock;

// A device clock the test sets, including backwards.
struct SetClock {
    // Fifty years of 365 days past the epoch, so the clock can go back an hour and stay positive.
    system_clock::time_point now = system_clock::time_point(std::chrono::hours(24 * 365 * 50));
    // The returned clock keeps a pointer to this object, so a SetClock must outlive its buffer.
    veko::VekoCommandBuffer::Clock Reader() {
        return [this] { return now; };
    }
};

TEST(VekoCommandBufferTest, ANewBufferAnswersUnknown) {
    EXPECT_EQ(veko::VekoCommandBuffer().GetLastCommand(), Element::Unknown);
}

TEST(VekoCommandBufferTest, TheLatestTimeWinsAndAmongEqualTimesTheFirstAppended) {
    SetClock clock;
    veko::VekoCommandBuffer buffer(clock.Reader());

    buffer.OnShowInterstitial();
    clock.now += std::chrono::milliseconds(5);
    buffer.OnLevelEvent();
    EXPECT_EQ(buffer.GetLastCommand(), Element::LevelEvent);

    // Within one tick of the clock: the earlier append stays the answer.
    buffer.OnShowRewarded();
    EXPECT_EQ(buffer.GetLastCommand(), Element::LevelEvent);

    clock.now += std::chrono::microseconds(1);
    buffer.OnShowRewarded();
    EXPECT_EQ(buffer.GetLastCommand(), Element::ShowRewarded);
    // The tied entry that never became the answer is still stored.
    EXPECT_EQ(buffer.Commands().size(), 4u);
}

TEST(VekoCommandBufferTest, AfterTheClockIsSetBackTheEarlierEntryIsTheAnswer) {
    SetClock clock;
    veko::VekoCommandBuffer buffer(clock.Reader());
    buffer.OnShowRewarded();
    clock.now -= std::chrono::hours(1);
    buffer.OnShowInterstitial();
    buffer.OnLevelEvent();
    EXPECT_EQ(buffer.GetLastCommand(), Element::ShowRewarded);
    // Entries stay in append order and are not sorted by time.
    EXPECT_GT(buffer.Commands()[0].Time, buffer.Commands()[1].Time);
}

TEST(VekoCommandBufferTest, EntriesTakeTheSystemsUtcTimeByDefault) {
    veko::VekoCommandBuffer buffer;
    const auto before = system_clock::now();
    buffer.OnShowInterstitial();
    const auto after = system_clock::now();
    ASSERT_EQ(buffer.Commands().size(), 1u);
    EXPECT_EQ(buffer.Commands()[0].Command, Element::ShowInterstitial);
    EXPECT_GE(buffer.Commands()[0].Time, before);
    EXPECT_LE(buffer.Commands()[0].Time, after);
}

}  // namespace
