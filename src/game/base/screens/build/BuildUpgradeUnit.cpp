/*
 * Fills the upgrade popup from one BuildUpgradeEntry and passes that same entry back when the
 * button is pressed. Bind stores the entry and the callback, writes the labels, has ShowMaterials
 * lay out the cost cells, and then sets the button's state.
 */
#include "game/base/screens/build/BuildUpgradeUnit.h"

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/pools/SelfGrowthPrefab.h"
#include "game/base/BuildController.h"
#include "game/base/unlock/FormulaConfigEx.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/items/FormulaCostExtensions.h"
#include "game/items/Inventory.h"
#include "game/items/screens/MaterialSlotUI.h"

namespace ringpath::game {

RINGPATH_REGISTER(BuildUpgradeUnit)

void BuildUpgradeUnit::OnDestroy()
{
    onClick = nullptr;
}

// Builds the pool on first use and keeps it for later binds. The material template must be set by
// then, which ShowMaterials checks before calling.
framework::SelfGrowthPrefab<MaterialSlotUI>& BuildUpgradeUnit::Cells()
{
    if (!cellPool)
        cellPool =
            std::make_shared<framework::SelfGrowthPrefab<MaterialSlotUI>>(Ref<MaterialSlotUI>(materialTemplate), false);
    return *cellPool;
}

void BuildUpgradeUnit::Bind(const BuildUpgradeEntry& entry, Callback<void(BuildUpgradeEntry)> onUpgrade)
{
    boundEntry = entry;
    onClick = std::move(onUpgrade);
    if (nameLabel)
        nameLabel->SetText(entry.buildName);
    if (levelLabel)
        levelLabel->SetText(fmt::format("等级{0} => 等级{1}", entry.currentLevel, entry.targetLevel));
    ShowMaterials(entry);
    if (upgradeButton) {
        upgradeButton->SetInteractable(entry.unlocked && entry.canAfford);
        // Each Bind replaces the handler, so a unit bound twice still reports a press once. The
        // handler reads the stored entry at the time of the press.
        upgradeButton->onClick.Clear();
        upgradeButton->onClick.Add(this, [this] {
            if (onClick)
                onClick(boundEntry);
        });
    }
    if (buttonText)
        buttonText->SetText(!entry.unlocked ? "未解锁" : entry.canAfford ? "升级" : "资源不足");
}

void BuildUpgradeUnit::ShowMaterials(const BuildUpgradeEntry& entry)
{
    if (!materialTemplate)
        return;
    // Old cells go before the config check, so an entry without a row shows no cells rather than
    // those of the previous building.
    Cells().DestroyAllGC();
    if (!entry.config)
        return;
    const Ref<PlayerController> player = GameContent::Context().playerCtrl;
    const Ref<Hero> hero = player ? player->hero : nullptr;
    const Ref<BuildController> builds = GameContent::Context().buildCtrl;
    const std::shared_ptr<Inventory> warehouse = builds ? builds->GetWarehouseStorage() : nullptr;
    for (const RecipeIngredient& material : BuildFormulaConfigEx::GetCosts(entry.config))
        Cells().GetNext(false)->Set(material.ItemName, material.Amount,
                                    CountItem(material.ItemName, hero, warehouse.get()));
}

int BuildUpgradeUnit::CountItem(const std::string& itemName, Ref<Hero> hero, const Inventory* warehouse)
{
    return FormulaCostExtensions::CountCombined(itemName, hero ? hero->backpack.get() : nullptr, warehouse);
}

} // namespace ringpath::game
