// The base's chains: a building's levels one at a time, the buildings that a level waits for, and the materials that
// the benches turn out of what the walks bring (ingots from ore, leather from hides).
#include "bot/Bot.h"
#include "game/base/BuildController.h"
#include "game/base/screens/build/WarehouseCanvas.h"
#include "game/base/unlock/UnlockCondition.h"
#include "game/config/ConfigRecords.h"
#include "game/config/DataManager.h"
#include "game/config/ItemData.h"
#include "game/exploration/screens/ShopCanvas.h"
#include "game/hero/Hero.h"
#include "game/hub/GameContent.h"
#include "game/items/FormulaCostExtensions.h"
#include "game/items/HeroInventory.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/items/screens/InventoryUI.h"
#include "game/items/screens/ItemSlotActions.h"
#include "game/presentation/screens/ConfirmCanvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace ringpath::bot {
using namespace game;

namespace {

int BuildLevel(const std::string& name)
{
    const Ref<BuildController> builds = GameContent::Context().buildCtrl;
    return builds ? builds->GetBuildLevel(name) : 0;
}

/// The row of a building at a level, as the build table names it: the name alone for the first level.
std::string RowOf(const std::string& name, int level)
{
    return level <= 1 ? name : fmt::format("{}_{}", name, level);
}

/// A recipe that a bench makes a material by; none for what only the walks bring, and none for a blueprint's.
const CraftFormulaConfig* RecipeOf(const std::string& itemName)
{
    const CraftFormulaConfig* row = DataManager::Find(DataManager::CraftFormulaConfigData(), itemName);
    if (!row || row->resultCount <= 0)
        return nullptr;
    for (const UnlockCondition& condition : UnlockConditionExtensions::GetUnlockConditions(row))
        if (condition.type == UnlockConditionExtensions::BlueprintType)
            return nullptr;
    return row;
}

/// The recipe's materials for as many batches as make up `count`.
std::vector<ItemRequirement> BatchesFor(const CraftFormulaConfig& recipe, int count)
{
    const int batches = (count + recipe.resultCount - 1) / recipe.resultCount;
    std::vector<ItemRequirement> materials = FormulaCostExtensions::GetCraftMaterials(&recipe);
    for (ItemRequirement& need : materials)
        need.quantity *= batches;
    return materials;
}

/// The warehouse is raised a level once fewer slots than this are free.
constexpr int warehouseSlack = 10;
/// How many stored pieces each slot keeps, and stacks each material, when the warehouse must make room.
constexpr std::size_t spareStacks = 2;
/// How many of each part the base keeps made for the equipment bench: an iron body asks for six ingots.
constexpr int partStock = 6;

} // namespace

std::optional<std::string> Bot::BuildingAwaited(const CraftFormulaConfig& recipe)
{
    if (!GameContent::Context().buildCtrl)
        return std::nullopt;
    // The bench lists a recipe only from the level that it asks for, and before that it cannot be made at all.
    const auto [bench, level] = UnlockConditionExtensions::SplitLevel(recipe.requiredBench);
    if (!bench.empty() && BuildLevel(bench) < level)
        return RowOf(bench, level);
    // A recipe that unlocks with a building's level stays locked below it, whatever else it waits for.
    for (const UnlockCondition& condition : UnlockConditionExtensions::GetUnlockConditions(&recipe))
        if (condition.type == UnlockConditionExtensions::BuildingType && BuildLevel(condition.value) < condition.level)
            return RowOf(condition.value, condition.level);
    return std::nullopt;
}

std::string Bot::BuildStep(const std::string& target)
{
    // Away from the base the buildings' levels are not known, and the goal stays as the quest writes it.
    if (!GameContent::Context().buildCtrl)
        return target;
    std::string step = target;
    for (int depth = 0; depth < chainDepth; ++depth) {
        const auto [name, level] = UnlockConditionExtensions::SplitLevel(step);
        const int has = BuildLevel(name);
        if (has >= level)
            return step;
        const std::string next = RowOf(name, has + 1);
        const BuildFormulaConfig* row = DataManager::Find(DataManager::BuildFormulaConfigData(), next);
        std::string waitsFor;
        for (const UnlockCondition& condition : UnlockConditionExtensions::GetUnlockConditions(row))
            if (condition.type == UnlockConditionExtensions::BuildingType &&
                BuildLevel(condition.value) < condition.level) {
                waitsFor = RowOf(condition.value, condition.level);
                break;
            }
        if (waitsFor.empty())
            return next;
        step = waitsFor;
    }
    return step;
}

