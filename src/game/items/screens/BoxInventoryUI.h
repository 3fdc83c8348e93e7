#pragma once

#include "game/config/BlueprintQuality.h"
#include "game/config/ItemData.h"
#include "game/items/AutoSellSettings.h"
#include "game/items/Inventory.h"
#include "game/items/screens/BoxVirtualScroll.h"
#include "game/items/screens/InventoryUI.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ringpath::engine {
class Image;
class Sprite;
class Toggle;
} // namespace ringpath::engine

namespace ringpath::framework {
template <class T>
class SelfGrowthPrefab;
} // namespace ringpath::framework

namespace ringpath::game {

enum class AdUnlockType;
class Hero;
class HeroBackInventoryUI;
class HeroInventory;
class HeroInventoryUI;

/// The container on the left of the inventory screen: a loot box or resource point, a won battle's loot, the discard
/// box, or the warehouse. Over the base view it adds category tabs and sorting for the warehouse, a windowed grid for
/// long lists, pickup by double click, closing the screen once the container is empty, and in loot mode the
/// automation: selling what the hero's filters pick once everything shown is revealed, then looting one item at a
/// time.
class BoxInventoryUI : public InventoryUI {
public:
    static constexpr float AutoLootInterval = 0.3f;
    static constexpr float AutoSellDelay = 1.0f;
    /// Lists of this many entries or more are shown in a windowed grid.
    static constexpr int VirtualScrollThreshold = 50;

    enum class FilterType { Quality = 0, ItemType = 1, Slot = 2 };
    using FilterKey = std::variant<BlueprintQuality, ItemType, HeroSlotType>;

    /// One row of the compact auto-sell settings panel.
    struct AutoSellFilterItemUI {
        Ref<Node> gameObject;
        FilterType filterType = FilterType::Quality;
        FilterKey filterKey;
        OptionalRef<Toggle> toggle;
        OptionalRef<Button> button;
        OptionalRef<Image> iconImage;
        OptionalRef<Image> background;
    };

    BoxInventoryUI();
    ~BoxInventoryUI() override;

    /// Set by the inventory panel while the equipment is shown.
    Ref<HeroInventoryUI> equipmentUI;
    OptionalRef<Node> categoryTabContainer;
    OptionalRef<Node> subCategoryTabContainer;
    OptionalRef<Button> categoryTabTemplate;
    /// The main template serves when this is missing.
    OptionalRef<Button> subCategoryTabTemplate;
    OptionalRef<Button> sortButton;
    /// In the order 全部, 资源, 材料, 装备, 消耗品.
    std::vector<Ref<Sprite>> categoryIcons;
    OptionalRef<Button> autoLootButton;
    OptionalRef<Label> autoLootText;
    OptionalRef<Button> autoSellButton;
    OptionalRef<Label> autoSellText;
    OptionalRef<Node> autoSellSettingsPanel;
    OptionalRef<Node> autoSellFilterContent;
    OptionalRef<Node> autoSellFilterTemplate;
    OptionalRef<Button> autoSellSettingsCloseButton;
    OptionalRef<Sprite> autoSellCheckSprite;
    OptionalRef<Sprite> autoSellCrossSprite;
    /// The title tab over the inventory screen's container, which shows the container's name.
    OptionalRef<Label> titleText;
    /// Rows kept alive above and below the rows in sight of a long list.
    int bufferRows = 2;

    /// The merchant's and the benches' binding: all four mode flags off.
    void BindInventory(std::shared_ptr<Inventory> inv) override;
    void BindInventory(std::shared_ptr<Inventory> inv, bool enableFiltering, bool isLootMode, bool preventAutoClose,
                       bool disableAutoPickup);
    void UnbindInventory() override;
    void RefreshFast() override;
    /// Equipment goes to a free equipment slot, everything else, and equipment that finds none, to the backpack.
    void OnItemDoubleClick(UIItemSlot& slot) override;

    static bool ShouldUseVirtualScroll(const Inventory* inv);
    /// What the title tab reads for a container's name: a chest's kind in the player's words, and a gathering point
    /// without the amount that the map's plan gave it ("树 x3" reads "树").
    static std::string TitleOf(std::string_view containerName);
    void OnCategoryClicked(const std::string& category);
    void OnSubCategoryClicked(const std::string& sub);
    void OnSortClicked();
    /// The entries that pass the current category and sub-category, in container order.
    ItemList GetFilteredItems() const;
    void RefreshFiltered();
    /// Closes the inventory screen 0.1 seconds after the container was found empty, when it still is, unless the
    /// binding prevents it or a tutorial runs.
    void CheckAutoClose();
    /// Never removes cells.
    void EnsureSlotCountOptimized(int slotCount);
    void OnWarehouseItemAdded(const ItemPtr& item);
    void OnVirtualScrollChanged(Vector2 normalizedPos);

