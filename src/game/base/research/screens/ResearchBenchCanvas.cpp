/*
 * Runs the bench screen by filling two pooled lists from BlueprintResearchSystem, holding one
 * selected stack and handing it to the system when the button is pressed. A row's click arrives in
 * OnBlueprintSelected, which updates the row markers and the button together.
 * OnResearchButtonClicked then finds the inventory that holds the stack and, on success, clears
 * the selection and rebuilds both lists. The researched side reports hover and exit, which drive
 * one tooltip made on first use.
 */
#include "game/base/research/screens/ResearchBenchCanvas.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/pools/SelfGrowthPrefab.h"
#include "game/base/BuildController.h"
#include "game/base/research/BlueprintResearchSystem.h"
#include "game/base/research/screens/ResearchBlueprintItemUI.h"
#include "game/base/research/screens/ResearchedRecipeSlot.h"
#include "game/config/DataManager.h"
#include "game/config/PrefabManager.h"
#include "game/hero/Hero.h"
#include "game/hub/GameContent.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/ItemTooltip.h"

namespace ringpath::game {

RINGPATH_REGISTER(ResearchBenchCanvas)

namespace {

constexpr const char* Title = "研究台";
constexpr const char* ResearchLabel = "研究";

} // namespace

void ResearchBenchCanvas::GetSingleton(Callback<void(Ref<ResearchBenchCanvas>)> callback)
{
    BaseCanvas::GetSingleton<ResearchBenchCanvas>(std::move(callback));
}

void ResearchBenchCanvas::OpenBench()
{
    // The screen is only in hand inside the callback, so opening and filling it both happen there.
    GetSingleton(Callback<void(Ref<ResearchBenchCanvas>)>::Unowned([](Ref<ResearchBenchCanvas> screen) {
        screen->Open(CanvasType::FullPanel, false);
        screen->Show();
    }));
}

void ResearchBenchCanvas::OnCreate()
{
    BaseCanvas::OnCreate();
    // Despite its name, this button starts the research.
    if (upgradeButton)
        upgradeButton->onClick.Add(this, &ResearchBenchCanvas::OnResearchButtonClicked);
}

void ResearchBenchCanvas::OnDestroy()
{
    // The stacks are shared, so they are let go here to keep a destroyed screen from holding them
    // alive.
    BaseCanvas::OnDestroy();
    _availableBlueprints.clear();
    _selectedBlueprint = nullptr;
}

// Each opening starts over with fresh lists, nothing selected and no tooltip left from the last
// visit.
void ResearchBenchCanvas::Show()
{
    if (titleText)
        titleText->SetText(Title);
    RefreshBlueprintList();
    RefreshResearchedList();
    ClearSelection();
    HideTooltip();
    if (upgradeButtonText)
        upgradeButtonText->SetText(ResearchLabel);
}

// Rebuilds the rows and _availableBlueprints together, in the same order. Both are emptied before
// the system is looked up, so without a system the list is blank rather than stale. Without the
// row prefab neither is touched.
void ResearchBenchCanvas::RefreshBlueprintList()
{
    if (!blueprintItemPrefab)
        return;
    if (!_blueprintPool)
        _blueprintPool = std::make_shared<framework::SelfGrowthPrefab<ResearchBlueprintItemUI>>(
            Ref<ResearchBlueprintItemUI>(blueprintItemPrefab), false);
    _blueprintPool->DestroyAllGC();
    _availableBlueprints.clear();
    const BlueprintResearchSystem* research = BlueprintResearchSystem::Instance();
    if (!research)
        return;
    _availableBlueprints = research->GetAvailableBlueprints();
    for (const std::shared_ptr<ItemInstance>& stack : _availableBlueprints)
        _blueprintPool->GetNext(true)->Setup(stack,
                                             BlueprintResearchSystem::GetRecipeForBlueprint(stack->data->itemName),
                                             {this, &ResearchBenchCanvas::OnBlueprintSelected});
}

// Also runs after each successful research, since that can add a formula or raise the quality of
// one already shown.
void ResearchBenchCanvas::RefreshResearchedList()
{
    if (!researchedSlotPrefab)
        return;
    if (!_researchedPool)
        _researchedPool = std::make_shared<framework::SelfGrowthPrefab<ResearchedRecipeSlot>>(
            Ref<ResearchedRecipeSlot>(researchedSlotPrefab), false);
    _researchedPool->DestroyAllGC();
    const BlueprintResearchSystem* research = BlueprintResearchSystem::Instance();
    if (!research)
        return;
    // Only weapon formulas are shown; craft formulas unlocked by a blueprint are not.
    for (const auto& [recipeId, quality] : research->GetResearchedRecipes())
        if (const WeaponFormulaConfig* row = DataManager::Find(DataManager::WeaponFormulaConfigData(), recipeId))
            _researchedPool->GetNext(true)->Setup(row, quality, {this, &ResearchBenchCanvas::OnResearchedSlotHover},
                                                  {this, &ResearchBenchCanvas::OnResearchedSlotExit});
}

// The one place that changes the selection; null means nothing is selected. Rows are matched by
// pointer, so of two stacks of the same blueprint only the chosen one is marked.
void ResearchBenchCanvas::OnBlueprintSelected(std::shared_ptr<ItemInstance> stack)
{
    _selectedBlueprint = std::move(stack);
    if (_blueprintPool)
        _blueprintPool->Foreach(
            [&](ResearchBlueprintItemUI& row) { row.SetSelected(row.Blueprint() == _selectedBlueprint); });
    if (upgradeButton)
        upgradeButton->SetInteractable(_selectedBlueprint != nullptr);
}

void ResearchBenchCanvas::ClearSelection()
{
    OnBlueprintSelected(nullptr);
}

void ResearchBenchCanvas::OnResearchButtonClicked()
{
    BlueprintResearchSystem* research = BlueprintResearchSystem::Instance();
    if (!_selectedBlueprint || !research)
        return;
    // The list mixes stacks from both inventories without noting their origin, so the holder is
    // looked up now, backpack first. A stack found in neither ends in the warning, with nothing
    // consumed.
    Inventory* source = nullptr;
    const Ref<Hero> hero = Hero::SceneHero();
    const Ref<BuildController> builds = GameContent::Context().buildCtrl;
    if (hero && hero->backpack && hero->backpack->Contains(_selectedBlueprint.get()))
        source = hero->backpack.get();
    else if (const std::shared_ptr<Inventory> warehouse = builds ? builds->GetWarehouseStorage() : nullptr;
             warehouse && warehouse->Contains(_selectedBlueprint.get()))
        source = warehouse.get();
    if (!source) {
        Log::Warning("找不到图纸所在的背包");
        return;
    }
    // A refusal leaves the selection and both lists as they were.
    if (!research->ResearchBlueprint(_selectedBlueprint, source))
        return;
    // Even with units left, the stack is now researched at its quality and drops out of the list,
    // so it must not stay selected.
    ClearSelection();
    RefreshBlueprintList();
    RefreshResearchedList();
}

void ResearchBenchCanvas::OnResearchedSlotHover(const WeaponFormulaConfig* config, BlueprintQuality quality,
                                                Ref<RectTransform> rect)
{
    if (!config)
        return;
    if (!_itemTooltip)
        _itemTooltip = ItemTooltip::Create(GetNode());
    // The tooltip shows an item instance, so a single one is made just for it, carrying the
    // researched quality.
    const Ref<ItemData> data = PrefabManager::GetItemData(config->ID);
    if (_itemTooltip && data)
        _itemTooltip->Show(std::make_shared<ItemInstance>(data, 1, false, quality), rect);
}

void ResearchBenchCanvas::OnResearchedSlotExit()
{
    HideTooltip();
}

void ResearchBenchCanvas::HideTooltip()
{
    if (_itemTooltip)
        _itemTooltip->Hide();
}

} // namespace ringpath::game
