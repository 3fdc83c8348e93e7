#pragma once

#include "engine/core/Color.h"
#include "game/items/EnchantmentData.h"
#include "game/presentation/screens/BaseCanvas.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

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
class EnchantElementButton;
class Hero;
class HeroBackInventoryUI;
class HeroInventory;
class HeroInventoryUI;
class Inventory;
class ItemInstance;
class ItemTooltip;

/// The enchanting bench's screen. On the left three tabs show the backpack, the warehouse and the equipment; a tap
/// picks a legendary or mythic piece. On the right the piece, its three slots, one button for each element with the
/// stones owned, a hint which slots the element reaches, the next cost and the enchant button, and for a piece with
/// enchant points the reforge panel, paid in silver coins. The rules are the enchant system's.
class EnchantBenchCanvas : public BaseCanvas {
public:
    static constexpr int REFORGE_COST = 50;

    OptionalRef<Button> backpackTabBtn, warehouseTabBtn, equipmentTabBtn;
    OptionalRef<HeroBackInventoryUI> heroBackInventory;
    OptionalRef<BoxInventoryUI> warehouseInventory;
    OptionalRef<Node> warehouseInventoryParent;
    OptionalRef<HeroInventoryUI> heroEquipmentInventory;
    OptionalRef<Image> selectedItemIcon, selectedItemFrame;
    OptionalRef<Label> selectedItemNameText, selectedItemDescText;
    OptionalRef<Label> enchantSlot1Text, enchantSlot2Text, enchantSlot3Text;
    OptionalRef<Node> elementsContainer;
    OptionalRef<EnchantElementButton> elementPrefab;
    OptionalRef<Label> enchantHintText, costText, currentMoneyText, remainCountText;
    OptionalRef<Button> enchantButton;
    OptionalRef<Node> reforgePanel;
    OptionalRef<Label> reforgeCostText, reforgeMoneyText;
    OptionalRef<Button> reforgeButton;

    static void GetSingleton(Callback<void(Ref<EnchantBenchCanvas>)> callback);
    /// Opens the screen as a full panel for the scene's hero.
    static void OpenForSceneHero();

    void Show(Ref<Hero> hero);
    /// 0 backpack, 1 warehouse, 2 equipment.
    void SwitchTab(int tab);
    void OnBackpackTabClick() { SwitchTab(0); }
    void OnWarehouseTabClick() { SwitchTab(1); }
    void OnEquipmentTabClick() { SwitchTab(2); }
    void OnItemClicked(const std::shared_ptr<ItemInstance>& item);
    void OnElementSelected(ElementType element);
    void OnEnchantButtonClick();
    void OnReforgeButtonClick();
    void Close(bool isManagerCommand) override;

    /// -1 when the element reaches no slot of the picked item that can take more.
    int FindAvailableSlotForElement(ElementType element) const;
    /// Puts a worn item's enchantment on the hero anew.
    void RefreshEquippedEnchantEffect(const std::shared_ptr<ItemInstance>& item);
    /// The item's "_describe" text with the numbers of its modifiers at its quality.
    static std::string GetItemDescription(const ItemInstance* item);
    /// Which of the enchantment's slots the chosen element's stones can go into, or a request to choose one.
    static std::string GetHintText(const EnchantmentData& enchantment, std::optional<ElementType> element);
    /// The name's colour while no piece is picked.
    static constexpr Color NoItemColor = Color::gray;
    /// The cost's colour while the coins fall short of it.
    static constexpr Color ShortColor = Color::red;

    void UpdateUI();
    void UpdateEnchantSlotTexts();
    void UpdateHintText();
    void UpdateEnchantButtonState();
    void UpdateReforgePanel();
    void UpdateElementButtonCounts();
    void UpdateTabHighlight();
    void ShowTooltip(const std::shared_ptr<ItemInstance>& item, Ref<RectTransform> slotRect);
    void HideTooltip();

    int CurrentTab() const { return _currentTab; }
    const std::shared_ptr<ItemInstance>& SelectedItem() const { return _selectedItem; }
    std::optional<ElementType> SelectedElement() const { return _selectedElement; }
    const std::vector<Ref<EnchantElementButton>>& ElementButtons() const { return _elementButtons; }

protected:
    void OnCreate() override;

private:
    static void SetTabSelected(Ref<Button> button, bool selected);
    /// Forgets the chosen element and lets every element button go dark.
    void ClearSelectedElement();
    void BindViews();
    void UnbindViews();
    void RefreshViews();
    Inventory* Backpack() const;
    Inventory* Warehouse() const;
    bool CanAffordNextEnchant() const;

    Ref<Hero> _currentHero;
    std::shared_ptr<Inventory> _backpack;
    std::shared_ptr<Inventory> _warehouse;
    std::shared_ptr<HeroInventory> _equipment;
    int _currentTab = 0;
    std::shared_ptr<ItemInstance> _selectedItem;
    std::optional<ElementType> _selectedElement;
    OptionalRef<ItemTooltip> _itemTooltip;
    std::shared_ptr<framework::SelfGrowthPrefab<EnchantElementButton>> _elementButtonPool;
    std::vector<Ref<EnchantElementButton>> _elementButtons;

    RINGPATH_FIELDS(EnchantBenchCanvas, BaseCanvas, backpackTabBtn, warehouseTabBtn, equipmentTabBtn, heroBackInventory,
                    warehouseInventory, warehouseInventoryParent, heroEquipmentInventory, selectedItemIcon,
                    selectedItemFrame, selectedItemNameText, selectedItemDescText, enchantSlot1Text, enchantSlot2Text,
                    enchantSlot3Text, elementsContainer, elementPrefab, enchantHintText, costText, currentMoneyText,
                    remainCountText, enchantButton, reforgePanel, reforgeCostText, reforgeMoneyText, reforgeButton,
                    OnBackpackTabClick, OnWarehouseTabClick, OnEquipmentTabClick, OnEnchantButtonClick,
                    OnReforgeButtonClick)
};

} // namespace ringpath::game
