#pragma once

#include "game/exploration/preview/MapPreviewTuning.h"
#include "game/exploration/preview/PreviewData.h"

#include <optional>

namespace ringpath::engine {
class Random;
}

namespace ringpath::game {

/// Plans one lap of a map: from a map, a depth and a run seed it makes a record for every cell, with the evacuation
/// point, resource points, sub-map entries, a merchant, camps and boxes, each with its planned drops. A pure function
/// of its arguments, the drop tables, the item definitions and the gem pity; one seeded generator per call makes every
/// draw, in a fixed order.
class MapPreviewGenerator {
public:
    using Coordinates = std::vector<Vector2Int>;
    using NameSet = OrderedSet<std::string>;

    /// `tuningConfig` none means the defaults, `evacCoordinate` none the map's start, `excludeSubMaps` the sub-maps
    /// already placed in this run.
    static std::shared_ptr<MapPreviewResult> Generate(const MapConfig* map, int loopDepth, int seed,
                                                      const MapPreviewTuningConfig* tuningConfig,
                                                      std::optional<Vector2Int> evacCoordinate = std::nullopt,
                                                      const NameSet* excludeSubMaps = nullptr);

    /// The stage without a small depth limit.
    static MapRegionStage GetStage(int loopDepth);
    /// The stage of a lap of a map of that `maxDepth`.
    static MapRegionStage GetStage(int loopDepth, int maxDepth);
    static bool ShouldSpawnEvacPoint(int loopDepth, int maxDepth, MapRegionStage stage);
    static float GetStageDepthFactor(MapRegionStage stage);
    /// The layers (depth + 1) that belong to a stage, both ends included.
    static void GetStageDepthRange(MapRegionStage stage, int maxDepth, int& minDepth, int& maxDepthOut);
    static MapTileType GetTileType(const MapConfig& map, int x, int z);
    /// The ring orders; the path's goes once around.
    static Coordinates EnumerateOuterCoords(int width, int height);
    static Coordinates EnumeratePathCoords(int width, int height);
    static Coordinates EnumerateInnerCoords(int width, int height);
    /// One of the eight neighbours.
    static bool IsAdjacentToEvac(Vector2Int coordinate, Vector2Int evacCoordinate);
    static bool IsCoordInside(Vector2Int coordinate, int width, int height);
    static bool IsCorner(Vector2Int coordinate, int width, int height);
    /// The seed of a lap's generator.
    static int LapSeed(const MapConfig& map, int loopDepth, int seed);

    // What stands on the rings.
    static void SpawnGuaranteedResources(const Coordinates& coords, const MapRingConfig& ring, MapPreviewResult& result,
                                         Random& random, float stageDepthFactor, const MapPreviewTuningRuntime& tuning,
                                         int targetCount, bool isInner);
    static void TrySpawnResourceOnTile(PreviewTileInfo& tile, const MapRingConfig& ring, MapPreviewResult& result,
                                       Random& random, float stageDepthFactor, const MapPreviewTuningRuntime& tuning,
                                       bool isInner);
    static void ForceSpawnResourceOnTile(PreviewTileInfo& tile, const std::vector<const MapSpawnEntry*>& candidates,
                                         MapPreviewResult& result, Random& random, float stageDepthFactor,
                                         const MapPreviewTuningRuntime& tuning);
    static void TrySpawnSubMapEntries(const MapRingConfig& ring, MapPreviewResult& result, Coordinates& available,
                                      Random& random, const NameSet* excludeSubMaps);
    static void TrySpawnMerchants(const MapRingConfig& ring, MapPreviewResult& result, Coordinates& available,
                                  Random& random);
    static void SpawnPathRingContent(const MapRingConfig& pathRing, const MapConfig& map, MapPreviewResult& result,
                                     Random& random, float stageDepthFactor, const MapPreviewTuningRuntime& tuning,
                                     Vector2Int evacCoord);
    static void GetPathSpawnTargets(const MapPreviewResult& result, const MapPreviewTuningRuntime& tuning,
                                    int pathTileCount, Random& random, int& targetMonsters, int& targetBoxes);
    static void TrySpawnMonsterOnTile(PreviewTileInfo& tile, const MapRingConfig& ring, MapPreviewResult& result,
                                      Random& random, float stageDepthFactor, const MapPreviewTuningRuntime& tuning);
    static void ForceSpawnMonsterOnTile(PreviewTileInfo& tile, const MapRingConfig& ring, MapPreviewResult& result,
                                        Random& random, const MapPreviewTuningRuntime& tuning,
                                        const MapConfig& mapConfig);
    static void TrySpawnBoxOnTile(PreviewTileInfo& tile, const MapConfig& map, MapPreviewResult& result, Random& random,
                                  const MapPreviewTuningRuntime& tuning, bool forceWeaponBox);
    static void TrySpawnItemBoxOnTile(PreviewTileInfo& tile, const MapConfig& map, MapPreviewResult& result,
                                      Random& random, const MapPreviewTuningRuntime& tuning);
    static void SpawnGuaranteedStarterWeaponBox(PreviewTileInfo& tile, int layer, Random& random);
    static bool ShouldUseWeaponDropConfig(const std::string& mapName, int layer, Random& random,
                                          const MapPreviewTuningRuntime& tuning, MapRegionStage stage);

