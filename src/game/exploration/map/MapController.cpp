/*
 * Holds the grid, the plan of blocks for the current depth and the positions of bodies on the map,
 * and runs the blocks as the hero walks. Setup goes in a fixed order: configuration and depth,
 * then the grid, then the plan, then the blocks that hang on the tiles. A completed lap repeats
 * the last two steps, while a sub-map replaces all of them and puts the main map's state aside
 * until `ExitSubMap`. The walk calls in through the game progress, and its steps are coroutines,
 * so the map can change while one of them waits.
 */
#include "game/exploration/map/MapController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "game/combat/Body.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/InfiniteMapSystem.h"
#include "game/exploration/blocks/BlockController.h"
#include "game/exploration/blocks/MapBlock.h"
#include "game/exploration/camp/EnemyCamp.h"
#include "game/exploration/map/GameProgress.h"
#include "game/exploration/map/Loop.h"
#include "game/exploration/preview/MapPreviewGenerator.h"
#include "game/exploration/preview/MapPreviewTuning.h"
#include "game/exploration/preview/PreviewData.h"
#include "game/hero/ExploreExpManager.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/startup/Loading.h"
#include "game/story/tutorial/TutorialSystem.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(MapController)

namespace {

/// The portal's choice, kept across the scene change to "Main".
struct PendingTarget {
    // Null means that no choice is waiting, and `TakePendingTarget` then keeps the configuration
    // the component already has.
    Ref<MapConfig> map;
    PortalEntryType entryType = PortalEntryType::FromStart;
    int startFloor = 0;
};

// These names must agree with the data: the first is compared with `mapName`, the second is looked
// up in the tutorial system, and the third is a resource name under `MapConfigFolder`.
constexpr const char* TutorialMapName = "云杉原野";
constexpr const char* TutorialResourcesId = "tutorial_4_map_resources";
constexpr const char* TutorialSubMapName = "云杉原野_浆果园";

/// The tiles a map that names none of its own is laid with.
const char* DefaultTilePath(MapTileType type)
{
    switch (type) {
    case MapTileType::Outer: return "MapTile/Outer";
    case MapTileType::Path: return "MapTile/Path";
    case MapTileType::Inner: break;
    }
    return "MapTile/Inner";
}

// Leaves nothing to chance: the rate is 1 and the minimum, maximum and final amounts are equal, so
// an amount of 3 is planned as exactly 3.
std::shared_ptr<PreviewDropInfo> TutorialDrop(const char* itemName, int amount)
{
    auto drop = std::make_shared<PreviewDropInfo>();
    drop->item = PrefabManager::GetItemData(itemName);
    drop->finalRate = 1;
    drop->minAmount = amount;
    drop->maxAmount = amount;
    drop->finalAmount = amount;
    return drop;
}

// Bodies that came in through `EnterMap` hang under the map's node, not under the block, so a camp
// has to despawn them before its own node goes. The entry in `mapBlocks` is left to the caller.
void DestroyBlock(const Ref<MapBlock>& block)
{
    if (!block)
        return;
    if (const Ref<EnemyCamp> camp = block.As<EnemyCamp>())
        camp->DespawnBodies();
    block->GetNode()->Destroy();
}

} // namespace

void MapController::SetTargetMap(Ref<MapConfig> config, PortalEntryType entryType, int startFloor)
{
    Store::Get<PendingTarget>() = {config, entryType, startFloor};
}

// A missing configuration gives null instead of a load attempt, which lets the boss entrance fall
// back to the ordinary map and the tutorial leave out its sub-map.
Ref<MapConfig> MapController::LoadMapConfig(const std::string& mapName)
{
    const std::string path = MapConfigFolder + mapName;
    return Resources::Exists(path) ? Resources::Load<MapConfig>(path) : Ref<MapConfig>();
}

void MapController::OnCreate()
{
    currentSeed = Rng::Range(0, 100000);
    // Has to come before `TrySubscribeLoop`, which passes the start depth on to the walk, and
    // before `BuildMap`, which lays the chosen map.
    TakePendingTarget();
    GameContent::Context().mapCtrl = this;
    GameContent::battleContent().UOnCreateBattle.Add(this, &MapController::OnBattleStart);
    GameContent::battleContent().UOnEndBattle.Add(this, &MapController::OnBattleEnd);
    GameContent::bodyContent().MOnHeroCreate.Add(this, &MapController::OnHeroCreate);
    TrySubscribeLoop();
    GetNode()->GetOrAdd<ExploreExpManager>();
    if (ExploreExpManager* experience = ExploreExpManager::Instance())
        experience->StartExplore();
    BuildMap();
}

