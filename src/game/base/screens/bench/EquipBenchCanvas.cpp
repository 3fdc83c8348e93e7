/*
 * Supplies the bench screen with weapon recipes, their unlock state and their costs, and shows the
 * hero's worn equipment beside them. Recipes yields weapon rows and MakeEntry turns a row into an
 * entry at the item's default quality. The affordability check, the payment and the cost text all
 * use the quality stored in the entry, so a change of quality carries through to each of them. The
 * panel gets a link back to this screen in OnCreate, which it uses to read the bench level.
 */
#include "game/base/screens/bench/EquipBenchCanvas.h"

#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "game/base/crafting/CraftingStationType.h"
#include "game/base/research/BlueprintResearchSystem.h"
#include "game/base/screens/bench/EquipBenchUnit.h"
#include "game/base/unlock/BuildUnlockSystem.h"
#include "game/base/unlock/UnlockCondition.h"
#include "game/combat/screens/CharacterInfoCanvas.h"
#include "game/config/DataManager.h"
#include "game/hero/Hero.h"
#include "game/items/FormulaCostExtensions.h"
#include "game/items/HeroInventory.h"
#include "game/items/Inventory.h"
#include "game/items/screens/HeroInventoryUI.h"
#include "game/items/screens/ItemTooltip.h"