    // Picking.
    static float GetSpawnWeight(const MapSpawnEntry* entry, MapRegionStage stage, int loopDepth,
                                float stageDepthFactor);
    /// Each entry passes by its own chance (weight / 10), then one of those that passed; none when none did.
    static const MapSpawnEntry* WeightedPickSpawnEntry(const std::vector<const MapSpawnEntry*>& entries, int loopDepth,
                                                       MapRegionStage stage, float stageDepthFactor, Random& random);
    /// By weight; it always picks from a non-empty list.
    /// One draw of [0, total) walked down the weights: the index it falls in, the last when rounding passes them all
    /// (0 for none; the draw is made all the same).
    static std::size_t PickWeightedIndex(const std::vector<float>& weights, float total, Random& random);
    static const MapSpawnEntry* WeightedPickSpawnEntryNoEmpty(const std::vector<const MapSpawnEntry*>& entries,
                                                              int loopDepth, MapRegionStage stage,
                                                              float stageDepthFactor, Random& random);
    static int GetSpawnAmount(const MapSpawnEntry& entry, Random& random);
    static int GetWeightedMonsterCount(const std::vector<MonsterCountProbability>* probabilities, Random& random);

    // Drops.
    static float ComputeDropRate(const DropEntry& drop, const MapPreviewResult& result,
                                 const MapPreviewTuningRuntime& tuning);
    /// No draw at a rate of 0 or less, nor of 1 or more.
    static bool RandomSuccess(float rate, Random& random);
    /// 0 when nothing drops; `finalRate` gets the rate even then.
    static int RollDropAmount(const DropEntry& drop, const MapPreviewResult& result, Random& random,
                              const MapPreviewTuningRuntime& tuning, float& finalRate, bool applyMultiplier);
    static int ScaleDropAmount(int raw, Random& random, float multiplier);
    /// Adds the first defined drop of `source` when `target` yields nothing.
    static void EnsureNonEmptyResourceDrops(PreviewDropList& target, const std::vector<DropEntry>* source,
                                            Random& random, const MapPreviewTuningRuntime& tuning);
    static void EnsureNonEmptyMonsterDrops(PreviewDropList& target, const std::vector<DropEntry>* source,
                                           Random& random, const MapPreviewTuningRuntime& tuning);
    /// Stacking items merge by name and quality, ahead of the others.
    static void MergeDrops(PreviewDropList& drops);
    static void SimulateBoxOpen(const BoxLootPool& pool, const MapPreviewResult& result, Random& random,
                                const MapPreviewTuningRuntime& tuning, PreviewDropList& resultDrops);
    static const BoxLootEntry* WeightedPickBoxEntry(const std::vector<BoxLootEntry>& entries, int loopDepth,
                                                    MapRegionStage stage, float stageDepthFactor, Random& random);
    static void SimulateWeaponBoxFromConfig(const std::string& mapName, int layer, Random& random,
                                            PreviewDropList& resultDrops);
    static void SimulateItemBoxFromConfig(const std::string& mapName, int layer, Random& random,
                                          PreviewDropList& resultDrops);
    static void AddDropToResult(const std::string& itemName, PreviewDropList& resultDrops);

    // The drops of each kind of cell, written into its record.
    static void RollResourceDrops(PreviewTileInfo& tile, const MapSpawnEntry& entry, const MapPreviewResult& result,
                                  Random& random, const MapPreviewTuningRuntime& tuning);
    /// For every body of one kind.
    static void RollMonsterDrops(PreviewTileInfo& tile, const MapSpawnEntry& entry, const MapPreviewResult& result,
                                 Random& random, const MapPreviewTuningRuntime& tuning);
    /// Each body's kind is drawn by weight among `candidates`.
    static void RollMixedMonsterDrops(PreviewTileInfo& tile, const std::vector<const MapSpawnEntry*>& candidates,
                                      const MapPreviewResult& result, Random& random, float stageDepthFactor,
                                      const MapPreviewTuningRuntime& tuning);
    /// One roll per drop, not per body.
    static void RollBossDrops(PreviewTileInfo& tile, const MapSpawnEntry& entry, const MapPreviewResult& result,
                              Random& random, const MapPreviewTuningRuntime& tuning);
};

} // namespace ringpath::game
