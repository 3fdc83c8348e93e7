#pragma once

#include "game/hub/GameEvent.h"

namespace ringpath::game {

class MapBlock;
class MapConfig;

/// The map hooks, and the block whose logic the hero is in.
class MapContent {
public:
    /// For a new lap.
    GameEvent<> CreateBlocks;
    GameEvent<Ref<MapBlock>> UOnEnterBlock;
    GameEvent<Ref<MapBlock>> UOnLeaveBlock;
    GameEvent<Ref<MapConfig>> UOnEnterSubMap;

    /// A scene change does not clear it; a destroyed block reads as none.
    Ref<MapBlock> currentBlock() const { return current; }
    bool IsInBlock() const { return static_cast<bool>(current); }
    void SetCurrentBlock(Ref<MapBlock> block) { current = block; }

private:
    Ref<MapBlock> current;
};

} // namespace ringpath::game
