/*
 * Wraps the engine's frame and second waits as coroutines, converting whole seconds to the float
 * that the latter takes.
 */
#include "framework/timing/TaskTool.h"

#include "engine/async/Wait.h"

namespace ringpath::framework {

Task TaskTool::DelayFrame(int count)
{
    co_await WaitFrames(count);
}

Task TaskTool::DelayTime(int time)
{
    if (time > 0)
        co_await WaitSeconds(static_cast<float>(time));
}

} // namespace ringpath::framework
