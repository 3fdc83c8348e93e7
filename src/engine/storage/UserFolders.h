#pragma once

#include "engine/storage/Files.h"

namespace ringpath::engine {

/// Where the player's files lie. Asking does not create a folder; writing to it does.
class UserFolders {
public:
    /// Saves and preferences: `$XDG_DATA_HOME/ringpath`, unless another folder has been set for this launch.
    static Path Data();
    static void SetData(const Path& folder);
    /// `$XDG_STATE_HOME/ringpath`.
    static Path Logs();
};

} // namespace ringpath::engine