// Turns the portal's choice into a map and a start depth. Depth counts from 0 and floors from 1,
// so floor 12 of an endless map becomes depth 11.
void MapController::TakePendingTarget()
{
    PendingTarget& pending = Store::Get<PendingTarget>();
    if (!pending.map) {
        pending = {};
        return;
    }
    mapConfig = pending.map;
    const int floor = pending.startFloor;
    const bool endless = InfiniteMapSystem::IsInfiniteMap(mapConfig.Get());
    switch (pending.entryType) {
    case PortalEntryType::FromMidLayer:
        if (endless) {
            int start = floor;
            if (floor < 1) {
                const InfiniteMapSystem* endlessMaps = InfiniteMapSystem::Instance();
                // Integer division rounds the highest floor down to a multiple of ten: 37 gives 30
                // and so depth 29. A highest floor of 7 gives 0 and then -1, which the clamp at
                // the end raises to 0.
                start = (endlessMaps ? endlessMaps->GetHighestFloor(mapConfig->mapName) : 0) / 10 * 10;
                currentLoopDepth = start - 1;
            } else {
                currentLoopDepth = floor - 1;
            }
            Log::Info("🚪 无限地图从第{}层开始", start);
        } else {
            // Integer division again, so a maximum depth of 25 starts at 12.
            currentLoopDepth = mapConfig->maxDepth / 2;
            Log::Info("🚪 从中层开始，起始层数: {}", currentLoopDepth);
        }
        break;
    case PortalEntryType::FromDeepLayer:
        currentLoopDepth = 34;
        Log::Info("🚪 从深处开始，起始层数: {}", currentLoopDepth);
        break;
    case PortalEntryType::Boss: {
        const std::string bossName = mapConfig->mapName + BossSuffix;
        // The map is replaced only if the boss configuration loads; otherwise the walk takes place
        // on the ordinary map, likewise from depth 0.
        if (const Ref<MapConfig> boss = LoadMapConfig(bossName)) {
            mapConfig = boss;
            Log::Info("🚪 进入Boss地图: " + bossName);
        } else {
            Log::Warning("🚪 未找到Boss地图配置: " + bossName + "，使用原地图");
        }
        currentLoopDepth = 0;
        break;
    }
    case PortalEntryType::FromStart:
        if (endless && floor >= 1) {
            currentLoopDepth = floor - 1;
            Log::Info("🚪 无限地图从第{}层开始", floor);
        } else {
            currentLoopDepth = 0;
        }
        break;
    }
    // A highest floor below 10 leaves nothing to skip.
    currentLoopDepth = std::max(currentLoopDepth, 0);
    // The choice is used up here, so that a later map controller does not start from an old portal
    // choice.
    pending = {};
}

// Tries the subscription again for a walk that did not exist yet in `OnCreate`. The plan comes
// before the blocks so that it is in place when the `CreateBlocks` handlers run.
void MapController::OnStart()
{
    TrySubscribeLoop();
    GenerateLoopPreview();
    CreateLoopBlock();
}

void MapController::OnDestroy()
{
    GameContext::Vacate(GameContent::Context().mapCtrl, this);
    GameContent::battleContent().UOnCreateBattle.Remove(this, &MapController::OnBattleStart);
    GameContent::battleContent().UOnEndBattle.Remove(this, &MapController::OnBattleEnd);
    GameContent::bodyContent().MOnHeroCreate.Remove(this, &MapController::OnHeroCreate);
    // The progress or its walk may be gone already at this point, so both are checked before
    // unsubscribing.
    if (_loopSubscribed)
        if (const Ref<GameProgress> progress = GameContent::Context().gameProgress; progress && progress->loop)
            progress->loop->uOnLoopComplete.Remove(this, &MapController::OnLoopComplete);
    _loopSubscribed = false;
}