void Bot::AddMissingMade(const std::vector<ItemRequirement>& cost, std::set<std::string>& wanted, int depth)
{
    for (const ItemRequirement& need : cost) {
        if (!need.data)
            continue;
        const std::string& name = need.data->itemName;
        const int missing = need.quantity - Moves::CountOwned(name);
        if (missing <= 0)
            continue;
        // The material itself too, since a chest or a monster may bring it ready made.
        wanted.insert(name);
        const CraftFormulaConfig* recipe = RecipeOf(name);
        if (!recipe || depth <= 0)
            continue;
        AddMissingMade(BatchesFor(*recipe, missing), wanted, depth - 1);
        // And what the bench that makes it still costs.
        if (const std::optional<std::string> bench = BuildingAwaited(*recipe))
            if (const BuildFormulaConfig* row =
                    DataManager::Find(DataManager::BuildFormulaConfigData(), BuildStep(*bench)))
                AddMissingMade(FormulaCostExtensions::GetBuildCosts(row), wanted, depth - 1);
    }
}

bool Bot::MakeMissing(const std::vector<ItemRequirement>& cost, int depth)
{
    bool made = false;
    for (const ItemRequirement& need : cost) {
        const CraftFormulaConfig* recipe = need.data ? RecipeOf(need.data->itemName) : nullptr;
        if (!recipe || depth <= 0 || Moves::CountOwned(need.data->itemName) >= need.quantity)
            continue;
        const std::string& name = need.data->itemName;
        // The bench first, raised as far as the recipe asks; then what the recipe itself lacks.
        if (const std::optional<std::string> bench = BuildingAwaited(*recipe))
            made |= RaiseBuilding(*bench, depth - 1);
        made |= MakeMissing(BatchesFor(*recipe, need.quantity - Moves::CountOwned(name)), depth - 1);
        int batches = 0;
        while (Moves::CountOwned(name) < need.quantity && CraftAtBench(name))
            ++batches;
        if (batches > 0) {
            Note(fmt::format("made {} for the base: {} of {}", name, Moves::CountOwned(name), need.quantity));
            made = true;
        }
    }
    return made;
}

bool Bot::RaiseBuilding(const std::string& target, int depth)
{
    bool raised = false;
    // Each pass raises one level of the chain; the chain is short, so a few passes reach the target or stop where
    // the base cannot pay.
    for (int pass = 0; pass < chainDepth; ++pass) {
        const std::string step = BuildStep(target);
        const auto [name, level] = UnlockConditionExtensions::SplitLevel(step);
        if (BuildLevel(name) >= level)
            return true;
        if (const BuildFormulaConfig* row = DataManager::Find(DataManager::BuildFormulaConfigData(), step))
            MakeMissing(FormulaCostExtensions::GetBuildCosts(row), depth);
        CloseScreens();
        const bool done = BuildLevel(name) == 0 ? moves.Build(name) : moves.Upgrade(name, level);
        CloseScreens();
        if (!done)
            return raised;
        if (step != target)
            Note(fmt::format("raised {} on the way to {}", step, target));
        raised = true;
    }
    return raised;
}

std::set<std::string> Bot::BuildingWants(const std::string& target)
{
    std::set<std::string> wanted;
    const std::string step = BuildStep(target);
    if (const BuildFormulaConfig* row = DataManager::Find(DataManager::BuildFormulaConfigData(), step))
        AddMissingMade(FormulaCostExtensions::GetBuildCosts(row), wanted, chainDepth);
    return wanted;
}

