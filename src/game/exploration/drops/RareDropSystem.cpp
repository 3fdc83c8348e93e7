// The rare-drop pity: a small chance of a rare piece of equipment on every try, certain after enough misses.
#include "game/exploration/drops/RareDropSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/config/DataManager.h"
#include "game/config/ItemData.h"
#include "game/config/MapConfig.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/InfiniteMapSystem.h"
#include "game/exploration/map/GameProgress.h"
#include "game/exploration/map/Loop.h"
#include "game/exploration/map/MapController.h"
#include "game/hub/GameContent.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"

#include <algorithm>
#include <array>

namespace ringpath::game {
// Decides on each call of TryRareDrop whether a rare piece of equipment comes, from a small chance
// or from the saved count of misses, then picks the item, its quality and its durability and puts
// it into the inventory. The current map steers two of these steps: its name sets the quality
// range, and on an endless map the laps walked set the item's floor. GetEligibleDropItems builds a
// list of ids of the kind that TryRareDrop takes; the caller passes it in, so the try itself does
// not filter.
RINGPATH_REGISTER(RareDropSystem)

namespace {

/// By quality, from `Normal` to `Legendary`.
constexpr std::array<float, 7> qualityWeights{60, 40, 20, 10, 5, 2, 0.2f};

const MapConfig* CurrentMap()
{
    const Ref<MapController> controller = GameContent::Context().mapCtrl;
    if (!controller || !controller->mapConfig)
        return nullptr;
    return controller->mapConfig.Get();
}

/// The endless map's floor by laps walked, from 1.
int LapFloor()
{
    const Ref<GameProgress> progress = GameContent::Context().gameProgress;
    return progress && progress->loop ? progress->loop->loopCount() + 1 : 1;
}

} // namespace

std::vector<std::string> RareDropSystem::GetEligibleDropItems()
{
    std::vector<std::string> items;
    for (const auto& [id, formula] : DataManager::WeaponFormulaConfigData()) {
        if (id.empty())
            continue;
        const Ref<ItemData> item = PrefabManager::GetItemData(id);
        // Formulas whose id has no item data, or whose item is not equipment, are passed over.
        if (!item || item->itemType != ItemType::装备)
            continue;
        const HeroSlotType slot = item->equipSlot;
        if (slot == HeroSlotType::Ring || slot == HeroSlotType::Ammo || slot == HeroSlotType::Rune1 ||
            slot == HeroSlotType::Rune2)
            continue;
        items.push_back(id);
    }
    return items;
}

std::pair<BlueprintQuality, BlueprintQuality> RareDropSystem::GetQualityRangeByCurrentMap() const
{
    const MapConfig* map = CurrentMap();
    const std::string name = map ? map->mapName : "";
    // A missing map or an unnamed one gets the same low range as this map; a name that matches
    // neither test gets the full range.
    if (name.empty() || Text::Contains(name, "云杉原野"))
        return {BlueprintQuality::Normal, BlueprintQuality::Fine};
    if (Text::Contains(name, "石溪村外围"))
        return {BlueprintQuality::Excellent, BlueprintQuality::Epic};
    return {BlueprintQuality::Normal, BlueprintQuality::Legendary};
}

BlueprintQuality RareDropSystem::RollRareQuality(int min, int max)
{
    if (max < min)
        return static_cast<BlueprintQuality>(min);
    // The bounds become indexes into the seven weights, so they are held within 0 to 6.
    const int first = std::clamp(min, 0, 6);
    const int last = std::clamp(max, 0, 6);
    float sum = 0;
    for (int quality = first; quality <= last; ++quality)
        sum += qualityWeights[static_cast<std::size_t>(quality)];
    if (sum <= 0)
        return static_cast<BlueprintQuality>(min);
    // Each quality owns a stretch of the sum as long as its weight. For 0 to 2 the weights 60, 40
    // and 20 make 120; a roll of 0.75 gives the target 90, the running sum passes it at 100, and
    // the quality is 1.
    const float target = Rng::Value() * sum;
    float running = 0;
    for (int quality = first; quality <= last; ++quality) {
        running += qualityWeights[static_cast<std::size_t>(quality)];
        if (running > target)
            return static_cast<BlueprintQuality>(quality);
    }
    // Reached when no running sum exceeds the target, as with a target equal to the whole sum.
    return static_cast<BlueprintQuality>(max);
}

bool RareDropSystem::TryRareDrop(Inventory& inventory, const std::vector<std::string>& eligibleItems,
                                 std::string_view source)
{
    // Leaves before the count is raised, so a call with nothing to give is no try.
    if (eligibleItems.empty() || !data)
        return false;
    const auto [min, max] = GetQualityRangeByCurrentMap();
    // This try is counted before the comparison: with 99 misses behind it, the first guarantee
    // comes on the 100th try itself.
    ++data->pityCounter;
    const int threshold = data->firstPityUsed ? NormalPityThreshold : FirstPityThreshold;
    bool isFirstPity = false;
    if (data->pityCounter < threshold) {
        if (Rng::Value() >= RareDropChance)
            return false;
        // A lucky roll restarts the count but leaves firstPityUsed alone, so the threshold stays
        // at 100 until a guarantee has really been reached.
        data->pityCounter = 0;
        Log::Info("[RareDropSystem] {} 稀有掉落概率触发", source);
    } else {
        data->pityCounter = 0;
        if (!data->firstPityUsed) {
            data->firstPityUsed = true;
            isFirstPity = true;
        }
        Log::Info("[RareDropSystem] {} 稀有掉落保底触发！（{}次）{}", source, threshold,
                  isFirstPity ? "【首次保底】" : "");
    }

    const std::string& id =
        eligibleItems[static_cast<std::size_t>(Rng::Range(0, static_cast<int>(eligibleItems.size())))];
    BlueprintQuality quality;
    if (isFirstPity) {
        // The first guarantee rolls no quality: it gives Fine, or the map's upper limit where that
        // is lower.
        quality = std::min(max, BlueprintQuality::Fine);
        Log::Info("[RareDropSystem] {} 首次保底，品质为{}（章节限制：{}-{}）", source,
                  BlueprintQualityHelper::GetQualityName(quality), static_cast<int>(min), static_cast<int>(max));
    } else {
        quality = RollRareQuality(static_cast<int>(min), static_cast<int>(max));
    }

    // Floor 0 stands for every map that is not endless.
    const int floor = InfiniteMapSystem::IsInfiniteMap(CurrentMap()) ? LapFloor() : 0;
    auto& createItem = GameContent::itemContent().CreateItem;
    const std::shared_ptr<ItemInstance> item =
        createItem.IsEmpty() ? nullptr : createItem(GameContent::Context(), {id, 1, true, quality, true, floor});
    if (!item)
        return false;

    // The first guarantee never gets full durability. For other drops the roll comes before the
    // item's own checks, so a piece without durability uses up a random number too.
    if (!isFirstPity && Rng::Value() < FullDurabilityChance && item->HasDurability() && item->data) {
        item->maxDurability = item->data->maxDurability;
        item->currentDurability = item->data->maxDurability;
        Log::Info("[RareDropSystem] " + std::string(source) + " 稀有掉落完好耐久度！" + id);
    }

    // A full container grows by a slot, so that the rare piece, the guaranteed one above all, is never lost.
    if (!inventory.CanAddItem(item))
        inventory.SetSlotCount(inventory.maxSlots + 1);
    inventory.AddItem(item);
    std::string line = "[RareDropSystem] " + std::string(source) +
                       " 稀有掉落: " + BlueprintQualityHelper::GetQualityName(quality) + " " + id;
    if (item->HasEnchantment())
        line += fmt::format(" [附魔×{}]", item->enchantment->totalEnchantCount);
    Log::Info(line);
    return true;
}

int RareDropSystem::GetPityCounter() const
{
    return data ? data->pityCounter : 0;
}

int RareDropSystem::GetRemainingToPity() const
{
    if (!data)
        return FirstPityThreshold;
    // With the first guarantee open and 30 misses counted, 70 remain; once it is used, the same
    // count leaves 170.
    return (data->firstPityUsed ? NormalPityThreshold : FirstPityThreshold) - data->pityCounter;
}

} // namespace ringpath::game
