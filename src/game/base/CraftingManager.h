#pragma once

namespace ringpath::game {

/// Every crafting station's queue, advanced each frame in every scene. It lives for the whole process. A save module of
/// the slot.
/// TODO(#12): the system itself; until then it is absent, and creating it makes nothing.
class CraftingManager {
public:
    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate() {}
};

} // namespace ringpath::game
