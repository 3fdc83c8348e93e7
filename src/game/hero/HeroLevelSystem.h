#pragma once

namespace ringpath::game {

/// The hero's level, experience and the level-up bonuses chosen. It lives for the whole process. A save module of the
/// slot.
/// TODO(#10): the system itself; until then it is absent, and creating it makes nothing.
class HeroLevelSystem {
public:
    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate() {}
};

} // namespace ringpath::game
