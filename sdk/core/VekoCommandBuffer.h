#pragma once
// The facade's timestamped journal of the game's commands: interstitial and rewarded show requests and
// level events, in the order they came, for the whole run.
//
//   OnShowInterstitial() / OnShowRewarded() / OnLevelEvent()   append {command, current UTC time}
//   GetLastCommand()     the command with the latest time; among equal times the one appended first;
//                        Unknown when empty. By time, not by order: after the device clock was set back,
//                        the earlier entry is the answer.
//
// The clock is the system's UTC clock unless one is given (tests). Main thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace veko {

struct VekoCommandBufferElement {
    enum class Element : std::int32_t { Unknown = 0, ShowInterstitial = 1, ShowRewarded = 2, LevelEvent = 3 };

    Element Command = Element::Unknown;
    std::chrono::system_clock::time_point Time;
};

class VekoCommandBuffer {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    VekoCommandBuffer();
    explicit VekoCommandBuffer(Clock clock);

    void OnShowInterstitial() { Append(VekoCommandBufferElement::Element::ShowInterstitial); }
    void OnShowRewarded() { Append(VekoCommandBufferElement::Element::ShowRewarded); }
    void OnLevelEvent() { Append(VekoCommandBufferElement::Element::LevelEvent); }
    VekoCommandBufferElement::Element GetLastCommand() const;

    // Every entry, in append order.
    const std::vector<VekoCommandBufferElement>& Commands() const { return commands_; }

private:
    void Append(VekoCommandBufferElement::Element command);

    Clock clock_;
    std::vector<VekoCommandBufferElement> commands_;
};

}  // namespace veko
