/*
 * Handles the hero's arrival at the exit. HeroEnter leaves a sub-map at once; on a main map it
 * first records unlocks through CheckLayerUnlock, then either lets an automatic walk go on or
 * opens one of two screens, whose callbacks evacuate or resume. Every path that keeps the hero
 * exploring ends in SetLogicRunning(false). Floors shown and compared here start at 1, while the
 * map's loop depth starts at 0.
 */
#include "game/exploration/blocks/EvacPoint.h"

#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "game/config/MapConfig.h"
#include "game/exploration/InfiniteMapSystem.h"
#include "game/exploration/camp/screens/DimensionTowerEvacCanvas.h"
#include "game/exploration/camp/screens/EvacPointCanvas.h"
#include "game/exploration/map/GameProgress.h"
#include "game/exploration/map/MapController.h"
#include "game/exploration/tower/DimensionTowerSystem.h"
#include "game/hero/HeroProgressSystem.h"
#include "game/hub/GameContent.h"
#include "game/save/CrossSavePrefs.h"
#include "game/story/quests/QuestSystem.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(EvacPoint)

namespace {

constexpr int MidLayerFloor = 14;
constexpr int DeepLayerFloor = 30;

/// The target outlives scenes, but not the process.
struct AutoExplore {
    int targetFloor = 0;
};

std::string TowerKey(std::string_view mapName)
{
    return std::string(EvacPoint::TOWER_CLEARED_PREFIX) + std::string(mapName);
}

Ref<MapController> Map()
{
    return GameContent::Context().mapCtrl;
}

Ref<MapConfig> Config()
{
    const Ref<MapController> map = Map();
    return map ? Ref<MapConfig>(map->mapConfig) : Ref<MapConfig>();
}

bool IsTowerRun(const Ref<MapConfig>& config)
{
    // The map's setting alone is not enough: the tower system must exist and have an active run.
    // Callers may therefore use DimensionTowerSystem::Instance() without a null check once this is
    // true.
    const DimensionTowerSystem* tower = DimensionTowerSystem::Instance();
    return config && config->isDimensionTower && tower && tower->IsActive();
}

int CurrentFloor()
{
    const Ref<MapController> map = Map();
    // Depth 0 is floor 1, which is also the answer when there is no map.
    return map ? map->currentLoopDepth + 1 : 1;
}

} // namespace

void EvacPoint::SetAutoExploreTarget(int targetFloor)
{
    Store::Get<AutoExplore>().targetFloor = targetFloor;
    Log::Info("[EvacPoint] 设置自动探索目标: 第{0}层", targetFloor);
}

void EvacPoint::ClearAutoExploreTarget()
{
    Store::Get<AutoExplore>().targetFloor = 0;
}

int EvacPoint::AutoExploreTargetFloor()
{
    return Store::Get<AutoExplore>().targetFloor;
}

Task EvacPoint::HeroEnter(Ref<Hero> hero)
{
    // The base block's own arrival handling has to finish before anything is unlocked or shown.
    co_await MapBlock::HeroEnter(hero);
    const Ref<MapController> map = Map();
    if (map && map->IsInSubMap()) {
        map->ExitSubMap();
        SetLogicRunning(false);
        co_return;
    }
    // Comes before the screens and the automatic walk, so that unlocks and records count even if
    // the hero goes on without stopping or closes the screen.
    CheckLayerUnlock(map);

    const Ref<MapConfig> config = Config();
    EvacCanvasData data;
    data.isLastDepth = IsLastDepth();
    data.currentFloor = CurrentFloor();
    data.maxFloor = config ? config->maxDepth : 0;
    data.isInfiniteMap = InfiniteMapSystem::IsInfiniteMap(config.Get());
    data.mapName = config ? config->mapName : std::string();

    const int target = AutoExploreTargetFloor();
    // The target floor itself stops the walk: with a target of 10, floors 1 to 9 go on and floor
    // 10 opens the screen. A target of 0 never skips it.
    if (data.isInfiniteMap && target >= 1 && data.currentFloor < target) {
        Log::Info("[EvacPoint] 自动探索中: 当前{0}层，目标{1}层，自动继续", data.currentFloor, target);
        SetLogicRunning(false);
        co_return;
    }
    if (IsTowerRun(config)) {
        DimensionTowerEvacCanvas::Open({.OnClose = {this, [this] { SetLogicRunning(false); }},
                                        .OK = {this, [this] { Evac(); }},
                                        .currentFloor = data.currentFloor});
        co_return;
    }

    data.OK = {this, [this] { Evac(); }};
    // After the last floor there is nothing to go on to, so closing the screen evacuates as well.
    // The flag is captured by value because `data` is moved into the screen below.
    data.OnClose = {this, [this, isLast = data.isLastDepth] {
                        if (isLast)
                            Evac();
                        else
                            SetLogicRunning(false);
                    }};
    EvacPointCanvas::Open(std::move(data));
}