// Can be called repeatedly: the flag keeps the handler from being added twice and the start depth
// from overwriting laps counted since. Without a walk it changes nothing, so a later call can
// still succeed.
void MapController::TrySubscribeLoop()
{
    if (_loopSubscribed)
        return;
    const Ref<GameProgress> progress = GameContent::Context().gameProgress;
    const std::shared_ptr<Loop> loop = progress ? progress->loop : nullptr;
    Log::Info("[MapController] TrySubscribeLoop: loop={}, currentLoopDepth={}", loop != nullptr, currentLoopDepth);
    if (!loop)
        return;
    loop->uOnLoopComplete.Add(this, &MapController::OnLoopComplete);
    _loopSubscribed = true;
    // A depth of 0 needs no hand-over, since a new walk counts from 0 itself.
    if (currentLoopDepth > 0) {
        Log::Info("[MapController] 设置初始圈数: {}", currentLoopDepth);
        loop->SetInitialLoopCount(currentLoopDepth);
    }
}

// The grid and its tiles

void MapController::ClearMap()
{
    // Blocks are children of the tile nodes, so they would go down with them. The sub-map switches
    // therefore run `ClearBlocks` first, which also despawns the camps' bodies and empties the
    // block table.
    if (_grid)
        _grid->Foreach([](const MapTilePtr& tile, int, int) {
            if (tile && tile->Instance())
                tile->Instance()->DestroyNow();
        });
    _grid.reset();
}

void MapController::BuildMap()
{
    ClearMap();
    // Without a configuration the map stays without a grid, and lookups then give a null tile or
    // the zero position.
    if (!mapConfig)
        return;
    const float spacing = mapConfig->tileSpacing;
    _grid = std::make_unique<MapGrid>(mapConfig->Size, mapConfig->Size, Vector2(spacing, spacing / 1.732f), GetNode(),
                                      [this](MapGrid& grid, int x, int z) {
                                          // The callback works on the `grid` it is given, because
                                          // `_grid` is not assigned until the new grid is
                                          // complete.
                                          const int last = grid.Width() - 1;
                                          const int lastZ = grid.Depth() - 1;
                                          MapTileType type = MapTileType::Inner;
                                          // The border test has to come first, since a cell such
                                          // as (1, 0) meets the path test as well. With Size 7,
                                          // indices 0 and 6 make the outer ring, 1 and 5 the path,
                                          // and 2 to 4 the inner field: 24, 16 and 9 tiles. The
                                          // path ring must match the cells of
                                          // `Loop::GenerateRingPath`.
                                          if (x == 0 || z == 0 || x == last || z == lastZ)
                                              type = MapTileType::Outer;
                                          else if (x == 1 || z == 1 || x == last - 1 || z == lastZ - 1)
                                              type = MapTileType::Path;
                                          const Ref<Node> node = MakeTile(type, x, z);
                                          if (node)
                                              node->SetPosition(grid.GetWorldPosition(x, z));
                                          return std::make_shared<MapTile>(Vector2Int(x, z), node, type);
                                      });
}

Ref<Node> MapController::MakeTile(MapTileType type, int x, int z) const
{
    const OptionalRef<Node>& own = type == MapTileType::Outer  ? mapConfig->outerTilePrefab
                                   : type == MapTileType::Path ? mapConfig->pathTilePrefab
                                                               : mapConfig->innerTilePrefab;
    // The map's own tile wins over the default one. If neither yields a prefab, an empty node is
    // made, so that blocks still have a parent.
    const Ref<Node> prefab = own ? Ref<Node>(own) : Resources::Load<Node>(DefaultTilePath(type));
    const Ref<Node> node = prefab ? Instantiate(prefab, GetNode()) : Node::Create({}, GetNode());
    node->SetName(fmt::format("{}_{}_{}", EnumName(type), x, z));
    // Tiles, blocks and bodies face the camera whatever the ground's tilt; a tile and what stands on it are drawn one
    // unit wide.
    node->SetRotation(Quaternion(1, 0, 0, 0));
    node->SetLocalScale(mapConfig->tileSpacing);
    return node;
}

MapTilePtr MapController::GetMapTile(Vector2Int coord) const
{
    return _grid ? _grid->GetGridObject(coord) : nullptr;
}

