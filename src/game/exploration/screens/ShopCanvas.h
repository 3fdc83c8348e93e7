#pragma once

#include "game/config/BlueprintQuality.h"
#include "game/exploration/screens/ShopItemInfo.h"
#include "game/presentation/screens/BaseCanvas.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ringpath::engine {
class Button;
class Image;
class Label;
class RectTransform;
} // namespace ringpath::engine

namespace ringpath::framework {
template <class T>
class SelfGrowthPrefab;
}

namespace ringpath::game {

class BoxInventoryUI;
class HeroBackInventoryUI;
class HeroInventory;
class HeroInventoryUI;
class Inventory;
class ItemData;
class ItemInstance;
class ItemTooltip;
struct PlayerItemViews;
class ShopItemSlot;

/// A shop screen: offers on one side, the player's backpack, warehouse or equipment on the other (three tabs), and a
/// detail in the middle that buys or sells one or all. Everything is paid in "钱币", counted over backpack and
/// warehouse. The wandering merchant and the vending machine are this one shop with two stocks; each fills
/// `_shopItems` and may change the few rules below that differ between them.
class ShopCanvas : public BaseCanvas {
public:
    static constexpr const char* CoinName = "钱币";

    OptionalRef<Button> backpackTabBtn, warehouseTabBtn, equipmentTabBtn;
    OptionalRef<HeroBackInventoryUI> heroBackInventory;
    OptionalRef<BoxInventoryUI> warehouseInventory;
    OptionalRef<Node> BoxInventoryParent;
    OptionalRef<HeroInventoryUI> heroEquipmentInventory;
    OptionalRef<Node> shopItemContainer;
    OptionalRef<ShopItemSlot> shopItemPrefab;
    OptionalRef<Node> detailPanel;
    OptionalRef<Image> detailIcon, detailFrameImage, detailTitleImage;
    OptionalRef<Label> detailName, detailDescription, detailPrice, detailCount;
    OptionalRef<Button> actionButton;
    OptionalRef<Label> actionButtonText;
    OptionalRef<Button> actionAllButton;
    OptionalRef<Label> actionAllButtonText;
    OptionalRef<Node> durabilityBar;
    OptionalRef<Image> durabilityFill;
    OptionalRef<Label> durabilityText;
    OptionalRef<Label> titleText, coinText;

    /// 0 backpack, 1 warehouse, 2 equipment.
    void SwitchTab(int tab);
    int CurrentTab() const { return _currentTab; }
    void OnBackpackTabClick() { SwitchTab(0); }
    void OnWarehouseTabClick() { SwitchTab(1); }
    void OnEquipmentTabClick() { SwitchTab(2); }

    void RefreshShopList();
    virtual void UpdateTitle() {}
    void UpdateCoinDisplay();
    /// Backpack and warehouse together.
    int GetPlayerCoins() const;
    /// Backpack first, then the warehouse; false and nothing taken when they fall short.
    bool ConsumeCoins(int amount);
    /// Whether the backpack takes `count` new units of the offer as they would arrive.
    bool CanAddToBackpack(const ShopItemInfo& offer, int count) const;
    /// Per unit, at least 1; 0 without an item.
    int CalculateSellPrice(const ItemInstance* item) const;
    /// The item's "_describe" text with its modifiers' numbers at that quality.
    static std::string GetItemEffectDescription(Ref<ItemData> data, BlueprintQuality quality);

    void OnShopItemClicked(int offerIndex);
    void OnPlayerItemClicked(const std::shared_ptr<ItemInstance>& item);
    void ShowBuyDetail(int offerIndex);
    void ShowSellDetail(const std::shared_ptr<ItemInstance>& item);
    void HideDetail();
    void OnActionButtonClicked();
    void OnActionAllButtonClicked();
    /// Logs the refusal and changes nothing when the coins, the stock or the backpack's room fall short.
    void TryBuy(int count);
    void TrySell(int count);
    void ShowTooltip(const std::shared_ptr<ItemInstance>& item, Ref<RectTransform> slotRect);
    void HideTooltip();

    const std::shared_ptr<ShopItemList>& ShopItems() const { return _shopItems; }
    std::optional<int> SelectedOffer() const { return _selectedOffer; }
    const std::shared_ptr<ItemInstance>& SelectedPlayerItem() const { return _selectedPlayerItem; }
    bool IsBuyMode() const { return _isBuyMode; }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The hero's backpack and equipment, and the base's warehouse or the one that the base left behind.
    void TakePlayerContainers();
    /// The share of the maximum durability that an offer shows in the detail.
    virtual float ShownDurabilityShare(const ShopItemInfo& offer) const;
    /// The share of the item's worth that a sale pays.
    virtual float SellShare() const = 0;
    virtual std::string FormatCoins(int coins) const;
    /// What a sale logs when the backpack could not take the coins.
    virtual std::string_view FullBackpackSaleMessage() const { return "背包已满，请先卖掉整组物品或清理背包"; }
    /// After the stock of an offer went down by a purchase.
    virtual void OnOfferBought(const ShopItemInfo& /*offer*/) {}
    /// Tints the chosen tab; the others go back to normal.
    virtual void SetTabSelected(Ref<Button> tab, bool selected);

    std::shared_ptr<ShopItemList> _shopItems = std::make_shared<ShopItemList>();
    std::shared_ptr<Inventory> _backpack;
    std::shared_ptr<Inventory> _warehouse;
    std::shared_ptr<HeroInventory> _equipment;

private:
    void UpdateTabHighlight();
    PlayerItemViews Views() const;
    void UnbindViews();
    void RefreshViews();
    /// The offer's place when it is still in the list.
    ShopItemInfo* Offer(std::optional<int> offerIndex);
    int AffordableCount(const ShopItemInfo& offer) const;
    void ShowDurability(float current, float maximum);
    /// Removes `count` units of the item from where the current tab shows it; false when it is not there.
    bool RemoveSold(const std::shared_ptr<ItemInstance>& item, int count);

    OptionalRef<ItemTooltip> _itemTooltip;
    std::shared_ptr<framework::SelfGrowthPrefab<ShopItemSlot>> shopPool;
    std::optional<int> _selectedOffer;
    std::shared_ptr<ItemInstance> _selectedPlayerItem;
    bool _isBuyMode = false;
    int _currentTab = 0;

    RINGPATH_FIELDS(ShopCanvas, BaseCanvas, backpackTabBtn, warehouseTabBtn, equipmentTabBtn, heroBackInventory,
                    warehouseInventory, BoxInventoryParent, heroEquipmentInventory, shopItemContainer, shopItemPrefab,
                    detailPanel, detailIcon, detailFrameImage, detailTitleImage, detailName, detailDescription,
                    detailPrice, detailCount, actionButton, actionButtonText, actionAllButton, actionAllButtonText,
                    durabilityBar, durabilityFill, durabilityText, titleText, coinText, OnBackpackTabClick,
                    OnWarehouseTabClick, OnEquipmentTabClick, OnActionButtonClicked, OnActionAllButtonClicked)
};

} // namespace ringpath::game
