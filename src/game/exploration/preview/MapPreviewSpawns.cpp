// What the map generator places on each ring: resource points, sub-map entries, a merchant, camps and boxes, and the
// boss and its chest. The order of the draws is part of each rule: the same seed must give the same map.
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/config/MapConfig.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/drops/DropTable.h"
#include "game/exploration/preview/MapPreviewGenerator.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace ringpath::game {
namespace {

using Entries = std::vector<const MapSpawnEntry*>;

// The pointers lead into `ring.spawns` and hold only while that vector stays unchanged. The config
// order is kept, and since draws are made entry by entry, reordering the entries changes the map
// of a seed.
Entries EntriesOfType(const MapRingConfig& ring, SpawnType type)
{
    Entries entries;
    for (const MapSpawnEntry& spawn : ring.spawns)
        if (spawn.type == type)
            entries.push_back(&spawn);
    return entries;
}

// Generate stores no negative depth, so this is at least 1, the same base as the layers of
// GetStageDepthRange.
int LayerOf(const MapPreviewResult& result)
{
    return result.loopDepth + 1;
}

/// The stage's own weight field of enabled stage weights, depth overrides not consulted; 0 otherwise.
float BasicStageWeight(const StageWeightSettings& settings, MapRegionStage stage)
{
    // A weight of 0 rules an entry out for the callers, so sub-map entries and merchants appear
    // only when their stage weights are enabled.
    if (!settings.enableStageWeight)
        return 0;
    switch (stage) {
    case MapRegionStage::Entrance: return settings.entranceWeight;
    case MapRegionStage::Shallow: return settings.shallowWeight;
    case MapRegionStage::Center: return settings.centerWeight;
    case MapRegionStage::Deep: return settings.deepWeight;
    }
    return 0;
}

/// The layer of the stage on which an entry stands in this run, drawn by a generator of the entry's own.
int DrawEntryLayer(int entrySeed, const MapPreviewResult& result)
{
    int first = 0, last = 0;
    MapPreviewGenerator::GetStageDepthRange(result.stage, result.map ? result.map->maxDepth : 0, first, last);
    // The seed holds no depth, so each lap of a stage draws the same layer and the entry can stand
    // on only one of them. If the draw over 6 to 15 gives 9, the entry appears at depth 8 and on
    // no other Shallow lap. Using a separate generator also leaves the lap's sequence untouched.
    Random own(entrySeed);
    return own.DrawInt(first, last + 1);
}

// Draws a random cell and removes it from the list, so that it can't be taken twice. The list must
// not be empty and must hold only coordinates that have a record, because callers dereference the
// result without a test.
std::shared_ptr<PreviewTileInfo> TakeCell(MapPreviewGenerator::Coordinates& cells, MapPreviewResult& result,
                                          Random& random)
{
    const int index = random.DrawIndex(static_cast<int>(cells.size()));
    const Vector2Int coordinate = cells[static_cast<std::size_t>(index)];
    cells.erase(cells.begin() + index);
    return result.GetTile(coordinate);
}

// Writes the fields that every spawn has. Drops, boxPoolName, isBoss and subMapConfig are left
// alone, so callers set those themselves, and marking a cell a second time keeps its earlier
// drops.
void Mark(PreviewTileInfo& tile, SpawnType type, std::string prefabName, int amount, std::string displayName)
{
    tile.hasSpawn = true;
    tile.spawnType = type;
    tile.prefabName = std::move(prefabName);
    tile.spawnAmount = amount;
    tile.displayName = std::move(displayName);
}

// Gives "Name x3" for a named entry; without a name the fallback stands alone and the amount isn't
// shown.
std::string NamedAmount(const std::string& name, int amount, const char* fallback)
{
    return name.empty() ? fallback : fmt::format("{} x{}", name, amount);
}

void MarkWeaponBox(PreviewTileInfo& tile)
{
    Mark(tile, SpawnType::Box, "WeaponBox", 1, "WeaponBox");
}

bool HasEntries(const BoxLootPool& pool)
{
    return !pool.entries.empty();
}

float WeaponBoxChance(const MapPreviewTuningRuntime& tuning, MapRegionStage stage)
{
    switch (stage) {
    case MapRegionStage::Entrance: return tuning.entranceWeaponBoxChance;
    case MapRegionStage::Shallow: return tuning.shallowWeaponBoxChance;
    case MapRegionStage::Center: return tuning.centerWeaponBoxChance;
    case MapRegionStage::Deep: return tuning.deepWeaponBoxChance;
    }
    return 0;
}

void PlaceResourcePoint(PreviewTileInfo& tile, const MapSpawnEntry& entry, MapPreviewResult& result, Random& random,
                        const MapPreviewTuningRuntime& tuning)
{
    // The amount is drawn before the drops are rolled, and this order is part of what a seed
    // means.
    const int amount = MapPreviewGenerator::GetSpawnAmount(entry, random);
    Mark(tile, SpawnType::ResourcePoint, entry.prefabName, amount, NamedAmount(entry.prefabName, amount, "资源点"));
    MapPreviewGenerator::RollResourceDrops(tile, entry, result, random, tuning);
}

} // namespace