// A coordinate outside the grid gives the zero vector, so the result cannot serve as a test of
// whether the cell exists.
Vector3 MapController::GetWorldPosition(Vector2Int coord) const
{
    return _grid && _grid->Contains(coord) ? _grid->GetWorldPosition(coord) : Vector3(0);
}

// The plan of a depth and its blocks

void MapController::GenerateLoopPreview()
{
    if (!mapConfig)
        return;
    // The map's own tuning takes precedence over the one set on this component; the pointer may be
    // null when neither is set.
    const MapPreviewTuningConfig* tuning = mapConfig->tuningConfig ? mapConfig->tuningConfig.Get() : tuningConfig.Get();
    _currentPreview = MapPreviewGenerator::Generate(mapConfig.Get(), currentLoopDepth, currentSeed, tuning,
                                                    std::nullopt, &_spawnedSubMaps);
    // The names go in after the plan is made, so the generator sees the sub-maps of earlier plans,
    // not those of this one. The set is kept across depths.
    if (_currentPreview)
        for (const auto& [coordinate, tile] : _currentPreview->tiles)
            if (tile && tile->spawnType == SpawnType::SubMapEntry && tile->subMapConfig)
                _spawnedSubMaps.insert(tile->subMapConfig->mapName);
    EnsureTutorialResources();
}

// Adds the kinds of block missing from the first depth of the tutorial map. It edits the plan in
// place, on tiles without a spawn, and so must run before the blocks are created.
void MapController::EnsureTutorialResources()
{
    const TutorialSystem* tutorial = TutorialSystem::Instance();
    if (!tutorial || tutorial->IsCompleted(TutorialResourcesId) || !mapConfig || !_currentPreview ||
        mapConfig->mapName != TutorialMapName || currentLoopDepth != 0)
        return;
    bool hasMonster = false, hasSubMap = false, hasResource = false, hasBox = false;
    std::vector<std::shared_ptr<PreviewTileInfo>> outer, path, inner;
    const int last = mapConfig->Size - 1;
    for (const auto& [coordinate, tile] : _currentPreview->tiles) {
        if (!tile)
            continue;
        hasMonster |= tile->spawnType == SpawnType::Monster;
        hasSubMap |= tile->spawnType == SpawnType::SubMapEntry;
        hasResource |= tile->spawnType == SpawnType::ResourcePoint;
        hasBox |= tile->spawnType == SpawnType::Box;
        if (tile->spawnType != SpawnType::None)
            continue;
        // The second component is the grid's z. With Size 7, (0, 6) is a corner and (0, 3) is not;
        // corners are left out of the candidates.
        const bool corner = (coordinate.x == 0 || coordinate.x == last) && (coordinate.y == 0 || coordinate.y == last);
        switch (tile->tileType) {
        case MapTileType::Path: path.push_back(tile); break;
        case MapTileType::Inner: inner.push_back(tile); break;
        case MapTileType::Outer:
            if (!corner)
                outer.push_back(tile);
            break;
        }
    }
    // Draws a random tile and removes it from the list, so that it cannot be handed out twice. The
    // list must not be empty, which the callers check first.
    const auto take = [](std::vector<std::shared_ptr<PreviewTileInfo>>& list) {
        const auto index = static_cast<std::size_t>(Rng::Range(0, static_cast<int>(list.size())));
        std::shared_ptr<PreviewTileInfo> tile = list[index];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return tile;
    };
    // Clears the old drops, so the callers add theirs after this call.
    const auto place = [](PreviewTileInfo& tile, SpawnType type, std::string prefab, std::string display, int amount) {
        tile.hasSpawn = true;
        tile.spawnType = type;
        tile.prefabName = std::move(prefab);
        tile.displayName = std::move(display);
        tile.spawnAmount = amount;
        tile.drops.clear();
    };
    if (!hasResource && !outer.empty()) {
        const std::shared_ptr<PreviewTileInfo> tile = take(outer);
        place(*tile, SpawnType::ResourcePoint, "树", "树", 1);
        tile->drops.push_back(TutorialDrop("木材", 3));
        Log::Info("[Tutorial] 强制生成树资源点: ({}, {})", tile->coordinate.x, tile->coordinate.y);
    }
    if (!hasSubMap && !inner.empty()) {
        const std::shared_ptr<PreviewTileInfo> tile = take(inner);
        // If the sub-map's configuration is missing, the drawn tile stays empty and the plan goes
        // on without an entrance.
        if (const Ref<MapConfig> berries = LoadMapConfig(TutorialSubMapName)) {
            place(*tile, SpawnType::SubMapEntry, "SubMapEntry", "浆果园", 1);
            tile->subMapConfig = berries;
            Log::Info("[Tutorial] 强制生成浆果园入口: ({}, {})", tile->coordinate.x, tile->coordinate.y);
        }
    }
    const Vector2 start(mapConfig->startCoordinate);
    // Sorted nearest to the start first: the monster takes the far end of the list and the box the
    // near end. Removing the monster's tile means that a single free path tile goes to the monster
    // and the box is left out.
    std::ranges::stable_sort(path, {}, [&](const std::shared_ptr<PreviewTileInfo>& tile) {
        return glm::distance(Vector2(tile->coordinate), start);
    });
    if (!hasMonster && !path.empty()) {
        const std::shared_ptr<PreviewTileInfo> tile = path.back();
        path.pop_back();
        place(*tile, SpawnType::Monster, "鹿", "鹿", 1);
        tile->drops.push_back(TutorialDrop("鹿肉", 1));
        tile->drops.push_back(TutorialDrop("皮碎片", 1));
        Log::Info("[Tutorial] 强制生成鹿: ({}, {})", tile->coordinate.x, tile->coordinate.y);
    }
    if (!hasBox && !path.empty()) {
        PreviewTileInfo& tile = *path.front();
        place(tile, SpawnType::Box, "ItemBox", "资源箱", 1);
        tile.boxPoolName = "ItemBox";
        tile.drops.push_back(TutorialDrop("草叶", 2));
        tile.drops.push_back(TutorialDrop("石头", 2));
        Log::Info("[Tutorial] 强制生成资源箱: ({}, {})", tile.coordinate.x, tile.coordinate.y);
    }
}

