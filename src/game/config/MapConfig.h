#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Asset.h"
#include "game/combat/stats/PropertyType.h"

#include <optional>

namespace ringpath::engine {
class Node;
class Sprite;
} // namespace ringpath::engine

namespace ringpath::game {

class ItemData;
class MapConfig;
class MapPreviewTuningConfig;

/// The four stages of a map's depth.
enum class MapRegionStage { Entrance, Shallow, Center, Deep };
RINGPATH_ENUM(MapRegionStage, Entrance, Shallow, Center, Deep)

enum class SpawnType { None, Monster, ResourcePoint, Box, EvacPoint, SubMapEntry, Merchant };
RINGPATH_ENUM(SpawnType, None, Monster, ResourcePoint, Box, EvacPoint, SubMapEntry, Merchant)

enum class PortalEntryType { FromStart, FromMidLayer, FromDeepLayer, Boss };
RINGPATH_ENUM(PortalEntryType, FromStart, FromMidLayer, FromDeepLayer, Boss)

/// A weight that holds within a stage's depths, both ends included; depth 1 is the entrance's first ring.
struct StageDepthRangeWeight {
    MapRegionStage stage = MapRegionStage::Entrance;
    int minDepth = 1;
    int maxDepth = 1;
    float weight = 1;

    bool IsInRange(int depth) const;

    RINGPATH_RECORD(StageDepthRangeWeight, stage, minDepth, maxDepth, weight)
};

/// Weights by stage, which replace the older weight and depth factor when switched on.
struct StageWeightSettings {
    bool enableStageWeight = false;
    float entranceWeight = 1, shallowWeight = 1, centerWeight = 1, deepWeight = 1;
    /// The first that holds the depth wins over the stage's weight.
    std::vector<StageDepthRangeWeight> stageDepthOverrides;

    /// -1 while switched off, which tells the caller to use the older rule; never below 0 otherwise.
    float GetWeight(MapRegionStage stage, int depth) const;

    RINGPATH_RECORD(StageWeightSettings, enableStageWeight, entranceWeight, shallowWeight, centerWeight, deepWeight,
                    stageDepthOverrides)
};

struct MonsterCountProbability {
    int count = 1;
    float weight = 1;

    RINGPATH_RECORD(MonsterCountProbability, count, weight)
};

struct StageMonsterSettings {
    bool enabled = false;
    std::vector<MonsterCountProbability> countProbabilities;

    /// A count drawn by weight from the rules' chance; 1 without entries or weight.
    int GetRandomCount() const;

    RINGPATH_RECORD(StageMonsterSettings, enabled, countProbabilities)
};

/// Whether a ring's camps mix their monsters, stage by stage.
struct MixedMonsterStageSettings {
    bool enableStageControl = false;
    StageMonsterSettings entrance, shallow, center, deep;

    bool IsMixedForStage(MapRegionStage stage) const;
    const StageMonsterSettings* GetSettingsForStage(MapRegionStage stage) const;
    int GetMonsterCountForStage(MapRegionStage stage) const;

    RINGPATH_RECORD(MixedMonsterStageSettings, enableStageControl, entrance, shallow, center, deep)
};

/// One thing that a monster leaves behind.
struct DropEntry {
    OptionalRef<ItemData> item;
    /// From 0 to 1.
    float baseRate = 0.5f;
    float depthFactor = 0.1f;
    int minAmount = 1, maxAmount = 1;

    RINGPATH_RECORD(DropEntry, item, baseRate, depthFactor, minAmount, maxAmount)
};

/// Something that a ring may spawn, named by its map-block or body template.
struct MapSpawnEntry {
    SpawnType type = SpawnType::None;
    std::string prefabName;
    OptionalRef<Node> prefab;
    float spawnWeight = 1;
    float depthFactor = 0.1f;
    /// Only for monsters.
    bool isBoss = false;
    StageWeightSettings stageWeights;
    int minAmount = 1, maxAmount = 1;
    std::vector<DropEntry> drops;
    /// Only for sub-map entries.
    OptionalRef<MapConfig> subMapConfig;

    RINGPATH_RECORD(MapSpawnEntry, type, prefabName, prefab, spawnWeight, depthFactor, isBoss, stageWeights, minAmount,
                    maxAmount, drops, subMapConfig)
};

/// One ring of tiles: 0 is the outermost, 1 the path that the hero walks, 2 and up the inner rings.
struct MapRingConfig {
    int ringIndex = 0;
    std::string ringName;
    bool isWalkable = false;
    std::vector<MapSpawnEntry> spawns;
    /// A camp draws each monster's kind by weight from all of the ring's monsters.
    bool mixedMonsterSpawn = false;
    /// Overrides `mixedMonsterSpawn` stage by stage.
    MixedMonsterStageSettings mixedMonsterStages;
    int roomMonsterMin = 1, roomMonsterMax = 1;

    RINGPATH_RECORD(MapRingConfig, ringIndex, ringName, isWalkable, spawns, mixedMonsterSpawn, mixedMonsterStages,
                    roomMonsterMin, roomMonsterMax)
};

struct BoxLootEntry {
    OptionalRef<ItemData> item;
    /// From 0 to 1, judged for each item on its own.
    float baseRate = 0;
    StageWeightSettings stageWeights;
    int minAmount = 1, maxAmount = 1;
    /// Used when a box must give something after all.
    float weight = 1;
    float depthFactor = 0;

