/*
 * Turns the bot's decisions (build, store, craft, repair, equip, level up, set out) into calls on
 * the game's own screens, and mostly judges success by reading the game's state back. A typical
 * move taps a building, waits for its screen through waitUntil, presses a button there and checks
 * a level, a count or a queue. Worth is the shared measure behind choosing gear to craft, wear and
 * mend, while VisitBenches is the shared walk behind crafting. Screens often stay open when a move
 * returns, so a caller that needs the base clear has to close them.
 */
#include "bot/Moves.h"

#include "game/base/Build.h"
#include "game/base/BuildController.h"
#include "game/base/BuildKinds.h"
#include "game/base/BuildingCard.h"
#include "game/base/CardGridController.h"
#include "game/base/crafting/CraftingManager.h"
#include "game/base/crafting/CraftingQueue.h"
#include "game/base/screens/BuildSceneCanvas.h"
#include "game/base/screens/bench/BenchCanvas.h"
#include "game/base/screens/bench/BenchPanel.h"
#include "game/base/screens/bench/CraftQueueSlot.h"
#include "game/base/screens/build/BuildBenchCanvas.h"
#include "game/base/screens/build/BuildBenchUnit.h"
#include "game/base/screens/build/BuildUpgradeCanvas.h"
#include "game/base/screens/build/BuildUpgradeUnit.h"
#include "game/base/screens/build/WarehouseCanvas.h"
#include "game/base/screens/repair/RepairBenchCanvas.h"
#include "game/combat/stats/CharacterDataEx.h"
#include "game/config/ConfigRecords.h"
#include "game/config/DataManager.h"
#include "game/config/ItemData.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/screens/PortalCanvas.h"
#include "game/exploration/screens/PortalPanel.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hero/LevelUpOption.h"
#include "game/hero/screens/HeroInfoCanvas.h"
#include "game/hub/GameContent.h"
#include "game/items/FormulaCostExtensions.h"
#include "game/items/HeroInventory.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/items/Quickbar.h"
#include "game/items/screens/EquipmentChange.h"
#include "game/items/screens/HeroBackInventoryUI.h"
#include "game/items/screens/ItemSlotActions.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <ranges>
#include <string_view>