float MapPreviewGenerator::GetSpawnWeight(const MapSpawnEntry* entry, MapRegionStage stage, int loopDepth,
                                          float stageDepthFactor)
{
    if (!entry)
        return 0;
    // Enabled stage weights replace the depth formula entirely. They are looked up by layer, hence
    // the + 1, while the formula below uses the depth.
    if (entry->stageWeights.enableStageWeight)
        return entry->stageWeights.GetWeight(stage, loopDepth + 1);
    // At depth 0 this is plain spawnWeight. With spawnWeight 10, depthFactor 0.5, depth 4 and a
    // stage factor of 0.7 it is 10 * (0.5 * 4 * 0.1 * 0.7 + 1) = 11.4. A negative depthFactor
    // lowers the weight with depth, down to 0 at the least.
    const float weight =
        entry->spawnWeight * (entry->depthFactor * static_cast<float>(loopDepth) * 0.1f * stageDepthFactor + 1);
    return std::max(weight, 0.0f);
}

const MapSpawnEntry* MapPreviewGenerator::WeightedPickSpawnEntry(const Entries& entries, int loopDepth,
                                                                 MapRegionStage stage, float stageDepthFactor,
                                                                 Random& random)
{
    Entries passed;
    for (const MapSpawnEntry* entry : entries) {
        const float weight = GetSpawnWeight(entry, stage, loopDepth, stageDepthFactor);
        if (weight <= 0)
            continue;
        // A weight of 5 passes half of the time, and 10 or more passes every time. Each entry of
        // positive weight costs one draw; the others cost none.
        if (random.DrawUnit() < std::min(weight / 10, 1.0f))
            passed.push_back(entry);
    }
    if (passed.empty())
        return nullptr;
    // Those that passed are equally likely here, as their weights have already counted in the
    // first step.
    return passed[static_cast<std::size_t>(random.DrawIndex(static_cast<int>(passed.size())))];
}

const MapSpawnEntry* MapPreviewGenerator::WeightedPickSpawnEntryNoEmpty(const Entries& entries, int loopDepth,
                                                                        MapRegionStage stage, float stageDepthFactor,
                                                                        Random& random)
{
    if (entries.empty())
        return nullptr;
    std::vector<float> weights;
    float total = 0;
    for (const MapSpawnEntry* entry : entries) {
        // The floor keeps the total above 0 and leaves entries without weight a small chance:
        // beside a weight of 10, one of 0 is picked about once in a thousand.
        weights.push_back(std::max(GetSpawnWeight(entry, stage, loopDepth, stageDepthFactor), 0.01f));
        total += weights.back();
    }
    return entries[PickWeightedIndex(weights, total, random)];
}

