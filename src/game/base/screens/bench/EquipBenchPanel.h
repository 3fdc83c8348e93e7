#pragma once

#include "engine/core/Color.h"
#include "game/base/screens/bench/BenchPanel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ringpath::engine {
class ScrollView;
}

namespace ringpath::game {

class EquipBenchCanvas;
class EquipBenchUnit;
struct WeaponFormulaConfig;

/// A weapon recipe as the equipment bench shows it. Its `formula` is a `WeaponFormulaConfig` row; `quality` is the
/// product's default quality, and the chosen one in a craft request.
using EquipBenchEntry = BenchEntry;

/// The body of the equipment bench, the bench frame with what the equipment bench adds: slot filters placed in the
/// template, a row of material filters, one button per quality that the bench's level allows, and page buttons that
/// scroll the list a viewport at a time. The chosen quality outlasts a rebuild and a visit, and sets the detail's
/// frame, name colour, description numbers and materials.
class EquipBenchPanel : public BenchPanel {
public:
    static constexpr Color SelectedColor{1, 0.6f, 0, 1};
    static constexpr Color NormalColor{1, 1, 1, 1};
    static constexpr std::string_view AllFilter = "全部";
    /// The material filters, matched on the recipe's ID.
    static const std::vector<std::string>& SubFilterOptions();

    OptionalRef<ScrollView> scrollRect;
    OptionalRef<Button> scrollUpButton;
    OptionalRef<Button> scrollDownButton;
    /// A button template for the material filters; its first text is the label.
    OptionalRef<Button> subFilterPrefab;
    OptionalRef<Label> detailCount;
    OptionalRef<Node> qualityButtonRoot;
    /// A button template for the qualities; its first text is the quality's name.
    OptionalRef<Button> qualityButtonPrefab;
    /// The screen that holds the panel, for the bench's level.
    OptionalRef<EquipBenchCanvas> owner;
    /// Shown over the list while the filters leave it empty.
    OptionalRef<Node> emptyHint;

    /// The slot filter of the i-th slot filter button: "全部", a `HeroSlotType` name, or empty past the last slot.
    static std::string FilterOfButton(int index);

    void UpdateSlotFilterColors();
    void OnSlotFilterSelected(std::string filter);
    void UpdateSubFilterColors();
    void OnSubFilterSelected(std::string filter);

    /// As a row's click, keeping a chosen quality above the default, as a rebuild after crafting does.
    void OnEntrySelectedWithQuality(EquipBenchEntry entry, BlueprintQuality quality);
    void OnQualitySelected(BlueprintQuality quality);
    void SetupQualityButtons(const EquipBenchEntry& entry);

    void UpdateScrollButtons();
    bool NeedsScrolling() const;
    float GetPageScrollAmount() const;
    void OnScrollUpClicked();
    void OnScrollDownClicked();
    void OnScrollValueChanged(Vector2 position);
    /// After a list rebuild: the page buttons follow once the layout has settled, two frames on.
    void RefreshScrollButtonsDelayed();

    /// Shows every recipe again and selects that one, as a row's click does.
    void SelectRecipeById(const std::string& recipeId, BlueprintQuality quality);

    BlueprintQuality SelectedQuality() const { return _selectedQuality; }
    const std::string& CurrentSubFilter() const { return _currentSubFilter; }
    int BenchLevel() const { return _benchLevel; }
    /// The quality buttons and material filters on show, in the order they were bound.
    std::vector<Ref<Button>> QualityButtons() const;
    std::vector<Ref<Button>> SubFilterButtons() const;
    const std::vector<Ref<Button>>& SlotFilterButtons() const { return _filterButtons; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

    bool PassesFilter(const BenchEntry& entry) const override;
    void SetupSubFilters() override;
    std::vector<ItemRequirement> MaterialsOf(const BenchEntry& entry) const override;
    bool CanAfford(const BenchEntry& entry) const override;
    void ShowExtra(const BenchEntry* entry) override;
    std::optional<BenchEntry> EntryForTask(const CraftingTask& task) const override;

private:
    void SetupSlotFilters();
    /// After a filter changed: the list drawn again, no recipe selected.
    void ListAnew();
    void InitializeScrollButtons();
    framework::SelfGrowthPrefab<Button>& SubFilters();
    framework::SelfGrowthPrefab<Button>& Qualities();

    std::vector<Ref<Button>> _filterButtons;
    BlueprintQuality _selectedQuality = BlueprintQuality::Normal;
    /// The quality chosen before a rebuild, kept for the recipe that the rebuild selects again.
    std::optional<BlueprintQuality> _qualityToKeep;
    bool _redrawing = false;
    int _benchLevel = 1;
    std::string _slotFilter{AllFilter};
    std::string _currentSubFilter{AllFilter};
    bool _scrollButtonsInitialized = false;
    int _scrollRefreshFrames = 0;
    std::shared_ptr<framework::SelfGrowthPrefab<Button>> subFilterGraph;
    std::shared_ptr<framework::SelfGrowthPrefab<Button>> qualityButtonGraph;

    RINGPATH_FIELDS(EquipBenchPanel, BenchPanel, scrollRect, scrollUpButton, scrollDownButton, subFilterPrefab,
                    detailCount, qualityButtonRoot, qualityButtonPrefab, owner, emptyHint, OnScrollUpClicked,
                    OnScrollDownClicked)
};

} // namespace ringpath::game
