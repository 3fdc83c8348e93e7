#pragma once

namespace ringpath::game {

/// The repair bench's screen, which mends the hero's worn equipment and backpack.
/// TODO(#12): the screen itself; until then it is absent, and showing it opens nothing.
class RepairBenchCanvas {
public:
    /// Opens the screen as a popup over the current one.
    static void Show() {}
};

} // namespace ringpath::game
