#pragma once

#include "game/base/screens/bench/BenchCanvas.h"
#include "game/base/screens/bench/EquipBenchPanel.h"

#include <memory>
#include <string>

namespace ringpath::game {

class HeroInventoryUI;
struct WeaponFormulaConfig;

/// The screen of every equipment bench: the weapon recipes that the opening bench makes at its level (unlocked by
/// their conditions or by a researched blueprint), crafted at a quality the level allows, beside the hero's worn
/// equipment and a button to the attribute sheet. Opening leaves the panel as it was, so filters, recipe and quality
/// last from one visit to the next.
class EquipBenchCanvas : public BenchCanvas {
public:
    static const BenchSettings settings;
    static constexpr float DefaultCraftTime = 8;

    Ref<EquipBenchPanel> equipPanel;
    OptionalRef<HeroInventoryUI> heroInventoryUI;
    OptionalRef<Button> propertyButton;

    static void GetSingleton(Callback<void(Ref<EquipBenchCanvas>)> callback);

    const BenchSettings& Settings() const override { return settings; }
    Ref<BenchPanel> Panel() const override { return equipPanel; }

    /// The `defaultQuality` of the item's row; `Normal` without one.
    static BlueprintQuality GetItemDefaultQuality(const std::string& itemId);
    static const WeaponFormulaConfig& WeaponOf(const BenchEntry& entry);
    /// Opens the hero's attribute sheet as a pop-up, when the hero has a body.
    void OnPropertyButtonClick();
    void SelectRecipe(const std::string& recipeId, BlueprintQuality quality);
    /// Binds the hero's worn equipment to the view beside the list.
    void AfterOpen() override;

protected:
    void OnCreate() override;

    std::vector<const CraftFormulaConfig*> Recipes() const override;
    BenchEntry MakeEntry(const CraftFormulaConfig& formula) const override;
    bool CanAfford(const BenchEntry& entry) const override;
    bool ConsumeMaterials(const BenchEntry& entry) const override;
    std::string CostDescription(const BenchEntry& entry) const override;
    void AfterClose() override;

private:
    bool IsWeaponUnlocked(const WeaponFormulaConfig& row) const;

    RINGPATH_FIELDS(EquipBenchCanvas, BenchCanvas, equipPanel, heroInventoryUI, propertyButton, OnPropertyButtonClick)
};

} // namespace ringpath::game
