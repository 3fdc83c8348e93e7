#pragma once

#include "engine/async/Task.h"

namespace ringpath::framework {

/// Awaitable delays. A count of 0 or less ends at once.
class TaskTool {
public:
    static Task DelayFrame(int count);
    /// Whole seconds of game time, which stand still while the game is paused.
    static Task DelayTime(int time);
};

} // namespace ringpath::framework
