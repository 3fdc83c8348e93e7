#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/base/screens/bench/BenchSettings.h"
#include "game/items/FormulaCostExtensions.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ringpath::engine {
class Button;
class Image;
class Label;
} // namespace ringpath::engine

namespace ringpath::framework {
template <class T>
class SelfGrowthPrefab;
}

namespace ringpath::game {

class BenchUnit;
class CraftMaterialSlot;
class CraftQueueSlot;
struct CraftingTask;
class FuelBuild;
class FuelSlotUI;
class Inventory;
class ItemInstance;
class ItemTooltip;

/// The body of a crafting bench's screen: the recipe list on the left under an optional bar of filters, the
/// selected recipe's detail on the right (product, description, one row per material, the craft button), the fuel
/// area of a station that burns fuel, and the station's queue along the bottom, where finished products are claimed
/// and tasks cancelled. Every bench uses it with its own settings; the equipment bench adds its own parts through
/// the hooks at the end.
class BenchPanel : public Component {
public:
    // Each template marks the place of its list in the layout; the roots are layout holders.
    OptionalRef<Node> contentRoot;
    OptionalRef<BenchUnit> unitPrefab;
    /// A template whose child "root" carries the button and, below it, its text.
    OptionalRef<Node> filterButtonPrefab;
    OptionalRef<Node> filterButtonRoot;
    OptionalRef<Node> detailPanel;
    OptionalRef<Image> detailIcon;
    OptionalRef<Image> detailFrameImage;
    OptionalRef<Image> detailTitleImage;
    OptionalRef<Label> detailName;
    OptionalRef<Label> detailDesc;
    /// Shown in the detail's place while no recipe is chosen.
    OptionalRef<Node> detailHint;
    OptionalRef<Node> materialsRoot;
    OptionalRef<CraftMaterialSlot> materialSlotPrefab;
    OptionalRef<Button> craftButton;
    OptionalRef<Label> craftButtonText;
    OptionalRef<Label> fuelText;
    OptionalRef<Button> addFuelButton;
    /// Pops up over the screen; a press outside it closes it.
    OptionalRef<Node> fuelSelectionPanel;
    OptionalRef<Node> fuelSelectionRoot;
    OptionalRef<FuelSlotUI> fuelSlotPrefab;
    OptionalRef<Node> queueRoot;
    OptionalRef<CraftQueueSlot> queueSlotPrefab;

    /// The screen's own tooltip, for the queue's previews.
    Ref<ItemTooltip> itemTooltip;

    /// The bench's settings; the screen sets them before each show.
    void Configure(const BenchSettings& settings) { _settings = settings; }
    const BenchSettings& Settings() const { return _settings; }

    /// Takes the new state and redraws everything, selecting again the recipe that was selected, by its ID.
    /// `station` is the fuel-burning building, none for a bench without fuel.
    void Show(std::vector<BenchEntry> entries, Callback<void(BenchEntry)> onRequestCraft,
              std::shared_ptr<Inventory> backpack, std::shared_ptr<Inventory> warehouse, Ref<FuelBuild> station,
              Action onRefreshRequest);

    void SetupFilters();
    void UpdateFilterColors();
    void OnFilterSelected(std::string filter);
    void ResetFilter();

    void RefreshList();
    void OnEntrySelected(BenchEntry entry);
    void ShowDetail(const BenchEntry& entry);
    void HideDetail();
    void ClearSelection();
    /// Backpack and warehouse together; 0 for no definition.
    int GetOwnedCount(Ref<ItemData> data) const;
    /// Reads every entry's `canAfford` again from the inventories and redraws rows and detail, keeping the
    /// selection, the filter and an open fuel list.
    void RefreshAffordability();

    void RefreshFuel();
    void SetupFuelButton();
    void ToggleFuelSelection();
    void ShowFuelSelection();
    /// Every stack that burns (fuel value above 0), in the inventory's order.
    static void CollectFuelItems(const Inventory* inventory, std::vector<std::shared_ptr<ItemInstance>>& result);
    void OnFuelSelected(std::shared_ptr<ItemInstance> fuelItem);
    void CheckCloseFuelPanel();

