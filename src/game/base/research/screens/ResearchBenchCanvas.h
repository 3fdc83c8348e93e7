#pragma once

#include "game/config/BlueprintQuality.h"
#include "game/presentation/screens/BaseCanvas.h"

#include <memory>
#include <vector>

namespace ringpath::engine {
class Button;
class Label;
class RectTransform;
} // namespace ringpath::engine

namespace ringpath::framework {
template <class T>
class SelfGrowthPrefab;
}

namespace ringpath::game {

class ItemInstance;
class ItemTooltip;
class ResearchBlueprintItemUI;
class ResearchedRecipeSlot;
struct WeaponFormulaConfig;

/// The research bench's screen, "研究台": on the left every blueprint stack of the backpack and the warehouse that
/// can still be researched, on the right the weapon formulas already unlocked, framed by their quality, with the
/// product's tooltip while the pointer rests on one. Selecting a blueprint and pressing "研究" researches it.
class ResearchBenchCanvas : public BaseCanvas {
public:
    OptionalRef<ResearchBlueprintItemUI> blueprintItemPrefab;
    OptionalRef<Button> upgradeButton;
    OptionalRef<Label> upgradeButtonText;
    OptionalRef<ResearchedRecipeSlot> researchedSlotPrefab;
    OptionalRef<Label> titleText;

    static void GetSingleton(Callback<void(Ref<ResearchBenchCanvas>)> callback);
    /// What the research bench's tap does.
    static void OpenBench();

    void Show();
    void OnBlueprintSelected(std::shared_ptr<ItemInstance> stack);
    void OnResearchButtonClicked();
    void OnResearchedSlotHover(const WeaponFormulaConfig* config, BlueprintQuality quality, Ref<RectTransform> rect);
    void OnResearchedSlotExit();

    const std::vector<std::shared_ptr<ItemInstance>>& AvailableBlueprints() const { return _availableBlueprints; }
    const std::shared_ptr<ItemInstance>& SelectedBlueprint() const { return _selectedBlueprint; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void RefreshBlueprintList();
    void RefreshResearchedList();
    void ClearSelection();
    void HideTooltip();

    OptionalRef<ItemTooltip> _itemTooltip;
    std::shared_ptr<framework::SelfGrowthPrefab<ResearchBlueprintItemUI>> _blueprintPool;
    std::shared_ptr<framework::SelfGrowthPrefab<ResearchedRecipeSlot>> _researchedPool;
    std::vector<std::shared_ptr<ItemInstance>> _availableBlueprints;
    std::shared_ptr<ItemInstance> _selectedBlueprint;

    RINGPATH_FIELDS(ResearchBenchCanvas, BaseCanvas, blueprintItemPrefab, upgradeButton, upgradeButtonText,
                    researchedSlotPrefab, titleText)
};

} // namespace ringpath::game
