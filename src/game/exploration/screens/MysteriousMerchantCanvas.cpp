/*
 * Builds and shows a merchant's stock, then leaves the shop screen's shared behaviour to
 * ShopCanvas. Show takes the merchant's name and own goods first, then either picks up the list
 * that the merchant holds or fills a new one through InitShopItems. The helpers behind
 * InitShopItems append to the shared list _shopItems, so that pointer has to be set before one of
 * them runs. Random draws decide what is offered, how many pieces there are and, for weapons and
 * the merchant's own equipment, the quality. Prices come from the item's definition or a listed
 * figure, rounded up.
 */
#include "game/exploration/screens/MysteriousMerchantCanvas.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "framework/random/OtherToolPicks.h"
#include "game/base/BuildController.h"
#include "game/config/DataManager.h"
#include "game/config/ItemData.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/InfiniteMapSystem.h"
#include "game/exploration/MapUnlockSystem.h"
#include "game/exploration/blocks/MysteriousMerchant.h"
#include "game/exploration/drops/RareDropSystem.h"
#include "game/hub/GameContent.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(MysteriousMerchantCanvas)

namespace {

using framework::OtherTool::ShuffleList;

/// Single precision, rounded up.
int PriceOf(float base, float factor)
{
    // A fraction of a coin counts as a whole one: a base of 45 at 1.5 gives 67.5 and so 68.
    return CeilToInt(base * factor);
}

// An item without a configuration row counts as Normal, which lets callers pass the result
// straight to GetMerchantQuality as the lowest quality to draw.
BlueprintQuality ConfiguredQuality(const std::string& itemName)
{
    const ItemConfig* row = DataManager::Find(DataManager::ItemConfigData(), itemName);
    return row ? static_cast<BlueprintQuality>(row->defaultQuality) : BlueprintQuality::Normal;
}

/// The drop-table rows of unlocked maps, keyed by the row's map name up to its first "_".
template <class Table>
auto RowsOfMaps(const Table& table, const std::vector<std::string>& unlockedMaps)
{
    // The pointers lead into the table's own rows, so the result is good only while the table
    // keeps them.
    std::vector<const typename Table::mapped_type::element_type*> rows;
    for (const auto& [id, row] : table) {
        // A name such as "A_B" gives the key "A", and a name without "_" is compared whole. The
        // match with the unlocked names is exact, not by prefix.
        const std::string key = Text::Split(row->mapName, "_").front();
        if (std::ranges::find(unlockedMaps, key) != unlockedMaps.end())
            rows.push_back(row.get());
    }
    return rows;
}

} // namespace

void MysteriousMerchantCanvas::GetSingleton(Callback<void(Ref<MysteriousMerchantCanvas>)> callback)
{
    BaseCanvas::GetSingleton<MysteriousMerchantCanvas>(std::move(callback));
}

void MysteriousMerchantCanvas::Show(Ref<MysteriousMerchant> merchant)
{
    _currentMerchant = merchant;
    _merchantName = merchant ? merchant->MerchantName() : "神秘商人";
    // Has to come before InitShopItems, since AddExclusiveItems reads this member and not the
    // merchant. Without a merchant the list is emptied, so goods from an earlier visit do not
    // carry over.
    _exclusiveItems = merchant ? merchant->GetExclusiveItems() : std::vector<ExclusiveItem>{};
    TakePlayerContainers();
    SwitchTab(0);
    if (merchant && merchant->HasCachedShopItems()) {
        _shopItems = merchant->GetOrCreateCachedShopItems();
    } else {
        // A new list is allocated instead of clearing the old one, because the old pointer may be
        // the list that another merchant holds. The merchant gets the new list only once it is
        // filled; without a merchant it is not kept, and the next call draws again.
        _shopItems = std::make_shared<ShopItemList>();
        InitShopItems();
        if (merchant)
            merchant->SetCachedShopItems(_shopItems);
    }
    UpdateTitle();
    UpdateCoinDisplay();
    // The title, coins and list are redrawn only after _shopItems points at this merchant's stock.
    RefreshShopList();
    HideDetail();
}

void MysteriousMerchantCanvas::UpdateTitle()
{
    if (titleText)
        titleText->SetText(_merchantName);
}

float MysteriousMerchantCanvas::ShownDurabilityShare(const ShopItemInfo& offer) const
{
    // The flag is set when the offer is made. Weapons and the merchant's own non-blueprint goods
    // carry it, while supplies, stones and drop-table goods do not and so show 0.8.
    return offer.fullDurability ? 1.0f : 0.8f;
}