    void RefreshQueue();
    void OnQueueChanged(CraftingStationType station);
    /// Claims every finished product that the backpack or the warehouse can take; the rest wait in the queue.
    void OnClaimCompleted(Ref<CraftQueueSlot> slot);
    /// Cancels the running task at that place, when it is still the task the slot showed and its materials fit
    /// back into the backpack and the warehouse; then the screen is rebuilt.
    void CancelTaskByTask(const CraftingTask& task, int index);
    /// False, giving back nothing, when the materials would not all fit.
    bool ReturnMaterials(const BenchEntry& entry);
    void OnCancelTask(Ref<CraftQueueSlot> slot);

    void SetUnitsInteractable(bool interactable);
    void SetTooltip(Ref<ItemTooltip> tooltip) { itemTooltip = tooltip; }
    Ref<Button> AddFuelButton() const { return addFuelButton; }
    const std::optional<BenchEntry>& SelectedEntry() const { return _selectedEntry; }
    const std::string& CurrentFilter() const { return _currentFilter; }
    const std::vector<BenchEntry>& Entries() const { return _allEntries; }
    const std::shared_ptr<Inventory>& Backpack() const { return _backpack; }
    const std::shared_ptr<Inventory>& Warehouse() const { return _warehouse; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // Hooks for the equipment bench.
    /// The filter bar's options, the first of which shows everything.
    virtual std::vector<std::string> FilterOptions() const;
    virtual std::string FilterLabel(const std::string& option) const;
    virtual bool PassesFilter(const BenchEntry& entry) const;
    /// After the filter bar: a second row of filters.
    virtual void SetupSubFilters() {}
    /// A filter button's "root": its text coloured and the whole grown while it is chosen.
    static void HighlightFilter(Ref<Node> root, bool selected);
    /// What the entry costs at its quality.
    virtual std::vector<ItemRequirement> MaterialsOf(const BenchEntry& entry) const;
    virtual bool CanAfford(const BenchEntry& entry) const;
    /// A further area of the detail; called with none when the detail hides.
    virtual void ShowExtra(const BenchEntry* /*entry*/) {}
    /// The recipe row of a task's ID.
    virtual std::optional<BenchEntry> EntryForTask(const CraftingTask& task) const;

    std::vector<BenchEntry> _allEntries;
    std::optional<BenchEntry> _selectedEntry;
    std::string _currentFilter;

private:
    framework::SelfGrowthPrefab<BenchUnit>& Units();
    framework::SelfGrowthPrefab<CraftMaterialSlot>& MaterialSlots();
    framework::SelfGrowthPrefab<FuelSlotUI>& FuelSlots();
    framework::SelfGrowthPrefab<CraftQueueSlot>& QueueSlots();
    framework::SelfGrowthPrefab<Node>& FilterGraph();
    void Report(std::string_view name) const;
    float FuelRemaining() const;
    bool QueueHasRoom() const;
    void ShowMaterials(const BenchEntry& entry);
    void ShowCraftButton(const BenchEntry& entry);
    /// False without a queue; true when the request is done with, whether or not it cancelled.
    bool CancelAt(const CraftingTask& task, int index);

    BenchSettings _settings;
    Callback<void(BenchEntry)> _onRequestCraft;
    Action _onRefreshRequest;
    std::shared_ptr<Inventory> _backpack;
    std::shared_ptr<Inventory> _warehouse;
    Ref<FuelBuild> _station;
    bool _listening = false;
    std::shared_ptr<framework::SelfGrowthPrefab<BenchUnit>> unitGraph;
    std::shared_ptr<framework::SelfGrowthPrefab<CraftMaterialSlot>> materialSlots;
    std::shared_ptr<framework::SelfGrowthPrefab<FuelSlotUI>> fuelSlots;
    std::shared_ptr<framework::SelfGrowthPrefab<CraftQueueSlot>> queueSlots;
    std::shared_ptr<framework::SelfGrowthPrefab<Node>> filterGraph;

    RINGPATH_FIELDS(BenchPanel, Component, contentRoot, unitPrefab, filterButtonPrefab, filterButtonRoot, detailPanel,
                    detailIcon, detailFrameImage, detailTitleImage, detailName, detailDesc, detailHint, materialsRoot,
                    materialSlotPrefab, craftButton, craftButtonText, fuelText, addFuelButton, fuelSelectionPanel,
                    fuelSelectionRoot, fuelSlotPrefab, queueRoot, queueSlotPrefab)
};

} // namespace ringpath::game
