/*
 * Each wait fixes its due frame or time when it is constructed, and a poll compares that with the
 * present.
 */
#include "engine/async/Wait.h"

#include "engine/scene/Time.h"

namespace ringpath::engine {

bool Wait::Poll()
{
    try {
        return IsOver();
    } catch (...) {
        error = std::current_exception();
        return true;
    }
}

void Wait::await_resume() const
{
    if (error)
        std::rethrow_exception(error);
}

// Widened before the addition, so that a huge count cannot overflow an int. On frame 100 a count
// of 2 is due at frame 102.
WaitFrames::WaitFrames(int count) : dueFrame(std::int64_t{Time::FrameCount()} + count) {}

bool WaitFrames::IsOver()
{
    return Time::FrameCount() >= dueFrame;
}

WaitSeconds::WaitSeconds(float seconds) : WaitSeconds(seconds, &Time::PreciseNow) {}

WaitSeconds::WaitSeconds(float seconds, double (*clock)())
    : clock(clock), due(Time::DueAfter(clock(), seconds)), startFrame(Time::FrameCount())
{}

bool WaitSeconds::IsOver()
{
    // The frame test makes even 0 seconds wait: begun on frame 7, it is over on frame 8 at the
    // earliest.
    return Time::FrameCount() > startFrame && clock() >= due;
}

WaitRealSeconds::WaitRealSeconds(float seconds) : WaitSeconds(seconds, &Time::PreciseUnscaledNow) {}

} // namespace ringpath::engine