void MysteriousMerchantCanvas::InitShopItems()
{
    _shopItems->clear();
    // Supplies is a constant, so the shuffle works on a copy. Taking the first entries of a
    // shuffled list gives a random choice without repeats.
    std::vector<std::pair<std::string, int>> supplies(Supplies.begin(), Supplies.end());
    ShuffleList(supplies);
    // The upper end of Range is exclusive, so this is 1 to 3 and stays within the three supplies.
    // Raising it needs a longer Supplies array.
    const int supplyCount = Rng::Range(1, 4);
    for (int i = 0; i < supplyCount; ++i)
        AddShopItem(supplies[static_cast<std::size_t>(i)].first, supplies[static_cast<std::size_t>(i)].second, 2, 5,
                    BlueprintQuality::Normal, false, false);

    std::vector<std::string> stones(InfiniteMapSystem::ElementStoneNames.begin(),
                                    InfiniteMapSystem::ElementStoneNames.end());
    ShuffleList(stones);
    // Two different stones, each with 3 to 6 pieces in stock. Their quality is read from the item
    // configuration, so the Normal passed here stands only for a stone without a row.
    for (int i = 0; i < 2; ++i)
        AddShopItem(stones[static_cast<std::size_t>(i)], ElementStonePrice, 3, 6, BlueprintQuality::Normal, false,
                    true);

    const MapUnlockSystem* unlocks = MapUnlockSystem::Instance();
    // Without the unlock system no map counts as unlocked, so the two drop-table steps add nothing
    // while the others still run.
    const std::vector<std::string> unlockedMaps = unlocks ? unlocks->GetUnlockedMaps() : std::vector<std::string>{};
    AddRareItems(unlockedMaps);
    AddHighQualityWeapons(unlockedMaps);
    AddExclusiveItems();
    TryAddRareQualityItem();
}

int MysteriousMerchantCanvas::BlueprintPrice(const ItemData& data)
{
    // The minimum is applied after the doubling: a base of 80 gives 160 and sells at 200, while a
    // base of 150 sells at 300.
    return std::max(200, PriceOf(static_cast<float>(data.basePrice), 2));
}

int MysteriousMerchantCanvas::GoodsPrice(const ItemData& data)
{
    return std::max(50, PriceOf(static_cast<float>(data.basePrice), 1.5f));
}

int MysteriousMerchantCanvas::WeaponPrice(const ItemData& data)
{
    return std::max(100, PriceOf(static_cast<float>(data.basePrice), 2));
}

int MysteriousMerchantCanvas::ExclusivePrice(int listed)
{
    return PriceOf(static_cast<float>(listed), 2);
}

int MysteriousMerchantCanvas::RareQualityPrice(const ItemData& data)
{
    // Depends on the definition alone, not on the quality drawn: a base of 100 gives 300 and is
    // raised to 500, a base of 200 gives 600.
    return std::max(500, PriceOf(static_cast<float>(data.basePrice), 3));
}

void MysteriousMerchantCanvas::AddShopItem(const std::string& itemName, int price, int minStock, int maxStock,
                                           BlueprintQuality quality, bool fullDurability, bool useConfigQuality)
{
    // A name without a definition is dropped silently, so a stock may hold fewer offers than were
    // drawn.
    const Ref<ItemData> data = PrefabManager::GetItemData(itemName);
    if (!data)
        return;
    if (useConfigQuality)
        if (const ItemConfig* row = DataManager::Find(DataManager::ItemConfigData(), itemName))
            quality = static_cast<BlueprintQuality>(row->defaultQuality);
    // The bounds given by callers are inclusive, hence the + 1: 2 and 5 become Range(2, 6), which
    // yields 2 to 5.
    _shopItems->push_back({data, price, 1, Rng::Range(minStock, maxStock + 1), quality, fullDurability});
}

void MysteriousMerchantCanvas::AddRareItems(const std::vector<std::string>& unlockedMaps)
{
    std::vector<const ItemDropConfig*> blueprints, others;
    for (const ItemDropConfig* row : RowsOfMaps(DataManager::ItemDropConfigData(), unlockedMaps))
        (row->isDrawings ? blueprints : others).push_back(row);

    // One or two of each kind, drawn after the shuffle; a row without a definition still takes its place.
    const auto offer = [this](std::vector<const ItemDropConfig*>& rows, int (*priceOf)(const ItemData&), int maxStock) {
        ShuffleList(rows);
        // One or two, cut to the number of rows, so an empty kind offers nothing.
        const int count = std::min(static_cast<int>(rows.size()), Rng::Range(1, 3));
        for (int i = 0; i < count; ++i) {
            const std::string& name = rows[static_cast<std::size_t>(i)]->ID;
            if (const Ref<ItemData> data = PrefabManager::GetItemData(name))
                AddShopItem(name, priceOf(*data), 1, maxStock, BlueprintQuality::Normal, false, false);
        }
    };
    offer(blueprints, &BlueprintPrice, 1);
    offer(others, &GoodsPrice, 3);
}

