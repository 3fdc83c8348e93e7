/*
 * Mends gear in two independent ways, each paid in its own currency. Show takes the scene hero,
 * the backpack and the warehouse, binds the two inventory views and fills the lists. Clicks on
 * items toggle entries in _pendingRepairs, while the buttons for everything worn collect their
 * entries afresh from the equipment. Both routes go through MendEach, which pairs CanRepair with
 * TryRepair or CanRestore with TryRestore, and RefreshAll then redraws the result. Counting and
 * paying coins draw on the inventories that Show stored, so Show has to run first. UnbindViews
 * takes the view bindings back on closing or disabling.
 */
#include "game/base/screens/repair/RepairBenchCanvas.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/pools/SelfGrowthPrefab.h"
#include "game/base/BuildController.h"
#include "game/config/ItemData.h"
#include "game/hero/Hero.h"
#include "game/hub/GameContent.h"
#include "game/items/DurabilitySystem.h"
#include "game/items/FormulaCostExtensions.h"
#include "game/items/HeroInventory.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/HeroBackInventoryUI.h"
#include "game/items/screens/HeroInventoryUI.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/items/screens/ItemDragImage.h"
#include "game/items/screens/ItemTooltip.h"
#include "game/presentation/screens/PopMsgPanel.h"

namespace ringpath::game {

RINGPATH_REGISTER(RepairBenchCanvas)

namespace {

void SetText(const OptionalRef<Label>& label, std::string_view text)
{
    if (label)
        label->SetText(text);
}

/// The slot types that can hold a worn item, in order.
std::vector<HeroSlotType> WornSlotTypes()
{
    std::vector<HeroSlotType> slots;
    // Relies on the enum running without gaps from None to Ring3. A slot type placed after Ring3
    // would not be visited.
    for (int slot = static_cast<int>(HeroSlotType::None) + 1; slot <= static_cast<int>(HeroSlotType::Ring3); ++slot)
        slots.push_back(static_cast<HeroSlotType>(slot));
    return slots;
}

} // namespace

void RepairBenchCanvas::GetSingleton(Callback<void(Ref<RepairBenchCanvas>)> callback)
{
    BaseCanvas::GetSingleton<RepairBenchCanvas>(std::move(callback));
}

void RepairBenchCanvas::OpenAs(CanvasType type)
{
    // The lambda captures only the type, by value, so it stays valid if the canvas arrives after
    // OpenAs has returned.
    GetSingleton(Callback<void(Ref<RepairBenchCanvas>)>::Unowned([type](Ref<RepairBenchCanvas> canvas) {
        canvas->Open(type, false);
        canvas->Show();
    }));
}

void RepairBenchCanvas::OnCreate()
{
    // These listeners are added once per canvas. The inventory views' click handlers are instead
    // set on each Show and cleared by UnbindViews.
    BaseCanvas::OnCreate();
    if (repairSelectedButton)
        repairSelectedButton->onClick.Add(this, &RepairBenchCanvas::OnRepairSelectedClicked);
    if (repairAllButton)
        repairAllButton->onClick.Add(this, &RepairBenchCanvas::OnRepairAllClicked);
    if (restoreSelectedButton)
        restoreSelectedButton->onClick.Add(this, &RepairBenchCanvas::OnRestoreSelectedClicked);
    if (restoreAllButton)
        restoreAllButton->onClick.Add(this, &RepairBenchCanvas::OnRestoreAllClicked);
}

// Meant to run on every opening, since the hero and both inventories are looked up anew and
// closing does not reset them. The coin texts, lists and buttons come last because they read what
// the earlier lines store.
void RepairBenchCanvas::Show()
{
    _hero = Hero::SceneHero();
    _backpack = _hero ? _hero->backpack : nullptr;
    const Ref<BuildController> builds = GameContent::Context().buildCtrl;
    _warehouse = builds ? builds->GetWarehouseStorage() : nullptr;
    // Entries share ownership of their items, so picks from an earlier visit would otherwise
    // remain in the list.
    _pendingRepairs.clear();
    for (const OptionalRef<Label>& text : {repairSelectedText, repairAllText, restoreSelectedText, restoreAllText})
        SetText(text, "0");
    if (heroBackInventory && _backpack) {
        heroBackInventory->OnItemClicked = {this, &RepairBenchCanvas::OnBackpackItemClicked};
        heroBackInventory->BindInventory(_backpack);
    }
    if (heroEquipmentInventory && _hero && _hero->equipment) {
        heroEquipmentInventory->OnItemClicked = {this, &RepairBenchCanvas::OnEquipmentItemClicked};
        heroEquipmentInventory->BindInventory(_hero->equipment);
    }
    // Each view gets a reference to the other, so the link is made only when both exist.
    if (heroBackInventory && heroEquipmentInventory) {
        heroBackInventory->otherInventoryUI = Ref<HeroInventoryUI>(heroEquipmentInventory);
        heroEquipmentInventory->otherInventoryUI = Ref<HeroBackInventoryUI>(heroBackInventory);
    }
    // Created on the first Show and reused on later ones.
    if (!_itemTooltip)
        _itemTooltip = ItemTooltip::Create(GetNode());
    // The active inventory canvas uses this screen's drag image and tooltip until UnbindViews
    // clears the override.
    if (const Ref<InventoryCanvas> inventory = InventoryCanvas::ActiveCanvas())
        inventory->SetOverride(dragImage ? Ref<ItemDragImage>(dragImage) : nullptr,
                               _itemTooltip ? Ref<ItemTooltip>(_itemTooltip) : nullptr);
    SetText(titleText, "维修台");
    RefreshCoinTexts();
    RebuildLists();
    UpdateButtons();
}

void RepairBenchCanvas::Close(bool isManagerCommand)
{
    UnbindViews();
    BaseCanvas::Close(isManagerCommand);
}

void RepairBenchCanvas::OnDisable()
{
    UnbindViews();
    BaseCanvas::OnDisable();
}

// Reached from both Close and OnDisable, so every step has to bear being repeated on views that
// are already unbound.
void RepairBenchCanvas::UnbindViews()
{
    if (heroBackInventory) {
        heroBackInventory->UnbindInventory();
        heroBackInventory->OnItemClicked = nullptr;
        heroBackInventory->otherInventoryUI = nullptr;
    }
    if (heroEquipmentInventory) {
        heroEquipmentInventory->UnbindInventory();
        heroEquipmentInventory->OnItemClicked = nullptr;
        heroEquipmentInventory->otherInventoryUI = nullptr;
    }
    if (const Ref<InventoryCanvas> inventory = InventoryCanvas::ActiveCanvas())
        inventory->ClearOverride();
}

// Compares the current durability with the item's own, possibly worn-down maximum. An item at 80
// of 80 is refused here even if its definition allows 100; that gap is CanRestore's concern.
bool RepairBenchCanvas::CanRepair(const ItemInstance* item)
{
    return item && item->data && item->HasDurability() && item->maxDurability >= MinDurability &&
           item->currentDurability < item->maxDurability;
}

// The minimum is tested on the definition's maximum, not the item's own. With a definition of 100,
// an item worn down to a maximum of 8 fails CanRepair but passes here. An item at 40 of 80 passes
// both.
bool RepairBenchCanvas::CanRestore(const ItemInstance* item)
{
    return item && item->data && item->HasDurability() && item->data->maxDurability >= MinDurability &&
           item->maxDurability < item->data->maxDurability;
}

bool RepairBenchCanvas::CanRepairOrRestore(const ItemInstance* item)
{
    return CanRepair(item) || CanRestore(item);
}

// Does not ask whether a repair is needed: an undamaged item with a definition still costs 1, so
// callers filter with CanRepair first.
int RepairBenchCanvas::CalculateRepairCost(const ItemInstance* item)
{
    if (!item || !item->data)
        return 0;
    if (item->data->basePrice <= 0)
        return 1;
    // The factor grows by one with each quality value. With a DurabilityPercent of 0.25, a base
    // price of 200 and quality value 2, the cost is 0.75 * 200 * 3 * 0.5 = 225.
    const float multiplier = static_cast<float>(static_cast<int>(item->quality) + 1);
    const float cost = (1 - item->DurabilityPercent()) * static_cast<float>(item->data->basePrice) * multiplier * 0.5f;
    return std::max(1, CeilToInt(cost));
}

int RepairBenchCanvas::CalculateRestoreCost(const ItemInstance* item)
{
    if (!item || !item->data)
        return 0;
    const float missing = item->data->maxDurability - item->maxDurability;
    if (missing <= 0)
        return 0;
    // Rounded up, and the base price plays no part. A maximum short by 2.5 at quality value 2
    // costs 7.5, so 8 silver coins.
    return std::max(1, CeilToInt(missing * static_cast<float>(static_cast<int>(item->quality) + 1)));
}

float RepairBenchCanvas::GetQualityDurabilityProtection(BlueprintQuality quality)
{
    // The same protection that spares better pieces in use.
    return DurabilitySystem::GetQualityDurabilityMultiplier(quality);
}

int RepairBenchCanvas::CountOf(const char* currency) const
{
    return FormulaCostExtensions::CountCombined(currency, _backpack.get(), _warehouse.get());
}

bool RepairBenchCanvas::Pay(const char* currency, int amount)
{
    return FormulaCostExtensions::TryPayCombined(currency, amount, _backpack.get(), _warehouse.get());
}

int RepairBenchCanvas::GetPlayerCoins() const
{
    return CountOf(CoinName);
}

int RepairBenchCanvas::GetPlayerSilverCoins() const
{
    return CountOf(SilverCoinName);
}

bool RepairBenchCanvas::ConsumeCoins(int amount)
{
    return Pay(CoinName, amount);
}

bool RepairBenchCanvas::ConsumeSilverCoins(int amount)
{
    return Pay(SilverCoinName, amount);
}

void RepairBenchCanvas::RefreshWornModifiers(const ItemInstance& item)
{
    if (!_hero || !_hero->equipment)
        return;
    // The slot is looked up from the item itself, so the entry's equipSlot does not matter here.
    // An item that is not worn gives None and needs no refresh.
    const HeroSlotType slot = _hero->equipment->GetSlotByItem(&item);
    if (slot != HeroSlotType::None)
        _hero->equipment->RefreshSlotModifiers(slot);
}

// Leaves it to the caller to check CanRepair. Every failure returns before the item is changed.
bool RepairBenchCanvas::TryRepair(const RepairableItemInfo& info)
{
    ItemInstance* item = info.item.get();
    if (!item)
        return false;
    const int cost = CalculateRepairCost(item);
    // The coins are counted again for each item, because earlier mends in the same batch have
    // already spent some.
    if (GetPlayerCoins() < cost || !ConsumeCoins(cost))
        return false;
    const float oldMax = item->maxDurability;
    // A smaller protection value means less wear. From a maximum of 100, a value of 1 wears off 5
    // and leaves 95, while 0.5 wears off 2.5. At a maximum of 10 the floor holds it at 10.
    const float worn = oldMax * RepairWear * GetQualityDurabilityProtection(item->quality);
    const float newMax = std::max(MinDurability, oldMax - worn);
    item->maxDurability = newMax;
    // Filled to the new maximum, not the old one, so the current durability never ends above its
    // limit.
    item->currentDurability = newMax;
    RefreshWornModifiers(*item);
    Log::Info("维修完成：{0}，花费 {1} 钱币，耐久度上限 {2:.0f} → {3:.0f}", item->DisplayName(), cost, oldMax, newMax);
    return true;
}

bool RepairBenchCanvas::TryRestore(const RepairableItemInfo& info)
{
    ItemInstance* item = info.item.get();
    if (!item || !item->data)
        return false;
    const int cost = CalculateRestoreCost(item);
    if (cost <= 0 || GetPlayerSilverCoins() < cost || !ConsumeSilverCoins(cost))
        return false;
    const float oldMax = item->maxDurability, oldCurrent = item->currentDurability;
    const float fullMax = item->data->maxDurability;
    // The current durability rises by as much as the maximum does, so existing damage stays: 40 of
    // 60 with a definition of 100 becomes 80 of 100, still 20 short. This has to use the old
    // maximum, and the cap keeps the result within the full one.
    item->currentDurability = std::min(oldCurrent + (fullMax - oldMax), fullMax);
    item->maxDurability = fullMax;
    RefreshWornModifiers(*item);
    Log::Info("修复完成：{0}，花费 {1} 银币，耐久度上限 {2:.0f} → {3:.0f}，当前耐久 {4:.0f} → {5:.0f}",
              item->DisplayName(), cost, oldMax, fullMax, oldCurrent, item->currentDurability);
    return true;
}

std::vector<RepairableItemInfo> RepairBenchCanvas::EquippedEntries() const
{
    std::vector<RepairableItemInfo> entries;
    if (!_hero || !_hero->equipment)
        return entries;
    for (HeroSlotType slot : WornSlotTypes())
        if (const ItemPtr item = _hero->equipment->GetEquippedItem(slot))
            entries.push_back({.item = item, .isEquipped = true, .equipSlot = slot});
    return entries;
}

void RepairBenchCanvas::TogglePending(RepairableItemInfo info)
{
    if (!info.item)
        return;
    // Items are matched by pointer, so two separate pieces of the same kind are separate entries.
    // Only when nothing was removed is the item added, which keeps it in the list at most once.
    const auto removed =
        std::erase_if(_pendingRepairs, [&](const RepairableItemInfo& entry) { return entry.item == info.item; });
    if (removed == 0)
        _pendingRepairs.push_back(std::move(info));
    RebuildLists();
    UpdateButtons();
}

void RepairBenchCanvas::OnBackpackItemClicked(const std::shared_ptr<ItemInstance>& item)
{
    if (CanRepairOrRestore(item.get()))
        TogglePending({.item = item, .sourceInventory = _backpack});
}

void RepairBenchCanvas::OnEquipmentItemClicked(const std::shared_ptr<ItemInstance>& item)
{
    // Reading item->data is fine here because CanRepairOrRestore refuses a null item or one
    // without a definition.
    if (CanRepairOrRestore(item.get()))
        TogglePending({.item = item, .isEquipped = true, .equipSlot = item->data->equipSlot});
}

void RepairBenchCanvas::OnPendingSlotClicked(const RepairableItemInfo& info)
{
    std::erase_if(_pendingRepairs, [&](const RepairableItemInfo& entry) { return entry.item == info.item; });
    RebuildLists();
    UpdateButtons();
}

// Shares the toggle with the equipment view, so a second click on the same worn item takes it off
// the pending list.
void RepairBenchCanvas::OnEquippedSlotClicked(const RepairableItemInfo& info)
{
    OnEquipmentItemClicked(info.item);
}

// Pays for each entry separately and in order, with no rollback. If the money does not reach one
// entry, the loop still tries the next, which may be cheaper. The check runs right before each
// mend, so an entry that no longer needs it costs nothing.
int RepairBenchCanvas::MendEach(const std::vector<RepairableItemInfo>& entries, bool (*canMend)(const ItemInstance*),
                                bool (RepairBenchCanvas::*mend)(const RepairableItemInfo&))
{
    int mended = 0;
    for (const RepairableItemInfo& entry : entries)
        if (canMend(entry.item.get()) && (this->*mend)(entry))
            ++mended;
    return mended;
}

void RepairBenchCanvas::OnRepairSelectedClicked()
{
    // The list is cleared only after MendEach has finished walking it by reference. One success
    // empties it completely, including entries that were not repaired; with no success the picks
    // stay.
    if (const int mended = MendEach(_pendingRepairs, &CanRepair, &RepairBenchCanvas::TryRepair); mended > 0) {
        _pendingRepairs.clear();
        Log::Info("维修完成，共维修 {0} 件装备", mended);
    }
    RefreshAll();
}

void RepairBenchCanvas::OnRepairAllClicked()
{
    if (!_hero || !_hero->equipment)
        return;
    // Works on a fresh list of worn items and leaves _pendingRepairs alone. An item that is also
    // pending stays there, and its need for mending is judged anew by RefreshAll.
    if (const int mended = MendEach(EquippedEntries(), &CanRepair, &RepairBenchCanvas::TryRepair); mended > 0)
        Log::Info("全部维修完成，共维修 {0} 件装备", mended);
    RefreshAll();
}

void RepairBenchCanvas::OnRestoreSelectedClicked()
{
    if (const int mended = MendEach(_pendingRepairs, &CanRestore, &RepairBenchCanvas::TryRestore); mended > 0) {
        _pendingRepairs.clear();
        Log::Info("修复完成，共修复 {0} 件装备", mended);
    }
    RefreshAll();
}

void RepairBenchCanvas::OnRestoreAllClicked()
{
    if (!_hero || !_hero->equipment)
        return;
    if (const int mended = MendEach(EquippedEntries(), &CanRestore, &RepairBenchCanvas::TryRestore); mended > 0)
        Log::Info("全部修复完成，共修复 {0} 件装备", mended);
    RefreshAll();
}

void RepairBenchCanvas::RefreshCoinTexts()
{
    SetText(coinText, ToText(GetPlayerCoins()));
    SetText(silverCoinText, ToText(GetPlayerSilverCoins()));
}

void RepairBenchCanvas::RebuildLists()
{
    const auto fill = [this](std::shared_ptr<framework::SelfGrowthPrefab<RepairableItemSlot>>& pool,
                             const OptionalRef<Node>& container, const OptionalRef<RepairableItemSlot>& prefab,
                             const std::vector<RepairableItemInfo>& entries,
                             void (RepairBenchCanvas::*onClick)(const RepairableItemInfo&)) {
        if (!container || !prefab)
            return;
        // Each list gets its own pool on first use, and later rebuilds clear and refill it.
        if (!pool)
            pool = std::make_shared<framework::SelfGrowthPrefab<RepairableItemSlot>>(Ref<RepairableItemSlot>(prefab),
                                                                                     false);
        pool->DestroyAllGC();
        for (const RepairableItemInfo& entry : entries)
            pool->GetNext(true)->Setup(entry, {this, onClick});
    };
    fill(_pendingPool, pendingRepairContainer, pendingSlotPrefab, _pendingRepairs,
         &RepairBenchCanvas::OnPendingSlotClicked);
    std::vector<RepairableItemInfo> worn = EquippedEntries();
    // Only the displayed list is narrowed here. UpdateButtons and the buttons for everything worn
    // start from all equipped entries and apply their own checks.
    std::erase_if(worn, [](const RepairableItemInfo& entry) { return !CanRepairOrRestore(entry.item.get()); });
    fill(_equippedPool, equippedRepairContainer, equippedSlotPrefab, worn, &RepairBenchCanvas::OnEquippedSlotClicked);
}

void RepairBenchCanvas::UpdateButtons()
{
    // Uses the same check and cost functions as the mending itself, so the total matches what a
    // click would charge. An item needing both repair and restoring counts in both totals, each in
    // its own currency.
    const auto sum = [](const std::vector<RepairableItemInfo>& entries, bool (*canMend)(const ItemInstance*),
                        int (*cost)(const ItemInstance*)) {
        int total = 0;
        for (const RepairableItemInfo& entry : entries)
            if (canMend(entry.item.get()))
                total += cost(entry.item.get());
        return total;
    };
    const std::vector<RepairableItemInfo> worn = EquippedEntries();
    const int repairSelected = sum(_pendingRepairs, &CanRepair, &CalculateRepairCost);
    const int restoreSelected = sum(_pendingRepairs, &CanRestore, &CalculateRestoreCost);
    const int repairAll = sum(worn, &CanRepair, &CalculateRepairCost);
    const int restoreAll = sum(worn, &CanRestore, &CalculateRestoreCost);
    const int coins = GetPlayerCoins(), silver = GetPlayerSilverCoins();
    const auto set = [](const OptionalRef<Button>& button, const OptionalRef<Label>& text, int total, int held,
                        bool shown) {
        SetText(text, ToText(total));
        if (!button)
            return;
        button->GetNode()->SetActive(shown);
        // The whole total must be covered: entries of 30 and 45 show 75, and the button stays
        // disabled with 70 coins. A total of 0 disables it too. The restore buttons are also
        // hidden while the player has no silver coins.
        button->SetInteractable(held >= total && total > 0);
    };
    set(repairSelectedButton, repairSelectedText, repairSelected, coins, true);
    set(repairAllButton, repairAllText, repairAll, coins, true);
    set(restoreSelectedButton, restoreSelectedText, restoreSelected, silver, silver > 0);
    set(restoreAllButton, restoreAllText, restoreAll, silver, silver > 0);
}

// Runs after a batch and after any clearing of the pending list, since the lists and totals are
// computed from that state.
void RepairBenchCanvas::RefreshAll()
{
    RefreshCoinTexts();
    RebuildLists();
    UpdateButtons();
    // Payment may have taken coins from the backpack and mending changed durabilities, so the
    // views are redrawn, but only while an inventory is bound to them.
    if (heroBackInventory && heroBackInventory->inventory)
        heroBackInventory->RefreshUI();
    if (heroEquipmentInventory && heroEquipmentInventory->inventory)
        heroEquipmentInventory->RefreshUI();
}

} // namespace ringpath::game
