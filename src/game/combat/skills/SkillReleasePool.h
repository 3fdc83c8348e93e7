#pragma once

#include "engine/async/Task.h"

namespace ringpath::game {

/// The templates of skill releases, pooled for the battles.
/// TODO(#8): the service itself; until then it is absent and there is nothing to load.
class SkillReleasePool {
public:
    /// Loads the templates over frames.
    static Task LoadPrefabs() { return Task::Completed(); }
};

} // namespace ringpath::game
