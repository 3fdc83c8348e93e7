#pragma once

#include "game/base/screens/bench/BenchSettings.h"
#include "game/presentation/screens/BaseCanvas.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ringpath::engine {
class Button;
class Label;
} // namespace ringpath::engine

namespace ringpath::game {

class BenchPanel;
class Build;
class FuelBuild;
class Hero;
class Inventory;
class ItemInstance;
class ItemTooltip;

/// The screen of a crafting bench, opened as a full panel from its building: a title with the building's level and
/// an upgrade button over the bench's panel. It builds the entries from the formula table, checks and pays a craft
/// request and starts the task in the station's queue. The four benches are this one screen with four settings
/// records; their classes only name their template, settings and panel.
class BenchCanvas : public BaseCanvas {
public:
    OptionalRef<Button> upgradeButton;
    OptionalRef<Label> titleText;
    OptionalRef<Label> titleLevelText;

    virtual const BenchSettings& Settings() const = 0;
    virtual Ref<BenchPanel> Panel() const = 0;

    /// Opens the bench screen that `screen` names for a tap on `building`; false when it names no bench screen.
    static bool OpenFor(std::string_view screen, Ref<Build> building);

    void Open(CanvasType type, bool isManagerCommand) override;
    /// After the screen opened for a tap on its building and was shown.
    virtual void AfterOpen() {}
    void Close(bool isManagerCommand) override;

    /// (Re)builds the whole screen from the current state; also after every craft, cancel and upgrade.
    void ShowBench(Ref<Hero> hero, Ref<Build> building);
    void Refresh();
    void OnRequestCraft(BenchEntry entry);
    /// The checks of a craft request in order, then the materials are taken and the task started. Nothing is taken
    /// when the queue is full or the station is missing.
    bool TryStart(const BenchEntry& entry);
    /// One product of the entry (max(1, resultCount) units), or none when the product has no definition.
    std::shared_ptr<ItemInstance> CreateResultItem(const BenchEntry& entry) const;
    /// The hosting building's name: the settings', or the opening building's.
    std::string BenchName() const;
    /// 1 without a building controller, 0 when none of that name is placed.
    int GetBenchLevel() const;
    /// The recipe's `requiredBench` names this bench at a level it has reached; any row passes an unnamed bench.
    bool PassesGate(const CraftFormulaConfig& formula) const;
    /// Seconds the entry's task takes at this bench.
    float CraftTime(const BenchEntry& entry) const;

    void UpdateTitle();
    void UpdateUpgradeButtonVisibility();

    Ref<Hero> CurrentHero() const { return _currentHero; }
    Ref<Build> CurrentBuilding() const { return _building; }
    const std::shared_ptr<Inventory>& CurrentWarehouse() const { return _warehouse; }

protected:
    /// Sorted by ID with a stable sort.
    static std::vector<const CraftFormulaConfig*> SortedById(std::vector<const CraftFormulaConfig*> rows);
    /// The rows of a formula table that pass the bench gate, by ID.
    template <class Table>
    std::vector<const CraftFormulaConfig*> RowsPassingGate(const Table& table) const
    {
        std::vector<const CraftFormulaConfig*> rows;
        for (const auto& [id, row] : table)
            if (PassesGate(*row))
                rows.push_back(row.get());
        return SortedById(std::move(rows));
    }
    /// The craft formulas whose `requiredBench` is exactly `bench`, by ID.
    static std::vector<const CraftFormulaConfig*> RowsAt(std::string_view bench);
    /// The same, read once per process for each screen class `Screen`.
    template <class Screen>
    static const std::vector<const CraftFormulaConfig*>& RowsOnce(std::string_view bench)
    {
        struct Cache {
            std::optional<std::vector<const CraftFormulaConfig*>> rows;
        };
        auto& cache = Store::Get<Cache>();
        if (!cache.rows)
            cache.rows = RowsAt(bench);
        return *cache.rows;
    }
    /// Every recipe row this bench lists, in order, locked ones included; by default the craft formulas that pass
    /// the bench gate.
    virtual std::vector<const CraftFormulaConfig*> Recipes() const;
    /// The entry of a row, with its fuel, cost and room.
    virtual BenchEntry MakeEntry(const CraftFormulaConfig& formula) const;
    virtual bool CanAfford(const BenchEntry& entry) const;
    virtual bool ConsumeMaterials(const BenchEntry& entry) const;
    /// What the entry costs, as a refusal names it: "3木材+2石头".
    virtual std::string CostDescription(const BenchEntry& entry) const;
    /// Queues the task in the station's queue; no materials are taken here.
    virtual bool StartTask(const BenchEntry& entry);
    /// A tutorial that still needs the screen keeps it open.
    virtual bool KeepsOpen() const { return false; }
    virtual void AfterClose() {}

    Ref<ItemTooltip> _itemTooltip;
    Ref<Hero> _currentHero;
    Ref<Build> _building;
    std::string _benchName;
    std::shared_ptr<Inventory> _warehouse;

private:
    std::shared_ptr<Inventory> Backpack() const;
    bool IsUnlocked(const CraftFormulaConfig& formula) const;

    RINGPATH_FIELDS(BenchCanvas, BaseCanvas, upgradeButton, titleText, titleLevelText)
};

} // namespace ringpath::game
