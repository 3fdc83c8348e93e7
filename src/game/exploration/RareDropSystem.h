#pragma once

namespace ringpath::game {

/// The pity counters of rare drops. It lives for the whole process. A save module of the slot.
/// TODO(#11): the system itself; until then it is absent, and creating it makes nothing.
class RareDropSystem {
public:
    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate() {}
};

} // namespace ringpath::game