void EvacPoint::CheckLayerUnlock(Ref<MapController> mapCtrl)
{
    const Ref<MapConfig> config = mapCtrl ? Ref<MapConfig>(mapCtrl->mapConfig) : Ref<MapConfig>();
    if (!config)
        return;
    if (IsTowerRun(config))
        DimensionTowerSystem::Instance()->TryUpdateHighestFloor(mapCtrl->currentLoopDepth + 1);
    MapUnlockSystem* unlocks = MapUnlockSystem::Instance();
    // A boss map unlocks follow-up maps and may mark a tower, then returns: the floor and
    // last-depth rules below are for ordinary maps.
    if (config->isBossMap) {
        if (unlocks) {
            // The list takes precedence; the single map is used just when the list is empty.
            if (!config->unlockMapsOnClear.empty()) {
                for (const Ref<MapConfig>& next : config->unlockMapsOnClear)
                    if (next)
                        unlocks->UnlockMap(next->mapName);
            } else if (config->unlockMapOnClear) {
                unlocks->UnlockMap(config->unlockMapOnClear->mapName);
            }
        }
        // Outside the check for the unlock system, because the tower flag is stored account-wide
        // and MapUnlockSystem reads it again when it next applies a save.
        CheckThreeTowersUnlock(config->mapName);
        return;
    }
    const int floor = mapCtrl->currentLoopDepth + 1;
    // Matches one exact floor: depth 13 is floor 14 and unlocks the middle entry, while floor 15
    // grants nothing. A map with fewer floors than the threshold has no such entry to unlock.
    if (floor == MidLayerFloor && config->maxDepth >= MidLayerFloor) {
        Log::Info("[EvacPoint] 踩到第{0}层出口，解锁浅层入口", MidLayerFloor);
        if (unlocks)
            unlocks->UnlockMidLayer(config->mapName);
    } else if (floor == DeepLayerFloor && config->maxDepth >= DeepLayerFloor) {
        Log::Info("[EvacPoint] 踩到第{0}层出口，解锁深处入口", DeepLayerFloor);
        if (unlocks) {
            // Grants the middle entry too, so that the deep one is never open without it. If it
            // was already open, this call does nothing.
            unlocks->UnlockMidLayer(config->mapName);
            unlocks->UnlockDeepLayer(config->mapName);
        }
    }
    // A separate check, since one floor can meet both rules: on a map of 14 floors, floor 14
    // unlocks the middle entry and the boss.
    if (IsLastDepth()) {
        Log::Info("[EvacPoint] 踩到最后一层出口，解锁Boss地图: " + config->mapName);
        if (unlocks)
            unlocks->UnlockBoss(config->mapName);
        for (const Ref<MapConfig>& next : config->unlockMapsOnBossUnlock)
            if (next) {
                Log::Info("[EvacPoint] 同时解锁地图: " + next->mapName);
                if (unlocks)
                    unlocks->UnlockMap(next->mapName);
            }
    }
}

bool EvacPoint::IsLastDepth()
{
    const Ref<MapController> map = Map();
    const Ref<MapConfig> config = Config();
    if (!map || !config)
        return false;
    if (InfiniteMapSystem::IsInfiniteMap(config.Get())) {
        // An endless map has no last floor, so the query ends with false after passing on the
        // floor reached. HeroEnter leads here twice per arrival on an ordinary endless map, with
        // the same floor each time.
        if (InfiniteMapSystem* endless = InfiniteMapSystem::Instance())
            endless->UpdateHighestFloor(config->mapName, map->currentLoopDepth + 1);
        return false;
    }
    // With a maxDepth of 20 the last depth is 19, which is floor 20.
    const bool isLast = map->currentLoopDepth >= config->maxDepth - 1;
    Log::Info("[EvacPoint] IsLastDepth: currentDepth={0}, maxDepth={1}, result={2}", map->currentLoopDepth,
              config->maxDepth, isLast ? "True" : "False");
    return isLast;
}

void EvacPoint::CheckThreeTowersUnlock(std::string_view clearedMapName)
{
    if (std::ranges::find(ThreeTowerMaps, clearedMapName) == ThreeTowerMaps.end())
        return;
    // Written before the towers are counted, so that the one just cleared is included: with two
    // flags already set, clearing the third opens the room now.
    CrossSavePrefs::SetInt(TowerKey(clearedMapName), 1);
    CrossSavePrefs::Save();
    Log::Info("[EvacPoint] 标记 " + std::string(clearedMapName) + " 已通关");
    const bool allCleared = std::ranges::all_of(
        ThreeTowerMaps, [](std::string_view tower) { return CrossSavePrefs::GetInt(TowerKey(tower), 0) == 1; });
    MapUnlockSystem* unlocks = MapUnlockSystem::Instance();
    // UnlockMap ignores repeats by itself; asking first also keeps the log line from appearing on
    // every later tower clear.
    if (allCleared && unlocks && !unlocks->IsMapUnlocked(MapUnlockSystem::VillageChiefRoom)) {
        Log::Info("[EvacPoint] 三塔全部通关，解锁石溪村长房间！");
        unlocks->UnlockMap(std::string(MapUnlockSystem::VillageChiefRoom));
    }
}

void EvacPoint::Evac()
{
    // Looked up anew because this usually runs from a screen's callback, some time after HeroEnter
    // made the same check.
    const Ref<MapController> map = Map();
    if (map && map->IsInSubMap()) {
        map->ExitSubMap();
        SetLogicRunning(false);
        return;
    }
    // Experience and quests are settled before the progress is told to evacuate. Each of the three
    // steps is skipped if its system is absent.
    if (HeroProgressSystem* progress = HeroProgressSystem::Instance()) {
        const int exp = progress->CalculateAndAddExp();
        if (exp > 0)
            Log::Info("[EvacPoint] 撤离获得 {0} 经验", exp);
    }
    if (QuestSystem* quests = QuestSystem::Instance())
        quests->NotifySafeEvacuate();
    if (const Ref<GameProgress> progress = GameContent::Context().gameProgress)
        progress->Evacuate();
}

} // namespace ringpath::game