std::size_t MapPreviewGenerator::PickWeightedIndex(const std::vector<float>& weights, float total, Random& random)
{
    // With weights 2, 3 and 5 and a unit draw of 0.4, r starts at 4. The 2 isn't greater, so r
    // becomes 2; then 3 is greater than 2 and index 1 is returned.
    float r = total * random.DrawUnit();
    for (std::size_t index = 0; index < weights.size(); ++index) {
        if (weights[index] > r)
            return index;
        r -= weights[index];
    }
    return weights.empty() ? 0 : weights.size() - 1;
}

int MapPreviewGenerator::GetSpawnAmount(const MapSpawnEntry& entry, Random& random)
{
    // The amount is at least 1 whatever the config says, and a maximum below the minimum is raised
    // to it: 3 and 1 give 3.
    const int lo = std::max(entry.minAmount, 1);
    const int hi = std::max(lo, entry.maxAmount);
    return random.DrawInt(lo, hi + 1);
}

int MapPreviewGenerator::GetWeightedMonsterCount(const std::vector<MonsterCountProbability>* probabilities,
                                                 Random& random)
{
    if (!probabilities || probabilities->empty())
        return 1;
    float total = 0;
    for (const MonsterCountProbability& pair : *probabilities)
        total += pair.weight;
    // Without any weight the count is 1 and no draw is made.
    if (total <= 0)
        return 1;
    // Walks running sums up to r. For counts 2 and 4 with weights 1 and 3, a unit draw of 0.5
    // gives r = 2; the sum 1 falls short, 4 reaches it, and the count is 4.
    const float r = total * random.DrawUnit();
    float sum = 0;
    for (const MonsterCountProbability& pair : *probabilities) {
        sum += pair.weight;
        if (sum >= r)
            return pair.count;
    }
    // Reached only if rounding leaves the sum just below r.
    return probabilities->back().count;
}

void MapPreviewGenerator::TrySpawnResourceOnTile(PreviewTileInfo& tile, const MapRingConfig& ring,
                                                 MapPreviewResult& result, Random& random, float stageDepthFactor,
                                                 const MapPreviewTuningRuntime& tuning, bool isInner)
{
    const Entries resources = EntriesOfType(ring, SpawnType::ResourcePoint);
    if (resources.empty())
        return;
    const float baseRate = isInner ? tuning.innerResourceBaseRate : tuning.outerResourceBaseRate;
    // A base rate of 0.1 and a gain of 0.01 at depth 10 with a stage factor of 1 give 0.2. The
    // clamp keeps deep laps from passing 1.
    const float chance = std::clamp(
        baseRate + tuning.resourceDepthGain * static_cast<float>(result.loopDepth) * stageDepthFactor, 0.0f, 1.0f);
    if (!RandomSuccess(chance, random))
        return;
    // The second hurdle: the cell stays empty if no entry passes its own weight chance, so the
    // real rate can be lower than `chance`.
    if (const MapSpawnEntry* entry =
            WeightedPickSpawnEntry(resources, result.loopDepth, result.stage, stageDepthFactor, random))
        PlaceResourcePoint(tile, *entry, result, random, tuning);
}

void MapPreviewGenerator::SpawnGuaranteedResources(const Coordinates& coords, const MapRingConfig& ring,
                                                   MapPreviewResult& result, Random& random, float stageDepthFactor,
                                                   const MapPreviewTuningRuntime& tuning, int targetCount, bool)
{
    // A ring without resource entries returns before any cell or entry is drawn.
    if (targetCount <= 0 || ring.spawns.empty())
        return;
    const Entries resources = EntriesOfType(ring, SpawnType::ResourcePoint);
    if (resources.empty())
        return;
    // Cells already taken, such as that of the evacuation point, are filtered out first so that
    // the forced spawns can't overwrite them.
    Coordinates free;
    for (const Vector2Int& coordinate : coords)
        if (const auto tile = result.GetTile(coordinate); tile && !tile->hasSpawn)
            free.push_back(coordinate);
    // The target is met unless the free cells run out first, in which case fewer points are
    // placed.
    for (int placed = 0; placed < targetCount && !free.empty(); ++placed) {
        const std::shared_ptr<PreviewTileInfo> tile = TakeCell(free, result, random);
        ForceSpawnResourceOnTile(*tile, resources, result, random, stageDepthFactor, tuning);
    }
}