// Raises the event and creates nothing itself. `OnCreateBlocks` hangs a finished block on its
// tile.
void MapController::CreateLoopBlock()
{
    GameContent::Run(GameContent::mapContent().CreateBlocks);
}

void MapController::ClearBlocks()
{
    const Ref<BlockController> blocks = GameContent::Context().blockCtrl;
    if (!blocks)
        return;
    for (const auto& [tile, block] : blocks->mapBlocks)
        DestroyBlock(block);
    // Emptied after the loop, because `DestroyBlock` leaves the table alone and erasing entries
    // during the walk through it would disturb the iteration.
    blocks->mapBlocks.clear();
}

// The number of laps becomes the depth. The walk calls this inside its step before it raises its
// lock again, so the new blocks are requested before the countdown resumes.
void MapController::OnLoopComplete(int loopIndex)
{
    currentLoopDepth = loopIndex;
    RefreshLoopMap();
}

// Visits are counted per lap, so the counters start afresh with the new blocks. The grid and its
// tiles stay.
void MapController::RefreshLoopMap()
{
    _outerVisitCount.clear();
    _innerVisitCount.clear();
    ClearBlocks();
    GenerateLoopPreview();
    CreateLoopBlock();
}

// Sub-maps

void MapController::EnterSubMap(Ref<MapConfig> subMapConfig)
{
    if (!subMapConfig)
        return;
    const Ref<GameProgress> progress = GameContent::Context().gameProgress;
    const std::shared_ptr<Loop> loop = progress ? progress->loop : nullptr;
    // A step of the walk that is waiting compares this flag with its value at the start and gives
    // up the rest of its work when it has changed.
    _isInSubMap = true;
    // Everything is saved before the lines below overwrite it. There is a single set of saved
    // fields, so they hold the main map's state when the call comes from the main map.
    _savedMainMapConfig = mapConfig;
    _savedMainPreview = _currentPreview;
    _savedLoopDepth = currentLoopDepth;
    _savedLoopCount = loop ? loop->loopCount() : 0;
    _savedOuterVisitCount = _outerVisitCount;
    _savedInnerVisitCount = _innerVisitCount;

    ClearBlocks();
    mapConfig = subMapConfig;
    currentLoopDepth = 0;
    _outerVisitCount.clear();
    _innerVisitCount.clear();
    GameContent::Run(GameContent::mapContent().UOnEnterSubMap, subMapConfig);
    BuildMap();
    GenerateLoopPreview();
    CreateLoopBlock();
    if (loop) {
        // Follows `BuildMap`, because the walk puts the hero on a tile of the new grid. The size
        // less one is what `GenerateRingPath` expects.
        loop->ResetForSubMap(subMapConfig->startCoordinate, subMapConfig->Size - 1);
        // False means paused, so the walk is armed on the new ring but waits for the player.
        loop->pauseLock->SetValue(false);
    }
    const Ref<PlayerController> player = GameContent::Context().playerCtrl;
    if (const Ref<Hero> hero = player ? player->hero : Ref<Hero>())
        GameProgress::ShowHeroInventory(hero, true);
}

