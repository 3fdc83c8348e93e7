#pragma once

#include "game/items/ElementPropertyMapping.h"

#include <memory>
#include <string>
#include <vector>

namespace ringpath::game {

class Inventory;
class ItemInstance;

/// The answer of an enchant or a reforge.
struct EnchantResult {
    bool success = false;
    std::string message;
    int slotIndex = 0;
    float addedValue = 0;
    int costPaid = 0;
    std::string elementStoneUsed;
};

/// The rules of enchanting legendary and mythic equipment with element stones and coins, and of reforging it with
/// silver coins. Currencies are items counted over the backpack and the warehouse; the backpack pays first. Either
/// container may be missing.
class EnchantSystem {
public:
    static constexpr const char* MONEY_NAME = "钱币";
    static constexpr const char* SILVER_COIN_NAME = "银币";

    static EnchantSystem& Instance();

    EnchantResult TryEnchant(ItemInstance* item, ElementType element, int slotIndex, Inventory* backpack,
                             Inventory* warehouse);
    /// Clears the enchant points and keeps the slots' properties.
    EnchantResult TryReforge(ItemInstance* item, Inventory* backpack, Inventory* warehouse, int cost);

    int GetTotalMoney(const Inventory* backpack, const Inventory* warehouse) const;
    int GetTotalSilverCoins(const Inventory* backpack, const Inventory* warehouse) const;
    int GetStoneCount(const Inventory* backpack, const Inventory* warehouse, ElementType element) const;
    bool CanEnchantWithElement(const ItemInstance* item, ElementType element) const;
    /// Slots that can take one more enchant of the element, in slot order.
    std::vector<int> GetAvailableSlotsForElement(const ItemInstance* item, ElementType element) const;
    /// The slot that the next enchant of the element goes to, or -1. Of several, the item's seed, the element and the
    /// enchants made so far decide, so the same item in the same state always picks the same one.
    static int ChooseSlot(const ItemInstance* item, ElementType element);
    /// Enchants a legendary or better drop of floor 80 and deeper: more enchants the deeper, from its seed.
    void ApplyEnemyEnchantment(ItemInstance* item, int floor, int enemySeed) const;

    bool HasEnoughMoney(const Inventory* backpack, const Inventory* warehouse, int amount) const;
    bool HasEnoughSilverCoins(const Inventory* backpack, const Inventory* warehouse, int amount) const;
    bool HasEnoughStone(const Inventory* backpack, const Inventory* warehouse, std::string_view stoneName,
                        int amount) const;
    /// Backpack first, the rest from the warehouse; true when the whole amount was taken.
    bool ConsumeMoney(Inventory* backpack, Inventory* warehouse, int amount);
    bool ConsumeSilverCoins(Inventory* backpack, Inventory* warehouse, int amount);
    bool ConsumeStone(Inventory* backpack, Inventory* warehouse, std::string_view stoneName, int amount);

private:
    static int Count(std::string_view itemName, const Inventory* backpack, const Inventory* warehouse);
    static bool Pay(std::string_view itemName, Inventory* backpack, Inventory* warehouse, int amount);
};

} // namespace ringpath::game