void MapPreviewGenerator::ForceSpawnResourceOnTile(PreviewTileInfo& tile, const Entries& candidates,
                                                   MapPreviewResult& result, Random& random, float stageDepthFactor,
                                                   const MapPreviewTuningRuntime& tuning)
{
    // A non-empty candidate list always yields an entry, so unlike TrySpawnResourceOnTile this
    // fills the cell every time.
    if (const MapSpawnEntry* entry =
            WeightedPickSpawnEntryNoEmpty(candidates, result.loopDepth, result.stage, stageDepthFactor, random))
        PlaceResourcePoint(tile, *entry, result, random, tuning);
}

void MapPreviewGenerator::TrySpawnSubMapEntries(const MapRingConfig& ring, MapPreviewResult& result,
                                                Coordinates& available, Random& random, const NameSet* excludeSubMaps)
{
    if (ring.spawns.empty() || available.empty())
        return;
    const int layer = LayerOf(result);
    // An entry that fails a test costs the lap's generator nothing; only one that is placed makes
    // a draw, for its cell.
    for (const MapSpawnEntry* entry : EntriesOfType(ring, SpawnType::SubMapEntry)) {
        if (available.empty())
            break;
        if (!entry->subMapConfig)
            continue;
        const MapConfig& subMap = *entry->subMapConfig;
        // Sub-maps are matched by mapName, so two configs with the same name count as one.
        if (excludeSubMaps && excludeSubMaps->contains(subMap.mapName))
            continue;
        if (BasicStageWeight(entry->stageWeights, result.stage) <= 0)
            continue;
        // The layer depends on the sub-map and the run seed, so it stays the same however often a
        // lap is planned again.
        if (DrawEntryLayer(subMap.InstanceId() ^ result.seed, result) != layer)
            continue;
        const std::shared_ptr<PreviewTileInfo> tile = TakeCell(available, result, random);
        Mark(*tile, SpawnType::SubMapEntry, "SubMapEntry", 1, subMap.mapName);
        tile->subMapConfig = entry->subMapConfig;
    }
}

void MapPreviewGenerator::TrySpawnMerchants(const MapRingConfig& ring, MapPreviewResult& result, Coordinates& available,
                                            Random& random)
{
    // Sub-map entries were placed before this and may have used up the inner cells; with none left
    // there is no merchant.
    if (ring.spawns.empty() || available.empty())
        return;
    const Entries merchants = EntriesOfType(ring, SpawnType::Merchant);
    const int layer = LayerOf(result);
    Entries eligible;
    for (std::size_t index = 0; index < merchants.size(); ++index) {
        const MapSpawnEntry* entry = merchants[index];
        if (BasicStageWeight(entry->stageWeights, result.stage) <= 0)
            continue;
        const int hash = Text::StableHash(entry->prefabName);
        // The index counts merchant entries only. It is mixed in so that two entries with the same
        // prefab name still draw from different seeds; moving an entry in the list therefore moves
        // the layer it appears on.
        const int entrySeed = result.seed ^ WrappingAdd(WrappingMultiply(static_cast<int>(index), 31), hash);
        if (DrawEntryLayer(entrySeed, result) == layer)
            eligible.push_back(entry);
    }
    if (eligible.empty())
        return;
    // A lap has at most one merchant. The lap's generator is asked only when several are eligible,
    // so a lone merchant costs just the draw for its cell.
    const MapSpawnEntry* merchant =
        eligible.size() == 1 ? eligible.front()
                             : eligible[static_cast<std::size_t>(random.DrawIndex(static_cast<int>(eligible.size())))];
    const std::shared_ptr<PreviewTileInfo> tile = TakeCell(available, result, random);
    Mark(*tile, SpawnType::Merchant, merchant->prefabName, 1,
         merchant->prefabName.empty() ? "商人" : merchant->prefabName);
}

