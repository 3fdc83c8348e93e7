#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace ringpath::game {

class Inventory;
class InventoryUI;
class ItemInstance;
class UIItemSlot;

/// Where an item cell lies, which decides the actions of its pinned tooltip.
enum class ItemSourceType : int { None, BoxInventory, Backpack, Equipment, Quickbar };

/// One button of a pinned tooltip.
struct ItemAction {
    std::string label;
    Action action;
};

/// Up to two buttons; a half is shown only when its label and action are both there.
struct ItemActionPair {
    std::string label1;
    Action action1;
    std::string label2;
    Action action2;
};

/// What an item cell's single click offers, and the actions that are not plain double clicks: selling from a loot
/// box, the backpack or the warehouse, destroying, and putting a consumable on the quickbar. It also holds the base
/// sell price from which the three sale prices derive. A sale pays in new stacks of "钱币" into the hero's backpack,
/// and refuses before anything leaves when the backpack could not take the coins.
class ItemSlotActions {
public:
    /// How a sale ended.
    enum class SaleResult { Sold, Refused, Failed };

    static ItemSourceType GetSourceType(const UIItemSlot* slot);
    /// Nothing when the slot holds no item. The actions hold the cell and its view by handle, so they do nothing once
    /// the cell shows another item.
    static ItemActionPair GetActionForSourceType(const UIItemSlot& slot, ItemSourceType sourceType);

    /// At least 1: the definition's price times `factor`, times the quality's multiplier for equipment that is no gem
    /// and the share of durability left, rounded up. 0 without an item.
    static int SellPriceAt(const ItemInstance* item, float factor);
    /// The base price W, from which the box, backpack and warehouse units derive.
    static int CalculateWarehouseSellPrice(const ItemInstance* item) { return SellPriceAt(item, 0.4f); }
    static int BoxUnitPrice(const ItemInstance* item);
    static int BackpackUnitPrice(const ItemInstance* item);
    /// "出售(n)" with the stack's total at that unit.
    static std::string SellLabel(const ItemInstance& item, int unitPrice);

    /// At once, at the unit price the menu showed.
    static void TrySellFromBox(std::shared_ptr<ItemInstance> item, Ref<InventoryUI> ownerView, int unitPrice);
    /// After a confirmation; the price is worked out again when confirmed.
    static void TrySellFromBackpack(std::shared_ptr<ItemInstance> item, Ref<InventoryUI> ownerView);
    static void TrySellFromWarehouse(std::shared_ptr<ItemInstance> item, Ref<InventoryUI> ownerView);
    static void TryDestroy(std::shared_ptr<ItemInstance> item, Ref<InventoryUI> ownerView);
    /// Into the first empty quickbar entry.
    static void TryAddToQuickbar(std::shared_ptr<ItemInstance> item);

    /// Takes the whole stack out of `source` and pays unit times quantity into `wallet`. Refuses, moving nothing and
    /// showing "背包已满", when the wallet could not take the coins once the stack is out; `logTag` names the sale in
    /// the log.
    static SaleResult SellStack(const std::shared_ptr<ItemInstance>& item, Inventory& source, Inventory& wallet,
                                int unitPrice, const char* logTag);
    /// Whether the wallet could take the coins once `leaving`, when it lies in the wallet, is out of it.
    static bool WalletTakes(Inventory& wallet, const std::shared_ptr<ItemInstance>& coins,
                            const std::shared_ptr<ItemInstance>& leaving);

private:
    enum class SaleKind { Box, Backpack, Warehouse };
    static void ConfirmSale(std::shared_ptr<ItemInstance> item, Ref<InventoryUI> ownerView, SaleKind kind);
    static void Sell(const std::shared_ptr<ItemInstance>& item, Ref<InventoryUI> ownerView, int unitPrice,
                     SaleKind kind);
};

} // namespace ringpath::game
