/*
 * Draws, prices and remembers the one stock that all vending machines sell from. Show decides
 * whether the stock is drawn anew, rebuilt from the saved seed or used as it stands in memory, and
 * each purchase writes what is left of its offer to the preferences. The offers themselves are not
 * saved, only the seed, the time and the remaining amounts. The seed therefore has to be set
 * before InitShopItems runs, and the remaining amounts applied after it.
 */
#include "game/base/screens/shop/VendingMachineCanvas.h"

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "engine/core/Store.h"
#include "engine/core/Text.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "game/base/BuildController.h"
#include "game/config/DataManager.h"
#include "game/config/ItemData.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/MapUnlockSystem.h"
#include "game/hub/GameContent.h"
#include "game/items/screens/PlayerItemViews.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace ringpath::game {

RINGPATH_REGISTER(VendingMachineCanvas)

namespace {

/// The one stock of all machines, kept across scenes and slots for the whole process.
struct VendingStock {
    // The canvas holds this same list through its own pointer, so a redraw has to change the list
    // in place and not replace the pointer.
    std::shared_ptr<ShopItemList> shopItems = std::make_shared<ShopItemList>();
    /// Unix seconds of the last draw; 0 until read in this process.
    std::int64_t lastRefreshTimestamp = 0;
    // Together with the unlocked maps, the bench level and the tables, it determines the whole
    // draw.
    int randomSeed = 0;
    /// What is left of each offer bought from since the draw, by stock key.
    OrderedMap<std::string, int> stockRecord;
};

VendingStock& Stock()
{
    return Store::Get<VendingStock>();
}

/// Single precision, rounded up, and never below `least`.
int PriceOf(const ItemData& data, float factor, int least)
{
    return std::max(least, CeilToInt(static_cast<float>(data.basePrice) * factor));
}

/// A drop row belongs to an unlocked map when its map name, up to the first "_", is one of them.
bool OfUnlockedMap(const DropConfig& row, const std::vector<std::string>& unlockedMaps)
{
    return std::ranges::find(unlockedMaps, Text::Split(row.mapName, "_").front()) != unlockedMaps.end();
}

// Compares definitions and not qualities, so one item cannot be offered twice, not even in two
// qualities.
bool IsOffered(const ItemData& data)
{
    return std::ranges::any_of(*Stock().shopItems,
                               [&](const ShopItemInfo& offer) { return offer.itemData.Get() == &data; });
}

/// From the back: each place takes one of the items before it, or itself.
template <class T>
void ShuffleList(Random& random, std::vector<T>& list)
{
    for (int k = static_cast<int>(list.size()); k > 1;) {
        // The upper bound is exclusive. For three items, j is 0 to 2 and swaps with index 2, then
        // 0 or 1 and swaps with index 1. A list of n items takes n - 1 draws from the generator,
        // so the number of candidates affects everything drawn afterwards.
        const int j = random.Next(0, k);
        --k;
        std::swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(k)]);
    }
}

/// The definition of a candidate that may still join the stock: none when it has none or is already offered.
Ref<ItemData> NewGoods(const std::string& itemName)
{
    const Ref<ItemData> data = PrefabManager::GetItemData(itemName);
    return data && !IsOffered(*data) ? data : nullptr;
}

} // namespace

void VendingMachineCanvas::GetSingleton(Callback<void(Ref<VendingMachineCanvas>)> callback)
{
    BaseCanvas::GetSingleton<VendingMachineCanvas>(std::move(callback));
}

void VendingMachineCanvas::OpenMachine()
{
    GetSingleton(Callback<void(Ref<VendingMachineCanvas>)>::Unowned([](Ref<VendingMachineCanvas> canvas) {
        canvas->Open(CanvasType::FullPanel, false);
        canvas->Show();
    }));
}

std::int64_t VendingMachineCanvas::LastRefreshTimestamp()
{
    return Stock().lastRefreshTimestamp;
}