void MapController::ExitSubMap()
{
    // Does nothing outside a sub-map, or when there is no main map to go back to.
    if (!_isInSubMap || !_savedMainMapConfig)
        return;
    // The evacuation point that brings the hero back is the current block; its visit ends here, before the blocks
    // go, so that nothing waits for a block that no longer exists.
    if (const Ref<MapBlock> current = GameContent::mapContent().currentBlock()) {
        GameContent::mapContent().SetCurrentBlock(nullptr);
        GameContent::Run(GameContent::mapContent().UOnLeaveBlock, current);
    }
    ClearBlocks();
    mapConfig = _savedMainMapConfig;
    // The saved plan is put back, not generated again, so the main map keeps the plan it had.
    _currentPreview = _savedMainPreview;
    currentLoopDepth = _savedLoopDepth;
    // With the counters restored, neighbours whose visits for this lap are used up stay skipped.
    _outerVisitCount = _savedOuterVisitCount;
    _innerVisitCount = _savedInnerVisitCount;
    BuildMap();
    CreateLoopBlock();
    const Ref<GameProgress> progress = GameContent::Context().gameProgress;
    if (const std::shared_ptr<Loop> loop = progress ? progress->loop : nullptr) {
        loop->SetLoopCount(_savedLoopCount);
        loop->SetPath(Loop::GenerateRingPath(mapConfig->Size - 1, mapConfig->Size - 1, 1));
    }
    _savedMainMapConfig = nullptr;
    _savedMainPreview = nullptr;
    _savedLoopDepth = 0;
    _savedLoopCount = 0;
    _savedOuterVisitCount.clear();
    _savedInnerVisitCount.clear();
    // Lowered last, so handlers called synchronously during the rebuild still find the map marked
    // as a sub-map.
    _isInSubMap = false;
}

// Raises the depth and makes new blocks without a completed lap; the walk's own lap count is left
// as it is.
void MapController::SubMapNextDepth()
{
    if (!_isInSubMap)
        return;
    ++currentLoopDepth;
    RefreshLoopMap();
}

// Battles and bodies

void MapController::OnBattleStart(GameContext& context)
{
    const Ref<PlayerController> player = context.playerCtrl;
    if (const Ref<Hero> hero = player ? player->hero : Ref<Hero>()) {
        // The coordinate is noted before the battle so that `OnBattleEnd` can put the hero back.
        // The hero's current tile takes precedence over the entry in `bodys`, which serves when
        // there is no tile.
        if (hero->currentTile)
            _lastBattleCoord = hero->currentTile->Coordinate();
        else if (const auto coord = GetBodyCoordinate(hero->selfBody))
            _lastBattleCoord = coord;
    }
    // Switches off the map's node for the battle, along with the tiles, blocks and bodies beneath
    // it.
    GetNode()->SetActive(false);
}

void MapController::OnBattleEnd(GameContext& context)
{
    GetNode()->SetActive(true);
    const Ref<PlayerController> player = context.playerCtrl;
    const Ref<Hero> hero = player ? player->hero : Ref<Hero>();
    if (hero && hero->selfBody) {
        // `BackTilePosition` reads the coordinate from `bodys`, so the noted one has to be written
        // there first.
        if (_lastBattleCoord)
            bodys[hero->selfBody] = *_lastBattleCoord;
        BackTilePosition(hero->selfBody);
        // Keeping the world transform preserves the tile position that was just set.
        hero->selfBody->GetNode()->SetParent(GetNode(), Keep::World);
    }
    _lastBattleCoord.reset();
}

