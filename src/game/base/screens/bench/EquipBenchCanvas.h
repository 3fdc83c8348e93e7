#pragma once

#include "game/base/screens/bench/EquipBenchPanel.h"
#include "game/presentation/screens/BaseCanvas.h"

#include <memory>
#include <string>

namespace ringpath::game {

class Hero;
class HeroInventoryUI;
class ItemInstance;

/// The equipment bench's screen, one for every equipment bench: the weapon recipes that the opening bench makes at
/// its level, crafted at a quality the level allows, beside the hero's worn equipment and a button to the attribute
/// sheet. Opening leaves the panel as it was, so filters, recipe and quality last from one visit to the next.
class EquipBenchCanvas : public BaseCanvas {
public:
    static constexpr float DefaultCraftTime = 8;

    Ref<EquipBenchPanel> equipPanel;
    OptionalRef<Button> upgradeButton;
    OptionalRef<Label> titleText;
    OptionalRef<Label> titleLevelText;
    OptionalRef<HeroInventoryUI> heroInventoryUI;
    OptionalRef<Button> propertyButton;

    static void GetSingleton(Callback<void(Ref<EquipBenchCanvas>)> callback);
    /// What an equipment bench's tap does: opens the screen as a full panel and shows that bench's recipes.
    static void OpenFor(std::string benchName);

    /// (Re)builds the whole screen; after a craft, a cancel or an upgrade, selection and quality stay.
    void ShowCraftOptions(std::shared_ptr<Hero> hero, std::string benchName);
    void OnRequestCraft(EquipBenchEntry entry);
    bool TryCraft(const WeaponFormulaConfig* config, BlueprintQuality quality);
    static std::shared_ptr<ItemInstance> CreateResultItem(const WeaponFormulaConfig* config, BlueprintQuality quality);
    static BlueprintQuality GetItemDefaultQuality(const std::string& itemId);

    /// The opening bench's level; 1 without a building controller.
    int GetBenchLevel() const;
    void UpdateTitle();
    void UpdateUpgradeButtonVisibility();
    void OnUpgradeButtonClick();
    void OnPropertyButtonClick();
    void SelectRecipe(const std::string& recipeId, BlueprintQuality quality);

    void Close(bool isManagerCommand) override;

    const std::string& BenchName() const { return _benchName; }

private:
    std::shared_ptr<Hero> _currentHero;
    std::string _benchName;
    std::shared_ptr<Inventory> _warehouse;
    OptionalRef<ItemTooltip> _itemTooltip;

    RINGPATH_FIELDS(EquipBenchCanvas, BaseCanvas, equipPanel, upgradeButton, titleText, titleLevelText,
                    heroInventoryUI, propertyButton, OnUpgradeButtonClick, OnPropertyButtonClick)
};

} // namespace ringpath::game
