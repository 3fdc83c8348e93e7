#pragma once

#include "engine/async/Task.h"

namespace ringpath::game {

/// The speed bars over the bodies in battle.
/// TODO(#8): the service itself; until then it is absent and there is nothing to load.
class SpeedCanvas {
public:
    /// Starts loading the bar's template and completes at once.
    static Task Load() { return Task::Completed(); }
};

} // namespace ringpath::game