void MapController::OnHeroCreate(GameContext&, Ref<Hero> hero, Vector2Int coord)
{
    if (hero)
        EnterMap(hero->selfBody, coord);
}

void MapController::EnterMap(Ref<Body> body, Vector2Int coord)
{
    if (!body)
        return;
    // Monsters of cleared camps are gone without dying; their entries go with the next arrival.
    for (auto entry = bodys.begin(); entry != bodys.end();)
        entry = entry->first ? std::next(entry) : bodys.erase(entry);
    // A body that enters again has its coordinate overwritten, so it has one entry at most.
    bodys[body] = coord;
    body->GetNode()->SetParent(GetNode(), Keep::World);
    body->GetNode()->SetPosition(GetWorldPosition(coord));
    body->ApplySceneScale();
    // Removing before adding leaves a single death handler on a body that enters the map more than
    // once.
    body->mOnDeath.Remove(this, &MapController::OnBodyDeath);
    body->mOnDeath.Add(this, &MapController::OnBodyDeath);
}

void MapController::OnBodyDeath(Ref<Body> body)
{
    ExitMap(body);
}

void MapController::ExitMap(Ref<Body> body)
{
    bodys.erase(body);
}

// A body without an entry in `bodys` stays where it is.
void MapController::BackTilePosition(Ref<Body> body)
{
    if (const auto coord = GetBodyCoordinate(body))
        body->GetNode()->SetPosition(GetWorldPosition(*coord));
}

std::optional<Vector2Int> MapController::GetBodyCoordinate(Ref<Body> body) const
{
    const auto entry = bodys.find(body);
    return entry == bodys.end() ? std::nullopt : std::optional(entry->second);
}

void MapController::OnCreateBlocks(Ref<MapBlock> block, MapTilePtr tile)
{
    if (!block || !tile)
        return;
    block->selfTile = tile;
    const Ref<Node> node = block->GetNode();
    node->SetParent(tile->Instance(), Keep::Local);
    // The tile's node is scaled to `tileSpacing`, so a local scale of 1 makes the block follow the
    // tile's size, and the zero offset centres it on the tile's origin.
    node->SetLocalScale(1);
    node->SetLocalPosition(Vector3(0));
}

// The steps of the walk

Task MapController::EnterMapTile(MapTilePtr tile, Ref<Hero> hero)
{
    // Blocks are found by coordinate. A tile without one ends the step's enter phase at once.
    const Ref<BlockController> blocks = GameContent::Context().blockCtrl;
    Ref<MapBlock> block;
    if (tile && blocks && blocks->TryGetMapBlock(tile->Coordinate(), block) && block)
        co_await block->HeroEnter(hero);
}

// Looks the block up again instead of keeping it from `EnterMapTile`, because the walk awaits a
// hook between the two calls and the table may change meanwhile.
Task MapController::WaitMapRunningComplete(MapTilePtr tile, Ref<Hero> hero)
{
    const Ref<BlockController> blocks = GameContent::Context().blockCtrl;
    Ref<MapBlock> block;
    if (tile && blocks && blocks->TryGetMapBlock(tile->Coordinate(), block) && block)
        co_await block->WaitRunningComplete(hero);
}

Task MapController::LeaveMapTile(MapTilePtr tile, Ref<Hero> hero)
{
    if (!tile || Loading::isLoading())
        co_return;
    const bool startedInSubMap = _isInSubMap;
    // A neighbour that switched the map into a sub-map ends the leave phase: the left tile is the old map's.
    const auto switchedMap = [&] { return !startedInSubMap && _isInSubMap; };
    // The blocks beside the path run while the hero still stands on the tile, the outer ring
    // before the inner field; the tile's own block is left last.
    if (tile->Type() == MapTileType::Path) {
        co_await RunAdjacentRing(tile, hero, MapTileType::Outer, OuterVisitsPerLap, &MapController::_outerVisitCount);
        if (switchedMap())
            co_return;
        co_await RunAdjacentRing(tile, hero, MapTileType::Inner, InnerVisitsPerLap, &MapController::_innerVisitCount);
        if (switchedMap())
            co_return;
    }
    const Ref<BlockController> blocks = GameContent::Context().blockCtrl;
    Ref<MapBlock> block;
    if (!blocks || !blocks->TryGetMapBlock(tile->Coordinate(), block) || !block)
        co_return;
    co_await block->HeroLeave(hero);
    const std::shared_ptr<PreviewTileInfo> info =
        _currentPreview ? _currentPreview->GetTile(tile->Coordinate()) : nullptr;
    // A path block is used up once the hero leaves it. Evacuation points are the exception and
    // stay on the map.
    if (info && tile->Type() == MapTileType::Path && info->spawnType != SpawnType::None &&
        info->spawnType != SpawnType::EvacPoint)
        RemovePathBlock(tile, block);
}

