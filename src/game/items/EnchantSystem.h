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

private:
    static int Count(std::string_view itemName, const Inventory* backpack, const Inventory* warehouse);
    static bool Pay(std::string_view itemName, Inventory* backpack, Inventory* warehouse, int amount);
};

} // namespace ringpath::game
