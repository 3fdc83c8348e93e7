/*
 * Loads the map configs of one folder and logs an error for each rule that a map breaks. CheckMap
 * does the work for one map: it finds out whether the map is a sub-map, since several limits
 * depend on that, then checks size, floors, rings, spawns, loot pools, backdrop and tuning. The
 * helpers share a MapFaults, which puts the map's name before each message. Nothing stops at the
 * first fault, so one map can give several errors. The prefabs are loaded before the maps are
 * checked, because monster names are looked up among them.
 */
#include "check/Check.h"
#include "engine/core/Text.h"
#include "engine/render/world/Backdrop.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/config/ItemData.h"
#include "game/config/MapConfig.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/preview/MapPreviewGenerator.h"

namespace ringpath::check {

namespace {

using namespace game;

constexpr std::string_view mapFolder = "ScriptableObjects/MapConfig";

// Ties messages to one map. It keeps a reference, so the map must outlive it; CheckMap makes one
// on its stack for the length of a single call.
struct MapFaults {
    const MapConfig& map;

    template <class... Args>
    void Report(fmt::format_string<const Args&...> format, const Args&... args) const
    {
        // The message is formatted first and then passed on as an argument, so braces inside a
        // name are not read as placeholders.
        Log::Error("{}/{}: {}", mapFolder, map.mapName, fmt::format(format, args...));
    }

