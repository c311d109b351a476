#include "sdk/core/VekoCommandBuffer.h"

namespace veko {

VekoCommandBuffer::VekoCommandBuffer() : VekoCommandBuffer([] { return std::chrono::system_clock::now(); }) {}

VekoCommandBuffer::VekoCommandBuffer(Clock clock) : clock_(std::move(clock)) {}

void VekoCommandBuffer::Append(VekoCommandBufferElement::Element command) {
    commands_.push_back({command, clock_()});
}

VekoCommandBufferElement::Element VekoCommandBuffer::GetLastCommand() const {
    // One pass finds what a stable sort from latest to earliest would put first.
    const VekoCommandBufferElement* latest = nullptr;
    for (const VekoCommandBufferElement& entry : commands_) {
        if (latest == nullptr || entry.Time > latest->Time)
            latest = &entry;
    }
    return latest == nullptr ? VekoCommandBufferElement::Element::Unknown : latest->Command;
}

}  // namespace veko
