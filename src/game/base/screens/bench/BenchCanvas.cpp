/*
 * Opens a crafting bench's screen for a tapped building and turns craft requests into paid, queued
 * tasks. A screen name picks an opener, which opens the screen and then calls ShowBench; that
 * stores hero, building and warehouse, makes an entry from each recipe and hands them to the
 * panel. The panel sends a request back through OnRequestCraft, and TryStart checks it, takes the
 * materials and starts the task. A successful start ends in Refresh, which runs ShowBench again on
 * the stored hero and building.
 */
#include "game/base/screens/bench/BenchCanvas.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/base/Build.h"
#include "game/base/BuildController.h"
#include "game/base/BuildKinds.h"
#include "game/base/crafting/CraftingManager.h"
#include "game/base/screens/bench/BenchPanel.h"
#include "game/base/screens/bench/CampfireCanvas.h"
#include "game/base/screens/bench/CraftBenchCanvas.h"
#include "game/base/screens/bench/EquipBenchCanvas.h"
#include "game/base/screens/bench/FurnaceCanvas.h"
#include "game/base/screens/build/BuildUpgradeCanvas.h"
#include "game/base/unlock/BuildUnlockSystem.h"
#include "game/base/unlock/UnlockCondition.h"
#include "game/config/ConfigRecords.h"
#include "game/config/DataManager.h"
#include "game/config/LocalizationManager.h"
#include "game/config/PrefabManager.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hub/GameContent.h"
#include "game/items/FormulaCostExtensions.h"
#include "game/items/FuelSystem.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/items/screens/ItemTooltip.h"
#include "game/presentation/screens/PopMsgPanel.h"

#include <algorithm>

