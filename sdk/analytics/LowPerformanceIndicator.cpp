/*
 * Turns the current frame's duration into a frame rate and passes a rate below the configured
 * threshold to the facade, using the remembered level texts to hold back repeats.
 */
#include "sdk/analytics/LowPerformanceIndicator.h"

#include "engine/core/Time.h"
#include "sdk/config/GlobalConfigKeys.h"
#include "sdk/config/VekoGameConfig.h"
#include "sdk/core/Log.h"

namespace veko {

void LowPerformanceIndicator::SetLevel(int level) {
    lastLevel_ = std::to_string(level);
}

void LowPerformanceIndicator::Tick() {
    const int threshold = VekoGameConfig::Instance().GetIntValue(GlobalConfigKeys::LowFPSThreshold());
    if (threshold < 1) {
        return;
    }
    const float fps = 1.0f / engine::Time::DeltaTime();
    // With a threshold of 20, a 0.1 s frame (10 fps) goes on and a 0.04 s frame (25 fps) stops
    // here.
    if (!(fps < static_cast<float>(threshold))) {
        return;
    }
    Log::Debug("Detected low performance indication", "Tick");
    if (!lastLevel_ || lastLevel_->empty() || lastLevel_ == lastLowPerformanceLevel_) {
        return;
    }
    lastLowPerformanceLevel_ = lastLevel_;
    facade_.LogLowPerformanceEvent(*lastLevel_, fps, threshold);
}

}  // namespace veko