// Runs the blocks of one type beside a path tile in sequence, waiting for each to finish. The
// member pointer chooses the outer or the inner counter, so both rings share this code with their
// own limits.
Task MapController::RunAdjacentRing(MapTilePtr pathTile, Ref<Hero> hero, MapTileType targetType, int maxVisitsPerTile,
                                    VisitCounter MapController::* visitCounter)
{
    if (!GameContent::Context().blockCtrl)
        co_return;
    const bool startedInSubMap = _isInSubMap;
    // The neighbours come as a list of their own that shares the tiles, so the loop stays valid
    // even if a block causes the grid to be replaced.
    for (const MapTilePtr& neighbour : GetNeighborTiles(pathTile, targetType)) {
        // Looked up for each neighbour, since running an earlier one can change the table.
        const Ref<BlockController> blocks = GameContent::Context().blockCtrl;
        Ref<MapBlock> block;
        if (!blocks || !blocks->TryGetMapBlock(neighbour->Coordinate(), block) || !block)
            continue;
        VisitCounter& counter = this->*visitCounter;
        int visits = 0;
        if (const int* seen = Find(counter, neighbour->Coordinate()))
            visits = *seen;
        // With a limit of 2, the first pass stores 1 and keeps the block, and the second stores 2
        // and has it removed. A block that stays, such as an evacuation point, is skipped from
        // then on.
        if (visits >= maxVisitsPerTile)
            continue;
        co_await block->HeroEnter(hero);
        co_await block->WaitRunningComplete(hero);
        co_await block->HeroLeave(hero);
        // The entrance of a sub-map has played its part; the counters and tiles are now the sub-map's.
        if (!startedInSubMap && _isInSubMap)
            co_return;
        ++visits;
        (this->*visitCounter)[neighbour->Coordinate()] = visits;
        if (visits >= maxVisitsPerTile)
            MaybeRemoveRingBlock(neighbour, block, targetType);
    }
}

// The order of `NeighborOffsets` decides the order in which `RunAdjacentRing` runs the blocks.
// Offsets that lead to no tile are dropped by the null check.
std::vector<MapTilePtr> MapController::GetNeighborTiles(const MapTilePtr& tile, MapTileType type) const
{
    std::vector<MapTilePtr> found;
    if (!tile || !_grid)
        return found;
    for (const Vector2Int& offset : NeighborOffsets)
        if (const MapTilePtr neighbour = _grid->GetGridObject(tile->Coordinate() + offset);
            neighbour && neighbour->Type() == type)
            found.push_back(neighbour);
    return found;
}

void MapController::MaybeRemoveRingBlock(const MapTilePtr& tile, Ref<MapBlock> block, MapTileType type)
{
    // Path blocks are handled in `LeaveMapTile` under a rule of their own.
    if (type == MapTileType::Path)
        return;
    const std::shared_ptr<PreviewTileInfo> info =
        _currentPreview ? _currentPreview->GetTile(tile->Coordinate()) : nullptr;
    if (info && info->spawnType == SpawnType::EvacPoint)
        return;
    RemovePathBlock(tile, block);
}

// Serves the outer and inner blocks as well as those on the path. The node and the table entry
// have to go together, or later lookups by coordinate would still find the destroyed block.
void MapController::RemovePathBlock(const MapTilePtr& tile, Ref<MapBlock> block)
{
    if (!block)
        return;
    DestroyBlock(block);
    if (const Ref<BlockController> blocks = GameContent::Context().blockCtrl)
        blocks->mapBlocks.erase(tile);
}

} // namespace ringpath::game