void MapPreviewGenerator::GetPathSpawnTargets(const MapPreviewResult& result, const MapPreviewTuningRuntime& tuning,
                                              int pathTileCount, Random& random, int& targetMonsters, int& targetBoxes)
{
    struct Range {
        int min, max;
    };
    // Starts with the Deep ranges, which is why that case below only breaks.
    Range monsters{tuning.deepMonsterMin, tuning.deepMonsterMax}, boxes{tuning.deepBoxMin, tuning.deepBoxMax};
    switch (result.stage) {
    case MapRegionStage::Entrance:
        monsters = {tuning.entranceMonsterMin, tuning.entranceMonsterMax};
        boxes = {tuning.entranceBoxMin, tuning.entranceBoxMax};
        break;
    case MapRegionStage::Shallow:
        monsters = {tuning.shallowMonsterMin, tuning.shallowMonsterMax};
        boxes = {tuning.shallowBoxMin, tuning.shallowBoxMax};
        break;
    case MapRegionStage::Center:
        monsters = {tuning.centerMonsterMin, tuning.centerMonsterMax};
        boxes = {tuning.centerBoxMin, tuning.centerBoxMax};
        break;
    case MapRegionStage::Deep: break;
    }
    const float depth = static_cast<float>(result.loopDepth);
    const auto draw = [&](Range range, float addEveryN) {
        // Both ends of the range rise by one for each full `addEveryN` of depth: at depth 12 with
        // a step of 5, a range of 1 to 3 becomes 3 to 5. A maximum below the minimum counts as the
        // minimum, and the result is capped at the number of path cells.
        const int extra = TruncateToInt(depth / addEveryN);
        const int lo = range.min + extra;
        return std::min(random.DrawInt(lo, std::max(lo, range.max + extra) + 1), std::max(pathTileCount, 1));
    };
    // Camps are drawn before boxes; swapping the two lines would change what a seed gives.
    targetMonsters = draw(monsters, tuning.monsterDepthAddEveryN);
    targetBoxes = draw(boxes, tuning.boxDepthAddEveryN);
}

void MapPreviewGenerator::SpawnPathRingContent(const MapRingConfig& pathRing, const MapConfig& map,
                                               MapPreviewResult& result, Random& random, float stageDepthFactor,
                                               const MapPreviewTuningRuntime& tuning, Vector2Int evacCoord)
{
    // The evacuation coordinate is left out even when no evacuation point stands there on this
    // lap.
    Coordinates candidates;
    for (const Vector2Int& coordinate : EnumeratePathCoords(result.width, result.height))
        if (coordinate != evacCoord)
            if (const auto tile = result.GetTile(coordinate); tile && !tile->hasSpawn)
                candidates.push_back(coordinate);
    if (candidates.empty())
        return;

    const int pathCount = static_cast<int>(candidates.size());
    int camps = 0, boxes = 0;
    GetPathSpawnTargets(result, tuning, pathCount, random, camps, boxes);
    // When both targets are 0, one camp is still planned, so the path isn't left without an
    // attempt.
    if (camps <= 0 && boxes <= 0)
        camps = 1;
    // Camps and boxes share one limit, and camps have the first claim. With 15 free cells and a
    // ratio of 0.5 the cap is 7; 5 camps and 4 boxes then become 5 camps and 2 boxes. The cap is
    // at least 1, so a short path can still hold something.
    const int cap = std::max(1, FloorToInt(tuning.maxPathUsageRatio * static_cast<float>(pathCount)));
    camps = std::clamp(camps, 0, cap);
    boxes = std::clamp(boxes, 0, cap - camps);

    Coordinates work = candidates;
    // Holds for any limit of 1 or more, not just the small ones that GetStage treats apart.
    // Without a limit there is no last lap.
    const bool isLastLap = map.maxDepth >= 1 && result.loopDepth >= map.maxDepth - 1;

    // The last lap of a boss map has only the boss and its chest on the path. The targets above
    // were drawn all the same, so they come before the boss's draws in the sequence.
    if (map.isBossMap && isLastLap) {
        const auto claim = [&](Vector2Int coordinate) {
            // The coordinates come from the config rather than from the candidates, so the record
            // may be absent and both uses below test it.
            std::erase(work, coordinate);
            return result.GetTile(coordinate);
        };
        if (const auto boss = claim(map.bossCoord))
            ForceSpawnMonsterOnTile(*boss, pathRing, result, random, tuning, map);
        if (const auto chest = claim(map.bossChestCoord))
            TrySpawnItemBoxOnTile(*chest, map, result, random, tuning);
        return;
    }

    // `camps` counts attempts: a cell whose camp fails to spawn stays empty, and it isn't offered
    // to the boxes either, as TakeCell has removed it.
    for (int camp = 0; camp < camps && !work.empty(); ++camp)
        TrySpawnMonsterOnTile(*TakeCell(work, result, random), pathRing, result, random, stageDepthFactor, tuning);
    // Earlier laps of a boss map have camps but no boxes.
    if (map.isBossMap)
        return;

    // Depths 2 and 4 are layers 3 and 5. This box comes on top of `boxes` and isn't counted
    // against the shared cap.
    if (map.mapName == "云杉原野" && (result.loopDepth == 2 || result.loopDepth == 4) && !work.empty())
        SpawnGuaranteedStarterWeaponBox(*TakeCell(work, result, random), result.loopDepth + 1, random);

    const bool forced = isLastLap && tuning.guaranteedWeaponBoxOnLastLayer;
    // The guarantee outranks the cap: if camps took the whole share, one box is added as long as a
    // cell is left.
    if (forced && boxes == 0 && !work.empty())
        boxes = 1;
    // Only the first box is forced to be a weapon box; the rest take their chances as usual.
    for (int box = 0; box < boxes && !work.empty(); ++box)
        TrySpawnBoxOnTile(*TakeCell(work, result, random), map, result, random, tuning, forced && box == 0);
}

