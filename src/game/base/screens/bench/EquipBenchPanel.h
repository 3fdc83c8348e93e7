#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/config/BlueprintQuality.h"
#include "game/config/ConfigRecords.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ringpath::engine {
class Button;
class Image;
class Label;
class ScrollView;
} // namespace ringpath::engine

namespace ringpath::framework {
template <class T>
class SelfGrowthPrefab;
}

namespace ringpath::game {

class CraftMaterialSlot;
class CraftQueueSlot;
class EquipBenchUnit;
class Inventory;
class ItemData;
class ItemTooltip;

/// One weapon recipe as the equipment bench shows it, taken afresh at every show. In a craft request `quality` is the
/// chosen quality; otherwise it is the product's default.
struct EquipBenchEntry {
    const WeaponFormulaConfig* config = nullptr;
    bool unlocked = false;
    bool canAfford = false;
    /// Whether the backpack could take the product; nothing on the screen depends on it.
    bool hasSpace = false;
    BlueprintQuality quality = BlueprintQuality::Normal;

    const std::string& Id() const;
};

/// The body of the equipment bench: the recipes filtered by slot and by material, the chosen recipe's detail with one
/// button per quality that the bench's level allows, and the bench's queue. Page buttons scroll the list a viewport
/// at a time.
class EquipBenchPanel : public Component {
public:
    static constexpr Color SelectedColor{1, 0.6f, 0, 1};
    static constexpr Color NormalColor{1, 1, 1, 1};
    /// The material filters, matched on the recipe's ID.
    static const std::vector<std::string>& SubFilterOptions();

    OptionalRef<Node> contentRoot;
    OptionalRef<EquipBenchUnit> unitPrefab;
    OptionalRef<ScrollView> scrollRect;
    OptionalRef<Button> scrollUpButton;
    OptionalRef<Button> scrollDownButton;
    /// Its children are the slot filters: "全部" first, then one per `HeroSlotType` from 1 on, by position.
    OptionalRef<Node> filterButtonRoot;
    OptionalRef<Button> subFilterPrefab;
    OptionalRef<Node> detailPanel;
    OptionalRef<Image> detailIcon;
    OptionalRef<Image> detailFrameImage;
    OptionalRef<Image> detailTitleImage;
    OptionalRef<Label> detailName;
    OptionalRef<Label> detailCount;
    OptionalRef<Label> detailDesc;
    OptionalRef<Node> materialsRoot;
    OptionalRef<CraftMaterialSlot> materialSlotPrefab;
    OptionalRef<Button> craftButton;
    OptionalRef<Label> craftButtonText;
    OptionalRef<Node> qualityButtonRoot;
    OptionalRef<Button> qualityButtonPrefab;
    OptionalRef<Node> queueRoot;
    OptionalRef<CraftQueueSlot> queueSlotPrefab;
    OptionalRef<ItemTooltip> itemTooltip;

    void Show(std::vector<EquipBenchEntry> entries, Callback<void(EquipBenchEntry)> onRequestCraft,
              std::shared_ptr<Inventory> backpack, std::shared_ptr<Inventory> warehouse, int benchLevel,
              Callback<void()> onRefreshRequest);

    void SetupFilters();
    void UpdateFilterColors();
    void OnFilterSelected(std::string filter);
    void SetupSubFilters();
    void UpdateSubFilterColors();
    void OnSubFilterSelected(std::string filter);
    /// The slot filter of the i-th filter button: "全部", a `HeroSlotType` name, or empty past the last slot.
    static std::string FilterOfButton(int index);

    void RefreshList();
    void OnEntrySelected(EquipBenchEntry entry);
    /// Keeps a chosen quality above the default, as a rebuild after crafting does.
    void OnEntrySelectedWithQuality(EquipBenchEntry entry, BlueprintQuality quality);
    void OnQualitySelected(BlueprintQuality quality);
    void ShowDetail(const EquipBenchEntry& entry);
    void HideDetail();
    void SetupQualityButtons(const EquipBenchEntry& entry);

    int GetOwnedCount(Ref<ItemData> data) const;
    /// The numbers of the product's modifiers at that quality, "@" rounds as numbers of their own.
    static std::vector<float> GetModifierValuesForQuality(Ref<ItemData> itemData, BlueprintQuality quality);
    static std::string FormatWithValues(const std::string& text, const std::vector<float>& values);

    void RefreshQueue();
    void OnClaimCompleted(Ref<CraftQueueSlot> slot);
    void CancelTaskByTask(Ref<CraftQueueSlot> slot);
    void OnCancelTask(Ref<CraftQueueSlot> slot);

    void InitializeScrollButtons();
    void UpdateScrollButtons();
    bool NeedsScrolling() const;
    float GetPageScrollAmount() const;
    void OnScrollUpClicked();
    void OnScrollDownClicked();
    void OnScrollValueChanged(float position);
    void RefreshScrollButtonsDelayed();

    void SelectRecipeById(const std::string& recipeId, BlueprintQuality quality);
    void SetTooltip(Ref<ItemTooltip> tooltip);

    const std::vector<EquipBenchEntry>& AllEntries() const { return _allEntries; }
    const std::optional<EquipBenchEntry>& SelectedEntry() const { return _selectedEntry; }
    BlueprintQuality SelectedQuality() const { return _selectedQuality; }
    const std::string& CurrentFilter() const { return _currentFilter; }
    const std::string& CurrentSubFilter() const { return _currentSubFilter; }
    int BenchLevel() const { return _benchLevel; }
    /// The rows, quality buttons and material filters on show, in the order they were bound.
    std::vector<Ref<EquipBenchUnit>> ListedUnits() const;
    std::vector<Ref<Button>> QualityButtons() const;
    std::vector<Ref<Button>> SubFilterButtons() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    RINGPATH_FIELDS(EquipBenchPanel, Component, contentRoot, unitPrefab, scrollRect, scrollUpButton, scrollDownButton,
                    filterButtonRoot, subFilterPrefab, detailPanel, detailIcon, detailFrameImage, detailTitleImage,
                    detailName, detailCount, detailDesc, materialsRoot, materialSlotPrefab, craftButton,
                    craftButtonText, qualityButtonRoot, qualityButtonPrefab, queueRoot, queueSlotPrefab,
                    OnScrollUpClicked, OnScrollDownClicked)

    std::vector<EquipBenchEntry> _allEntries;
    Callback<void(EquipBenchEntry)> _onRequestCraft;
    Callback<void()> _onRefreshRequest;
    std::optional<EquipBenchEntry> _selectedEntry;
    BlueprintQuality _selectedQuality = BlueprintQuality::Normal;
    int _benchLevel = 1;
    std::string _currentFilter = "全部";
    std::string _currentSubFilter = "全部";
    std::shared_ptr<Inventory> _backpack;
    std::shared_ptr<Inventory> _warehouse;
    std::vector<Ref<Button>> _filterButtons;
    bool _scrollButtonsInitialized = false;
    int _scrollRefreshFrames = 0;
    std::shared_ptr<framework::SelfGrowthPrefab<EquipBenchUnit>> unitGraph;
    std::shared_ptr<framework::SelfGrowthPrefab<CraftMaterialSlot>> materialSlots;
    std::shared_ptr<framework::SelfGrowthPrefab<Button>> subFilterGraph;
    std::shared_ptr<framework::SelfGrowthPrefab<Button>> qualityButtonGraph;
};

} // namespace ringpath::game
