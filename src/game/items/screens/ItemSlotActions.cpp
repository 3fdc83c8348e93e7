#include "game/items/screens/ItemSlotActions.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/config/PrefabManager.h"
#include "game/items/Inventory.h"
#include "game/presentation/screens/PopMsgPanel.h"

namespace ringpath::game {

namespace {

constexpr const char* Currency = "钱币";
constexpr float MessageSeconds = 2;

/// Whether the wallet could take the coins once `leaving` (when it lies in the wallet) is out.
bool WalletTakes(Inventory& wallet, const ItemPtr& coins, const ItemPtr& leaving)
{
    ItemList& items = wallet.items;
    const auto found = std::ranges::find(items, leaving);
    if (!leaving || found == items.end())
        return wallet.CanAddItem(coins);
    const auto position = found - items.begin();
    const ItemPtr held = *found;
    items.erase(found);
    const bool takes = wallet.CanAddItem(coins);
    items.insert(items.begin() + position, held);
    return takes;
}

} // namespace

int ItemSlotActions::CalculateWarehouseSellPrice(const ItemInstance* item)
{
    if (!item || !item->data)
        return 0;
    const ItemData& data = *item->data;
    const float quality = data.itemType == ItemType::装备 && !data.HasTag(ItemTag::宝石)
                              ? BlueprintQualityHelper::GetMultiplier(item->quality)
                              : 1.0f;
    // The definition's maximum, so that a worn-down maximum lowers the price.
    const float wear = data.maxDurability > 0 ? Clamp01(item->currentDurability / data.maxDurability) : 1.0f;
    const float price = quality * static_cast<float>(data.basePrice) * wear * 0.4f;
    return std::max(1, CeilToInt(price));
}

int ItemSlotActions::BoxUnitPrice(const ItemInstance* item)
{
    return std::max(1, CeilToInt(static_cast<float>(CalculateWarehouseSellPrice(item)) * 0.8f));
}

int ItemSlotActions::BackpackUnitPrice(const ItemInstance* item)
{
    return std::max(1, CeilToInt(static_cast<float>(CalculateWarehouseSellPrice(item)) * 0.9f));
}

std::string ItemSlotActions::SellLabel(const ItemInstance& item, int unitPrice)
{
    return Format("出售({0})", item.quantity < 2 ? unitPrice : unitPrice * item.quantity);
}

ItemSlotActions::SaleResult ItemSlotActions::SellStack(const std::shared_ptr<ItemInstance>& item, Inventory& source,
                                                       Inventory& wallet, int unitPrice, const char* logTag)
{
    const std::string& name = item->data->itemName;
    const Ref<ItemData> currency = PrefabManager::GetItemData(Currency);
    if (!currency || !source.Contains(item.get())) {
        Log::Warning("[{}] 移除物品失败: {}", logTag, name);
        return SaleResult::Failed;
    }
    const int quantity = item->quantity;
    const int total = unitPrice * quantity;
    const auto coins = std::make_shared<ItemInstance>(currency, total, false, BlueprintQuality::Normal);
    // Nothing leaves unless the coins have somewhere to go; a sale from the backpack frees the stack's own slot.
    if (!WalletTakes(wallet, coins, item)) {
        PopMsgPanel::ShowMsg("背包已满", MessageSeconds, true);
        return SaleResult::Refused;
    }
    if (!source.RemoveItemInstance(item, quantity)) {
        Log::Warning("[{}] 移除物品失败: {}", logTag, name);
        return SaleResult::Failed;
    }
    wallet.AddItem(coins);
    PopMsgPanel::ShowMsg(Format("出售 {0} x{1}，获得 {2} 钱币", name, quantity, total), MessageSeconds, true);
    return SaleResult::Sold;
}

} // namespace ringpath::game