void MapPreviewGenerator::TrySpawnMonsterOnTile(PreviewTileInfo& tile, const MapRingConfig& ring,
                                                MapPreviewResult& result, Random& random, float stageDepthFactor,
                                                const MapPreviewTuningRuntime& tuning)
{
    Entries candidates;
    // Bosses are kept out of common camps; they enter through ForceSpawnMonsterOnTile.
    for (const MapSpawnEntry* entry : EntriesOfType(ring, SpawnType::Monster))
        if (!entry->isBoss)
            candidates.push_back(entry);
    if (candidates.empty())
        return;

    const MixedMonsterStageSettings& stages = ring.mixedMonsterStages;
    // With stage control on, the stage's own setting replaces the ring's flag instead of adding to
    // it.
    const bool mixed = stages.enableStageControl ? stages.IsMixedForStage(result.stage) : ring.mixedMonsterSpawn;
    // Mixing needs two kinds. A ring set to mix but with one kind picks it as an unmixed camp
    // would.
    const bool mixesKinds = mixed && candidates.size() >= 2;

    const MapSpawnEntry* entry = nullptr;
    std::string name;
    if (mixesKinds) {
        std::vector<MixedMonsterPart> parts;
        for (const MapSpawnEntry* candidate : candidates) {
            const float weight = GetSpawnWeight(candidate, result.stage, result.loopDepth, stageDepthFactor);
            // Only entries that have a name and a positive weight go into the mixed name, although
            // the drops below get the full candidate list.
            if (!candidate->prefabName.empty() && weight > 0)
                parts.push_back({candidate->prefabName, weight});
        }
        name = FormatMixedMonsterName(parts);
    } else {
        entry = WeightedPickSpawnEntry(candidates, result.loopDepth, result.stage, stageDepthFactor, random);
        // If no entry passes, an unmixed camp is dropped and the cell stays empty. A camp set to
        // mix is still placed, without a prefab name and without drops.
        if (!entry && !mixed)
            return;
        if (entry)
            name = entry->prefabName;
    }

    tile.prefabName = name;
    tile.hasSpawn = true;
    tile.spawnType = SpawnType::Monster;

    const StageMonsterSettings* settings =
        stages.enableStageControl ? stages.GetSettingsForStage(result.stage) : nullptr;
    int count;
    // The stage's table of counts goes first; without one the count is uniform over the ring's own
    // range, with at least 1 monster.
    if (settings && !settings->countProbabilities.empty()) {
        count = GetWeightedMonsterCount(&settings->countProbabilities, random);
    } else {
        const int lo = std::max(ring.roomMonsterMin, 1);
        count = random.DrawInt(lo, std::max(lo, ring.roomMonsterMax) + 1);
    }
    // Set before the drops are rolled, since the roll functions take the cell and have no
    // parameter for the count.
    tile.spawnAmount = count;

    if (mixesKinds)
        tile.displayName = fmt::format("混合怪物 x{}", count);
    else
        tile.displayName = NamedAmount(entry ? name : "", count, "怪物");

    if (mixesKinds)
        RollMixedMonsterDrops(tile, candidates, result, random, stageDepthFactor, tuning);
    else if (entry)
        RollMonsterDrops(tile, *entry, result, random, tuning);
}