    void Range(std::string_view what, int min, int max) const
    {
        // Equal bounds pass: 2 to 2 is a fixed amount, 3 to 2 is reported.
        if (min > max)
            Report("{} has its least amount {} above its greatest {}", what, min, max);
    }
};

// A map is a sub-map when a SubMapEntry in a ring of some map points at it; nothing in the map
// itself says so. The comparison is by address, so the entry must refer to the same loaded object
// that stands in the list.
bool IsSubMap(const MapConfig& map, const std::vector<Ref<MapConfig>>& maps)
{
    for (const Ref<MapConfig>& other : maps)
        for (const MapRingConfig& ring : other->ringConfigs)
            for (const MapSpawnEntry& spawn : ring.spawns)
                if (spawn.type == SpawnType::SubMapEntry && spawn.subMapConfig && spawn.subMapConfig.Get() == &map)
                    return true;
    return false;
}

/// Whether a stage's own weight is above 0; sub-map entries and merchants read no depth overrides.
bool AnyStageFieldWeighted(const StageWeightSettings& weights)
{
    // While enableStageWeight is off the four weights count for nothing, whatever they hold.
    return weights.enableStageWeight && (weights.entranceWeight > 0 || weights.shallowWeight > 0 ||
                                         weights.centerWeight > 0 || weights.deepWeight > 0);
}

// Also accepts a depth override above 0. With all four stage weights at 0 and one override of 5,
// this is true and AnyStageFieldWeighted is false.
bool AnyStageWeighted(const StageWeightSettings& weights)
{
    return AnyStageFieldWeighted(weights) ||
           (weights.enableStageWeight &&
            std::ranges::any_of(weights.stageDepthOverrides, [](const auto& each) { return each.weight > 0; }));
}

// Checks amounts and drops for each type of entry, then what its own type needs. isSubMap speaks
// of the map that holds the entry, not of the map that the entry leads to.
void CheckSpawn(const MapFaults& faults, const MapRingConfig& ring, const MapSpawnEntry& spawn, bool isSubMap)
{
    const std::string what = fmt::format("ring {} {} \"{}\"", ring.ringIndex, EnumName(spawn.type), spawn.prefabName);
    faults.Range(what, spawn.minAmount, spawn.maxAmount);
    for (const DropEntry& drop : spawn.drops) {
        faults.Range(what + " drop", drop.minAmount, drop.maxAmount);
        if (!drop.item)
            faults.Report("{} has a drop without an item", what);
    }
    switch (spawn.type) {
    case SpawnType::Monster:
        if (Text::Contains(spawn.prefabName, "|") || Text::Contains(spawn.prefabName, ":"))
            faults.Report("{}: a monster's name holds no \"|\" or \":\"", what);
        if (!PrefabManager::bodyPrefabs().contains(spawn.prefabName))
            faults.Report("{}: no Body/ template has that name", what);
        // A monster must also pass the weight rule of resource points.
        [[fallthrough]];
    case SpawnType::ResourcePoint:
        // Enabled stage weights replace spawnWeight. With stages on and all at 0, the entry is
        // reported even if spawnWeight is 10; with stages off, a spawnWeight of 10 passes and 0 is
        // reported.
        if (!AnyStageWeighted(spawn.stageWeights) && (spawn.stageWeights.enableStageWeight || spawn.spawnWeight <= 0))
            faults.Report("{} can never be picked: give it a weight of about 10", what);
        break;
    case SpawnType::SubMapEntry:
        if (!spawn.subMapConfig)
            faults.Report("{} names no sub-map", what);
        // Sub-maps go one level deep: a map that is entered from another may not lead on to a
        // third.
        if (isSubMap)
            faults.Report("{}: a sub-map holds no sub-map entry", what);
        // An entry to a sub-map needs stage weights just as a merchant does.
        [[fallthrough]];
    case SpawnType::Merchant:
        // Unlike for monsters and resource points, neither spawnWeight nor a depth override can
        // make up for missing stage weights.
        if (!AnyStageFieldWeighted(spawn.stageWeights))
            faults.Report("{} needs enabled stage weights above 0 to stand anywhere", what);
        break;
    default: break;
    }
}

void CheckPools(const MapFaults& faults, const MapConfig& map)
{
    // Goes through pointers so that the pools are not copied. An empty pool passes, as only its
    // entries are checked.
    for (const BoxLootPool* pool : {&map.itemBoxPool, &map.resourceBoxPool, &map.weaponBoxPool})
        for (const BoxLootEntry& entry : pool->entries) {
            faults.Range("pool " + pool->poolName, entry.minAmount, entry.maxAmount);
            if (!entry.item)
                faults.Report("pool {} has an entry without an item", pool->poolName);
        }
}

void CheckTuning(const MapFaults& faults, const MapPreviewTuningConfig& tuning)
{
    // Each name becomes part of the message, so a new pair of bounds in the tuning needs a row
    // here to be checked.
    const std::pair<const char*, std::pair<int, int>> ranges[] = {
        {"outerResource", {tuning.outerResourceMin, tuning.outerResourceMax}},
        {"innerResource", {tuning.innerResourceMin, tuning.innerResourceMax}},
        {"entranceMonster", {tuning.entranceMonsterMin, tuning.entranceMonsterMax}},
        {"shallowMonster", {tuning.shallowMonsterMin, tuning.shallowMonsterMax}},
        {"centerMonster", {tuning.centerMonsterMin, tuning.centerMonsterMax}},
        {"deepMonster", {tuning.deepMonsterMin, tuning.deepMonsterMax}},
        {"entranceBox", {tuning.entranceBoxMin, tuning.entranceBoxMax}},
        {"shallowBox", {tuning.shallowBoxMin, tuning.shallowBoxMax}},
        {"centerBox", {tuning.centerBoxMin, tuning.centerBoxMax}},
        {"deepBox", {tuning.deepBoxMin, tuning.deepBoxMax}}};
    for (const auto& [name, range] : ranges)
        faults.Range(std::string("tuning ") + name, range.first, range.second);
}

void CheckBossMap(const MapFaults& faults, const MapConfig& map)
{
    // One Size serves as both width and height, as maps are square.
    const int size = map.Size;
    for (const auto& [name, coordinate] :
         {std::pair{"bossCoord", map.bossCoord}, {"bossChestCoord", map.bossChestCoord}}) {
        // The bounds are tested first, so the tile type is asked only for a coordinate inside the
        // map.
        if (!MapPreviewGenerator::IsCoordInside(coordinate, size, size) ||
            MapPreviewGenerator::GetTileType(map, coordinate.x, coordinate.y) != MapTileType::Path)
            faults.Report("{} ({}, {}) is not on the path", name, coordinate.x, coordinate.y);
        if (coordinate == map.startCoordinate)
            faults.Report("{} stands on the start", name);
    }
    // Ring 1 is the path. A map with fewer than two rings passes on a null ring.
    const MapRingConfig* path = map.ringConfigs.size() > 1 ? &map.ringConfigs[1] : nullptr;
    const MapSpawnEntry* boss = map.GetBossMonsterEntry(path);
    // An entry that was found but is not marked isBoss is reported in the same way as none at all.
    if (!boss || !boss->isBoss)
        faults.Report("the path's boss entry must be its only monster or one marked isBoss, and be marked isBoss");
}

/// The place shown behind the walk and its battles, laid as the expedition scene lays it.
void CheckBackdrop(const MapFaults& faults, const MapConfig& map)
{
    if (!map.backdrop) {
        faults.Report("names no backdrop: give it the place of Backdrops/ that it lies in");
        return;
    }
    // Works on a copy, which DestroyNow removes at the end. The faults in between only report and
    // do not return, as an early return would leave the copy behind.
    const Ref<Node> place = Instantiate(Ref<Node>(map.backdrop));
    const Ref<Node> walk = place->Find("Walk");
    // A missing node gives an empty reference, so a missing Walk, Backdrop or sprite all end in
    // the one report below.
    const Ref<Backdrop> screen = walk ? walk->Get<Backdrop>() : Ref<Backdrop>();
    if (!screen || !screen->sprite)
        faults.Report("backdrop {} has no Walk with a Backdrop and its picture", place->Name());
    const Ref<Node> battle = place->Find("Battle");
    const Ref<SpriteRenderer> picture = battle ? battle->Get<SpriteRenderer>() : Ref<SpriteRenderer>();
    if (!picture || !picture->sprite)
        faults.Report("backdrop {} has no Battle with a SpriteRenderer and its picture", place->Name());
    place->DestroyNow();
}

// Needs the whole list of maps besides the one it checks, because only the other configs tell
// whether this one is a sub-map.
void CheckMap(const MapConfig& map, const std::vector<Ref<MapConfig>>& maps)
{
    const MapFaults faults{map};
    const bool isSubMap = IsSubMap(map, maps);
    if (map.startCoordinate != Vector2Int(1, 1))
        faults.Report("the start must be (1, 1), where the hero is made");
    if (map.Size < 4)
        faults.Report("Size {} is below 4", map.Size);
    // Ring 2 is the inner one. With the outer ring and the path each taking one tile on every
    // side, Size 5 leaves 5 - 4 = 1 tile across for it, and Size 4 leaves none.
    if (map.ringConfigs.size() > 2 && !map.ringConfigs[2].spawns.empty() && map.Size < 5)
        faults.Report("an inner ring needs Size 5 or more");

    const bool ordinary = !map.isBossMap && !map.isInfiniteMap && !isSubMap;
    // An endless map is exempt, even when it is also a boss map or a sub-map.
    if ((map.isBossMap || isSubMap) && !map.isInfiniteMap && (map.maxDepth < 1 || map.maxDepth > 10))
        faults.Report("a boss map or sub-map has a maxDepth of 1 to 10, not {}", map.maxDepth);
    // Below a maxDepth of 1 there is no last floor to ask about; that case is reported on its own
    // further down.
    if (!map.isInfiniteMap && map.maxDepth >= 1) {
        // Floors count from 0, so a maxDepth of 20 ends on floor 19.
        const int last = map.maxDepth - 1;
        // Asks the generator itself, so the verdict follows its rule; the numbers in the message
        // are written out by hand and must be kept in step with it.
        if (!MapPreviewGenerator::ShouldSpawnEvacPoint(last, map.maxDepth,
                                                       MapPreviewGenerator::GetStage(last, map.maxDepth)))
            faults.Report("floor {} is the last and has no exit: take 6 to 15 even, 16 to 34 a multiple of 3, or 35 "
                          "and above a multiple of 5",
                          map.maxDepth);
    }
    // A finite boss map or sub-map with a maxDepth of 0 gets this error as well as the one about 1
    // to 10.
    if (!map.isInfiniteMap && map.maxDepth < 1)
        faults.Report("a map that is not endless needs a maxDepth of at least 1");
    // The mid entry starts at half the floors and the deep entry, shown above 30 floors, at floor 35.
    if (ordinary && map.maxDepth < 14)
        faults.Report("an ordinary map needs a maxDepth of 14 or more for its mid entry, not {}", map.maxDepth);
    // Only 31 to 34 are caught: 30 shows no deep entry, and 35 has floors enough for it.
    if (ordinary && map.maxDepth > 30 && map.maxDepth < 35)
        faults.Report("a maxDepth of {} shows a deep entry that starts past the last floor: take 30 or less, or 35 "
                      "or more",
                      map.maxDepth);
    // The boss map is found by name alone: a map called Forest needs a config called Forest_Boss
    // in the same folder.
    if (ordinary && !Resources::Exists(fmt::format("{}/{}_Boss", mapFolder, map.mapName)))
        faults.Report("an ordinary map needs its boss map {}_Boss", map.mapName);
    if (map.isBossMap)
        CheckBossMap(faults, map);
    if (isSubMap && !map.startTickets.empty())
        for (const TicketRequirement& ticket : map.startTickets)
            if (!ticket.item || ticket.item->maxDurability < 10)
                faults.Report("a sub-map ticket is an item with a durability of 10 or more");

    // Rings are used by their position, as with ringConfigs[1] for the path, so a ringIndex that
    // differs from the position would mislead whoever edits the config.
    for (std::size_t index = 0; index < map.ringConfigs.size(); ++index)
        if (map.ringConfigs[index].ringIndex != static_cast<int>(index))
            faults.Report("ring {} stands at place {}: rings are read by their place, outer, path, inner",
                          map.ringConfigs[index].ringIndex, index);
    for (const MapRingConfig& ring : map.ringConfigs) {
        faults.Range(fmt::format("ring {} camp size", ring.ringIndex), ring.roomMonsterMin, ring.roomMonsterMax);
        for (const MapSpawnEntry& spawn : ring.spawns)
            CheckSpawn(faults, ring, spawn, isSubMap);
        // Boss entries are left out: a ring with a boss and one other monster counts 1.
        const auto monsters = std::ranges::count_if(
            ring.spawns, [](const MapSpawnEntry& each) { return each.type == SpawnType::Monster && !each.isBoss; });
        // Without stage control the ring's own flag decides. With it that flag is ignored, and a
        // single mixed stage out of the four is enough to need a second monster.
        const bool mixed = !ring.mixedMonsterStages.enableStageControl
                               ? ring.mixedMonsterSpawn
                               : std::ranges::any_of(std::array{MapRegionStage::Entrance, MapRegionStage::Shallow,
                                                                MapRegionStage::Center, MapRegionStage::Deep},
                                                     [&](MapRegionStage stage) {
                                                         return ring.mixedMonsterStages.IsMixedForStage(stage);
                                                     });
        if (mixed && monsters < 2)
            faults.Report("ring {} mixes its camps and needs two monster kinds or more", ring.ringIndex);
    }
    CheckPools(faults, map);
    CheckBackdrop(faults, map);
    // Tuning is optional, while a missing backdrop is a fault.
    if (map.tuningConfig)
        CheckTuning(faults, *map.tuningConfig);
}

} // namespace

/// Every map keeps the rules that its laps need: a start where the hero is made, an exit on the last floor, a boss
/// and its chest on the path, entries that can stand somewhere, amounts whose least is not above their greatest, and a
/// place to be shown in.
RINGPATH_CHECK(EveryMapCanBeWalked)
{
    PrefabManager::LoadPrefabs();
    const std::vector<Ref<MapConfig>> maps = Resources::LoadAll<MapConfig>(mapFolder);
    // Without this, an empty or misnamed folder would pass unnoticed, as the loop below would have
    // nothing to check.
    if (maps.empty())
        Log::Error("{}: no map at all", mapFolder);
    for (const Ref<MapConfig>& map : maps)
        CheckMap(*map, maps);
}

} // namespace ringpath::check