namespace ringpath::game {

RINGPATH_REGISTER(BenchCanvas)

namespace {

constexpr float RefusalToastSeconds = 2;

/// Opens the bench screen `T` as a full panel for a tap on `building`.
template <std::derived_from<BenchCanvas> T>
void OpenBench(Ref<Build> building)
{
    // Open comes before ShowBench because it may clear the panel's selection and filter, and
    // ShowBench then fills the panel from that state. AfterOpen runs last so that an override
    // finds the entries in place.
    T::GetSingleton(Callback<void(Ref<T>)>::Unowned([building](Ref<T> screen) {
        const Ref<PlayerController> player = GameContent::Context().playerCtrl;
        screen->Open(CanvasType::FullPanel, false);
        screen->ShowBench(player ? player->hero : nullptr, building);
        screen->AfterOpen();
    }));
}

/// Every bench screen by the name that its building's kind gives.
using Opener = void (*)(Ref<Build>);
// A building kind's screen name must match a row here exactly; for any other name OpenFor returns
// false and opens nothing.
constexpr std::pair<std::string_view, Opener> BenchScreens[] = {
    {"CampfireCanvas", &OpenBench<CampfireCanvas>},
    {"FurnaceCanvas", &OpenBench<FurnaceCanvas>},
    {"CraftBenchCanvas", &OpenBench<CraftBenchCanvas>},
    {"EquipBenchCanvas", &OpenBench<EquipBenchCanvas>},
};

/// A refusal is a warning in the log and a toast for the player.
void Refuse(const std::string& reason)
{
    Log::Warning("{}", reason);
    PopMsgPanel::ShowMsg(reason, RefusalToastSeconds, true);
}

// Null while the context has no build controller, so callers test the pointer and fall back, for
// example to level 1 or to no warehouse.
BuildController* Controller()
{
    const Ref<BuildController> controller = GameContent::Context().buildCtrl;
    return controller ? controller.Get() : nullptr;
}

} // namespace

bool BenchCanvas::OpenFor(std::string_view screen, Ref<Build> building)
{
    const auto bench = std::ranges::find(BenchScreens, screen, &std::pair<std::string_view, Opener>::first);
    if (bench == std::end(BenchScreens))
        return false;
    bench->second(building);
    return true;
}

void BenchCanvas::Open(CanvasType type, bool isManagerCommand)
{
    BaseCanvas::Open(type, isManagerCommand);
    const Ref<BenchPanel> panel = Panel();
    // Clearing the selection here matters because the panel's Show selects the earlier entry again
    // by its ID; a fresh opening must leave it no ID to find.
    if (panel && Settings().freshOpening) {
        panel->HideDetail();
        panel->ResetFilter();
    }
}

void BenchCanvas::Close(bool isManagerCommand)
{
    // A refused close skips AfterClose too, so that hook runs only when the base close has run.
    if (KeepsOpen())
        return;
    BaseCanvas::Close(isManagerCommand);
    AfterClose();
}

std::string BenchCanvas::BenchName() const
{
    // A name fixed in the settings wins; otherwise it is the one ShowBench last took from a
    // building, which stays when ShowBench gets none.
    return Settings().buildName.empty() ? _benchName : std::string(Settings().buildName);
}

int BenchCanvas::GetBenchLevel() const
{
    const BuildController* controller = Controller();
    return controller ? controller->GetBuildLevel(BenchName()) : 1;
}

std::shared_ptr<Inventory> BenchCanvas::Backpack() const
{
    return _currentHero ? _currentHero->backpack : nullptr;
}

std::vector<const CraftFormulaConfig*> BenchCanvas::SortedById(std::vector<const CraftFormulaConfig*> rows)
{
    std::ranges::stable_sort(rows, {}, &CraftFormulaConfig::ID);
    return rows;
}

std::vector<const CraftFormulaConfig*> BenchCanvas::RowsAt(std::string_view bench)
{
    std::vector<const CraftFormulaConfig*> rows;
    // Compares the raw text, unlike PassesGate, which parses a bench and level out of it; a row
    // that states its level differently from `bench` is not found.
    for (const auto& [id, row] : DataManager::CraftFormulaConfigData())
        if (row->requiredBench == bench)
            rows.push_back(row.get());
    return SortedById(std::move(rows));
}

bool BenchCanvas::PassesGate(const CraftFormulaConfig& formula) const
{
    const std::string bench = BenchName();
    return bench.empty() || BenchGate::Parse(formula.requiredBench).Passes(bench, GetBenchLevel());
}

std::vector<const CraftFormulaConfig*> BenchCanvas::Recipes() const
{
    return RowsPassingGate(DataManager::CraftFormulaConfigData());
}

bool BenchCanvas::IsUnlocked(const CraftFormulaConfig& formula) const
{
    // Without the unlock system no progress can be asked for, so only a row that has no unlock
    // conditions at all counts as unlocked.
    if (const BuildUnlockSystem* unlocks = BuildUnlockSystem::Instance())
        return unlocks->IsCraftUnlocked(formula.ID);
    return UnlockConditionExtensions::GetUnlockConditions(&formula).empty();
}

std::shared_ptr<ItemInstance> BenchCanvas::CreateResultItem(const BenchEntry& entry) const
{
    if (entry.ID().empty())
        return nullptr;
    const Ref<ItemData> data = PrefabManager::GetItemData(entry.ID());
    if (!data) {
        Log::Warning("{}{}", Settings().missingProductWarning, entry.ID());
        return nullptr;
    }
    // A resultCount of 0 or less still yields one unit: max(1, 0) is 1, while 3 stays 3.
    return std::make_shared<ItemInstance>(data, std::max(1, entry.formula->resultCount), false, entry.quality);
}

bool BenchCanvas::CanAfford(const BenchEntry& entry) const
{
    return FormulaCostExtensions::CanAfford(entry.formula, Backpack().get(), _warehouse.get());
}

std::string BenchCanvas::CostDescription(const BenchEntry& entry) const
{
    return FormulaCostExtensions::CraftCostDesc(entry.formula);
}

// Gets the same formula and the same two inventories as CanAfford, so the payment draws on what
// the check looked at. An override of one needs a matching override of the other.
bool BenchCanvas::ConsumeMaterials(const BenchEntry& entry) const
{
    return FormulaCostExtensions::TryConsumeMaterials(entry.formula, Backpack().get(), _warehouse.get());
}

BenchEntry BenchCanvas::MakeEntry(const CraftFormulaConfig& formula) const
{
    BenchEntry entry{.formula = &formula, .unlocked = IsUnlocked(formula)};
    // The product is built only to ask the backpack whether it would fit; it is dropped when this
    // method returns. With no product definition, hasSpace is false.
    const std::shared_ptr<ItemInstance> product = CreateResultItem(entry);
    const std::shared_ptr<Inventory> backpack = Backpack();
    entry.hasSpace = backpack && entry.unlocked && product && backpack->CanAddItem(product);
    entry.canAfford = entry.unlocked && backpack && CanAfford(entry);
    // Stays 0 at a bench that burns no fuel, even if the row's materials name some, so the panel's
    // fuel check passes there.
    entry.fuelRequired = Settings().burnsFuel ? FuelSystem::ParseFuelRequired(formula.materialsRaw) : 0;
    return entry;
}

float BenchCanvas::CraftTime(const BenchEntry& entry) const
{
    // The time belongs either to the building, which gives every recipe the same one, or to the
    // recipe. In the second case the fuel seconds are the duration: a row that parses to 30 takes
    // 30 seconds, and one that parses to 0 takes the default.
    if (Settings().craftTime == BenchCraftTime::Building) {
        const Ref<FuelBuild> station = _building ? _building->GetNode()->Get<FuelBuild>() : nullptr;
        return station ? station->defaultCraftTime : Settings().defaultCraftTime;
    }
    const float seconds = entry.formula ? FuelSystem::ParseFuelRequired(entry.formula->materialsRaw) : 0;
    return seconds > 0 ? seconds : Settings().defaultCraftTime;
}

void BenchCanvas::ShowBench(Ref<Hero> hero, Ref<Build> building)
{
    // Hero, building, name and warehouse are set before anything else, since Backpack, BenchName,
    // Recipes and MakeEntry below all read them.
    _currentHero = hero;
    _building = building;
    if (building)
        _benchName = building->BuildName();
    const BuildController* controller = Controller();
    _warehouse = controller ? controller->GetWarehouseStorage() : nullptr;
    if (Settings().hidesInventoryTooltip)
        InventoryCanvas::GetSingleton(Callback<void(Ref<InventoryCanvas>)>::Unowned(
            [](Ref<InventoryCanvas> inventory) { inventory->ForceHideTooltip(); }));

    UpdateTitle();
    UpdateUpgradeButtonVisibility();

    std::vector<BenchEntry> entries;
    for (const CraftFormulaConfig* formula : Recipes()) {
        const BenchEntry entry = MakeEntry(*formula);
        // Locked entries go in only when the settings ask for them. The panel's list still leaves
        // them out, but its lookups by ID can find them.
        if (entry.unlocked || Settings().entersLocked)
            entries.push_back(entry);
    }

    if (!_itemTooltip)
        _itemTooltip = ItemTooltip::Create(GetNode());
    const Ref<BenchPanel> panel = Panel();
    if (!panel)
        return;
    // Tooltip and settings must be set before Show: its queue slots are bound to the tooltip, and
    // its filters, fuel display and station all come from the settings.
    panel->itemTooltip = _itemTooltip;
    panel->Configure(Settings());
    panel->Show(std::move(entries), {this, &BenchCanvas::OnRequestCraft}, Backpack(), _warehouse,
                building ? building->GetNode()->Get<FuelBuild>() : nullptr, Action(this, &BenchCanvas::Refresh));
}

void BenchCanvas::Refresh()
{
    ShowBench(_currentHero, _building);
}

void BenchCanvas::OnRequestCraft(BenchEntry entry)
{
    const bool needsStation = Settings().burnsFuel;
    if (!_currentHero || (needsStation && !_building)) {
        Log::Warning("{}", Settings().missingActorWarning);
        return;
    }
    // A refusal leaves the screen as it is; only a started task changes materials and queue and
    // needs the rebuild.
    if (TryStart(entry))
        Refresh();
}

bool BenchCanvas::TryStart(const BenchEntry& entry)
{
    const BenchSettings& settings = Settings();
    const Ref<FuelBuild> station = _building ? _building->GetNode()->Get<FuelBuild>() : nullptr;
    // A fuel bench needs a building that carries a FuelBuild, which is stricter than the check in
    // OnRequestCraft for a building alone.
    if (!entry.formula || !_currentHero || (settings.burnsFuel && !station)) {
        Log::Warning("{}", settings.badRequestWarning);
        return false;
    }
    if (!Backpack()) {
        Log::Warning("无法获取背包。");
        return false;
    }
    // Only a bench without a fixed building name checks the gate again here.
    if (settings.buildName.empty() && !PassesGate(*entry.formula)) {
        Refuse(Format(settings.gateWarning, entry.formula->requiredBench, BenchName(), GetBenchLevel()));
        return false;
    }
    // Asks the inventories again instead of reading entry.canAfford, which was computed when the
    // entry was made and may be out of date.
    if (!CanAfford(entry)) {
        Refuse(Format(settings.missingMaterialsWarning, entry.ID(), CostDescription(entry)));
        return false;
    }
    CraftingManager* manager = CraftingManager::Instance();
    const CraftingQueue* queue = manager ? manager->GetQueue(settings.station) : nullptr;
    if (settings.burnsFuel) {
        const float fuel = queue ? queue->FuelRemaining() : 0;
        const float required = FuelSystem::ParseFuelRequired(entry.formula->materialsRaw);
        // Equal is enough: 30 seconds needed with 30 left passes, with 20 left it is refused. A
        // recipe that needs no fuel passes at 0.
        if (required > 0 && required > fuel) {
            Refuse(Format("燃料不足，需要 {0} 秒", required));
            return false;
        }
    }
    // Checked before anything is taken: a full queue would otherwise keep the materials and start nothing.
    if (!queue || !queue->CanAddTask()) {
        Refuse(Format("制作队列已满，无法开始 {0}", entry.ID()));
        return false;
    }
    if (!ConsumeMaterials(entry)) {
        Refuse(Format("消耗材料失败：{0}", entry.ID()));
        return false;
    }
    // The materials have left the inventories by now, so this branch goes through the panel's
    // refund before it reports the refusal.
    if (!StartTask(entry)) {
        const Ref<BenchPanel> panel = Panel();
        if (panel)
            panel->ReturnMaterials(entry);
        Refuse(Format("无法开始制作 {0}", entry.ID()));
        return false;
    }
    const std::string qualityMark = entry.quality > BlueprintQuality::Normal
                                        ? "（" + BlueprintQualityHelper::GetQualityName(entry.quality) + "）"
                                        : std::string();
    Log::Info("{}", Format(settings.startedLog, entry.ID(), CraftTime(entry), qualityMark));
    return true;
}

bool BenchCanvas::StartTask(const BenchEntry& entry)
{
    // With building time the station starts the craft itself from the formula alone. A building
    // without a FuelBuild falls through to the manager, which gets the ID, time, count and
    // quality.
    if (Settings().craftTime == BenchCraftTime::Building)
        if (const Ref<FuelBuild> station = _building ? _building->GetNode()->Get<FuelBuild>() : nullptr)
            return station->StartCrafting(entry.formula);
    CraftingManager* manager = CraftingManager::Instance();
    return manager && manager->StartCrafting(Settings().station, entry.ID(), CraftTime(entry),
                                             entry.formula->resultCount, entry.quality);
}

void BenchCanvas::UpdateTitle()
{
    const std::string bench = BenchName();
    // With no bench name the labels keep their present text.
    if (!titleText || bench.empty())
        return;
    titleText->SetText(bench);
    if (titleLevelText) {
        const BuildController* controller = Controller();
        titleLevelText->SetText(Format("{0}{1}", LocalizationManager::Get("build_level", "UI"),
                                       controller ? controller->GetBuildLevel(bench) : 1));
    }
}

void BenchCanvas::UpdateUpgradeButtonVisibility()
{
    // Refresh is passed along so that an upgrade rebuilds the recipes, since a higher level can
    // let more rows through the gate.
    if (upgradeButton)
        BuildUpgradeCanvas::UpdateUpgradeButton(upgradeButton, BenchName(), _currentHero,
                                                Action(this, &BenchCanvas::Refresh));
}

} // namespace ringpath::game