void MapPreviewGenerator::ForceSpawnMonsterOnTile(PreviewTileInfo& tile, const MapRingConfig& ring,
                                                  MapPreviewResult& result, Random& random,
                                                  const MapPreviewTuningRuntime& tuning, const MapConfig& mapConfig)
{
    if (ring.spawns.empty())
        return;
    // The map's own choice of boss comes first. Otherwise a monster of the ring is picked, and
    // here bosses aren't filtered out as they are for common camps.
    const MapSpawnEntry* entry = mapConfig.GetBossMonsterEntry(&ring);
    if (!entry)
        entry = WeightedPickSpawnEntryNoEmpty(EntriesOfType(ring, SpawnType::Monster), result.loopDepth, result.stage,
                                              GetStageDepthFactor(result.stage), random);
    if (!entry)
        return;
    const int amount = GetSpawnAmount(*entry, random);
    Mark(tile, SpawnType::Monster, entry->prefabName, amount, NamedAmount(entry->prefabName, amount, "怪物"));
    tile.isBoss = entry->isBoss;
    RollBossDrops(tile, *entry, result, random, tuning);
}

bool MapPreviewGenerator::ShouldUseWeaponDropConfig(const std::string& mapName, int layer, Random& random,
                                                    const MapPreviewTuningRuntime& tuning, MapRegionStage stage)
{
    // The table is checked before the chance, so a map without weapon drops for this layer makes
    // no draw here. A chance of 0 makes none either.
    if (WeaponDropManager::GetDropsForLayer(mapName, layer).empty())
        return false;
    const float chance = WeaponBoxChance(tuning, stage);
    return chance > 0 && random.DrawUnit() < chance;
}