void MysteriousMerchantCanvas::AddHighQualityWeapons(const std::vector<std::string>& unlockedMaps)
{
    std::vector<const WeaponDropConfig*> weapons;
    for (const WeaponDropConfig* row : RowsOfMaps(DataManager::WeaponDropConfigData(), unlockedMaps))
        if (!row->isDrawings)
            weapons.push_back(row);
    // Two or three weapons, or fewer when the unlocked maps drop fewer. The limit keeps the index
    // below inside the shuffled list.
    const int count = std::min(static_cast<int>(weapons.size()), Rng::Range(2, 4));
    ShuffleList(weapons);
    for (int i = 0; i < count; ++i) {
        const std::string& name = weapons[static_cast<std::size_t>(i)]->ID;
        const Ref<ItemData> data = PrefabManager::GetItemData(name);
        if (!data)
            continue;
        // The configured quality is the least that the weapon can have; the draw can only raise
        // it.
        AddShopItem(name, WeaponPrice(*data), 1, 3, GetMerchantQuality(ConfiguredQuality(name)), true, false);
    }
}

void MysteriousMerchantCanvas::AddExclusiveItems()
{
    std::vector<ExclusiveItem> blueprints, others;
    // Goods are told apart by name alone: whatever contains "图纸" is a blueprint, which is sold at
    // Normal quality and only some of the time.
    for (const ExclusiveItem& item : _exclusiveItems)
        (Text::Contains(std::get<0>(item), "图纸") ? blueprints : others).push_back(item);

    ShuffleList(others);
    const int count = std::min(2, static_cast<int>(others.size()));
    for (int i = 0; i < count; ++i) {
        // The binding refers to the tuple inside the vector, which is not changed while it is in
        // use. A listed price of 300 sells at 600.
        const auto& [name, price, minStock, maxStock] = others[static_cast<std::size_t>(i)];
        if (PrefabManager::GetItemData(name))
            AddShopItem(name, ExclusivePrice(price), minStock, maxStock, GetMerchantQuality(ConfiguredQuality(name)),
                        true, false);
    }

    // The list is tested first, so no random number is drawn when there is no blueprint to offer.
    // Otherwise one is added about half the time.
    if (blueprints.empty() || Rng::Value() >= 0.5f)
        return;
    ShuffleList(blueprints);
    const auto& [name, price, minStock, maxStock] = blueprints.front();
    if (PrefabManager::GetItemData(name))
        AddShopItem(name, ExclusivePrice(price), minStock, maxStock, BlueprintQuality::Normal, false, false);
}

void MysteriousMerchantCanvas::TryAddRareQualityItem()
{
    RareDropSystem* rareDrops = RareDropSystem::Instance();
    if (!rareDrops)
        return;
    const std::vector<std::string> eligible = RareDropSystem::GetEligibleDropItems();
    if (eligible.empty())
        return;
    // A throwaway inventory catches the drop, so the roll puts nothing in the player's own
    // containers. The piece is then turned into an offer and the inventory goes out of scope.
    Inventory temp("temp", 1, 100);
    if (!rareDrops->TryRareDrop(temp, eligible, "神秘商人") || temp.items.empty())
        return;
    const std::shared_ptr<ItemInstance>& item = temp.items.front();
    const ItemData& data = *item->data;
    // Appended directly, since AddShopItem would draw the stock and take no account of the piece's
    // durability. Here the stock is one, and the quality and full-durability flag come from the
    // piece that was rolled.
    _shopItems->push_back({item->data, RareQualityPrice(data), 1, 1, item->quality,
                           data.maxDurability > 0 && item->currentDurability >= data.maxDurability});
    Log::Info("[MysteriousMerchant] 稀有掉落添加到商店: {} {}", BlueprintQualityHelper::GetQualityName(item->quality),
              data.itemName);
}

BlueprintQuality MysteriousMerchantCanvas::GetMerchantQuality(BlueprintQuality minQuality)
{
    const Ref<BuildController> builds = GameContent::Context().buildCtrl;
    const int level = builds ? builds->GetBuildLevel("装备台") : 1;
    // Works on the numeric order of the qualities: a bench that can make up to 2 gives a cap of 4.
    // Without a build controller the bench counts as level 1.
    const int cap = std::min(static_cast<int>(BlueprintQualityHelper::GetMaxCraftableQuality(level)) + 2, 6);
    const int least = static_cast<int>(minQuality);
    // An item already at or above the cap keeps its configured quality and is not lowered to the
    // cap.
    if (least >= cap)
        return minQuality;
    const float roll = Rng::Value();
    float sum = 0;
    // Adds up the weights until they pass the roll. With a least of 1 and a cap of 4, a roll of
    // 0.75 passes 0.35 and 0.70, stops at 0.90 on step 2 and gives quality 3.
    for (int step = 0; step <= cap - least; ++step) {
        constexpr std::array<float, 4> weights{0.35f, 0.35f, 0.2f, 0.1f};
        sum += step < 4 ? weights[static_cast<std::size_t>(step)] : 0.05f;
        if (roll < sum)
            return static_cast<BlueprintQuality>(least + step);
    }
    // Reached when the steps up to the cap do not cover the roll. With only three steps the
    // weights reach 0.9, so a roll of 0.95 ends here with the least quality.
    return minQuality;
}

} // namespace ringpath::game
