#pragma once
// Watches the frame rate for the analytics facade: every 5 s (the facade's routine) it samples the
// current frame and reports a frame rate below the remote "low_fps_threshold", at most once per level in
// a row.
//
//   SetLevel(level)   the level of the last level start (an int is kept as its decimal text)
//   Tick()            threshold t := "low_fps_threshold" (below 1: off); fps := 1 / this frame's duration;
//                     fps below t: a debug line, and, when a level was started and it is not the level of
//                     the last report, LogLowPerformanceEvent(level, fps, t) through Facade
//
// Replaying the same level text sends nothing more until a low rate was reported for another level.
// A frozen time scale (frame duration 0) reads as an infinite rate, which is never low. Main thread.

#include <optional>
#include <string>

namespace veko {

class LowPerformanceIndicator {
public:
    class Facade {
    public:
        virtual void LogLowPerformanceEvent(const std::string& level, float fps, int threshold) = 0;

    protected:
        ~Facade() = default;
    };

    explicit LowPerformanceIndicator(Facade& facade) : facade_(facade) {}

    void SetLevel(int level);
    void SetLevel(const std::string& level) { lastLevel_ = level; }
    void Tick();

    const std::optional<std::string>& LastLevel() const { return lastLevel_; }
    const std::optional<std::string>& LastLowPerformanceLevel() const { return lastLowPerformanceLevel_; }

private:
    Facade& facade_;
    std::optional<std::string> lastLevel_;
    std::optional<std::string> lastLowPerformanceLevel_;
};

}  // namespace veko