void MapPreviewGenerator::TrySpawnBoxOnTile(PreviewTileInfo& tile, const MapConfig& map, MapPreviewResult& result,
                                            Random& random, const MapPreviewTuningRuntime& tuning, bool forceWeaponBox)
{
    const int layer = LayerOf(result);
    // The first way to a weapon box uses only the weapon table, and it is final: the cell keeps
    // this box whatever the table yields. It is tried even for a forced box, as the result is a
    // weapon box too.
    if (ShouldUseWeaponDropConfig(map.mapName, layer, random, tuning, result.stage)) {
        MarkWeaponBox(tile);
        tile.boxPoolName = "WeaponDropConfig";
        SimulateWeaponBoxFromConfig(map.mapName, layer, random, tile.drops);
        return;
    }

    // A weapon box from the map's weapon pool and the weapon table, forced or by chance.
    const auto weaponBox = [&] {
        MarkWeaponBox(tile);
        // The pool and the table add up: a map with both fills one list of drops from the two.
        if (HasEntries(map.weaponBoxPool)) {
            tile.boxPoolName = map.weaponBoxPool.poolName;
            SimulateBoxOpen(map.weaponBoxPool, result, random, tuning, tile.drops);
        }
        if (!WeaponDropManager::GetDropsForLayer(map.mapName, layer).empty()) {
            // The pool's name is kept if it has one; the table's label only fills the gap.
            if (!tile.boxPoolName || tile.boxPoolName->empty())
                tile.boxPoolName = "WeaponDropConfig";
            SimulateWeaponBoxFromConfig(map.mapName, layer, random, tile.drops);
        }
        // An empty box counts as a failure, and the callers below then go on to the other pools.
        return !tile.drops.empty();
    };
    // A forced box makes no chance draw. If it yields nothing, the cell stays marked as a weapon
    // box unless a pool below marks it anew.
    if (forceWeaponBox) {
        if (weaponBox())
            return;
    } else if (random.DrawUnit() < 0.33f) {
        if (weaponBox())
            return;
        // Takes back the mark of the empty weapon box, so the cell counts as free if neither pool
        // below has entries.
        tile.hasSpawn = false;
    }

    const BoxLootPool* pool = nullptr;
    const char* kind = nullptr;
    // The draw is made only if the resource pool has entries. With both pools filled, no chance
    // from the table and a weapon box that yields drops, the shares are 33% weapon, 0.67 * 0.33 =
    // 22% resource and 45% item. Without an item pool a failed draw leaves no box.
    if (HasEntries(map.resourceBoxPool) && random.DrawUnit() < 0.33f) {
        pool = &map.resourceBoxPool;
        kind = "ResourceBox";
    } else if (HasEntries(map.itemBoxPool)) {
        pool = &map.itemBoxPool;
        kind = "ItemBox";
    } else {
        return;
    }
    Mark(tile, SpawnType::Box, kind, 1, kind);
    tile.boxPoolName = pool->poolName;
    SimulateBoxOpen(*pool, result, random, tuning, tile.drops);
    // Item boxes also draw on the map's item table for this layer, on top of what the pool gave.
    if (pool == &map.itemBoxPool)
        SimulateItemBoxFromConfig(map.mapName, layer, random, tile.drops);
}

void MapPreviewGenerator::TrySpawnItemBoxOnTile(PreviewTileInfo& tile, const MapConfig& map, MapPreviewResult& result,
                                                Random& random, const MapPreviewTuningRuntime& tuning)
{
    struct Choice {
        const BoxLootPool* pool;
        const char* kind;
    };
    // The order is the rule: the first pool with entries decides the kind, without a draw. If all
    // three are empty the cell is left unmarked.
    for (const Choice choice : {Choice{&map.weaponBoxPool, "WeaponBox"}, Choice{&map.itemBoxPool, "ItemBox"},
                                Choice{&map.resourceBoxPool, "ResourceBox"}}) {
        if (!HasEntries(*choice.pool))
            continue;
        Mark(tile, SpawnType::Box, choice.kind, 1, choice.kind);
        tile.boxPoolName = choice.pool->poolName;
        SimulateBoxOpen(*choice.pool, result, random, tuning, tile.drops);
        return;
    }
}

void MapPreviewGenerator::SpawnGuaranteedStarterWeaponBox(PreviewTileInfo& tile, int layer, Random& random)
{
    static constexpr std::array<const char*, 4> third{"木棍", "石斧", "燧石刀", "木盾"};
    static constexpr std::array<const char*, 4> fifth{"燧石矛", "木剑", "粗制弓", "木甲"};
    MarkWeaponBox(tile);
    tile.boxPoolName = "StarterWeaponBox";
    // The caller passes layer 3 or 5; any layer other than 3 gets the second list.
    const auto& names = layer == 3 ? third : fifth;
    // The 4 is the length of both lists, so a name added to one needs the same change here and in
    // the other. The draw comes before the item is known to exist, so an undefined name doesn't
    // shift later draws.
    const Ref<ItemData> item = PrefabManager::GetItemData(names[static_cast<std::size_t>(random.DrawIndex(4))]);
    if (!item)
        return;
    auto drop = std::make_shared<PreviewDropInfo>();
    drop->item = item;
    // A certain drop of exactly one, written straight into the record, so neither the depth nor
    // the tuning affects it.
    drop->finalRate = 1;
    drop->minAmount = drop->maxAmount = drop->finalAmount = 1;
    tile.drops.push_back(std::move(drop));
}

} // namespace ringpath::game
