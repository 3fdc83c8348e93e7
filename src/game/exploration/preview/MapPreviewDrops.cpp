// What the cells of a planned lap yield: drop rates over depth, amounts and their scaling, the guarantee that a
// resource point or camp never yields nothing, merged records, and the simulated opening of boxes.
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/config/DataManager.h"
#include "game/config/ItemData.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/drops/DropTable.h"
#include "game/exploration/preview/MapPreviewGenerator.h"

#include <algorithm>
#include <cmath>

namespace ringpath::game {
namespace {

std::shared_ptr<PreviewDropInfo> MakeDrop(const OptionalRef<ItemData>& item, float rate, int minAmount, int maxAmount,
                                          int finalAmount, BlueprintQuality quality = BlueprintQuality::Normal)
{
    auto drop = std::make_shared<PreviewDropInfo>();
    drop->item = item;
    drop->finalRate = rate;
    drop->minAmount = minAmount;
    drop->maxAmount = maxAmount;
    drop->finalAmount = finalAmount;
    drop->quality = quality;
    return drop;
}

// Matches by object identity, not by name, and ignores quality and stackability. Returns the first
// such record, or null when the item is not in the list yet.
std::shared_ptr<PreviewDropInfo> FindByItem(const PreviewDropList& drops, const ItemData* item)
{
    for (const auto& drop : drops)
        if (drop->item && drop->item.Get() == item)
            return drop;
    return nullptr;
}

/// Each drop entry is rolled once without the global multiplier; a success joins the record of its item when
/// `joinSameItem`, else becomes a record of its own.
void RollEntries(PreviewDropList& drops, const std::vector<DropEntry>& entries, const MapPreviewResult& result,
                 Random& random, const MapPreviewTuningRuntime& tuning, bool applyMultiplier, bool joinSameItem)
{
    for (const DropEntry& entry : entries) {
        if (!entry.item)
            continue;
        float rate = 0;
        // Whether the global multiplier applies is decided by `applyMultiplier`. An amount of 0
        // covers a failed roll as well as a success that drew or scaled to nothing, and neither
        // leaves a record.
        const int amount = MapPreviewGenerator::RollDropAmount(entry, result, random, tuning, rate, applyMultiplier);
        if (amount <= 0)
            continue;
        if (joinSameItem)
            if (const auto existing = FindByItem(drops, entry.item.Get())) {
                // Only the amount grows; rate, minimum and maximum stay those of the first
                // success. Two bodies that each drop 2 of a 1 to 3 item give one record with range
                // 1 to 3 and amount 4, so the amount may exceed the stated maximum.
                existing->finalAmount += amount;
                continue;
            }
        drops.push_back(MakeDrop(entry.item, rate, entry.minAmount, entry.maxAmount, amount));
    }
}

// Adds one certain record when nothing in the list has a positive amount. It takes the first
// source entry that has an item, whatever its rate, and adds nothing when the source is null or
// has no such entry.
void EnsureNonEmpty(PreviewDropList& target, const std::vector<DropEntry>* source, Random& random,
                    const MapPreviewTuningRuntime& tuning)
{
    if (std::ranges::any_of(target, [](const auto& drop) { return drop->finalAmount > 0; }) || !source)
        return;
    const auto first = std::ranges::find_if(*source, [](const DropEntry& entry) { return bool(entry.item); });
    if (first == source->end())
        return;
    // At least 1 is drawn even if the entry's range starts at 0, and a maximum below that is
    // raised to it, so the range handed to the draw is never empty.
    const int lo = std::max(first->minAmount, 1);
    const int hi = std::max(lo, first->maxAmount);
    const int raw = random.DrawInt(lo, hi + 1);
    const int scaled = MapPreviewGenerator::ScaleDropAmount(raw, random, tuning.globalDropMultiplier);
    // Scaling can bring the amount down to 0, so it is raised to 1 again: a raw 1 with multiplier
    // 0.5 scales to 0 or 1 and is recorded as 1 either way. The record keeps the entry's own
    // range, which the amount may lie outside.
    target.push_back(MakeDrop(first->item, 1, first->minAmount, first->maxAmount, std::max(scaled, 1)));
}

float StageFactor(const MapPreviewResult& result)
{
    return MapPreviewGenerator::GetStageDepthFactor(result.stage);
}

} // namespace

float MapPreviewGenerator::ComputeDropRate(const DropEntry& drop, const MapPreviewResult& result,
                                           const MapPreviewTuningRuntime& tuning)
{
    const float growth = 1 - std::exp(-tuning.dropDepthGrowthRate * static_cast<float>(result.loopDepth));
    return std::clamp(drop.baseRate + StageFactor(result) * drop.depthFactor * growth, 0.0f, 1.0f);
}

// Impossible and certain rates are settled without a draw, so changing a rate to or from 0 or 1
// also shifts every later draw from the same generator.
bool MapPreviewGenerator::RandomSuccess(float rate, Random& random)
{
    if (rate <= 0)
        return false;
    if (rate >= 1)
        return true;
    return random.DrawUnit() <= rate;
}

int MapPreviewGenerator::RollDropAmount(const DropEntry& drop, const MapPreviewResult& result, Random& random,
                                        const MapPreviewTuningRuntime& tuning, float& finalRate, bool applyMultiplier)
{
    // Written before the roll, so the caller gets the rate even when the result is 0.
    finalRate = ComputeDropRate(drop, result, tuning);
    if (!RandomSuccess(finalRate, random))
        return 0;
    // An item that does not stack yields exactly one per success; the entry's range and the
    // multiplier are both ignored.
    if (drop.item && !drop.item->stackable)
        return 1;
    const int lo = std::max(drop.minAmount, 0);
    const int hi = std::max(lo, drop.maxAmount);
    const int raw = random.DrawInt(lo, hi + 1);
    return applyMultiplier ? ScaleDropAmount(raw, random, tuning.globalDropMultiplier) : raw;
}

// Rounds up at random in proportion to the fraction, so the average is kept: 3 * 1.5 = 4.5 becomes
// 4 or 5 with even chances. A raw amount or multiplier of 0 or less gives 0 without a draw,
// whereas a whole product still uses one.
int MapPreviewGenerator::ScaleDropAmount(int raw, Random& random, float multiplier)
{
    if (raw <= 0 || multiplier <= 0)
        return 0;
    const float value = static_cast<float>(raw) * multiplier;
    const int whole = FloorToInt(value);
    return random.DrawUnit() < value - static_cast<float>(whole) ? whole + 1 : whole;
}

void MapPreviewGenerator::EnsureNonEmptyResourceDrops(PreviewDropList& target, const std::vector<DropEntry>* source,
                                                      Random& random, const MapPreviewTuningRuntime& tuning)
{
    EnsureNonEmpty(target, source, random, tuning);
}

void MapPreviewGenerator::EnsureNonEmptyMonsterDrops(PreviewDropList& target, const std::vector<DropEntry>* source,
                                                     Random& random, const MapPreviewTuningRuntime& tuning)
{
    EnsureNonEmpty(target, source, random, tuning);
}

// Joins stackable records of the same item name and quality, summing amounts and ranges: 1 to 3
// and 2 to 4 become 3 to 7. The rate stays that of the first. Records that don't stack remain
// separate and move behind the merged ones. Lists of fewer than two records are left untouched.
void MapPreviewGenerator::MergeDrops(PreviewDropList& drops)
{
    if (drops.size() < 2)
        return;
    PreviewDropList merged, single;
    for (const auto& drop : drops) {
        if (!drop->item)
            continue;
        if (!drop->item->stackable) {
            single.push_back(drop);
            continue;
        }
        const auto same = std::ranges::find_if(merged, [&](const auto& each) {
            return each->item->itemName == drop->item->itemName && each->quality == drop->quality;
        });
        if (same == merged.end()) {
            // A copy is stored because the sums below write to it; adding to the shared original
            // would change it for every other holder.
            merged.push_back(std::make_shared<PreviewDropInfo>(*drop));
            continue;
        }
        (*same)->finalAmount += drop->finalAmount;
        (*same)->minAmount += drop->minAmount;
        (*same)->maxAmount += drop->maxAmount;
    }
    merged.insert(merged.end(), single.begin(), single.end());
    drops = std::move(merged);
}

void MapPreviewGenerator::RollResourceDrops(PreviewTileInfo& tile, const MapSpawnEntry& entry,
                                            const MapPreviewResult& result, Random& random,
                                            const MapPreviewTuningRuntime& tuning)
{
    RollEntries(tile.drops, entry.drops, result, random, tuning, true, false);
    // Must come after the rolls, whose outcome it checks, and before the merge, which then also
    // covers the record it may add.
    EnsureNonEmptyResourceDrops(tile.drops, &entry.drops, random, tuning);
    MergeDrops(tile.drops);
}

// Every body rolls the whole table, and equal items join one record as they drop. The guarantee
// applies once to the tile, not to each body, and also when the spawn amount is 0.
void MapPreviewGenerator::RollMonsterDrops(PreviewTileInfo& tile, const MapSpawnEntry& entry,
                                           const MapPreviewResult& result, Random& random,
                                           const MapPreviewTuningRuntime& tuning)
{
    for (int body = 0; body < tile.spawnAmount; ++body)
        RollEntries(tile.drops, entry.drops, result, random, tuning, false, true);
    EnsureNonEmptyMonsterDrops(tile.drops, &entry.drops, random, tuning);
    MergeDrops(tile.drops);
}

void MapPreviewGenerator::RollMixedMonsterDrops(PreviewTileInfo& tile,
                                                const std::vector<const MapSpawnEntry*>& candidates,
                                                const MapPreviewResult& result, Random& random, float stageDepthFactor,
                                                const MapPreviewTuningRuntime& tuning)
{
    // `kinds` and `weights` grow together, so an index picked from the weights is valid for the
    // kinds. Candidates without a positive weight enter neither list; if none qualifies, the tile
    // gets no rolls and no guaranteed drop.
    std::vector<const MapSpawnEntry*> kinds;
    std::vector<float> weights;
    float total = 0;
    for (const MapSpawnEntry* candidate : candidates) {
        const float weight = GetSpawnWeight(candidate, result.stage, result.loopDepth, stageDepthFactor);
        if (weight <= 0)
            continue;
        kinds.push_back(candidate);
        weights.push_back(weight);
        total += weight;
    }
    for (int body = 0; body < tile.spawnAmount; ++body) {
        const std::size_t index = PickWeightedIndex(weights, total, random);
        if (const MapSpawnEntry* kind = kinds.empty() ? nullptr : kinds[index])
            RollEntries(tile.drops, kind->drops, result, random, tuning, false, true);
    }
    if (!kinds.empty()) {
        // Drawn evenly among the kinds, not by weight, and drawn even when the tile already has
        // drops. It may be a kind that no body was picked as.
        const MapSpawnEntry* guarantor =
            kinds[static_cast<std::size_t>(random.DrawIndex(static_cast<int>(kinds.size())))];
        EnsureNonEmptyMonsterDrops(tile.drops, &guarantor->drops, random, tuning);
    }
    MergeDrops(tile.drops);
}

// The table is rolled once, whatever the tile's spawn amount, and without the global multiplier.
// Repeated entries for one item start as separate records and are joined only by the merge.
void MapPreviewGenerator::RollBossDrops(PreviewTileInfo& tile, const MapSpawnEntry& entry,
                                        const MapPreviewResult& result, Random& random,
                                        const MapPreviewTuningRuntime& tuning)
{
    RollEntries(tile.drops, entry.drops, result, random, tuning, false, false);
    EnsureNonEmptyMonsterDrops(tile.drops, &entry.drops, random, tuning);
    MergeDrops(tile.drops);
}

void MapPreviewGenerator::SimulateBoxOpen(const BoxLootPool& pool, const MapPreviewResult& result, Random& random,
                                          const MapPreviewTuningRuntime& tuning, PreviewDropList& resultDrops)
{
    if (pool.entries.empty())
        return;
    const float factor = StageFactor(result);
    const int layer = result.loopDepth + 1;
    for (const BoxLootEntry& entry : pool.entries) {
        if (!entry.item)
            continue;
        // The stage weight acts here only as a switch: any positive value lets the entry through
        // with its own rate. Its size counts only in the fallback pick.
        if (entry.stageWeights.enableStageWeight && entry.stageWeights.GetWeight(result.stage, layer) <= 0)
            continue;
        float rate = entry.baseRate;
        // Growth is linear in depth, unlike `ComputeDropRate`: base 0.1, stage factor 1 and depth
        // factor 0.2 at depth 5 give 0.1 + 0.2 * 5 * 0.1 = 0.2. A negative depth factor is
        // ignored.
        if (entry.depthFactor > 0)
            rate += factor * entry.depthFactor * static_cast<float>(result.loopDepth) * 0.1f;
        if (rate <= 0)
            continue;
        rate = std::min(rate, 1.0f);
        if (random.DrawUnit() > rate)
            continue;
        int raw = random.DrawInt(entry.minAmount, entry.maxAmount + 1);
        // Certain entries keep the drawn amount; the multiplier applies only to those that could
        // have failed.
        if (rate < 1)
            raw = ScaleDropAmount(raw, random, tuning.globalDropMultiplier);
        if (raw < 1)
            continue;
        if (const auto existing = FindByItem(resultDrops, entry.item.Get()))
            existing->finalAmount += raw;
        else
            resultDrops.push_back(MakeDrop(entry.item, rate, entry.minAmount, entry.maxAmount, raw));
    }
    // The whole list is tested, so records the caller had already put there also prevent the
    // fallback.
    if (!resultDrops.empty())
        return;
    const BoxLootEntry* fallback = WeightedPickBoxEntry(pool.entries, result.loopDepth, result.stage, factor, random);
    if (!fallback || !fallback->item) {
        // When the weighted pick finds nothing, the first entry with an item is used regardless of
        // its weights. Only a pool without items leaves the list empty.
        const auto first = std::ranges::find_if(pool.entries, [](const BoxLootEntry& each) { return bool(each.item); });
        fallback = first == pool.entries.end() ? nullptr : &*first;
    }
    if (fallback)
        resultDrops.push_back(
            MakeDrop(fallback->item, 1, fallback->minAmount, fallback->maxAmount, std::max(fallback->minAmount, 1)));
}

// Returns a pointer into `entries`, so it holds only while that vector is unchanged. Null means
// that no entry has a positive weight.
const BoxLootEntry* MapPreviewGenerator::WeightedPickBoxEntry(const std::vector<BoxLootEntry>& entries, int loopDepth,
                                                              MapRegionStage stage, float stageDepthFactor,
                                                              Random& random)
{
    if (entries.empty())
        return nullptr;
    std::vector<float> weights;
    float total = 0;
    for (const BoxLootEntry& entry : entries) {
        float weight = 0;
        // With stage weights off, weight 10 and depth factor 0.5 at depth 4 and stage factor 1
        // give 10 * (0.5 * 4 * 0.1 + 1) = 12.
        if (entry.item)
            weight =
                entry.stageWeights.enableStageWeight
                    ? entry.stageWeights.GetWeight(stage, loopDepth + 1)
                    : entry.weight * (entry.depthFactor * static_cast<float>(loopDepth) * 0.1f * stageDepthFactor + 1);
        // Entries without an item are stored as 0, not skipped, so that the picked index fits
        // `entries`. Raising negatives to 0 keeps them from lowering the total.
        weights.push_back(std::max(weight, 0.0f));
        total += weights.back();
    }
    if (total <= 0)
        return nullptr;
    return &entries[PickWeightedIndex(weights, total, random)];
}

void MapPreviewGenerator::SimulateWeaponBoxFromConfig(const std::string& mapName, int layer, Random& random,
                                                      PreviewDropList& resultDrops)
{
    for (const auto& [name, isBlueprint] : WeaponDropManager::SimulateBoxOpen(mapName, layer, &random))
        AddDropToResult(name, resultDrops);
}

void MapPreviewGenerator::SimulateItemBoxFromConfig(const std::string& mapName, int layer, Random& random,
                                                    PreviewDropList& resultDrops)
{
    for (const auto& [name, isBlueprint] : ItemDropManager::SimulateBoxOpen(mapName, layer, &random))
        AddDropToResult(name, resultDrops);
}

// Counts one piece per call. Three calls for the same item and quality on an empty list leave one
// record with minimum 1, maximum 3 and amount 3. An unknown name is logged and adds nothing.
void MapPreviewGenerator::AddDropToResult(const std::string& itemName, PreviewDropList& resultDrops)
{
    const Ref<ItemData> item = PrefabManager::GetItemData(itemName);
    if (!item) {
        Log::Warning("[DropConfig] 找不到物品: " + itemName);
        return;
    }
    const ItemConfig* row = DataManager::Find(DataManager::ItemConfigData(), itemName);
    // An item without a config row gets the quality with value 0. Quality is part of the match
    // below, so differing qualities of one item stay apart.
    const auto quality = static_cast<BlueprintQuality>(row ? row->defaultQuality : 0);
    for (const auto& drop : resultDrops)
        if (drop->item && drop->item.Get() == item.Get() && drop->quality == quality) {
            ++drop->maxAmount;
            ++drop->finalAmount;
            return;
        }
    resultDrops.push_back(MakeDrop(item, 1, 1, 1, 1, quality));
}

} // namespace ringpath::game
