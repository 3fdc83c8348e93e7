/*
 * Decides which one or two buttons an item cell offers, and carries out those that sell, destroy
 * or put an item on the quickbar. GetSourceType classifies the cell by its owner, and
 * GetActionForSourceType turns that class and the state of the screen into labels and closures.
 * The closures run later, so they look again at the cell, the view or the hero before they act.
 * The sales meet in Sell, where the hero's backpack is the wallet, and go on to SellStack, which
 * tests for room before it moves anything. Unit prices are rounded to whole coins before they are
 * multiplied by the quantity.
 */
#include "game/items/screens/ItemSlotActions.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/Node.h"
#include "game/config/PrefabManager.h"
#include "game/hero/Hero.h"
#include "game/items/Inventory.h"
#include "game/items/Quickbar.h"
#include "game/items/screens/BoxInventoryUI.h"
#include "game/items/screens/HeroBackInventoryUI.h"
#include "game/items/screens/HeroInventoryUI.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/items/screens/UIItemSlot.h"
#include "game/items/screens/UIItemSlotMono.h"
#include "game/presentation/screens/ConfirmCanvas.h"
#include "game/presentation/screens/PopMsgPanel.h"

namespace ringpath::game {

namespace {

constexpr const char* Currency = "钱币";
constexpr float MessageSeconds = 2;

/// Runs the cell's double click while the cell still shows the item.
Action DoubleClickOf(const UIItemSlot& slot)
{
    // Both handles are weak, so an open menu keeps neither the cell nor the item alive through
    // this action. The cell must be owned by a shared_ptr, or weak_from_this gives an empty handle
    // and the action does nothing.
    const std::weak_ptr<const UIItemSlot> cell = slot.weak_from_this();
    const std::weak_ptr<ItemInstance> item = slot.cachedItem();
    return Action::Unowned([cell, item] {
        const auto current = std::const_pointer_cast<UIItemSlot>(cell.lock());
        // The cell's item is tested for null before the comparison, because an emptied cell and an
        // expired item would both be null and count as equal.
        if (current && current->cachedItem() && current->cachedItem() == item.lock() && current->doubleClick)
            current->doubleClick(*current);
    });
}

// A missing canvas, panel or left view counts as not shown, so the backpack then offers its
// stand-alone actions.
bool LeftViewShown(const Ref<InventoryCanvas>& canvas)
{
    return canvas && canvas->inventoryPanel && canvas->inventoryPanel->leftInventory &&
           canvas->inventoryPanel->leftInventory->GetNode()->IsActiveSelf();
}

// The backpack view is redrawn after a box or warehouse sale too, because the coins land there.
// The tooltip is closed since the item it describes has been sold.
void AfterSale(Ref<InventoryUI> ownerView)
{
    const Ref<InventoryCanvas> canvas = InventoryCanvas::ActiveCanvas();
    if (canvas && canvas->inventoryPanel && canvas->inventoryPanel->heroBackInventory)
        canvas->inventoryPanel->heroBackInventory->RefreshFast();
    if (ownerView)
        ownerView->RefreshFast();
    if (canvas)
        canvas->HideTooltip();
}

} // namespace

ItemSourceType ItemSlotActions::GetSourceType(const UIItemSlot* slot)
{
    // The views by class; a subclass is its base's kind.
    static constexpr std::pair<std::string_view, ItemSourceType> views[] = {
        {"BoxInventoryUI", ItemSourceType::BoxInventory},
        {"HeroInventoryUI", ItemSourceType::Equipment},
        {"HeroBackInventoryUI", ItemSourceType::Backpack}};
    if (!slot)
        return ItemSourceType::None;
    // Tested before the owner view, so a cell linked to a quickbar counts as one whatever view it
    // names.
    if (slot->quickbar.lock())
        return ItemSourceType::Quickbar;
    const Ref<InventoryUI> owner = slot->ownerInventory;
    if (!owner)
        return ItemSourceType::None;
    for (const auto& [className, source] : views)
        if (owner->Type().IsOrDerivesFrom(className))
            return source;
    return ItemSourceType::None;
}

// The sale, destroy and quickbar closures share ownership of the item, so it lives at least as
// long as they do. An item without a definition gets an empty pair, which means no buttons.
ItemActionPair ItemSlotActions::GetActionForSourceType(const UIItemSlot& slot, ItemSourceType sourceType)
{
    const std::shared_ptr<ItemInstance> item = slot.cachedItem();
    if (!item || !item->data)
        return {};
    const Ref<InventoryUI> owner = slot.ownerInventory;
    const Ref<InventoryCanvas> canvas = InventoryCanvas::ActiveCanvas();
    const bool warehouse = canvas && canvas->IsWarehouseMode();
    switch (sourceType) {
    case ItemSourceType::BoxInventory: {
        if (warehouse)
            return {SellLabel(*item, CalculateWarehouseSellPrice(item.get())),
                    Action::Unowned([item, owner] { TrySellFromWarehouse(item, owner); }), "取出", DoubleClickOf(slot)};
        // The unit is captured, so a box sale pays the price on its label. The backpack and
        // warehouse closures capture no price and leave it to the confirmation.
        const int unit = BoxUnitPrice(item.get());
        return {SellLabel(*item, unit), Action::Unowned([item, owner, unit] { TrySellFromBox(item, owner, unit); }),
                "拾取", DoubleClickOf(slot)};
    }
    case ItemSourceType::Backpack: {
        ItemActionPair pair{SellLabel(*item, BackpackUnitPrice(item.get())),
                            Action::Unowned([item, owner] { TrySellFromBackpack(item, owner); }),
                            {},
                            {}};
        // The order of the cases matters: while the left view is open, an item that could be
        // equipped offers the move to that view, not "装备". Likewise "快捷栏" is reached only by a
        // consumable without an equip slot, and "销毁" is what remains.
        if (LeftViewShown(canvas)) {
            pair.label2 = warehouse ? "存储" : "丢弃";
            pair.action2 = DoubleClickOf(slot);
        } else if (item->data->equipSlot != HeroSlotType::None) {
            pair.label2 = "装备";
            pair.action2 = DoubleClickOf(slot);
        } else if (item->data->itemType == ItemType::消耗品) {
            pair.label2 = "快捷栏";
            pair.action2 = Action::Unowned([item] { TryAddToQuickbar(item); });
        } else {
            pair.label2 = "销毁";
            pair.action2 = Action::Unowned([item, owner] { TryDestroy(item, owner); });
        }
        return pair;
    }
    case ItemSourceType::Equipment: {
        // A view of another class leaves this null and is treated as not read-only. A read-only
        // one offers no button at all.
        const Ref<HeroInventoryUI> equipment = owner.As<HeroInventoryUI>();
        if (equipment && equipment->readOnly)
            return {};
        return {"卸下", DoubleClickOf(slot), {}, {}};
    }
    case ItemSourceType::Quickbar: return {"使用", DoubleClickOf(slot), {}, {}};
    default: return {};
    }
    // The analyser loses track of the closures that the actions' std::function holds.
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

// Tries the purchase out by lifting the leaving stack from the item list, asking CanAddItem, and
// putting the stack back at its old index. This lets a full backpack sell one of its own stacks,
// whose slot the coins can then use. For a box or warehouse sale the stack is not in the wallet,
// and the plain question is enough. Nothing may return between the erase and the insert, or the
// stack would be lost.
bool ItemSlotActions::WalletTakes(Inventory& wallet, const ItemPtr& coins, const ItemPtr& leaving)
{
    ItemList& items = wallet.items;
    const auto found = std::ranges::find(items, leaving);
    if (!leaving || found == items.end())
        return wallet.CanAddItem(coins);
    // An index is kept because the erase invalidates the iterator, and a copy of the pointer
    // because the list's own share goes with it.
    const auto position = found - items.begin();
    const ItemPtr held = *found;
    items.erase(found);
    const bool takes = wallet.CanAddItem(coins);
    items.insert(items.begin() + position, held);
    return takes;
}

// With a base price of 33, full durability, no quality bonus and a factor of 0.4, the result is
// 13.2, rounded up to 14. An item whose definition has no maximum durability counts as unworn.
int ItemSlotActions::SellPriceAt(const ItemInstance* item, float factor)
{
    if (!item || !item->data)
        return 0;
    const ItemData& data = *item->data;
    const float quality = data.itemType == ItemType::装备 && !data.HasTag(ItemTag::宝石)
                              ? BlueprintQualityHelper::GetMultiplier(item->quality)
                              : 1.0f;
    // The definition's maximum, so that a worn-down maximum lowers the price.
    const float wear = data.maxDurability > 0 ? Clamp01(item->currentDurability / data.maxDurability) : 1.0f;
    const float price = quality * static_cast<float>(data.basePrice) * wear * factor;
    return std::max(1, CeilToInt(price));
}

// Rounds a second time, on top of the already rounded base price: 14 gives 11.2 and so 12 here,
// and 12.6 and so 13 for the backpack. The lower bound of 1 also holds for a null item, whose base
// price is 0.
int ItemSlotActions::BoxUnitPrice(const ItemInstance* item)
{
    return std::max(1, CeilToInt(static_cast<float>(CalculateWarehouseSellPrice(item)) * 0.8f));
}

int ItemSlotActions::BackpackUnitPrice(const ItemInstance* item)
{
    return std::max(1, CeilToInt(static_cast<float>(CalculateWarehouseSellPrice(item)) * 0.9f));
}

// A unit of 12 and a stack of 3 give "出售(36)". The total comes from the rounded unit, as in
// SellStack, so label and payout agree.
std::string ItemSlotActions::SellLabel(const ItemInstance& item, int unitPrice)
{
    return Format("出售({0})", item.quantity < 2 ? unitPrice : unitPrice * item.quantity);
}

// The item and its definition must not be null, as they are read at once. The tests run from the
// currency's definition to the stack's presence to the room for coins, and none of them leaves a
// change behind.
ItemSlotActions::SaleResult ItemSlotActions::SellStack(const std::shared_ptr<ItemInstance>& item, Inventory& source,
                                                       Inventory& wallet, int unitPrice, const char* logTag)
{
    const std::string& name = item->data->itemName;
    const Ref<ItemData> currency = PrefabManager::GetItemData(Currency);
    if (!currency) {
        Log::Warning("[{}] 找不到货币: {}", logTag, Currency);
        return SaleResult::Failed;
    }
    if (!source.Contains(item.get())) {
        Log::Warning("[{}] 移除物品失败: {}", logTag, name);
        return SaleResult::Failed;
    }
    // Read before the removal, because the payout and the message still need the size of the stack
    // afterwards.
    const int quantity = item->quantity;
    const int total = unitPrice * quantity;
    const auto coins = std::make_shared<ItemInstance>(currency, total, false, BlueprintQuality::Normal);
    // Nothing leaves unless the coins have somewhere to go; a sale from the backpack frees the stack's own slot.
    if (!WalletTakes(wallet, coins, item)) {
        PopMsgPanel::ShowMsg("背包已满", MessageSeconds, true);
        return SaleResult::Refused;
    }
    // The coins are added only once the removal has succeeded, so a stack that could not be taken
    // out pays nothing.
    if (!source.RemoveItemInstance(item, quantity)) {
        Log::Warning("[{}] 移除物品失败: {}", logTag, name);
        return SaleResult::Failed;
    }
    wallet.AddItem(coins);
    PopMsgPanel::ShowMsg(Format("出售 {0} x{1}，获得 {2} 钱币", name, quantity, total), MessageSeconds, true);
    return SaleResult::Sold;
}

void ItemSlotActions::Sell(const std::shared_ptr<ItemInstance>& item, Ref<InventoryUI> ownerView, int unitPrice,
                           SaleKind kind)
{
    // Indexed by SaleKind, so the order must match that of the enum.
    static constexpr const char* tags[] = {"TrySellFromBox", "TrySellFromBackpack", "TrySellFromWarehouse"};
    const Ref<Hero> hero = Hero::SceneHero();
    if (!ownerView || !ownerView->inventory || !hero || !hero->backpack)
        return;
    // The views are redrawn only after a completed sale; a refused or failed one leaves them and
    // the tooltip as they are.
    if (SellStack(item, *ownerView->inventory, *hero->backpack, unitPrice, tags[static_cast<int>(kind)]) ==
        SaleResult::Sold)
        AfterSale(ownerView);
}

// The definition is tested here because Sell hands the item on without looking at it.
void ItemSlotActions::TrySellFromBox(std::shared_ptr<ItemInstance> item, Ref<InventoryUI> ownerView, int unitPrice)
{
    if (item && item->data)
        Sell(item, ownerView, unitPrice, SaleKind::Box);
}

// The dialog text is fixed when it opens, while the confirmed sale works out the unit anew and
// SellStack reads the quantity anew. Sell also checks the view and the hero again, since either
// may be gone by then.
void ItemSlotActions::ConfirmSale(std::shared_ptr<ItemInstance> item, Ref<InventoryUI> ownerView, SaleKind kind)
{
    if (!item || !item->data)
        return;
    // One function serves both the text and the confirmed sale, so the two use the same pricing
    // rule. The kind is captured by value because the closure outlives this call.
    const auto unitOf = [kind](const ItemInstance* of) {
        return kind == SaleKind::Backpack ? BackpackUnitPrice(of) : CalculateWarehouseSellPrice(of);
    };
    const int unit = unitOf(item.get());
    const int total = unit * item->quantity;
    const std::string proceeds = item->quantity < 2 ? ToText(unit) : Format("单价 {0}，总计 {1}", unit, total);
    ConfirmCanvas::Show(
        "出售物品",
        Format("确定要出售 {0} x{1} 吗？\n获得 {2} 钱币", item->data->DisplayName(), item->quantity, proceeds),
        Action::Unowned([item, ownerView, kind, unitOf] { Sell(item, ownerView, unitOf(item.get()), kind); }), nullptr);
}

void ItemSlotActions::TrySellFromBackpack(std::shared_ptr<ItemInstance> item, Ref<InventoryUI> ownerView)
{
    ConfirmSale(std::move(item), ownerView, SaleKind::Backpack);
}

void ItemSlotActions::TrySellFromWarehouse(std::shared_ptr<ItemInstance> item, Ref<InventoryUI> ownerView)
{
    ConfirmSale(std::move(item), ownerView, SaleKind::Warehouse);
}

// The quantity to remove is read on confirmation, so the whole stack goes even if it has changed
// size since the dialog opened.
void ItemSlotActions::TryDestroy(std::shared_ptr<ItemInstance> item, Ref<InventoryUI> ownerView)
{
    if (!item || !item->data)
        return;
    ConfirmCanvas::Show("销毁物品", Format("确定要销毁 {0} x{1} 吗？", item->data->DisplayName(), item->quantity),
                        Action::Unowned([item, ownerView] {
                            if (!ownerView || !ownerView->inventory)
                                return;
                            ownerView->inventory->RemoveItemInstance(item, item->quantity);
                            ownerView->RefreshFast();
                            if (const Ref<InventoryCanvas> canvas = InventoryCanvas::ActiveCanvas())
                                canvas->HideTooltip();
                        }),
                        nullptr);
}

void ItemSlotActions::TryAddToQuickbar(std::shared_ptr<ItemInstance> item)
{
    if (!item || !item->data)
        return;
    const Ref<Hero> hero = Hero::SceneHero();
    if (!hero || !hero->quickbar) {
        Log::Warning("无法获取快捷栏");
        return;
    }
    Quickbar& bar = *hero->quickbar;
    const std::string& name = item->data->itemName;
    // All entries are searched for the item before an empty one is taken. In a single pass, an
    // item in the third entry would be put into an empty first one as well. Log messages count the
    // entries from 1.
    for (int slot = 0; slot < Quickbar::SLOT_COUNT; ++slot)
        if (bar.GetSlot(slot) == item) {
            Log::Info("物品 {} 已在快捷栏槽位 {}", name, slot + 1);
            return;
        }
    for (int slot = 0; slot < Quickbar::SLOT_COUNT; ++slot) {
        if (bar.GetSlot(slot))
            continue;
        // A refusal ends the attempt; later empty entries are not tried.
        if (!bar.SetSlot(slot, item))
            return;
        Log::Info("✅ 已将 {} 添加到快捷栏槽位 {}", name, slot + 1);
        if (const Ref<InventoryCanvas> canvas = InventoryCanvas::ActiveCanvas())
            canvas->HideTooltip();
        return;
    }
    Log::Info("快捷栏已满，无法添加物品");
}

} // namespace ringpath::game
