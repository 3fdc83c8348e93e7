/*
 * Sleeps to a due time that moves on by one period per frame.
 */
#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace ringpath::engine {

float FramePacer::AwaitFrame(int framesPerSecond)
{
    const auto period = Clock::duration(std::chrono::seconds(1)) / (framesPerSecond > 0 ? framesPerSecond : 60);
    // At 50 frames a second the period is 20 ms; a call 35 ms after the last due time returns at
    // once, and the next is due 20 ms later.
    lastDue = std::max(lastDue + period, Clock::now());
    std::this_thread::sleep_until(lastDue);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(lastStart, now)).count();
}

} // namespace ringpath::engine
