#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "framework/events/AsyncEvent.h"
#include "framework/values/MultiBool.h"

#include <memory>
#include <vector>

namespace ringpath::game {

class GameContext;
class Hero;
class MapController;

/// The hero's walk round the ring path of the current map: one step every `GameTickInterval` seconds of game time
/// after the previous step has finished. A step leaves the hero's cell (the blocks beside it run), hops onto the next
/// cell, runs its block, and back on the start cell counts and announces a lap. It starts paused and unarmed; `Run`
/// arms it and the player's toggle lets it go. The expedition driver owns it and ticks it every frame.
class Loop : public std::enable_shared_from_this<Loop> {
public:
    using TileHook = framework::AsyncEvent<GameContext&>;

    static constexpr float GameTickInterval = 0.3f;

    /// On `firstCoordinate`, with the ring of the current map controller's map, which must exist.
    Loop(Ref<Hero> hero, Vector2Int firstCoordinate);

    /// The ring's cells of a width by height field, `ring` cells in from its border, in walking order from
    /// (ring, ring); empty, with a warning, when they make no closed ring.
    static std::vector<Vector2Int> GenerateRingPath(int width, int height, int ring);

    /// Arms the walk; it still waits for the player's toggle.
    void Run();
    /// One frame of the walk.
    void Update();
    /// The player's toggle; always true.
    bool TogglePause();
    void SetPause(bool paused);
    bool IsPaused() const;

    Vector2Int GetNextPathCoordinate(Vector2Int current) const;
    /// Starts the step onto `next` without waiting for it.
    void GoTile(Vector2Int next);
    void GoNextTile();
    /// One step of the walk from `old` to `next`.
    Task GoTileTask(Vector2Int old, Vector2Int next);
    /// Drops the tile hooks; the owner drops the walk right after.
    void End();

    /// The start depth of a run that does not start at the top.
    void SetInitialLoopCount(int count);
    /// Puts the walk on a sub-map's ring, armed, with no lap counted yet.
    void ResetForSubMap(Vector2Int startCoord, int pathSize);
    void ResetPathForMainMap(int pathSize, int savedLoopCount);

    int loopCount() const { return _loopCount; }
    void SetLoopCount(int count) { _loopCount = count; }
    const std::vector<Vector2Int>& path() const { return _path; }
    void SetPath(std::vector<Vector2Int> cells) { _path = std::move(cells); }
    Vector2Int currentCoordinate() const { return _currentCoordinate; }
    Vector2Int StartCoordinate() const { return _startCoordinate; }
    /// True while armed, let go and no step is in progress.
    bool IsRunning() const { return running.Value(); }
    float gameTick() const { return _gameTick; }

    Ref<Hero> hero;
    /// With the new lap count.
    Event<int> uOnLoopComplete;
    /// Just before and just after a step is started.
    Event<> uOnGoTile, mOnGoTile;
    /// Around entering and leaving a cell; none until someone makes them.
    std::shared_ptr<TileHook> uOnEnterTileAsync, mOnEnterTileAsync, uOnLeaveTileAsync, mOnLeaveTileAsync;

    framework::MultiBool running{framework::MultiBool::LogicMode::AND};
    /// Armed and no step in progress.
    framework::MultiBool::Handler selfRunningLock;
    /// False while paused.
    framework::MultiBool::Handler pauseLock;

private:
    static Ref<MapController> mapCtrl();

    int _loopCount = 0;
    std::vector<Vector2Int> _path;
    Vector2Int _currentCoordinate{0, 0};
    Vector2Int _startCoordinate{0, 0};
    float _gameTick = 0;
};

} // namespace ringpath::game