int VendingMachineCanvas::RandomSeed()
{
    return Stock().randomSeed;
}

void VendingMachineCanvas::Show()
{
    TakePlayerContainers();
    _shopItems = Stock().shopItems;
    SwitchTab(0);
    VendingStock& stock = Stock();
    // Zero means that this process has not read the preferences yet. If it is still zero after
    // reading, nothing was ever saved and the check below draws a first stock.
    if (stock.lastRefreshTimestamp == 0) {
        stock.lastRefreshTimestamp = ParseLong(Preferences::GetString(RefreshTimeKey, "0")).value_or(0);
        stock.randomSeed = Preferences::GetInt(SeedKey, 0);
        LoadStockRecord();
    }
    const std::int64_t now = WallClock::UnixSeconds();
    // After a draw at second 1000, opening at 1599 keeps the stock and opening at 1600 draws a new
    // one.
    if (stock.lastRefreshTimestamp == 0 || now - stock.lastRefreshTimestamp >= RefreshIntervalSeconds) {
        Regenerate(now);
    } else if (stock.shopItems->empty()) {
        // After a restart the time and seed are known but the list is empty. The seed brings back
        // the offers with their full amounts, and only then can the record lower those already
        // bought from.
        InitShopItems();
        ApplyStockRecord();
    }
    UpdateTitle();
    UpdateCoinDisplay();
    RefreshShopList();
    HideDetail();
}

void VendingMachineCanvas::Regenerate(std::int64_t now)
{
    VendingStock& stock = Stock();
    stock.lastRefreshTimestamp = now;
    // The remainder keeps the 64-bit time within the range of an int; 2147483650, for example,
    // becomes 3.
    stock.randomSeed = static_cast<int>(now % 2147483647);
    // The record is emptied here and in the preferences, because keys recur from draw to draw and
    // an old remainder would otherwise cut down a fresh offer.
    stock.stockRecord.clear();
    Preferences::SetString(RefreshTimeKey, ToText(now));
    Preferences::SetInt(SeedKey, stock.randomSeed);
    Preferences::SetString(StockKey, "");
    Preferences::Save();
    InitShopItems();
}

void VendingMachineCanvas::ForceRefresh()
{
    Regenerate(WallClock::UnixSeconds());
    // The stock is redrawn even when no screen is loaded. Only an open one needs its list rebuilt,
    // and its detail is hidden because it may show an offer that is gone.
    if (const Ref<VendingMachineCanvas> canvas = Loaded<VendingMachineCanvas>(); canvas && canvas->IsOpen()) {
        canvas->RefreshShopList();
        canvas->HideDetail();
    }
}

void VendingMachineCanvas::UpdateTitle()
{
    if (titleText)
        titleText->SetText("售货机");
}

std::string VendingMachineCanvas::FormatCoins(int coins) const
{
    return Format("钱币: {0}", coins);
}

void VendingMachineCanvas::SetTabSelected(Ref<Button> tab, bool selected)
{
    PlayerItemViews::ScaleTab(tab, selected);
}

void VendingMachineCanvas::OnUpdate()
{
    UpdateRefreshTimer();
}

void VendingMachineCanvas::UpdateRefreshTimer()
{
    if (!refreshTimerText)
        return;
    // This only displays the time; the redraw itself belongs to Show and ForceRefresh. With 125
    // seconds remaining the text ends in 02:05.
    const std::int64_t remaining = Stock().lastRefreshTimestamp + RefreshIntervalSeconds - WallClock::UnixSeconds();
    refreshTimerText->SetText(remaining <= 0 ? std::string("刷新中...")
                                             : fmt::format("刷新: {:02}:{:02}", remaining / 60, remaining % 60));
}

