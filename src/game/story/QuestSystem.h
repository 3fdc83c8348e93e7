#pragma once

namespace ringpath::game {

/// The quests of the current slot and their objectives. It lives for the whole process. A save module of the slot.
/// TODO(#13): the system itself; until then it is absent, and creating it makes nothing.
class QuestSystem {
public:
    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate() {}
};

} // namespace ringpath::game
