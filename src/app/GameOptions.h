#pragma once

#include "engine/scene/Engine.h"

namespace ringpath::app {

/// How the game is launched, by its own program and by the tools alike: its start-up hooks, its first scene, and the
/// content folder that lies beside the running program or at the top of the source tree that it was built in.
EngineOptions GameOptions();

} // namespace ringpath::app