namespace ringpath::bot {

using namespace game;

namespace {

/// How long a screen may take to open.
constexpr double openSeconds = 5;

/// Game seconds that a bench may take for one product.
constexpr double craftSeconds = 180;

/// How much more a favoured piece is worth than its sale value: enough to wear it over a plain piece a quality above.
constexpr int favouredFactor = 3;

/// The modifier names of the stats that each build favours.
std::vector<std::string_view> FavouredStats(HeroBuild build)
{
    switch (build) {
    case HeroBuild::Crit: return {"Crit", "CritDamageRatio", "TripleCombo"};
    case HeroBuild::Thorns: return {"Thorns", "Shield", "ShieldRegen", "ShieldToAtk", "Block", "Revenge"};
    case HeroBuild::Bow: return {"BowShoot", "BattleBowAttack", "Poison", "Damage"};
    case HeroBuild::Any: break;
    }
    // The build Any favours nothing, so Favours is false for it and Worth stays unmultiplied.
    return {};
}

} // namespace

bool Moves::Favours(HeroBuild build, const ItemInstance& item)
{
    const ItemConfig* row = item.data ? DataManager::Find(DataManager::ItemConfigData(), item.data->itemName) : nullptr;
    if (!row)
        return false;
    // The row's modifiers read "Name:value(+step),Name:value".
    const std::vector<std::string_view> favoured = FavouredStats(build);
    // "Crit:5(+1),Block:2" splits into two parts, and each is cut at its colon before it is
    // compared. The whole name has to match, so CritDamageRatio does not pass for Crit.
    for (const auto part : std::views::split(std::string_view(row->modifiers), ',')) {
        const std::string_view modifier(part.begin(), part.end());
        if (std::ranges::find(favoured, modifier.substr(0, modifier.find(':'))) != favoured.end())
            return true;
    }
    return false;
}

// Scores a piece for comparison within a slot. Zero marks what is no use now: a broken piece, a
// bow without arrows, or an item without data or a table row. Anything else scores at least 1, so
// it still beats an empty slot's zero in CraftBetterGear.
int Moves::Worth(const ItemInstance& item) const
{
    if (item.IsBroken() || !item.data)
        return 0;
    // A bow shoots only with arrows worn; the arrows go on first, then the bow counts.
    if (item.data->HasTag(ItemTag::弓) && !WearsAmmo())
        return 0;
    const ItemConfig* row = DataManager::Find(DataManager::ItemConfigData(), item.data->itemName);
    if (!row)
        return 0;
    // What the piece gives the hero: each stat at its rough worth in a fight, a point of attack as ten of health.
    float given = 0;
    for (const ParsedModifier& modifier : CharacterDataEx::ParseModifiers(row->modifiers)) {
        using enum PropertyType;
        const float weight = modifier.Property == Attack      ? 10
                             : modifier.Property == Defense   ? 8
                             : modifier.Property == MaxHealth ? 1
                                                              : 3;
        // A percentage point counts as much as a flat point: a Percent of 0.05 on Attack gives 10
        // * 0.05 * 100 = 50, the same as a flat 5.
        given += weight * (modifier.Add + modifier.Percent * 100);
    }
    // Worn pieces give less as they wear, so that a mended one counts for more.
    if (item.HasDurability())
        given *= 0.5f + 0.5f * item.DurabilityPercent();
    // An attack of 5 and a health of 20 give 50 + 20 = 70. At a DurabilityPercent of 0.5 the
    // factor is 0.75, so 52.5 is cut to 52, and a favoured piece then counts as 156.
    const int worth = std::max(static_cast<int>(given), 1);
    return Favours(build, item) ? worth * favouredFactor : worth;
}

bool Moves::WearsAmmo()
{
    const Ref<game::Hero> hero = Hero();
    return hero && hero->equipment && hero->equipment->GetEquippedItem(HeroSlotType::Ammo);
}

Ref<Hero> Moves::Hero()
{
    return game::Hero::SceneHero();
}

std::shared_ptr<Inventory> Moves::Warehouse()
{
    const Ref<BuildController> builds = GameContent::Context().buildCtrl;
    return builds ? builds->GetWarehouseStorage() : nullptr;
}

// Reads the backpack first and then the warehouse; equipment slots are not read. Without a build
// controller there is no warehouse, and the list holds the backpack alone. The vector is a copy of
// the pointers, so callers may move items about while they walk it, but the stacks themselves are
// shared with the inventories.
std::vector<std::shared_ptr<ItemInstance>> Moves::OwnedItems()
{
    std::vector<std::shared_ptr<ItemInstance>> items;
    if (const Ref<game::Hero> hero = Hero(); hero && hero->backpack)
        items = hero->backpack->items;
    if (const std::shared_ptr<Inventory> warehouse = Warehouse())
        items.insert(items.end(), warehouse->items.begin(), warehouse->items.end());
    return items;
}

int Moves::CountOwned(const std::string& itemName)
{
    int count = 0;
    for (const std::shared_ptr<ItemInstance>& item : OwnedItems())
        if (item->data && item->data->itemName == itemName)
            count += item->quantity;
    return count;
}

// Clicks the card of a building, turning the base's pages if needed. On false the grid may have
// been left on another page.
bool Moves::TapBuilding(const std::string& buildName)
{
    const auto tap = [&] {
        for (const Ref<BuildingCard>& card : ActiveComponents<BuildingCard>())
            if (card->building && card->building->BuildName() == buildName) {
                card->Click();
                return true;
            }
        return false;
    };
    if (tap())
        return true;
    // The base shows a page of nine cards at a time: the page buttons turn to the one that holds the building.
    const std::vector<Ref<BuildSceneCanvas>> scenes = ActiveComponents<BuildSceneCanvas>();
    const Ref<CardGridController> grid = CardGridController::Instance();
    if (scenes.empty() || !grid)
        return false;
    // Goes back to the first page before searching forward, so that pages before the current one
    // are covered too. From page 2 of 3 pages that is two clicks back, then a look at pages 0, 1
    // and 2 with a click forward before each of the last two.
    for (int page = grid->CurrentPage(); page > 0; --page)
        scenes.front()->OnPrevPageClick();
    for (int page = 0; page < grid->TotalPages(); ++page) {
        if (page > 0)
            scenes.front()->OnNextPageClick();
        if (tap())
            return true;
    }
    return false;
}

// Raises a building to its first level at the build bench. The click's own outcome is not read:
// success means that the controller reports a level above zero within a second. When no unit lists
// the name, nothing is clicked and the same check decides.
bool Moves::Build(const std::string& buildName)
{
    const auto stands = [&] {
        const Ref<BuildController> builds = GameContent::Context().buildCtrl;
        return builds && builds->GetBuildLevel(buildName) > 0;
    };
    if (!TapBuilding(BuildBenchCanvas::BenchName) ||
        !waitUntil([] { return static_cast<bool>(OpenScreen<BuildBenchCanvas>()); }, openSeconds))
        return false;
    for (const Ref<BuildBenchUnit>& unit : ActiveComponents<BuildBenchUnit>())
        if (unit->Entry().buildName == buildName) {
            unit->OnBuildClick();
            break;
        }
    return waitUntil(stands, 1);
}

// Raises a building that already stands; at level 0 it refuses, since Build is the way to the
// first level. The level passed in is the one to be reached, not the number of levels to add, and
// a single click is made, so callers pass the next level.
bool Moves::Upgrade(const std::string& buildName, int level)
{
    const Ref<BuildController> builds = GameContent::Context().buildCtrl;
    if (!builds || builds->GetBuildLevel(buildName) == 0)
        return false;
    BuildUpgradeCanvas::OpenFor(Hero(), buildName, {});
    if (!waitUntil([] { return static_cast<bool>(OpenScreen<BuildUpgradeCanvas>()); }, openSeconds))
        return false;
    const Ref<BuildUpgradeCanvas> screen = OpenScreen<BuildUpgradeCanvas>();
    for (const Ref<BuildUpgradeUnit>& unit : ActiveComponents<BuildUpgradeUnit>())
        if (unit->BoundEntry().buildName == buildName) {
            screen->OnUpgradeClick(unit->BoundEntry());
            break;
        }
    return waitUntil([&] { return builds && builds->GetBuildLevel(buildName) >= level; }, 1);
}

// Stores the whole backpack and then takes back what keep asks for. The function is asked once for
// each stack, not once for each item name, so a limit that spans several stacks has to be tracked
// inside keep. A result of zero or less leaves the stack in store, and one above the stack's size
// means the whole stack.
bool Moves::StoreAll(const std::function<int(const ItemInstance&)>& keep)
{
    if (!TapBuilding(WarehouseCanvas::WarehouseName) ||
        !waitUntil([] { return static_cast<bool>(OpenScreen<WarehouseCanvas>()); }, openSeconds))
        return false;
    const std::vector<Ref<HeroBackInventoryUI>> backpacks = ActiveComponents<HeroBackInventoryUI>();
    const Ref<game::Hero> hero = Hero();
    const std::shared_ptr<Inventory> warehouse = Warehouse();
    if (backpacks.empty() || !hero || !warehouse)
        return false;
    backpacks.front()->OnStoreAllClick();
    // Walks a copy of the list, because transfers and removals change the warehouse's own list
    // during the loop.
    for (const ItemPtr& item : std::vector(warehouse->items)) {
        const int count = std::min(keep(*item), item->quantity);
        if (count == item->quantity) {
            warehouse->TransferItemTo(item, hero->backpack);
        } else if (count > 0) {
            // Part of a stack needs an instance of its own. With 10 in store and 3 to keep, a
            // clone of 3 goes to the backpack and 7 stay behind. Room is checked before the
            // removal, so that nothing leaves the warehouse without a place to go.
            const ItemPtr part = item->DeepClone();
            part->quantity = count;
            if (hero->backpack->CanAddItem(part) && warehouse->RemoveItemInstance(item, count))
                hero->backpack->AddItem(part);
        }
    }
    return true;
}

Ref<BenchCanvas> Moves::OpenBench()
{
    for (const Ref<BenchCanvas>& bench : ActiveComponents<BenchCanvas>())
        if (bench->IsOpen())
            return bench;
    return nullptr;
}

// Opens the crafting stations one after another and hands each to stop. When stop returns true the
// walk ends and that bench is returned still open, ready for further crafting; otherwise its
// screens are closed before the next building is tapped. Null means that no bench satisfied stop.
// A station whose bench does not open within two seconds is passed over.
Ref<BenchCanvas> Moves::VisitBenches(const std::function<bool(const Ref<BenchCanvas>&)>& stop)
{
    const Ref<BuildController> builds = GameContent::Context().buildCtrl;
    if (!builds)
        return nullptr;
    // The names are gathered before the first tap, so the walk does not iterate over the
    // controller's buildings while stop crafts and time passes.
    std::vector<std::string> names;
    for (const Ref<game::Build>& building : builds->activeBuilds())
        if (CraftingManager::StationOfBuild(building->BuildName()))
            names.push_back(building->BuildName());
    for (const std::string& name : names) {
        if (!TapBuilding(name) || !waitUntil([] { return static_cast<bool>(OpenBench()); }, 2))
            continue;
        const Ref<BenchCanvas> bench = OpenBench();
        if (stop(bench))
            return bench;
        closeScreens();
    }
    return nullptr;
}

// Looks only for the recipe's id in a bench's list. The entry may still be locked or too dear,
// which Craft checks later.
Ref<BenchCanvas> Moves::FindBenchFor(const std::string& recipeId)
{
    return VisitBenches([&](const Ref<BenchCanvas>& bench) {
        return std::ranges::any_of(bench->Panel()->Entries(),
                                   [&](const BenchEntry& entry) { return entry.ID() == recipeId; });
    });
}

// Queues one craft and waits for the product to reach the backpack or the warehouse. The count is
// taken before the craft, so items owned earlier do not pass for the new one: with 4 owned, it
// succeeds once there are 5 or more.
bool Moves::CraftAndClaim(const Ref<BenchCanvas>& bench, const std::string& recipeId)
{
    const int before = CountOwned(recipeId);
    if (!Craft(bench, recipeId))
        return false;
    // The product waits in the bench's queue until it is claimed there.
    return waitUntil(
        [&] {
            // Claims on each check, because the product counts as owned only after it has left the
            // queue. Checks made before it is ready leave the count as it was, and the wait goes
            // on.
            ClaimCrafted(bench);
            return CountOwned(recipeId) > before;
        },
        craftSeconds);
}

// Puts one craft into the bench's queue without waiting for it. The first entry with this id that
// is both unlocked and affordable is used. A missing bench, panel, manager or matching entry gives
// false.
bool Moves::Craft(const Ref<BenchCanvas>& bench, const std::string& recipeId)
{
    CraftingManager* manager = CraftingManager::Instance();
    if (!bench || !bench->Panel() || !manager)
        return false;
    BenchPanel& panel = *bench->Panel();
    const CraftingQueue* queue = manager->GetQueue(bench->Settings().station);
    // Waiting and finished tasks are counted together, so a craft that completes at once still
    // shows as growth. Without a queue the count stays 0, and Craft reports false.
    const auto tasks = [&] { return queue ? queue->TaskCount() + queue->CompletedCount() : 0; };
    for (const BenchEntry& entry : panel.Entries()) {
        if (entry.ID() != recipeId || !entry.unlocked || !entry.canAfford)
            continue;
        // A bench that burns is fed from the fuel list first, a stack at a time, while it holds too little.
        if (bench->Settings().burnsFuel && queue)
            for (int fed = 0; fed < 3 && queue->FuelRemaining() < entry.fuelRequired; ++fed) {
                std::vector<std::shared_ptr<ItemInstance>> fuels;
                BenchPanel::CollectFuelItems(panel.Backpack().get(), fuels);
                BenchPanel::CollectFuelItems(panel.Warehouse().get(), fuels);
                if (fuels.empty())
                    break;
                panel.OnFuelSelected(fuels.front());
            }
        const int before = tasks();
        bench->OnRequestCraft(entry);
        return tasks() > before;
    }
    return false;
}

// Claims one slot and returns, so several finished products need several calls. CraftAndClaim gets
// this by calling it again on each check of its wait.
void Moves::ClaimCrafted(const Ref<BenchCanvas>& bench)
{
    if (!bench || !bench->Panel())
        return;
    for (const Ref<CraftQueueSlot>& slot : bench->GetNode()->GetAllInChildren<CraftQueueSlot>()) {
        bench->Panel()->OnClaimCompleted(slot);
        return;
    }
}

std::vector<ItemRequirement> Moves::MaterialsOf(const BenchEntry& entry)
{
    // The equipment bench's rows are weapon formulas, whose extras depend on the quality; the other benches' are not.
    if (const WeaponFormulaConfig* weapon = DataManager::Find(DataManager::WeaponFormulaConfigData(), entry.ID());
        weapon && weapon == entry.formula)
        return FormulaCostExtensions::GetWeaponMaterials(weapon, entry.quality);
    return entry.formula ? FormulaCostExtensions::GetCraftMaterials(entry.formula) : std::vector<ItemRequirement>{};
}

// Makes at most one piece a call: the one with the largest gain at the first bench where such a
// craft succeeds. Returns its id with that bench still open, or an empty string. The function
// spare names materials that must not be used up: a recipe that needs one for which it returns
// true is left out.
std::string Moves::CraftBetterGear(const std::function<bool(const std::string& material)>& spare)
{
    const Ref<game::Hero> hero = Hero();
    if (!hero || !hero->equipment)
        return {};
    // The best that each slot has now, worn or owned.
    std::map<HeroSlotType, int> best;
    const auto note = [&](const ItemInstance& item, HeroSlotType slot) {
        best[slot] = std::max(best[slot], Worth(item));
    };
    for (const auto& [slot, item] : hero->equipment->GetAllEquippedItems())
        if (item)
            note(*item, slot);
    for (const ItemPtr& item : OwnedItems())
        if (HeroSlotType slot{}; item->IsEquipment() && hero->equipment->CanEquip(*item, slot))
            note(*item, slot);
    std::string made;
    std::map<HeroSlotType, Wish> wishes;
    const Ref<BenchCanvas> stopped = VisitBenches([&](const Ref<BenchCanvas>& bench) {
        std::optional<BenchEntry> chosen;
        int gain = 0;
        for (const BenchEntry& entry : bench->Panel()->Entries()) {
            const ItemPtr product = entry.unlocked ? bench->CreateResultItem(entry) : nullptr;
            HeroSlotType slot{};
            if (!product || !product->IsEquipment() || !hero->equipment->CanEquip(*product, slot))
                continue;
            // If the slot's best is worth 40 and the product 55, the gain is 15. Gains are
            // compared across slots, so a modest piece for an empty slot can win over a better one
            // for a slot that is well served.
            const int more = Worth(*product) - best[slot];
            // What the base cannot pay for yet is what the walks gather for next.
            if (!entry.canAfford) {
                // One wish is kept for each slot, the one with the largest gain. The spare check
                // comes later and does not apply here, so a wish may name materials that are being
                // held back.
                if (const auto wish = wishes.find(slot); more > 0 && (wish == wishes.end() || more > wish->second.gain))
                    wishes[slot] = {entry.ID(), MaterialsOf(entry), more};
                continue;
            }
            if (std::ranges::any_of(MaterialsOf(entry), [&](const ItemRequirement& need) {
                    return need.data && spare(need.data->itemName);
                }))
                continue;
            if (more > gain) {
                gain = more;
                chosen = entry;
            }
        }
        // A failed craft returns false as well, so the walk goes on to the next bench instead of
        // giving up.
        if (!chosen || !CraftAndClaim(bench, chosen->ID()))
            return false;
        made = chosen->ID();
        return true;
    });
    // The wishes are complete only when the walk was not cut short. After a successful craft the
    // remaining benches were not looked at, so the earlier nextPieces stay as they are.
    if (!stopped) {
        nextPieces.clear();
        for (auto& [slot, wish] : wishes)
            nextPieces.push_back(std::move(wish));
        std::ranges::sort(nextPieces, std::ranges::greater(), &Wish::gain);
    }
    return made;
}

// Adds up the health that a food item restores over its whole effect: 20 at once and 5 a round for
// 3 rounds make 35. A duration below 1 counts as one round. Items without the food tag give 0,
// even if a modifier of theirs heals.
float Moves::Healing(const ItemInstance& item)
{
    const ItemConfig* row = item.data && item.data->HasTag(ItemTag::食物)
                                ? DataManager::Find(DataManager::ItemConfigData(), item.data->itemName)
                                : nullptr;
    float healing = 0;
    if (!row)
        return healing;
    for (const ParsedModifier& modifier : CharacterDataEx::ParseModifiers(row->modifiers))
        if (modifier.IsInstantHealth)
            healing += modifier.Add;
        else if (modifier.IsHealPerRound)
            healing += modifier.Add * static_cast<float>(std::max(modifier.Duration, 1));
    return healing;
}

// Collects the ingredients of food recipes that take exactly one kind of material. A meal cooked
// from two kinds adds neither of them.
std::set<std::string> Moves::MealMaterials()
{
    std::set<std::string> materials;
    for (const auto& [id, recipe] : DataManager::CraftFormulaConfigData()) {
        const ItemConfig* product = DataManager::Find(DataManager::ItemConfigData(), recipe->name_key);
        const std::vector<ItemRequirement> cost = FormulaCostExtensions::GetCraftMaterials(recipe.get());
        if (product && std::ranges::find(product->tags, EnumName(ItemTag::食物)) != product->tags.end() &&
            cost.size() == 1 && cost.front().data)
            materials.insert(cost.front().data->itemName);
    }
    return materials;
}

int Moves::CountTagged(ItemTag tag)
{
    int count = 0;
    for (const ItemPtr& item : OwnedItems())
        if (item->data && item->data->HasTag(tag))
            count += item->quantity;
    return count;
}

// Repeats the best-scoring affordable craft at each bench while more holds, and returns how many
// crafts succeeded. Both more and the entries are read again after each craft, since a craft
// changes stocks and what can be paid for. As in CraftBetterGear, spare returns true for a
// material to hold back.
int Moves::CraftWhile(const std::function<bool()>& more, const std::function<float(const ItemInstance&)>& score,
                      const std::function<bool(const std::string& material)>& spare)
{
    int made = 0;
    VisitBenches([&](const Ref<BenchCanvas>& bench) {
        while (more()) {
            std::optional<BenchEntry> chosen;
            float most = 0;
            for (const BenchEntry& entry : bench->Panel()->Entries()) {
                const ItemPtr product = entry.canAfford ? bench->CreateResultItem(entry) : nullptr;
                // The lookup in the craft table leaves out entries that have no row there; their
                // empty row skips them.
                const CraftFormulaConfig* row =
                    product ? DataManager::Find(DataManager::CraftFormulaConfigData(), entry.ID()) : nullptr;
                if (!row || std::ranges::any_of(
                                FormulaCostExtensions::GetCraftMaterials(row),
                                [&](const ItemRequirement& need) { return need.data && spare(need.data->itemName); }))
                    continue;
                // The comparison starts from 0, so a product that scores zero is not made. For
                // CookMeals this is what rules out products that are not food.
                if (const float worth = score(*product); worth > most) {
                    most = worth;
                    chosen = entry;
                }
            }
            if (!chosen || !CraftAndClaim(bench, chosen->ID()))
                break;
            ++made;
        }
        // Every bench is visited.
        return false;
    });
    return made;
}

// Cooks until the base and the backpack together hold at least this many meals. A recipe may
// overshoot: with 4 meals, a goal of 5 and a batch of 2, it ends at 6. Scoring by the batch means
// that two meals of 15 beat one of 25.
int Moves::CookMeals(int meals, const std::function<bool(const std::string& material)>& spare)
{
    return CraftWhile([&] { return CountTagged(ItemTag::食物) < meals; },
                      [](const ItemInstance& meal) { return Healing(meal) * static_cast<float>(meal.quantity); },
                      spare);
}

bool Moves::RepairWorn()
{
    const Ref<BuildController> builds = GameContent::Context().buildCtrl;
    if (!builds)
        return false;
    // The bench is raised at the build bench the first time that it is needed, when the base can pay for it.
    std::string name;
    for (const auto& [buildName, prefab] : PrefabManager::builds())
        if (prefab && prefab->Get<RepairBench>())
            name = buildName;
    if (name.empty() || (builds->GetBuildLevel(name) == 0 && !Build(name)))
        return false;
    closeScreens();
    if (!TapBuilding(name) ||
        !waitUntil([] { return static_cast<bool>(OpenScreen<RepairBenchCanvas>()); }, openSeconds))
        return false;
    // Worth falls with wear and is 0 for a broken piece, so a rise in the sum of the worn pieces
    // shows that something was mended.
    const int before = WornWorth();
    OpenScreen<RepairBenchCanvas>()->OnRepairAllClicked();
    return WornWorth() > before;
}

int Moves::WornWorth() const
{
    const Ref<game::Hero> hero = Hero();
    int worth = 0;
    if (hero && hero->equipment)
        for (const auto& [slot, item] : hero->equipment->GetAllEquippedItems())
            if (item)
                worth += Worth(*item);
    return worth;
}

bool Moves::Equip(const std::shared_ptr<ItemInstance>& item)
{
    const Ref<game::Hero> hero = Hero();
    if (!hero || !hero->backpack || !hero->equipment)
        return false;
    const EquipmentChange::Outcome outcome =
        EquipmentChange::EquipFromBackpack(*hero->backpack, *hero->equipment, item);
    using enum EquipmentChange::Result;
    return outcome.result == Equipped || outcome.result == Swapped || outcome.result == RunesShifted;
}

// An empty slot is beaten by any piece that fits it, whatever its worth. On equal worth the worn
// piece stays, which avoids pointless swaps.
bool Moves::BeatsWorn(const ItemInstance& item) const
{
    const Ref<game::Hero> hero = Hero();
    HeroSlotType slot{};
    if (!hero || !hero->equipment || !item.IsEquipment() || !hero->equipment->CanEquip(item, slot))
        return false;
    const std::shared_ptr<ItemInstance> worn = hero->equipment->GetEquippedItem(slot);
    return !worn || Worth(item) > Worth(*worn);
}

// Picks at most one piece for each slot, from the backpack and the warehouse, that beats the worn
// one. The raw pointers identify instances and do not own them: use them only while the
// inventories still hold those items. The clone that StoreAll makes of part of a stack has a
// different address.
std::set<const ItemInstance*> Moves::Upgrades() const
{
    const Ref<game::Hero> hero = Hero();
    std::map<HeroSlotType, const ItemInstance*> best;
    for (const ItemPtr& item : OwnedItems()) {
        HeroSlotType slot{};
        if (!hero || !hero->equipment || !item->IsEquipment() || !hero->equipment->CanEquip(*item, slot) ||
            !BeatsWorn(*item))
            continue;
        const ItemInstance*& chosen = best[slot];
        if (!chosen || Worth(*item) > Worth(*chosen))
            chosen = item.get();
    }
    std::set<const ItemInstance*> upgrades;
    for (const auto& [slot, item] : best)
        upgrades.insert(item);
    return upgrades;
}

bool Moves::EquipBest() const
{
    const Ref<game::Hero> hero = Hero();
    if (!hero || !hero->backpack || !hero->equipment)
        return false;
    // The best stack in the backpack for each slot that would take it, against what the slot wears now.
    std::map<HeroSlotType, std::shared_ptr<ItemInstance>> best;
    // The choice is finished before anything is put on, because Equip changes the backpack that
    // this loop walks.
    for (const std::shared_ptr<ItemInstance>& item : hero->backpack->items) {
        HeroSlotType slot{};
        if (!item->IsEquipment() || !hero->equipment->CanEquip(*item, slot))
            continue;
        std::shared_ptr<ItemInstance>& chosen = best[slot];
        if (!chosen || Worth(*item) > Worth(*chosen))
            chosen = item;
    }
    bool changed = false;
    for (const auto& [slot, item] : best) {
        const std::shared_ptr<ItemInstance> worn = hero->equipment->GetEquippedItem(slot);
        if (!worn || Worth(*item) > Worth(*worn))
            changed = Equip(item) || changed;
    }
    return changed;
}

bool Moves::PutOnQuickbar(const std::string& itemName)
{
    const Ref<game::Hero> hero = Hero();
    if (!hero || !hero->backpack || !hero->quickbar)
        return false;
    // An item that already has a slot is left where it is, so repeated calls do not add it twice.
    for (int slot = 0; slot < Quickbar::SLOT_COUNT; ++slot)
        if (const ItemPtr held = hero->quickbar->GetSlot(slot); held && held->data && held->data->itemName == itemName)
            return true;
    for (const ItemPtr& item : hero->backpack->items)
        if (item->data && item->data->itemName == itemName) {
            ItemSlotActions::TryAddToQuickbar(item);
            return true;
        }
    return false;
}

bool Moves::UseFromQuickbar(const std::string& itemName)
{
    const Ref<game::Hero> hero = Hero();
    if (!hero || !hero->quickbar)
        return false;
    for (int slot = 0; slot < Quickbar::SLOT_COUNT; ++slot)
        if (const ItemPtr held = hero->quickbar->GetSlot(slot); held && held->data && held->data->itemName == itemName)
            return hero->quickbar->UseSlot(slot);
    return false;
}

// Spends the pending levels on the hero's screen and returns how many were gained. A pick left
// pending from before is finished first, without another click on the level button.
int Moves::LevelUp()
{
    HeroLevelSystem* levels = HeroLevelSystem::Instance();
    if (!levels || (!levels->CanLevelUp() && !levels->IsPickPending()))
        return 0;
    HeroInfoCanvas::Show();
    if (!waitUntil([] { return static_cast<bool>(OpenScreen<HeroInfoCanvas>()); }, openSeconds))
        return 0;
    const Ref<HeroInfoCanvas> screen = OpenScreen<HeroInfoCanvas>();
    // The offer of the highest quality; among equals, attack, then health, then defence, then speed.
    const auto rank = [](const LevelUpOption& option) {
        using enum LevelUpOptionType;
        constexpr std::array preferred{Attack, MaxHealth, Defense, AttackSpeed};
        const auto place = std::ranges::find(preferred, option.type);
        // The factor of ten puts quality before type: a multiplier of 2 on Defense ranks 20 - 2 =
        // 18, above 10 for Attack at 1. A type outside the list is placed fourth from zero and
        // loses 4.
        return option.GetMultiplier() * 10 - static_cast<int>(place - preferred.begin());
    };
    int raised = 0;
    for (int tries = 0; tries < 20 && (levels->CanLevelUp() || levels->IsPickPending()); ++tries) {
        const int before = levels->Level;
        if (!levels->IsPickPending())
            screen->OnLevelUpClick();
        const std::vector<LevelUpOption>& options = screen->CurrentOptions();
        if (options.empty())
            break;
        const auto best = std::ranges::max_element(options, {}, rank);
        screen->OnOptionClicked(static_cast<int>(best - options.begin()));
        screen->OnConfirmClick();
        // A pick still pending at an unchanged level means that the choice was not taken, so
        // trying again would only repeat it. The limit of 20 tries bounds the loop in other cases.
        if (levels->IsPickPending() && levels->Level == before)
            break;
        raised += levels->Level - before;
    }
    screen->Close(false);
    return raised;
}

// Uses the first slot that holds food, without comparing how much each would heal.
bool Moves::EatFromQuickbar()
{
    const Ref<game::Hero> hero = Hero();
    if (!hero || !hero->quickbar)
        return false;
    for (int slot = 0; slot < Quickbar::SLOT_COUNT; ++slot)
        if (const ItemPtr held = hero->quickbar->GetSlot(slot); held && held->data && held->data->HasTag(ItemTag::食物))
            return hero->quickbar->UseSlot(slot);
    return false;
}

std::vector<PortalMapEntry> Moves::PortalMaps()
{
    return PortalCanvas::BuildMapList();
}

namespace {

/// On an endless map, the button of the deepest start floor that the portal offers, as a player who climbs on takes
/// it; false when it offers none past the first floor.
bool ChooseDeepestStartFloor(PortalPanel& panel)
{
    // Only buttons that can be pressed count: with floors 1, 6 and 11 shown and 11 greyed out, 6
    // is chosen. With no button or only floor 1, the panel is left untouched and SetOut selects
    // the entry type instead.
    int deepest = 0;
    for (const PortalPanel::EntryButtonInfo& button : panel.CurrentEntryButtons())
        if (button.interactable)
            deepest = std::max(deepest, button.startFloor);
    if (deepest <= 1)
        return false;
    panel.SelectInfiniteFloor(deepest);
    return true;
}

} // namespace

// Opens the portal, selects the map and its entry, and asks to go. The portal closing is taken as
// the sign that the request was accepted; if it stays open, the result is false.
bool Moves::SetOut(const PortalMapEntry& map, PortalEntryType entry)
{
    PortalCanvas::OpenPortal();
    if (!waitUntil([] { return static_cast<bool>(OpenScreen<PortalCanvas>()); }, openSeconds))
        return false;
    const Ref<PortalCanvas> portal = OpenScreen<PortalCanvas>();
    // The entry's button, then the one that goes, which hands the chosen entry to the portal.
    portal->portalPanel->OnEntrySelected(map);
    if (!ChooseDeepestStartFloor(*portal->portalPanel))
        portal->portalPanel->SelectEntryType(entry);
    portal->OnRequestTeleport(map, entry);
    return !portal->IsOpen();
}

} // namespace ringpath::bot
