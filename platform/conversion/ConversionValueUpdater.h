#pragma once
// Stand-in for the platform's install-attribution conversion value: on this platform an update changes
// nothing, so the stand-in only records what it was asked.
//
//   Update(value)   records the value
//   Updates()       every value asked for, in order
// Main thread.

#include <vector>

#include "platform/standin/Installed.h"

namespace platform::conversion {

class ConversionValueUpdater : public Installed<ConversionValueUpdater> {
public:
    void Update(int value) { updates_.push_back(value); }
    const std::vector<int>& Updates() const { return updates_; }

private:
    std::vector<int> updates_;
};

}  // namespace platform::conversion