void Bot::RefineForGear(const std::set<std::string>& spare)
{
    // The parts that the equipment bench's rows ask for and another bench makes from what no row takes as it is:
    // ingots from ore. A player smelts the ore that comes home, so that the better pieces can be paid for; hides,
    // fibre and wool stay as they are, since the early pieces take them raw.
    std::map<std::string, Ref<ItemData>> parts;
    std::set<std::string> takenRaw;
    for (const auto& [id, weapon] : DataManager::WeaponFormulaConfigData())
        for (const ItemRequirement& need : FormulaCostExtensions::GetCraftMaterials(weapon.get()))
            if (need.data) {
                takenRaw.insert(need.data->itemName);
                if (RecipeOf(need.data->itemName))
                    parts.emplace(need.data->itemName, need.data);
            }
    const Ref<Hero> hero = Moves::Hero();
    std::vector<ItemRequirement> stock;
    for (const auto& [name, data] : parts) {
        const std::vector<ItemRequirement> materials = FormulaCostExtensions::GetCraftMaterials(RecipeOf(name));
        const bool kept = std::ranges::any_of(materials, [&](const ItemRequirement& need) {
            return need.data && (spare.contains(need.data->itemName) || takenRaw.contains(need.data->itemName));
        });
        if (!kept && !spare.contains(name) &&
            FormulaCostExtensions::CanAffordCombined(materials, hero ? hero->backpack.get() : nullptr,
                                                     Moves::Warehouse().get()))
            stock.push_back({data, partStock});
    }
    MakeMissing(stock, 1);
    CloseScreens();
}

int Bot::SellSpareStacks()
{
    // Each slot keeps its best two stored pieces, a spare for after a defeat, and each material its two largest
    // stacks; the rest goes for coins at the warehouse's sale button and its confirmation. Coins, food, what meals
    // are cooked from and what the goal wants stay.
    const std::shared_ptr<Inventory> warehouse = Moves::Warehouse();
    const Ref<Hero> hero = Moves::Hero();
    if (!warehouse || !hero || !hero->equipment || !moves.TapBuilding(WarehouseCanvas::WarehouseName) ||
        !WaitUntil([] { return static_cast<bool>(OpenScreen<WarehouseCanvas>()); }, 5))
        return 0;
    Ref<InventoryUI> view;
    for (const Ref<InventoryUI>& each : ActiveComponents<InventoryUI>())
        if (each->inventory == warehouse)
            view = each;
    std::set<std::string> kept = Targets();
    kept.insert(alsoWanted.begin(), alsoWanted.end());
    kept.insert(ShopCanvas::CoinName);
    kept.merge(Moves::MealMaterials());
    std::map<std::string, std::vector<std::shared_ptr<ItemInstance>>> groups;
    for (const std::shared_ptr<ItemInstance>& item : warehouse->items) {
        if (!item->data || kept.contains(item->data->itemName) || item->data->HasTag(ItemTag::食物))
            continue;
        if (HeroSlotType slot{}; item->IsEquipment() && hero->equipment->CanEquip(*item, slot))
            groups[std::string(EnumName(slot))].push_back(item);
        else if (!item->IsEquipment())
            groups[item->data->itemName].push_back(item);
    }
    int sold = 0;
    for (auto& [group, stacks] : groups) {
        std::ranges::sort(stacks, std::ranges::greater(),
                          [&](const auto& item) { return item->IsEquipment() ? moves.Worth(*item) : item->quantity; });
        for (std::size_t index = spareStacks; view && index < stacks.size(); ++index) {
            ItemSlotActions::TrySellFromWarehouse(stacks[index], view);
            if (!WaitUntil([] { return OpenScreen<ConfirmCanvas>() != nullptr; }, 5))
                break;
            OpenScreen<ConfirmCanvas>()->OnConfirmClick();
            Step(6);
            ++sold;
        }
    }
    CloseScreens();
    return sold;
}

void Bot::KeepWarehouseRoom()
{
    // A full warehouse leaves the loot in the backpack, and every walk after it comes home at once: it is raised a
    // level when the base can pay, from what lies in store, and only while no other building must be raised first.
    const std::shared_ptr<Inventory> warehouse = Moves::Warehouse();
    if (!warehouse || warehouse->maxSlots - warehouse->UsedSlots() >= warehouseSlack)
        return;
    const std::string name = WarehouseCanvas::WarehouseName;
    const std::string next = RowOf(name, BuildLevel(name) + 1);
    CloseScreens();
    if (BuildStep(next) == next && moves.Upgrade(name, BuildLevel(name) + 1))
        Note(fmt::format("raised {}: {} of {} slots in use", next, warehouse->UsedSlots(), warehouse->maxSlots));
    else if (const int sold = SellSpareStacks())
        Note(fmt::format("sold {} spare stacks from the warehouse: {} of {} slots in use", sold, warehouse->UsedSlots(),
                         warehouse->maxSlots));
    CloseScreens();
}

} // namespace ringpath::bot