namespace ringpath::game {

RINGPATH_REGISTER(EquipBenchCanvas)
RINGPATH_REGISTER(EquipBenchUnit)

const BenchSettings EquipBenchCanvas::settings{
    .station = CraftingStationType::EquipBench,
    .dimsFrame = true,
    .describe = DescribeNumbers::AfterColonAndRounds,
    .describesQuality = true,
    .craftTime = BenchCraftTime::RecipeToken,
    .defaultCraftTime = DefaultCraftTime,
    .craftLabel = "制作",
    .missingActorWarning = "缺少英雄实例，无法制作装备。",
    .badRequestWarning = "制作参数不足，无法开始制作。",
    .missingMaterialsWarning = "材料不足，无法制作 {0}，需要：{1}。",
    .gateWarning = "该制作需要 {0}，当前装备台为 {1} Lv.{2}。",
    .startedLog = "开始制作 {0}{2}，制作时间 {1}秒",
    .cancelLog = "取消制作: ",
    .freshOpening = false,
    .hidesInventoryTooltip = false,
};

void EquipBenchCanvas::GetSingleton(Callback<void(Ref<EquipBenchCanvas>)> callback)
{
    BaseCanvas::GetSingleton<EquipBenchCanvas>(std::move(callback));
}

void EquipBenchCanvas::OnCreate()
{
    BenchCanvas::OnCreate();
    // The panel reads the bench level through this link when it sets up its filters. equipPanel is
    // used without a check, so it has to be assigned.
    equipPanel->owner = Ref<EquipBenchCanvas>(this);
}

const WeaponFormulaConfig& EquipBenchCanvas::WeaponOf(const BenchEntry& entry)
{
    // Every entry of this screen is made from a weapon row.
    return static_cast<const WeaponFormulaConfig&>(*entry.formula);
}

BlueprintQuality EquipBenchCanvas::GetItemDefaultQuality(const std::string& itemId)
{
    const ItemConfig* row = DataManager::Find(DataManager::ItemConfigData(), itemId);
    return row ? static_cast<BlueprintQuality>(row->defaultQuality) : BlueprintQuality::Normal;
}

// Only weapon rows are returned here, which is what makes the downcasts in MakeEntry and WeaponOf
// valid.
std::vector<const CraftFormulaConfig*> EquipBenchCanvas::Recipes() const
{
    return RowsPassingGate(DataManager::WeaponFormulaConfigData());
}

bool EquipBenchCanvas::IsWeaponUnlocked(const WeaponFormulaConfig& row) const
{
    const BuildUnlockSystem* unlocks = BuildUnlockSystem::Instance();
    // Without an unlock system, a row counts as unlocked only if it lists no conditions. A row
    // that fails either test can still be opened by a researched blueprint below.
    if (unlocks ? unlocks->IsWeaponUnlocked(row.ID) : UnlockConditionExtensions::GetUnlockConditions(&row).empty())
        return true;
    const BlueprintResearchSystem* research = BlueprintResearchSystem::Instance();
    return research && research->IsRecipeUnlockedByBlueprint(row.ID);
}

BenchEntry EquipBenchCanvas::MakeEntry(const CraftFormulaConfig& formula) const
{
    const auto& row = static_cast<const WeaponFormulaConfig&>(formula);
    BenchEntry entry{.formula = &row, .unlocked = IsWeaponUnlocked(row), .quality = GetItemDefaultQuality(row.ID)};
    // Computed after the entry is built because the cost depends on its quality. A locked recipe
    // is marked as not affordable without looking at any stock.
    entry.canAfford = entry.unlocked && CanAfford(entry);
    const auto backpack = _currentHero ? _currentHero->backpack : nullptr;
    // Space is tested with a real product item, so it needs an unlocked recipe and a backpack;
    // otherwise hasSpace keeps its initial value.
    if (entry.unlocked && backpack)
        if (const auto product = CreateResultItem(entry))
            entry.hasSpace = backpack->CanAddItem(product);
    return entry;
}

bool EquipBenchCanvas::CanAfford(const BenchEntry& entry) const
{
    const auto backpack = _currentHero ? _currentHero->backpack : nullptr;
    // Without a hero the backpack pointer passed on is null, leaving only the warehouse as a
    // possible source.
    return FormulaCostExtensions::CanAfford(&WeaponOf(entry), backpack.get(), _warehouse.get(), entry.quality);
}

bool EquipBenchCanvas::ConsumeMaterials(const BenchEntry& entry) const
{
    const auto backpack = _currentHero ? _currentHero->backpack : nullptr;
    // Takes the same row, stocks and quality as CanAfford, so the payment matches what was
    // checked. Keep the two argument lists in step.
    return FormulaCostExtensions::TryConsumeMaterials(&WeaponOf(entry), backpack.get(), _warehouse.get(),
                                                      entry.quality);
}

std::string EquipBenchCanvas::CostDescription(const BenchEntry& entry) const
{
    return FormulaCostExtensions::CraftCostDesc(&WeaponOf(entry), entry.quality);
}

void EquipBenchCanvas::AfterOpen()
{
    if (_currentHero && heroInventoryUI && _currentHero->equipment) {
        heroInventoryUI->BindInventory(_currentHero->equipment);
        heroInventoryUI->SetTooltip(_itemTooltip);
    }
    if (propertyButton) {
        // This runs on every opening. Without clearing first, handlers would pile up, and after
        // the third opening one click would ask for the sheet three times.
        propertyButton->onClick.Clear();
        propertyButton->onClick.Add(this, &EquipBenchCanvas::OnPropertyButtonClick);
    }
}

void EquipBenchCanvas::AfterClose()
{
    // Ends the binding made in AfterOpen, so the view is not left tied to this hero's equipment
    // while the screen is closed.
    if (heroInventoryUI)
        heroInventoryUI->UnbindInventory();
    if (_itemTooltip)
        _itemTooltip->Hide();
}

void EquipBenchCanvas::OnPropertyButtonClick()
{
    if (!_currentHero || !_currentHero->selfBody)
        return;
    // The sheet arrives asynchronously, so the body is captured by value: it opens for the hero at
    // the time of the click, even if _currentHero changes meanwhile.
    const Ref<Body> body = _currentHero->selfBody;
    CharacterInfoCanvas::GetInstanceAsync(
        {this, [body](Ref<CharacterInfoCanvas> sheet) { sheet->Open(body, CanvasType::PopUpPanel); }});
}

// The panel ignores the request while it has no entries, so call this after the list has been
// filled.
void EquipBenchCanvas::SelectRecipe(const std::string& recipeId, BlueprintQuality quality)
{
    equipPanel->SelectRecipeById(recipeId, quality);
}

} // namespace ringpath::game