    RINGPATH_RECORD(BoxLootEntry, item, baseRate, stageWeights, minAmount, maxAmount, weight, depthFactor)
};

struct BoxLootPool {
    std::string poolName;
    std::vector<BoxLootEntry> entries;

    RINGPATH_RECORD(BoxLootPool, poolName, entries)
};

struct TicketRequirement {
    OptionalRef<ItemData> item;
    int amount = 1;

    RINGPATH_RECORD(TicketRequirement, item, amount)
};

/// A bonus to one stat of every enemy of the map, by stage: X is flat, Y a share (0.1 is ten percent).
struct EnemyStatBonus {
    PropertyType property = PropertyType::Attack;
    float entranceX = 0, entranceY = 0, shallowX = 0, shallowY = 0, centerX = 0, centerY = 0, deepX = 0, deepY = 0;

    /// (0, 0) for a value that is no stage.
    Vector2 GetBonus(MapRegionStage stage) const;
    std::string GetPropertyName() const;
    /// The deep stage's values after the stat's name.
    std::string GetDescription() const;

    RINGPATH_RECORD(EnemyStatBonus, property, entranceX, entranceY, shallowX, shallowY, centerX, centerY, deepX, deepY)
};

/// One exploration map, under "ScriptableObjects/MapConfig": its size, rings and what appears on them, loot pools,
/// tickets, enemy bonuses, and the settings of boss maps, the endless map and the tower. The game never changes one,
/// except that `EnsureRings` completes a loaded map in memory.
class MapConfig : public Asset {
public:
    /// The tickets of an entry; none for the boss entry.
    const std::vector<TicketRequirement>* GetTickets(PortalEntryType entryType) const;
    /// Adds the missing ones of the first three rings.
    void EnsureRings();
    /// The ring's only monster, or else its first one marked as boss.
    const MapSpawnEntry* GetBossMonsterEntry(const MapRingConfig* ring) const;
    /// "Title: stat +5, +10%, ..." in the current language; none without a bonus in that stage.
    std::optional<std::string> GetEnemyBonusDescriptionForStage(MapRegionStage stage) const;
    /// All stages' descriptions, a line each.
    std::optional<std::string> GetEnemyBonusDescription() const;
    static std::string GetPropertyShortName(PropertyType property);
    /// The name that a player reads: a sub-map is named "chapter_place", and inside its chapter it is the place.
    static std::string_view PlaceName(std::string_view mapName);

    std::string mapName = "新地图";
    /// Replaces a sub-map entry's own picture.
    OptionalRef<Sprite> entryIcon;
    /// Where the hero enters, and where the evacuation point stands.
    Vector2Int startCoordinate{1, 1};
    int Size = 10;
    /// The width of a cell; the tiles and blocks are drawn one unit wide and grow with it.
    float tileSpacing = 3;
    OptionalRef<Node> outerTilePrefab, pathTilePrefab, innerTilePrefab;
    /// The place shown behind the walk and its battles: a template of a `Walk` and a `Battle` (see `MapBackdrop`).
    OptionalRef<Node> backdrop;
    /// Laps until the bottom.
    int maxDepth = 10;
    std::vector<MapRingConfig> ringConfigs;
    BoxLootPool itemBoxPool{"ItemBox", {}};
    BoxLootPool resourceBoxPool{"ResourceBox", {}};
    BoxLootPool weaponBoxPool{"WeaponBox", {}};
    /// The map's own tuning of its laps; none means the map controller's.
    OptionalRef<MapPreviewTuningConfig> tuningConfig;

    bool isBossMap = false;
    Vector2Int bossCoord{2, 2};
    /// On the path.
    Vector2Int bossChestCoord{1, 2};
    std::vector<Ref<MapConfig>> unlockMapsOnClear;
    std::vector<Ref<MapConfig>> unlockMapsOnBossUnlock;
    /// The older single form of `unlockMapsOnClear`, used only while that is empty.
    OptionalRef<MapConfig> unlockMapOnClear;

    std::vector<TicketRequirement> startTickets, midLayerTickets, deepLayerTickets;
    std::vector<EnemyStatBonus> enemyStatBonuses;

    /// Without a bottom.
    bool isInfiniteMap = false;
    /// Health, attack and defence added on every floor.
    Vector3 perFloorStatBonus{20, 1, 1};
    int bossFloorInterval = 5;
    Vector3 bossStatBonus{200, 5, 5};

    /// Several characters take it on in turn.
    bool isDimensionTower = false;
    float enemyHpMultiplier = 1;
    bool disableDurability = false;
    bool disableDrops = false;
    int maxTeamSize = 4;

    RINGPATH_FIELDS(MapConfig, Asset, mapName, entryIcon, startCoordinate, Size, tileSpacing, outerTilePrefab,
                    pathTilePrefab, innerTilePrefab, backdrop, maxDepth, ringConfigs, itemBoxPool, resourceBoxPool,
                    weaponBoxPool, tuningConfig, isBossMap, bossCoord, bossChestCoord, unlockMapsOnClear,
                    unlockMapsOnBossUnlock, unlockMapOnClear, startTickets, midLayerTickets, deepLayerTickets,
                    enemyStatBonuses, isInfiniteMap, perFloorStatBonus, bossFloorInterval, bossStatBonus,
                    isDimensionTower, enemyHpMultiplier, disableDurability, disableDrops, maxTeamSize)
};

} // namespace ringpath::game
