#pragma once

namespace ringpath::game {

/// The quest screen: the slot's quests, their objectives and the rewards to claim.
/// TODO(#13): the screen itself; until then it is never unlocked and never opens.
class QuestCanvas {
public:
    /// Whether the tutorial has opened the quest screen to the player.
    static bool IsUnlocked() { return false; }
    static void Show() {}
};

} // namespace ringpath::game
