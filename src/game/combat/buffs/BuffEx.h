#pragma once

#include "engine/async/Task.h"

namespace ringpath::game {

/// The buff templates and the helpers that put buffs on bodies.
/// TODO(#8): the service itself; until then it is absent and there is nothing to load.
class BuffEx {
public:
    /// Loads the buff templates over frames.
    static Task Init() { return Task::Completed(); }
};

} // namespace ringpath::game
