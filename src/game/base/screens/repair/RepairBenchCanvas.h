#pragma once

#include "game/base/screens/repair/RepairableItemSlot.h"
#include "game/config/BlueprintQuality.h"
#include "game/presentation/screens/BaseCanvas.h"

#include <memory>
#include <vector>

namespace ringpath::engine {
class Button;
class Label;
} // namespace ringpath::engine

namespace ringpath::framework {
template <class T>
class SelfGrowthPrefab;
}

namespace ringpath::game {

class Hero;
class HeroBackInventoryUI;
class HeroInventoryUI;
class ItemData;
class ItemDragImage;
class ItemTooltip;

/// The repair bench's screen, "维修台". Repairing fills an item's durability for coins and wears its maximum down a
/// little, less for better qualities; restoring brings a worn-down maximum back to the definition's for silver
/// coins. The player picks items into a pending list, or mends everything worn at once. The base opens it as a full
/// panel, an evacuation point as a popup, where there is no warehouse to pay from.
class RepairBenchCanvas : public BaseCanvas {
public:
    static constexpr const char* CoinName = "钱币";
    static constexpr const char* SilverCoinName = "银币";
    /// Repairs never bring the maximum below this, and items with less cannot be mended at all.
    static constexpr float MinDurability = 10;
    /// The share of its maximum that one repair wears off, before the quality's protection.
    static constexpr float RepairWear = 0.05f;

    OptionalRef<HeroBackInventoryUI> heroBackInventory;
    OptionalRef<HeroInventoryUI> heroEquipmentInventory;
    OptionalRef<Node> pendingRepairContainer;
    OptionalRef<RepairableItemSlot> pendingSlotPrefab;
    OptionalRef<Node> equippedRepairContainer;
    OptionalRef<RepairableItemSlot> equippedSlotPrefab;
    OptionalRef<Button> repairSelectedButton, repairAllButton, restoreSelectedButton, restoreAllButton;
    OptionalRef<Label> repairSelectedText, repairAllText, restoreSelectedText, restoreAllText;
    OptionalRef<Label> titleText, coinText, silverCoinText;
    OptionalRef<ItemDragImage> dragImage;

    static void GetSingleton(Callback<void(Ref<RepairBenchCanvas>)> callback);
    /// Loads the screen when needed, opens it as the given kind of panel and shows it.
    static void OpenAs(CanvasType type);

    void Show();
    void Close(bool isManagerCommand) override;

    void OnBackpackItemClicked(const std::shared_ptr<ItemInstance>& item);
    void OnEquipmentItemClicked(const std::shared_ptr<ItemInstance>& item);
    void OnPendingSlotClicked(const RepairableItemInfo& info);
    void OnEquippedSlotClicked(const RepairableItemInfo& info);
    void OnRepairSelectedClicked();
    void OnRepairAllClicked();
    void OnRestoreSelectedClicked();
    void OnRestoreAllClicked();

    static bool CanRepair(const ItemInstance* item);
    static bool CanRestore(const ItemInstance* item);
    static bool CanRepairOrRestore(const ItemInstance* item);
    /// In coins, at least 1 for an item with a definition.
    static int CalculateRepairCost(const ItemInstance* item);
    /// In silver coins; 0 when nothing is missing.
    static int CalculateRestoreCost(const ItemInstance* item);
    /// The share of the wear that a repair applies at the quality.
    static float GetQualityDurabilityProtection(BlueprintQuality quality);
    bool TryRepair(const RepairableItemInfo& info);
    bool TryRestore(const RepairableItemInfo& info);
    int GetPlayerCoins() const;
    int GetPlayerSilverCoins() const;
    /// Backpack first; nothing is taken when the two together fall short.
    bool ConsumeCoins(int amount);
    bool ConsumeSilverCoins(int amount);

    const std::vector<RepairableItemInfo>& PendingRepairs() const { return _pendingRepairs; }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    int CountOf(const char* currency) const;
    bool Pay(const char* currency, int amount);
    /// Adds the item, or removes every entry of it when it is there.
    void TogglePending(RepairableItemInfo info);
    /// The worn items other than in `None`, in slot order.
    std::vector<RepairableItemInfo> EquippedEntries() const;
    /// Mends each entry that `canMend` accepts and `mend` pays for; gives how many were mended.
    int MendEach(const std::vector<RepairableItemInfo>& entries, bool (*canMend)(const ItemInstance*),
                 bool (RepairBenchCanvas::*mend)(const RepairableItemInfo&));
    /// Worn stats follow the new durability at once.
    void RefreshWornModifiers(const ItemInstance& item);
    void RefreshCoinTexts();
    void RebuildLists();
    void UpdateButtons();
    void RefreshAll();
    void UnbindViews();

    OptionalRef<ItemTooltip> _itemTooltip;
    std::shared_ptr<framework::SelfGrowthPrefab<RepairableItemSlot>> _pendingPool;
    std::shared_ptr<framework::SelfGrowthPrefab<RepairableItemSlot>> _equippedPool;
    std::vector<RepairableItemInfo> _pendingRepairs;
    std::shared_ptr<Inventory> _backpack;
    std::shared_ptr<Inventory> _warehouse;
    Ref<Hero> _hero;

    RINGPATH_FIELDS(RepairBenchCanvas, BaseCanvas, heroBackInventory, heroEquipmentInventory, pendingRepairContainer,
                    pendingSlotPrefab, equippedRepairContainer, equippedSlotPrefab, repairSelectedButton,
                    repairAllButton, restoreSelectedButton, restoreAllButton, repairSelectedText, repairAllText,
                    restoreSelectedText, restoreAllText, titleText, coinText, silverCoinText, dragImage,
                    OnRepairSelectedClicked, OnRepairAllClicked, OnRestoreSelectedClicked, OnRestoreAllClicked)
};

} // namespace ringpath::game