void VendingMachineCanvas::InitShopItems()
{
    // A generator of its own, so that opening the machine leaves the game's shared chance where it was.
    Random random(Stock().randomSeed);
    Stock().shopItems->clear();
    // The order of these groups is part of the result, since they share one generator. It also
    // settles duplicates: a drop that is already among the basic goods is refused later.
    for (const BasicGoods& goods : BasicGoodsList)
        AddShopItem(random, goods.name, goods.price, goods.minStock, goods.maxStock, BlueprintQuality::Normal);
    const MapUnlockSystem* unlocks = MapUnlockSystem::Instance();
    // Without the unlock system no map counts as unlocked, which leaves the basic goods and the
    // vegetable.
    const std::vector<std::string> unlockedMaps = unlocks ? unlocks->GetUnlockedMaps() : std::vector<std::string>{};
    AddProgressBasedItems(random, unlockedMaps);
    AddProgressBasedWeapons(random, unlockedMaps);
    AddRandomVegetable(random);
}

int VendingMachineCanvas::MaterialPrice(const ItemData& data)
{
    // A base price of 12 gives 14.4 and so 15, while a base price of 3 gives 4 and is raised to
    // 10.
    return PriceOf(data, 1.2f, 10);
}

int VendingMachineCanvas::WeaponPrice(const ItemData& data)
{
    return PriceOf(data, 1.3f, 50);
}

int VendingMachineCanvas::VegetablePrice(const ItemData& data)
{
    return PriceOf(data, 1.2f, 5);
}

void VendingMachineCanvas::AddShopItem(Random& random, const std::string& itemName, int price, int minStock,
                                       int maxStock, BlueprintQuality quality)
{
    // An unknown or already offered item leaves before the stock is drawn and so uses up no random
    // number.
    const Ref<ItemData> data = NewGoods(itemName);
    if (!data)
        return;
    // The added one makes maxStock itself possible, and equal bounds such as 30 and 30 give a
    // fixed amount.
    Stock().shopItems->push_back({.itemData = data,
                                  .price = price,
                                  .quantity = 1,
                                  .stock = random.Next(minStock, maxStock + 1),
                                  .quality = quality,
                                  .fullDurability = false});
}

void VendingMachineCanvas::AddProgressBasedItems(Random& random, const std::vector<std::string>& unlockedMaps)
{
    std::vector<const ItemDropConfig*> candidates;
    for (const auto& [id, row] : DataManager::ItemDropConfigData())
        if (!row->isDrawings && !Text::Contains(row->desc, "宝石") && OfUnlockedMap(*row, unlockedMaps))
            candidates.push_back(row.get());
    // Two to four candidates are tried. One that is refused still uses up its place, so fewer may
    // be added.
    const int count = random.Next(2, 5);
    ShuffleList(random, candidates);
    for (int i = 0; i < std::min(count, static_cast<int>(candidates.size())); ++i) {
        const std::string& name = candidates[static_cast<std::size_t>(i)]->ID;
        if (const Ref<ItemData> data = NewGoods(name))
            AddShopItem(random, name, MaterialPrice(*data), 3, 10, BlueprintQuality::Normal);
    }
}

void VendingMachineCanvas::AddProgressBasedWeapons(Random& random, const std::vector<std::string>& unlockedMaps)
{
    std::vector<const WeaponDropConfig*> candidates;
    for (const auto& [id, row] : DataManager::WeaponDropConfigData())
        if (!row->isDrawings && OfUnlockedMap(*row, unlockedMaps))
            candidates.push_back(row.get());
    // Three to six candidates are tried, each sold as a single piece.
    const int count = random.Next(3, 7);
    ShuffleList(random, candidates);
    for (int i = 0; i < std::min(count, static_cast<int>(candidates.size())); ++i) {
        const std::string& name = candidates[static_cast<std::size_t>(i)]->ID;
        const Ref<ItemData> data = NewGoods(name);
        // Skipped before the quality roll, so a refused weapon does not advance the generator.
        if (!data)
            continue;
        const ItemConfig* row = DataManager::Find(DataManager::ItemConfigData(), name);
        // The item's configured default quality is the floor of the roll, or Normal when it has no
        // row.
        const auto least = row ? static_cast<BlueprintQuality>(row->defaultQuality) : BlueprintQuality::Normal;
        const BlueprintQuality quality = GetRandomQuality(random, least);
        AddShopItem(random, name, WeaponPrice(*data), 1, 1, quality);
    }
}

