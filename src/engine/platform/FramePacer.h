#pragma once

#include "engine/core/Namespace.h"

#include <chrono>

namespace ringpath::engine {

/// Holds the frames to a rate whatever the display does. Time spent waiting for the display counts towards a frame, and
/// a late frame is not made up for.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one began.
    float AwaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastStart = Clock::now();
    Clock::time_point lastDue = lastStart;
};

} // namespace ringpath::engine
