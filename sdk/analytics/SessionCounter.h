#pragma once
// Splits long play into sessions of at most 1800 s of foreground time and reports the foreground seconds
// played since the last report. Owned by the analytics facade, which it reaches through Facade.
//
//   TotalSeconds()                   the engine's unscaled time since start, minus the background seconds
//                                    summed so far (negative sums count as 0)
//   Check() / Run()                  every 5 s from the facade's routine and after each pause step: when
//                                    1800 s have passed since the last report, a new session (the number
//                                    + 1, a new id, the conversion-value tracker told), then SendSession
//   OnApplicationResignOrPause()     at every pause: a new session first when 1800 s have passed (the
//                                    tracker is not told on this path), then SendSession
//   SendSession()                    reports the seconds since the last report ("session_disrupt") and
//                                    makes now the last report
//   SetTimeSpentInBackground(s)      adds s whole seconds of background time
//   GetNewSession()                  a new session id (Snowflake)
//
// Background time never counts toward the 1800 s, so a long stay in the background alone does not split.
// Main thread.

#include <cstdint>

namespace veko {

class SessionCounter {
public:
    // What the counter needs of the analytics facade.
    class Facade {
    public:
        virtual int AmountSession() const = 0;
        virtual void IncreaseSessionNumber() = 0;
        virtual void SetSessionId(std::int64_t session) = 0;
        // The conversion-value tracker's session change.
        virtual void OnSessionChange() = 0;
        virtual void LogSessionDisruptEvent(float time) = 0;

    protected:
        ~Facade() = default;
    };

    static constexpr float kMaxSessionDurationSeconds = 1800.0f;

    explicit SessionCounter(Facade& facade) : facade_(facade) {}

    static std::int64_t GetNewSession();
    float TotalSeconds() const;
    void SetTimeSpentInBackground(std::int64_t seconds) { timeSpentInBackground_ += seconds; }
    void Check() { Run(); }
    void Run();
    void OnApplicationResignOrPause();
    void SendSession();

    float LastSessionSentTime() const { return lastSessionSentTime_; }
    std::int64_t TimeSpentInBackground() const { return timeSpentInBackground_; }

private:
    void BeginNewSession(const char* tag);

    Facade& facade_;
    float lastSessionSentTime_ = 0.0f;
    float maxSessionDurationSeconds_ = kMaxSessionDurationSeconds;
    std::int64_t timeSpentInBackground_ = 0;
};

}  // namespace veko
