/*
 * Raises a building by one level through a popup, and sets up the buttons on other screens that
 * lead to it. A press runs OpenFor, which opens the singleton and has ShowUpgradeOptions gather
 * level, table row, unlock state and affordability into one BuildUpgradeEntry for the
 * BuildUpgradeUnit. The unit hands that entry back to OnUpgradeClick, which takes the cost, raises
 * the level, tells the calling screen and closes. Hero, warehouse and success callback wait in
 * members between filling and click, so ShowUpgradeOptions has to run before OnUpgradeClick.
 */
#include "game/base/screens/build/BuildUpgradeCanvas.h"

#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "game/base/BuildController.h"
#include "game/base/screens/build/BuildUpgradeUnit.h"
#include "game/base/unlock/BuildUnlockSystem.h"
#include "game/base/unlock/BuildUpgradeSystem.h"
#include "game/base/unlock/UnlockCondition.h"
#include "game/config/DataManager.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/items/FormulaCostExtensions.h"
#include "game/items/Inventory.h"
#include "game/presentation/juice/ButtonShakeEffect.h"
#include "game/presentation/screens/PopMsgPanel.h"

namespace ringpath::game {

RINGPATH_REGISTER(BuildUpgradeCanvas)

namespace {

constexpr float RefusalSeconds = 2;
constexpr float SuccessSeconds = 3;

// Takes the current level, not the target: a building at level 2 gets the row for level 3. Null
// when the table has no such row.
const BuildFormulaConfig* LevelRow(const std::string& buildName, int level)
{
    return DataManager::Find(DataManager::BuildFormulaConfigData(), BuildUpgradeSystem::NextLevelId(buildName, level));
}

// A borrowed pointer, null without a hero; ownership stays with the hero, so use it only within
// the call.
Inventory* BackpackOf(const Ref<Hero>& hero)
{
    return hero ? hero->backpack.get() : nullptr;
}

} // namespace

void BuildUpgradeCanvas::GetSingleton(Callback<void(Ref<BuildUpgradeCanvas>)> callback)
{
    BaseCanvas::GetSingleton<BuildUpgradeCanvas>(std::move(callback));
}

void BuildUpgradeCanvas::OpenFor(Ref<Hero> hero, const std::string& buildName, Action onUpgradeSuccess)
{
    GetSingleton(Callback<void(Ref<BuildUpgradeCanvas>)>::Unowned(
        [hero, buildName, onUpgradeSuccess](Ref<BuildUpgradeCanvas> popup) {
            // The popup is opened before it is filled, which is why the early exits of
            // ShowUpgradeOptions have to close it again.
            popup->Open(CanvasType::PopUpPanel, false);
            popup->ShowUpgradeOptions(hero, buildName, onUpgradeSuccess);
        }));
}

const BuildFormulaConfig* BuildUpgradeCanvas::VisibleUpgradeRow(const std::string& buildName)
{
    const std::string id = BuildUpgradeSystem::VisibleUpgradeId(buildName);
    return id.empty() ? nullptr : DataManager::Find(DataManager::BuildFormulaConfigData(), id);
}

void BuildUpgradeCanvas::UpdateUpgradeButton(Ref<Button> button, const std::string& buildName, Ref<Hero> hero,
                                             Action onUpgradeSuccess, UpgradeControlMode mode)
{
    if (!button)
        return;
    const BuildFormulaConfig* row = VisibleUpgradeRow(buildName);
    // KeepVisible leaves the node's active state alone. HideWhenNone writes it in both directions,
    // so a control hidden earlier comes back once a row can be shown.
    if (mode == UpgradeControlMode::HideWhenNone)
        button->GetNode()->SetActive(row != nullptr);
    const std::shared_ptr<Inventory> warehouse =
        GameContent::Context().buildCtrl ? GameContent::Context().buildCtrl->GetWarehouseStorage() : nullptr;
    // Only the cost makes it shake; the conditions are weighed by the popup.
    ButtonShakeEffect::UpdateShakeState(
        button, row && FormulaCostExtensions::CanAfford(row, BackpackOf(hero), warehouse.get()));
    // This may run many times for the same button, so the previous handler has to go first, or one
    // press would open the popup repeatedly. Clear also drops listeners added elsewhere, such as
    // the one WarehouseCanvas adds in OnCreate.
    button->onClick.Clear();
    button->onClick.Add(button, [hero, buildName, onUpgradeSuccess] { OpenFor(hero, buildName, onUpgradeSuccess); });
}

void BuildUpgradeCanvas::ShowUpgradeOptions(Ref<Hero> hero, const std::string& buildName, Action onUpgradeSuccess)
{
    _currentHero = hero;
    _buildName = buildName;
    const Ref<BuildController> builds = GameContent::Context().buildCtrl;
    _warehouse = builds ? builds->GetWarehouseStorage() : nullptr;
    _onUpgradeSuccess = std::move(onUpgradeSuccess);
    BuildUpgradeSystem::Init();

    const int level = builds ? builds->GetBuildLevel(buildName) : 0;
    // Level 0 covers both a building that does not stand and a missing build controller; the popup
    // closes without a message.
    if (level == 0) {
        Close(false);
        return;
    }
    if (!BuildUpgradeSystem::GetUpgradeFormula(buildName, level + 1)) {
        Close(false);
        PopMsgPanel::ShowMsg(buildName + " 已达最高等级", RefusalSeconds);
        return;
    }
    const BuildFormulaConfig* row = LevelRow(buildName, level);
    if (!row) {
        Close(false);
        return;
    }
    // Without an unlock system the row's own AutoUnlocked answer decides instead.
    const BuildUnlockSystem* unlocks = BuildUnlockSystem::Instance();
    BuildUpgradeEntry entry{
        .buildName = buildName,
        .currentLevel = level,
        .targetLevel = level + 1,
        .maxLevel = BuildUpgradeSystem::GetMaxLevel(buildName),
        .config = row,
        .unlocked = unlocks ? unlocks->IsBuildUnlocked(row->ID) : UnlockConditionExtensions::AutoUnlocked(row),
        .canAfford = FormulaCostExtensions::CanAfford(row, BackpackOf(hero), _warehouse.get()),
    };
    if (upgradeUnit)
        upgradeUnit->Bind(entry, {this, &BuildUpgradeCanvas::OnUpgradeClick});
}

void BuildUpgradeCanvas::OnUpgradeClick(BuildUpgradeEntry entry)
{
    if (!entry.unlocked) {
        PopMsgPanel::ShowMsg("升级条件未满足", RefusalSeconds);
        return;
    }
    if (!entry.canAfford) {
        PopMsgPanel::ShowMsg("资源不足: " + FormulaCostExtensions::BuildCostDesc(entry.config), RefusalSeconds);
        return;
    }
    const Ref<BuildController> builds = GameContent::Context().buildCtrl;
    // Checked before the payment, so that nothing is taken for a building that no longer stands.
    if (!builds || !builds->HasBuild(entry.buildName))
        return;
    // The entry's canAfford dates from when the popup was filled and the stock may have changed
    // since, so the payment's own result has the last word.
    if (!FormulaCostExtensions::TryConsumeCost(entry.config, BackpackOf(_currentHero), _warehouse.get())) {
        PopMsgPanel::ShowMsg("资源不足", RefusalSeconds);
        return;
    }
    builds->UpgradeBuild(entry.buildName);
    PopMsgPanel::ShowMsg(fmt::format("{0} 升级到 Lv.{1}", entry.buildName, entry.targetLevel), SuccessSeconds);
    // Runs after the level has risen, so the caller's refresh reads the new level, and while this
    // popup is still open.
    if (_onUpgradeSuccess)
        _onUpgradeSuccess();
    Close(false);
}

} // namespace ringpath::game
