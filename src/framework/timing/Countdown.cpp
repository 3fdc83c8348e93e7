/*
 * Derives elapsed and remaining time from a stored restart time, the interval and the total time
 * spent paused. Restarts go through RestartAt, while Pause and Resume adjust what time()
 * subtracts. Nothing is counted down between calls, so each answer depends on the clock at that
 * moment.
 */
#include "framework/timing/Countdown.h"

#include <algorithm>

namespace ringpath::framework {
namespace {

TimeMode ModeOf(bool unscaleTime)
{
    return TimeMode(unscaleTime ? TimeMode::UpdateMode::UnscaledTime : TimeMode::UpdateMode::GameTime);
}

} // namespace

// Two intervals before zero makes the timer over from the start: with interval 5 and the clock at
// 0, 10 have elapsed.
Countdown::Countdown(float interval, bool unscaleTime)
    : timeMode(ModeOf(unscaleTime)), m_LastFlushTime(-2 * interval), m_Interval(interval)
{}

Countdown::Countdown(float interval, float startTime, bool unscaleTime)
    : timeMode(ModeOf(unscaleTime)), m_LastFlushTime(startTime), m_Interval(interval)
{}

void Countdown::RestartAt(float restart)
{
    m_LastFlushTime = restart;
    // Earlier pauses belong to the previous run and would otherwise be subtracted from the new
    // one.
    pausedDuration = 0;
}

void Countdown::Flush()
{
    RestartAt(EffectiveNow());
}

bool Countdown::IfCountdownOverThenFlush()
{
    const bool isOver = isCountdownOver();
    if (isOver)
        Flush();
    return isOver;
}

bool Countdown::IfCountdownOverThenFlushWithIntervalMode()
{
    const bool isOver = isCountdownOver();
    // A negative restart time counts as never run. With interval 2, restart 10 and no pauses,
    // calls at time 15 succeed at restarts 10 and 12, then fail at 14.
    if (isOver)
        RestartAt(m_LastFlushTime < 0 ? EffectiveNow() : m_LastFlushTime + m_Interval);
    return isOver;
}

void Countdown::Pause()
{
    if (isPaused)
        return;
    pauseStartTime = Now();
    isPaused = true;
}

void Countdown::Resume()
{
    if (!isPaused)
        return;
    // time() stood still during the pause; adding its length here lets it go on from the same
    // value.
    pausedDuration += Now() - pauseStartTime;
    isPaused = false;
}

float Countdown::timeLeft() const
{
    return std::max(m_Interval - time(), 0.0f);
}

float Countdown::overTime() const
{
    return std::max(time() - m_Interval, 0.0f);
}

float Countdown::timeLeftRatio() const
{
    return m_Interval == 0 ? 1 : std::clamp(timeLeft() / m_Interval, 0.0f, 1.0f);
}

void Countdown::CountDownOverRightNow()
{
    RestartAt(-2 * m_Interval);
}

void Countdown::SetTimeLeft(float setTimeLeft)
{
    // With interval 10 and 3 left, the restart is placed 7 seconds back.
    RestartAt(EffectiveNow() - m_Interval + setTimeLeft);
}

} // namespace ringpath::framework
