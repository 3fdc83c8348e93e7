/*
 * Enchants and reforges items by changing the slots, the total count and the seed kept on the item
 * itself. `TryEnchant` and `TryReforge` run their checks first, then take payment, then write to
 * the item, and answer with a result that carries the text for the player. Stock checks and
 * payments end in `Count` and `Pay`, which work over both containers together. `ChooseSlot`
 * proposes a slot that a caller can pass to `TryEnchant`, while `ApplyEnemyEnchantment` writes
 * enchants without any payment. Whoever adds an enchant must raise the slot's count and the item's
 * total together.
 */
#include "game/items/EnchantSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Store.h"
#include "engine/core/SubtractiveRandom.h"
#include "game/config/PrefabManager.h"
#include "game/items/FormulaCostExtensions.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"

#include <fmt/format.h>

namespace ringpath::game {
namespace {

// Leaves the other fields at their defaults. `slotIndex` is then 0, which is also a real slot, so
// `success` has to be read first.
EnchantResult Refused(std::string message)
{
    return {.message = std::move(message)};
}

} // namespace

EnchantSystem& EnchantSystem::Instance()
{
    return Store::Get<EnchantSystem>();
}

int EnchantSystem::Count(std::string_view itemName, const Inventory* backpack, const Inventory* warehouse)
{
    return FormulaCostExtensions::CountCombined(itemName, backpack, warehouse);
}

// The amount comes before the containers in the call below, unlike in this signature.
bool EnchantSystem::Pay(std::string_view itemName, Inventory* backpack, Inventory* warehouse, int amount)
{
    return FormulaCostExtensions::TryPayCombined(itemName, amount, backpack, warehouse);
}

// An item name without data is refused even for an amount of zero, which the count alone would let
// through. The silver and stone checks work the same way.
bool EnchantSystem::HasEnoughMoney(const Inventory* backpack, const Inventory* warehouse, int amount) const
{
    return PrefabManager::GetItemData(MONEY_NAME) && GetTotalMoney(backpack, warehouse) >= amount;
}

bool EnchantSystem::HasEnoughSilverCoins(const Inventory* backpack, const Inventory* warehouse, int amount) const
{
    return PrefabManager::GetItemData(SILVER_COIN_NAME) && GetTotalSilverCoins(backpack, warehouse) >= amount;
}

bool EnchantSystem::HasEnoughStone(const Inventory* backpack, const Inventory* warehouse, std::string_view stoneName,
                                   int amount) const
{
    return PrefabManager::GetItemData(stoneName) && Count(stoneName, backpack, warehouse) >= amount;
}

bool EnchantSystem::ConsumeMoney(Inventory* backpack, Inventory* warehouse, int amount)
{
    return Pay(MONEY_NAME, backpack, warehouse, amount);
}

bool EnchantSystem::ConsumeSilverCoins(Inventory* backpack, Inventory* warehouse, int amount)
{
    return Pay(SILVER_COIN_NAME, backpack, warehouse, amount);
}

bool EnchantSystem::ConsumeStone(Inventory* backpack, Inventory* warehouse, std::string_view stoneName, int amount)
{
    return Pay(stoneName, backpack, warehouse, amount);
}

int EnchantSystem::GetTotalMoney(const Inventory* backpack, const Inventory* warehouse) const
{
    return Count(MONEY_NAME, backpack, warehouse);
}

int EnchantSystem::GetTotalSilverCoins(const Inventory* backpack, const Inventory* warehouse) const
{
    return Count(SILVER_COIN_NAME, backpack, warehouse);
}

// An element outside the five is counted under the general stone name that the mapping falls back
// to.
int EnchantSystem::GetStoneCount(const Inventory* backpack, const Inventory* warehouse, ElementType element) const
{
    return Count(ElementPropertyMapping::GetElementStoneName(element), backpack, warehouse);
}

std::vector<int> EnchantSystem::GetAvailableSlotsForElement(const ItemInstance* item, ElementType element) const
{
    return item && item->enchantment ? item->enchantment->GetAvailableSlotsForElement(element) : std::vector<int>{};
}

// Picks among the slots that `GetAvailableSlotsForElement` returns and changes nothing, so it can
// be used as a preview before the enchant.
int EnchantSystem::ChooseSlot(const ItemInstance* item, ElementType element)
{
    if (!item || !item->enchantment)
        return -1;
    const std::vector<int> candidates = item->enchantment->GetAvailableSlotsForElement(element);
    // With no choice to make, the generator isn't needed: none gives -1 and a single slot is
    // returned as it is.
    if (candidates.size() <= 1)
        return candidates.empty() ? -1 : candidates.front();
    // The total is spread by 1000 so that the element's number, 0 to 4, can't make two different
    // states meet. Fire (3) after two enchants gives 2003, and an `itemSeed` of 5 turns that into
    // 5 ^ 2003 = 2006. The wrapping helpers keep large values from overflowing a signed int.
    // Changing this formula changes which slot existing items get next.
    const int seed = item->itemSeed ^ WrappingAdd(static_cast<int>(element),
                                                  WrappingMultiply(item->enchantment->totalEnchantCount, 1000));
    SubtractiveRandom random(seed);
    return candidates[static_cast<std::size_t>(random.Next(static_cast<int>(candidates.size())))];
}

// Works on the given item in place. Enchants already there stay and count towards the limits.
void EnchantSystem::ApplyEnemyEnchantment(ItemInstance* item, int floor, int enemySeed) const
{
    constexpr int firstFloor = 80, floorsPerEnchant = 20, fullFloor = 320;
    if (!item || item->quality < BlueprintQuality::Legendary || floor < firstFloor)
        return;
    if (!item->enchantment)
        item->InitializeEnchantSlots();
    EnchantmentData* enchantment = item->enchantment.get();
    if (!enchantment)
        return;
    // Whole steps of 20 floors, plus one: floors 80 to 99 give 1, floor 100 gives 2, and floor 300
    // gives (300 - 80) / 20 + 1 = 12. From 320 on the count is held at the item's maximum.
    const int steps = floor >= fullFloor ? EnchantmentData::MaxEnchants : (floor - firstFloor) / floorsPerEnchant + 1;
    // Made once, outside the loop, so that the draws follow one another; the same floor, seed and
    // starting item give the same enchants.
    SubtractiveRandom random(floor ^ enemySeed);
    for (int step = 0; step < steps && enchantment->CanEnchant(); ++step) {
        // Collected anew for every step, because the step before may have filled a slot.
        std::vector<int> candidates;
        for (int i = 0; i < static_cast<int>(enchantment->slots.size()); ++i)
            if (enchantment->slots[static_cast<std::size_t>(i)].CanEnchant())
                candidates.push_back(i);
        if (candidates.empty())
            return;
        EnchantSlot& slot = enchantment->slots[static_cast<std::size_t>(
            candidates[static_cast<std::size_t>(random.Next(static_cast<int>(candidates.size())))])];
        slot.totalValue += EnchantPropertyHelper::GetEnchantValue(slot.propertyType);
        ++slot.enchantCount;
        ++enchantment->totalEnchantCount;
    }
}

bool EnchantSystem::CanEnchantWithElement(const ItemInstance* item, ElementType element) const
{
    return !GetAvailableSlotsForElement(item, element).empty();
}

// Tests run from the item down to the purse, and the first that fails decides the message. The
// slot is tested again here because the index comes from the caller.
EnchantResult EnchantSystem::TryEnchant(ItemInstance* item, ElementType element, int slotIndex, Inventory* backpack,
                                        Inventory* warehouse)
{
    if (!item || item->quality < BlueprintQuality::Legendary)
        return Refused("只有传说及以上品质装备才能附魔");
    // Slots are made on first need. They stay on the item even if a later test refuses the
    // enchant.
    if (!item->enchantment)
        item->InitializeEnchantSlots();
    EnchantmentData* enchantment = item->enchantment.get();
    if (!enchantment)
        return Refused("只有传说及以上品质装备才能附魔");
    if (!enchantment->CanEnchant())
        return Refused("附魔次数已达上限");
    if (slotIndex < 0 || slotIndex >= static_cast<int>(enchantment->slots.size()))
        return Refused("无效的槽位索引");
    // The reference stays valid to the end, since nothing below adds or removes slots.
    EnchantSlot& slot = enchantment->slots[slotIndex];
    if (!slot.CanEnchant())
        return Refused("该槽位附魔次数已达上限");
    if (!ElementPropertyMapping::CanEnchant(element, slot.propertyType))
        return Refused(ElementPropertyMapping::GetElementName(element) + "元素无法附魔" +
                       EnchantPropertyHelper::GetPropertyName(slot.propertyType) + "属性");
    // Read before the total goes up, so it is the price of this enchant and not of the following
    // one.
    const int cost = enchantment->GetNextEnchantCost();
    if (!HasEnoughMoney(backpack, warehouse, cost))
        return Refused(fmt::format("钱币不足，需要{}钱币", cost));
    const std::string stone = ElementPropertyMapping::GetElementStoneName(element);
    // Coins and stone are both checked before either is taken, so a missing stone is reported
    // while the coins are still untouched.
    if (!HasEnoughStone(backpack, warehouse, stone, 1))
        return Refused("缺少" + stone);
    const float value = EnchantPropertyHelper::GetEnchantValue(slot.propertyType);
    if (!ConsumeMoney(backpack, warehouse, cost))
        return Refused("扣除钱币失败");
    if (!ConsumeStone(backpack, warehouse, stone, 1))
        return Refused("扣除元素石失败");
    // These three changes belong together: the slot's count limits the slot, and the total limits
    // the item and sets the next price.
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

// The price is the caller's to set; it is not derived from the item.
EnchantResult EnchantSystem::TryReforge(ItemInstance* item, Inventory* backpack, Inventory* warehouse, int cost)
{
    if (!item || !item->enchantment)
        return Refused("无效的装备");
    if (item->enchantment->totalEnchantCount <= 0)
        return Refused("装备还没有附魔，无需重铸");
    if (!HasEnoughSilverCoins(backpack, warehouse, cost))
        return Refused(fmt::format("银币不足，需要{}银币", cost));
    if (!ConsumeSilverCoins(backpack, warehouse, cost))
        return Refused("扣除银币失败");
    // Moves the seed on so that `ChooseSlot` draws from a different sequence than before the
    // reforge, although the total starts from zero again. The addition wraps at the largest int.
    item->itemSeed = WrappingAdd(item->itemSeed, 1);
    for (EnchantSlot& slot : item->enchantment->slots)
        slot.enchantCount = 0, slot.totalValue = 0;
    item->enchantment->totalEnchantCount = 0;
    Log::Info("[EnchantSystem] 重铸成功: {}, 新种子: {}", item->DisplayName(), item->itemSeed);
    return {.success = true, .message = "重铸成功！附魔槽位已清空", .costPaid = cost};
}

} // namespace ringpath::game
