#pragma once

#include "framework/timing/TimeMode.h"

namespace ringpath::framework {

/// A restartable interval timer that reads its clock when asked, so it needs no per-frame call. It can be paused;
/// paused time does not count. Over or not is worked out anew at each reading.
class Countdown {
public:
    /// Starts over.
    explicit Countdown(float interval, bool unscaleTime = false);
    Countdown(float interval, float startTime, bool unscaleTime);

    bool isCountdownOver() const { return time() >= m_Interval; }

    /// Restarts now (at the pause's start while paused).
    void Flush();
    void CountDownRestartLeftNow() { Flush(); }
    /// Returns whether it was over.
    bool IfCountdownOverThenFlush();
    /// For a steady rate: each success moves the restart on by exactly one interval, so a slow frame is caught up
    /// by several successes in a row. A timer that has never run starts from now instead.
    bool IfCountdownOverThenFlushWithIntervalMode();

    void Pause();
    void Resume();
    bool IsPaused() const { return isPaused; }

    /// Moves the timer forward.
    void TimeJump(float timeLength) { m_LastFlushTime -= timeLength; }
    void ReduceTime(float reduceAmount) { m_LastFlushTime -= reduceAmount; }

    /// Elapsed since the restart, less paused time.
    float time() const { return EffectiveNow() - m_LastFlushTime - pausedDuration; }
    float timeLeft() const;
    float overTime() const;
    /// 1 for an interval of 0.
    float timeLeftRatio() const;
    float timeRatio() const { return 1 - timeLeftRatio(); }

    void CountDownOverRightNow();
    void SetTimeLeft(float setTimeLeft);

    float lastFlushTime() const { return m_LastFlushTime; }
    void SetLastFlushTime(float value) { m_LastFlushTime = value; }
    float interval() const { return m_Interval; }
    /// The elapsed time stays as it is.
    void SetInterval(float value) { m_Interval = value; }

    TimeMode timeMode;

private:
    float Now() const { return timeMode.Time(); }
    float EffectiveNow() const { return isPaused ? pauseStartTime : Now(); }
    void RestartAt(float restart);

    float m_LastFlushTime = 0;
    float m_Interval = 0;
    bool isPaused = false;
    float pauseStartTime = 0;
    float pausedDuration = 0;
};

} // namespace ringpath::framework