    void InitAutoLootButton();
    void UpdateAutoLootButtonText();
    void OnAutoLootClicked();
    void InitAutoSellButton();
    void UpdateAutoSellButtonText();
    void OnAutoSellClicked();
    void InitAutoSellSettingsPanel();
    void CreateAutoSellFilterItems();
    void CreateFilterItem(const std::string& label, FilterType filterType, FilterKey key);
    void RefreshAutoSellFilterStates();
    void OnFilterItemClicked(AutoSellFilterItemUI& item);
    static AutoSellFilterState GetFilterState(const AutoSellSettings& settings, const AutoSellFilterItemUI& item);
    static void SetFilterState(AutoSellSettings& settings, const AutoSellFilterItemUI& item, AutoSellFilterState state);
    void UpdateFilterItemVisual(AutoSellFilterItemUI& item, AutoSellFilterState state);
    void CloseAutoSellSettingsPanel();

    void ResetAutoSellState();
    bool HasItemsToAutoSell() const;
    /// Sells what the filters pick, and researched blueprints, into one coin entry in the container. Each entry pays
    /// its unit price times its quantity; coins are never sold.
    void ProcessAutoSellAll();
    /// The price of one unit.
    static int CalculateAutoSellPrice(const ItemInstance* item);
    static bool IsAlreadyResearchedBlueprint(const ItemInstance* item);
    void TryAutoLootOne();
    void PlayFlyAnimation(const ItemInstance& item, Vector3 startPos, Vector3 endPos);

    const std::optional<ItemType>& CurrentCategory() const { return _currentCategory; }
    const std::optional<std::string>& CurrentSubCategory() const { return _currentSubCategory; }
    bool UsesVirtualScroll() const { return _useVirtualScroll; }
    const BoxVirtualScroll& VirtualScroll() const { return _virtualScroll; }
    const std::vector<AutoSellFilterItemUI>& AutoSellFilterItems() const { return _autoSellFilterItems; }

protected:
    void OnUpdate() override;

private:
    void BindInventoryOptimized(std::shared_ptr<Inventory> inv);
    void AttachOptimizedHandlers();
    void DetachOptimizedHandlers();
    void EnterVirtualMode();
    void LeaveVirtualMode();
    Routine DelayedRefreshVirtualScroll();
    void RefreshVirtualWindow();
    void ShowVirtualEntry(UIItemSlot& slot, const ItemPtr& item);
    void InitCategoryTabs();
    void ShowSubCategoryTabs(ItemType type);
    void HideSubCategoryTabs();
    void ShowFilteredInSlot(UIItemSlot& slot, const ItemPtr& item);
    /// Puts an item on when a slot is free; false leaves it in the container.
    bool TryEquipFromBox(const ItemPtr& item, const std::shared_ptr<HeroInventory>& equipment);
    /// The partner view when it is the backpack's.
    Ref<HeroBackInventoryUI> BackpackView() const;
    std::shared_ptr<HeroInventory> EquipmentInventory() const;
    bool ShouldCloseWhenEmpty() const;
    Routine DelayedClose();
    /// Shown in loot mode once the feature is unlocked; false when hidden or missing.
    bool ShowAutomationButton(Button* button, AdUnlockType unlock, void (BoxInventoryUI::*onClick)());
    /// True while a cell shows an item that is waiting for or under search.
    bool IsRevealing() const;
    void AddPendingExploreExp() const;
    static Hero* CurrentHero();

    bool _enableFiltering = false;
    bool _isLootMode = false;
    bool _preventAutoClose = false;
    bool _disableAutoPickup = false;
    std::optional<ItemType> _currentCategory;
    std::optional<std::string> _currentSubCategory;
    std::unique_ptr<framework::SelfGrowthPrefab<Button>> _categoryPool;
    std::unique_ptr<framework::SelfGrowthPrefab<Button>> _subCategoryPool;
    /// The handlers of the optimised binding are attached.
    bool _optimizedBinding = false;
    bool _useVirtualScroll = false;
    BoxVirtualScroll _virtualScroll;

    float _autoLootTimer = 0;
    bool _autoSellChecked = false;
    bool _autoSellDelaying = false;
    float _autoSellDelayTimer = 0;
    std::vector<AutoSellFilterItemUI> _autoSellFilterItems;
    bool _autoSellSettingsInitialized = false;

    RINGPATH_FIELDS(BoxInventoryUI, InventoryUI, categoryTabContainer, subCategoryTabContainer, categoryTabTemplate,
                    subCategoryTabTemplate, sortButton, categoryIcons, autoLootButton, autoLootText, autoSellButton,
                    autoSellText, autoSellSettingsPanel, autoSellFilterContent, autoSellFilterTemplate,
                    autoSellSettingsCloseButton, autoSellCheckSprite, autoSellCrossSprite, titleText, bufferRows)
};

} // namespace ringpath::game