void VendingMachineCanvas::AddRandomVegetable(Random& random)
{
    // Drawn last, so it does not influence the other goods. Nothing is added if a drop row already
    // put the same vegetable on offer.
    const std::string name = Vegetables[static_cast<std::size_t>(random.Next(0, 2))];
    if (const Ref<ItemData> data = NewGoods(name))
        AddShopItem(random, name, VegetablePrice(*data), 30, 30, BlueprintQuality::Normal);
}

BlueprintQuality VendingMachineCanvas::GetRandomQuality(Random& random, BlueprintQuality minQuality)
{
    const Ref<BuildController> builds = GameContent::Context().buildCtrl;
    const int level = builds ? builds->GetBuildLevel("装备台") : 1;
    // One step above what the bench can craft, but no higher than 6. Without a build controller
    // the bench counts as level 1.
    const int cap = std::min(static_cast<int>(BlueprintQualityHelper::GetMaxCraftableQuality(level)) + 1, 6);
    const int least = static_cast<int>(minQuality);
    // No room above the floor, so the floor is returned without using a random number.
    if (least >= cap)
        return minQuality;
    const float roll = random.Value();
    float sum = 0;
    for (int step = 0; least + step <= cap; ++step) {
        // Each step above the least has half the chance of the one before; the last takes what is left.
        sum += least + step < cap ? 0.6f * std::ldexp(1.0f, -step) : 1 - sum;
        if (roll < sum)
            return static_cast<BlueprintQuality>(least + step);
    }
    // Reached when the roll is not below the last sum.
    return minQuality;
}

std::string VendingMachineCanvas::GetStockKey(const ShopItemInfo& info)
{
    // The key must contain neither a comma nor a colon, because LoadStockRecord splits the saved
    // text at both.
    return fmt::format("{}_{}", info.itemData ? info.itemData->itemName : std::string(),
                       static_cast<int>(info.quality));
}

void VendingMachineCanvas::LoadStockRecord()
{
    VendingStock& stock = Stock();
    stock.stockRecord.clear();
    for (const std::string& entry : Text::Split(Preferences::GetString(StockKey, ""), ",")) {
        const std::vector<std::string> parts = Text::Split(entry, ":");
        // An entry has the form name_1:12, a key and the amount left. Anything that does not split
        // into two parts, or whose amount is not a number, is skipped without giving up the rest.
        if (parts.size() != 2)
            continue;
        if (const std::optional<int> left = ParseInt(parts[1]))
            stock.stockRecord[parts[0]] = *left;
    }
}

void VendingMachineCanvas::ApplyStockRecord()
{
    VendingStock& stock = Stock();
    // Offers without an entry keep the amount just drawn, and entries that match no offer are
    // ignored.
    for (ShopItemInfo& offer : *stock.shopItems)
        if (const auto found = stock.stockRecord.find(GetStockKey(offer)); found != stock.stockRecord.end())
            offer.stock = found->second;
}

void VendingMachineCanvas::SaveStockRecord()
{
    std::vector<std::string> entries;
    for (const auto& [key, left] : Stock().stockRecord)
        entries.push_back(fmt::format("{}:{}", key, left));
    Preferences::SetString(StockKey, Text::Join(entries, ","));
    Preferences::Save();
}

void VendingMachineCanvas::OnOfferBought(const ShopItemInfo& offer)
{
    // Stores the amount left and not the amount bought, so a further purchase simply overwrites
    // it. The offer's stock must already be lowered when this is called.
    Stock().stockRecord[GetStockKey(offer)] = offer.stock;
    SaveStockRecord();
}

} // namespace ringpath::game
