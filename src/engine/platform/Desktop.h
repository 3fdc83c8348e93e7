#pragma once

#include "engine/core/Vector.h"

namespace ringpath::engine {

/// The connection to the player's desktop. It serves the next launch's `Clipboard` and `Links`, so it must outlive it.
class Desktop {
public:
    /// Throws `Error`, with one sentence for the player, when there is no display.
    Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    /// What panels and docks leave of the first display, in points.
    Vector2Int UsableSize() const;
};

} // namespace ringpath::engine
