#pragma once

#include "engine/async/Task.h"
#include "engine/core/Ordered.h"
#include "engine/core/Vector.h"
#include "framework/component/QorBehaviour.h"
#include "game/config/MapConfig.h"
#include "game/exploration/map/IsometricXZGrid.h"
#include "game/exploration/map/MapTile.h"

#include <memory>
#include <optional>
#include <string>

namespace ringpath::game {

class Body;
class GameContext;
class Hero;
class MapBlock;
class MapPreviewTuningConfig;
class MapPreviewResult;

/// The exploration scene's map: which map is played, the run's seed, the current depth, the tile grid, the current
/// depth's plan (`MapPreviewResult`) and the bodies standing on the map. It turns the portal's choice into a start
/// depth, builds the grid, has each depth planned and its blocks built, regenerates the map one depth deeper after
/// every lap, switches into and out of sub-maps, hides the map during battles and runs the blocks of each walk step.
/// It registers itself as the context's `mapCtrl`, before any other controller of the scene. Every tile, block and
/// map body hangs under its node, so switching that off hides the whole map.
class MapController : public framework::QorBehaviour {
public:
    using VisitCounter = OrderedMap<Vector2Int, int>;
    using MapGrid = IsometricXZGrid<MapTilePtr>;

    static constexpr const char* MapConfigFolder = "ScriptableObjects/MapConfig/";
    static constexpr const char* BossSuffix = "_Boss";
    static constexpr int OuterVisitsPerLap = 1;
    static constexpr int InnerVisitsPerLap = 2;
    /// Left, right, up, down.
    static constexpr Vector2Int NeighborOffsets[4] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

    /// The map for the next exploration scene, chosen at the portal just before it saves and loads "Main"; the next
    /// map controller takes it and clears it.
    static void SetTargetMap(Ref<MapConfig> config, PortalEntryType entryType, int startFloor);
    /// The map configuration of that name, or none.
    static Ref<MapConfig> LoadMapConfig(const std::string& mapName);

    /// None without a grid or outside it.
    MapTilePtr GetMapTile(Vector2Int coord) const;
    /// Zero without a grid or outside it.
    Vector3 GetWorldPosition(Vector2Int coord) const;
    /// Puts a body on a cell; its death takes it off again.
    void EnterMap(Ref<Body> body, Vector2Int coord);
    void ExitMap(Ref<Body> body);
    /// Back to the centre of its cell, when it has one.
    void BackTilePosition(Ref<Body> body);
    /// The cell of a body on the map.
    std::optional<Vector2Int> GetBodyCoordinate(Ref<Body> body) const;
    /// Places a new block on its tile.
    void OnCreateBlocks(Ref<MapBlock> block, MapTilePtr tile);

    void EnterSubMap(Ref<MapConfig> subMapConfig);
    /// Back to the main map, as its saved plan describes it. Outside a sub-map it does nothing.
    void ExitSubMap();
    void SubMapNextDepth();
    void PauseAutoExplore() { _isInSubMap = true; }
    void ResumeAutoExplore() { _isInSubMap = false; }

    /// The cell's block runs on arrival.
    Task EnterMapTile(MapTilePtr tile, Ref<Hero> hero);
    /// Until the cell's block is done.
    Task WaitMapRunningComplete(MapTilePtr tile, Ref<Hero> hero);
    /// The blocks beside a path cell, outer first and inner next, then the cell's own block and its removal.
    Task LeaveMapTile(MapTilePtr tile, Ref<Hero> hero);
    /// The blocks of one ring beside a path cell, one after another, each up to its visits of the lap.
    Task RunAdjacentRing(MapTilePtr pathTile, Ref<Hero> hero, MapTileType targetType, int maxVisitsPerTile,
                         VisitCounter MapController::* visitCounter);
    /// The tiles of that ring beside a tile, left, right, up, down.
    std::vector<MapTilePtr> GetNeighborTiles(const MapTilePtr& tile, MapTileType type) const;
    void MaybeRemoveRingBlock(const MapTilePtr& tile, Ref<MapBlock> block, MapTileType type);
    void RemovePathBlock(const MapTilePtr& tile, Ref<MapBlock> block);

    /// Plans the current depth.
    void GenerateLoopPreview();
    /// Has the block controller build the current plan's blocks.
    void CreateLoopBlock();
    void ClearBlocks();

    bool IsInSubMap() const { return _isInSubMap; }
    /// The last index of the path ring; the camps face by it.
    int pathSize() const { return mapConfig ? mapConfig->Size - 1 : 0; }
    Ref<Node> tileParent() const { return GetNode(); }
    const std::shared_ptr<MapPreviewResult>& currentPreview() const { return _currentPreview; }
    const MapGrid* grid() const { return _grid.get(); }
    const VisitCounter& outerVisitCount() const { return _outerVisitCount; }
    const VisitCounter& innerVisitCount() const { return _innerVisitCount; }
    const OrderedSet<std::string>& spawnedSubMaps() const { return _spawnedSubMaps; }

    /// The map being played, the sub-map while one is; the scene's own is replaced by the portal's choice.
    Ref<MapConfig> mapConfig;
    /// The plan's tuning for maps without their own.
    OptionalRef<MapPreviewTuningConfig> tuningConfig;
    /// From 0; the floor shown is one more.
    int currentLoopDepth = 0;
    int currentSeed = 12345;
    /// The hero and the camps' monsters, with their cells.
    OrderedMap<Ref<Body>, Vector2Int> bodys;

protected:
    /// Before every other controller of the scene.
    int ExecutionOrder() const override { return -60; }
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void TrySubscribeLoop();
    void BuildMap();
    void ClearMap();
    void EnsureTutorialResources();
    void RefreshLoopMap();
    void OnLoopComplete(int loopIndex);
    void OnBattleStart(GameContext& context);
    void OnBattleEnd(GameContext& context);
    void OnHeroCreate(GameContext& context, Ref<Hero> hero, Vector2Int coord);
    void OnBodyDeath(Ref<Body> body);
    /// The depth to start at on the pending map, which it consumes.
    void TakePendingTarget();
    Ref<Node> MakeTile(MapTileType type, int x, int z) const;

    std::unique_ptr<MapGrid> _grid;
    std::shared_ptr<MapPreviewResult> _currentPreview;
    bool _loopSubscribed = false;
    std::optional<Vector2Int> _lastBattleCoord;
    VisitCounter _outerVisitCount;
    VisitCounter _innerVisitCount;
    bool _isInSubMap = false;
    Ref<MapConfig> _savedMainMapConfig;
    std::shared_ptr<MapPreviewResult> _savedMainPreview;
    int _savedLoopDepth = 0;
    int _savedLoopCount = 0;
    VisitCounter _savedOuterVisitCount;
    VisitCounter _savedInnerVisitCount;
    OrderedSet<std::string> _spawnedSubMaps;

    RINGPATH_FIELDS(MapController, QorBehaviour, mapConfig, tuningConfig)
};

} // namespace ringpath::game
