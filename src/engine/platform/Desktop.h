#pragma once

#include "engine/core/Vector.h"

#include <string>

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

    /// Shows the sentence in a window of its own until the player closes it, with or without a `Desktop`. False when no
    /// window could be shown, as without a display.
    static bool Tell(const std::string& title, const std::string& sentence);
};

} // namespace ringpath::engine
