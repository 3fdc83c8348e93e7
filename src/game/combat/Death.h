#pragma once

namespace ringpath::game {

/// A body's death record.
struct Death {
    bool died = false;
    bool reviving = false;
    // TODO(#8): the revive sources.
};

} // namespace ringpath::game
