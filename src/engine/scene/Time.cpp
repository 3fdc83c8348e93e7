/*
 * Advances game and unscaled time once a frame, then lets physics follow game time in fixed steps.
 */
#include "engine/scene/Time.h"

#include <algorithm>

namespace ringpath::engine {
namespace {

/// Not a number counts as 0.
float Within(float value, float most)
{
    return value > 0 ? std::min(value, most) : 0;
}

} // namespace

void Time::SetScale(float scale)
{
    Get().scale = Within(scale, 100);
}

void Time::BeginFrame(float seconds)
{
    Clocks& clocks = Get();
    clocks.unscaledDelta = Within(seconds, longestStep);
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.unscaledNow += static_cast<double>(clocks.unscaledDelta);
    clocks.now += static_cast<double>(clocks.delta);
    ++clocks.frameCount;
}

// Meant to be called until it returns false.
bool Time::TakeFixedStep()
{
    Clocks& clocks = Get();
    const double next = clocks.fixedNow + static_cast<double>(fixedStep);
    if (next > clocks.now)
        return false;
    clocks.fixedNow = next;
    if (clocks.scale > 0) {
        // With game time 1.00, `next` 0.98, scale 2 and unscaled time 0.50, the step falls at 0.50
        // - 0.02 / 2 = 0.49.
        const double unscaled = clocks.unscaledNow - (clocks.now - next) / static_cast<double>(clocks.scale);
        // After a change of scale the result could lie before the last step, so the maximum keeps
        // this clock from running backwards.
        clocks.fixedUnscaledNow = std::max(clocks.fixedUnscaledNow, unscaled);
        clocks.fixedUnscaledDelta = fixedStep / clocks.scale;
    }
    return true;
}

} // namespace ringpath::engine
