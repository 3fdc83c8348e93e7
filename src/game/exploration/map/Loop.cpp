/*
 * Walks the hero round a closed ring of cells, driven by a countdown. `Update` counts down while
 * both locks of `running` are true, then passes the next cell to `GoTile`, which starts
 * `GoTileTask`. That coroutine takes `selfRunningLock` down first and puts it up again at its end,
 * so the countdown stands still while a step is suspended. A step can replace the map under the
 * walk, so the map controller and the game progress are fetched again from the shared context
 * between its waits.
 */
#include "game/exploration/map/Loop.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/exploration/map/GameProgress.h"
#include "game/exploration/map/MapController.h"
#include "game/hero/Hero.h"
#include "game/hub/GameContent.h"

#include <algorithm>

namespace ringpath::game {

Loop::Loop(Ref<Hero> hero, Vector2Int firstCoordinate)
    : hero(hero), _currentCoordinate(firstCoordinate), _startCoordinate(firstCoordinate)
{
    selfRunningLock = running.GetNewHandler();
    pauseLock = running.GetNewHandler();
    selfRunningLock->SetValue(false);
    pauseLock->SetValue(false);
    const Ref<MapController> map = mapCtrl();
    Require(map && map->mapConfig, "the walk needs the map controller and its map");
    // The size goes in less one because the last ring index is computed as width - ring. With Size
    // 7 the arguments are 6, 6, 1 and the ring spans 1 to 5, the same cells that
    // `MapController::BuildMap` lays as path tiles.
    _path = GenerateRingPath(map->mapConfig->Size - 1, map->mapConfig->Size - 1, 1);
}

Ref<MapController> Loop::mapCtrl()
{
    return GameContent::Context().mapCtrl;
}

std::vector<Vector2Int> Loop::GenerateRingPath(int width, int height, int ring)
{
    const int maxX = width - ring;
    const int maxZ = height - ring;
    if (maxX - ring < 1 || maxZ - ring < 1) {
        Log::Warning("[GenerateRingPath] ring={} 无法构成闭环，地图大小 {}x{}", ring, width, height);
        return {};
    }
    std::vector<Vector2Int> cells;
    const int perimeter = 2 * (maxX - ring) + 2 * (maxZ - ring);
    cells.reserve(static_cast<std::size_t>(perimeter));
    for (int x = ring; x <= maxX; ++x)
        cells.emplace_back(x, ring);
    // Each side starts one cell past the corner the last side ended on, and the final side stops
    // short of the start, so no cell repeats. For a span of 1 to 5 that gives 5 + 4 + 4 + 3 = 16
    // cells, equal to `perimeter`.
    for (int z = ring + 1; z <= maxZ; ++z)
        cells.emplace_back(maxX, z);
    for (int x = maxX - 1; x >= ring; --x)
        cells.emplace_back(x, maxZ);
    for (int z = maxZ - 1; z >= ring + 1; --z)
        cells.emplace_back(ring, z);
    return cells;
}

void Loop::Run()
{
    selfRunningLock->SetValue(true);
    _gameTick = GameTickInterval;
}

void Loop::Update()
{
    // A countdown of zero means unarmed, as after construction, so letting the pause lock go is
    // not enough without `Run` or `ResetForSubMap`.
    if (!running.Value() || _gameTick <= 0)
        return;
    _gameTick -= Time::Delta();
    if (_gameTick <= 0) {
        // Refilled before the step starts, so a full interval is ready when the step gives the
        // lock back. A frame longer than the interval still yields one step.
        _gameTick = GameTickInterval;
        GoTile(GetNextPathCoordinate(_currentCoordinate));
    }
}

bool Loop::TogglePause()
{
    pauseLock->SetValue(!pauseLock->Value());
    Log::Info(pauseLock->Value() ? "▶ 游戏继续" : "⏸ 游戏暂停");
    return true;
}

void Loop::SetPause(bool paused)
{
    pauseLock->SetValue(!paused);
}

bool Loop::IsPaused() const
{
    return pauseLock && !pauseLock->Value();
}

Vector2Int Loop::GetNextPathCoordinate(Vector2Int current) const
{
    if (_path.empty())
        return current;
    const auto place = std::ranges::find(_path, current);
    // A position off the ring is led back to the ring's first cell.
    if (place == _path.end())
        return _path.front();
    const auto index = static_cast<std::size_t>(place - _path.begin());
    return _path[(index + 1) % _path.size()];
}

void Loop::GoTile(Vector2Int next)
{
    uOnGoTile();
    GoTileTask(_currentCoordinate, next);
    mOnGoTile();
}

void Loop::GoNextTile()
{
    GoTile(GetNextPathCoordinate(_currentCoordinate));
}

Task Loop::GoTileTask(Vector2Int old, Vector2Int next)
{
    // Keeps the walk alive until the step is over, also when its owner drops it meanwhile.
    const std::shared_ptr<Loop> self = shared_from_this();
    selfRunningLock->SetValue(false);
    // Judged before the first wait, because entering a sub-map replaces `_startCoordinate`. The
    // `old != next` test keeps a step that stays in place from counting as a lap.
    const bool lapCompleted = !_path.empty() && old != next && next == _startCoordinate;
    const Ref<MapController> map = mapCtrl();
    const bool wasInSubMap = map && map->IsInSubMap();
    const Ref<GameProgress> progress = GameContent::Context().gameProgress;
    // A switch into a sub-map from a block beside the path ends the step where it stands.
    const auto switchedIntoSubMap = [&] {
        const Ref<MapController> now = mapCtrl();
        return now && !wasInSubMap && now->IsInSubMap();
    };

    if (map && hero) {
        const MapTilePtr currentTile = map->GetMapTile(old);
        // The leave phase runs when the hero stands on this very tile object; a tile of a grid
        // that has since been rebuilt does not match, even at the same coordinate.
        if (currentTile && hero->currentTile == currentTile) {
            if (uOnLeaveTileAsync)
                uOnLeaveTileAsync->Invoke(GameContent::Context());
            if (progress)
                co_await progress->LeaveMapTile(currentTile, hero);
            if (mOnLeaveTileAsync)
                mOnLeaveTileAsync->Invoke(GameContent::Context());
        }
    }
    if (uOnEnterTileAsync)
        co_await uOnEnterTileAsync->Invoke(GameContent::Context());
    // `ResetForSubMap` has by now set the position and raised the lock for the new ring. Going on
    // would overwrite that position with a cell of the old map.
    if (switchedIntoSubMap())
        co_return;

    _currentCoordinate = next;
    const Ref<MapController> nextMap = mapCtrl();
    const MapTilePtr nextTile = nextMap ? nextMap->GetMapTile(next) : nullptr;
    if (const Ref<GameProgress> driver = GameContent::Context().gameProgress; driver && nextTile)
        co_await driver->EnterMapTile(nextTile, hero);
    if (mOnEnterTileAsync)
        co_await mOnEnterTileAsync->Invoke(GameContent::Context());
    if (const Ref<GameProgress> driver = GameContent::Context().gameProgress; driver && nextTile)
        co_await driver->WaitMapRunningComplete(nextTile, hero);

    if (switchedIntoSubMap())
        co_return;
    if (lapCompleted) {
        ++_loopCount;
        uOnLoopComplete(_loopCount);
    }
    selfRunningLock->SetValue(true);
}

void Loop::End()
{
    uOnEnterTileAsync = nullptr;
    mOnEnterTileAsync = nullptr;
    uOnLeaveTileAsync = nullptr;
    mOnLeaveTileAsync = nullptr;
}

void Loop::SetInitialLoopCount(int count)
{
    Log::Info("[Loop] SetInitialLoopCount: {}, 之前loopCount={}", count, _loopCount);
    _loopCount = count;
}

// The new grid must be built before this call, since the hero is put on the start tile looked up
// in it. The pause lock is left to the caller.
void Loop::ResetForSubMap(Vector2Int startCoord, int pathSize)
{
    _loopCount = 0;
    _currentCoordinate = startCoord;
    _startCoordinate = startCoord;
    _path = GenerateRingPath(pathSize, pathSize, 1);
    selfRunningLock->SetValue(true);
    _gameTick = GameTickInterval;
    const Ref<MapController> map = mapCtrl();
    if (!hero || !map)
        return;
    if (const MapTilePtr tile = map->GetMapTile(startCoord))
        hero->EnterTile(tile);
}

// Replaces the count and the ring; position, start cell, countdown and locks stay as they are.
void Loop::ResetPathForMainMap(int pathSize, int savedLoopCount)
{
    _loopCount = savedLoopCount;
    _path = GenerateRingPath(pathSize, pathSize, 1);
}

} // namespace ringpath::game
