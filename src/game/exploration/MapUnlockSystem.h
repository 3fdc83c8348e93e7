#pragma once

namespace ringpath::game {

/// Which maps and map layers the current slot has unlocked. It lives for the whole process. A save module of the slot.
/// TODO(#11): the system itself; until then it is absent, and creating it makes nothing.
class MapUnlockSystem {
public:
    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate() {}
};

} // namespace ringpath::game
