#include "game/items/EnchantSystem.h"

#include "engine/core/Log.h"
#include "game/config/PrefabManager.h"
#include "game/items/Inventory.h"

#include <fmt/format.h>

namespace ringpath::game {
namespace {

EnchantResult Refused(std::string message)
{
    return {.message = std::move(message)};
}

} // namespace

EnchantSystem& EnchantSystem::Instance()
{
    static EnchantSystem instance;
    return instance;
}

int EnchantSystem::Count(std::string_view itemName, const Inventory* backpack, const Inventory* warehouse)
{
    const Ref<ItemData> data = PrefabManager::GetItemData(itemName);
    if (!data)
        return 0;
    return (backpack ? backpack->CountItem(data) : 0) + (warehouse ? warehouse->CountItem(data) : 0);
}

bool EnchantSystem::Pay(std::string_view itemName, Inventory* backpack, Inventory* warehouse, int amount)
{
    const Ref<ItemData> data = PrefabManager::GetItemData(itemName);
    if (!data)
        return false;
    if (backpack) {
        const int taken = std::min(backpack->CountItem(data), amount);
        if (taken > 0)
            backpack->RemoveItem(data, taken);
        amount -= taken;
    }
    if (!warehouse || amount <= 0)
        return amount <= 0;
    const int taken = std::min(warehouse->CountItem(data), amount);
    if (taken > 0)
        warehouse->RemoveItem(data, taken);
    return taken == amount;
}

int EnchantSystem::GetTotalMoney(const Inventory* backpack, const Inventory* warehouse) const
{
    return Count(MONEY_NAME, backpack, warehouse);
}

int EnchantSystem::GetTotalSilverCoins(const Inventory* backpack, const Inventory* warehouse) const
{
    return Count(SILVER_COIN_NAME, backpack, warehouse);
}

int EnchantSystem::GetStoneCount(const Inventory* backpack, const Inventory* warehouse, ElementType element) const
{
    return Count(ElementPropertyMapping::GetElementStoneName(element), backpack, warehouse);
}

std::vector<int> EnchantSystem::GetAvailableSlotsForElement(const ItemInstance* item, ElementType element) const
{
    std::vector<int> slots;
    if (!item || !item->enchantment)
        return slots;
    for (int i = 0; i < static_cast<int>(item->enchantment->slots.size()); ++i) {
        const EnchantSlot& slot = item->enchantment->slots[i];
        if (slot.CanEnchant() && ElementPropertyMapping::CanEnchant(element, slot.propertyType))
            slots.push_back(i);
    }
    return slots;
}

bool EnchantSystem::CanEnchantWithElement(const ItemInstance* item, ElementType element) const
{
    return !GetAvailableSlotsForElement(item, element).empty();
}

EnchantResult EnchantSystem::TryEnchant(ItemInstance* item, ElementType element, int slotIndex, Inventory* backpack,
                                        Inventory* warehouse)
{
    if (!item || item->quality < BlueprintQuality::Legendary)
        return Refused("只有传说及以上品质装备才能附魔");
    if (!item->enchantment)
        item->InitializeEnchantSlots();
    EnchantmentData* enchantment = item->enchantment.get();
    if (!enchantment)
        return Refused("只有传说及以上品质装备才能附魔");
    if (!enchantment->CanEnchant())
        return Refused("附魔次数已达上限");
    if (slotIndex < 0 || slotIndex >= static_cast<int>(enchantment->slots.size()))
        return Refused("无效的槽位索引");
    EnchantSlot& slot = enchantment->slots[slotIndex];
    if (!slot.CanEnchant())
        return Refused("该槽位附魔次数已达上限");
    if (!ElementPropertyMapping::CanEnchant(element, slot.propertyType))
        return Refused(ElementPropertyMapping::GetElementName(element) + "元素无法附魔" +
                       EnchantPropertyHelper::GetPropertyName(slot.propertyType) + "属性");
    const int cost = enchantment->GetNextEnchantCost();
    if (GetTotalMoney(backpack, warehouse) < cost)
        return Refused(fmt::format("钱币不足，需要{}钱币", cost));
    const std::string stone = ElementPropertyMapping::GetElementStoneName(element);
    if (Count(stone, backpack, warehouse) < 1)
        return Refused("缺少" + stone);
    const float value = EnchantPropertyHelper::GetEnchantValue(slot.propertyType);
    if (!Pay(MONEY_NAME, backpack, warehouse, cost))
        return Refused("扣除钱币失败");
    if (!Pay(stone, backpack, warehouse, 1))
        return Refused("扣除元素石失败");
    slot.totalValue += value;
    ++slot.enchantCount;
    ++enchantment->totalEnchantCount;
    const std::string added = EnchantPropertyHelper::FormatValue(slot.propertyType, value);
    Log::Info("[EnchantSystem] 附魔成功: {} 槽位{} {} (累计{})", item->DisplayName(), slotIndex, added,
              EnchantPropertyHelper::FormatValue(slot.propertyType, slot.totalValue));
    return {.success = true,
            .message = "附魔成功！" + EnchantPropertyHelper::GetPropertyName(slot.propertyType) + " " + added,
            .slotIndex = slotIndex,
            .addedValue = value,
            .costPaid = cost,
            .elementStoneUsed = stone};
}

EnchantResult EnchantSystem::TryReforge(ItemInstance* item, Inventory* backpack, Inventory* warehouse, int cost)
{
    if (!item || !item->enchantment)
        return Refused("无效的装备");
    if (item->enchantment->totalEnchantCount <= 0)
        return Refused("装备还没有附魔，无需重铸");
    if (GetTotalSilverCoins(backpack, warehouse) < cost)
        return Refused(fmt::format("银币不足，需要{}银币", cost));
    if (!Pay(SILVER_COIN_NAME, backpack, warehouse, cost))
        return Refused("扣除银币失败");
    item->itemSeed = static_cast<int>(static_cast<std::uint32_t>(item->itemSeed) + 1u);
    for (EnchantSlot& slot : item->enchantment->slots)
        slot.enchantCount = 0, slot.totalValue = 0;
    item->enchantment->totalEnchantCount = 0;
    Log::Info("[EnchantSystem] 重铸成功: {}, 新种子: {}", item->DisplayName(), item->itemSeed);
    return {.success = true, .message = "重铸成功！附魔槽位已清空", .costPaid = cost};
}

} // namespace ringpath::game
