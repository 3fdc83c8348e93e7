/*
 * Remembers the best quality at which each blueprint was researched and answers which recipes that
 * unlocks. The formula tables yield, once, a map from blueprint base name to recipe ID; the
 * researched state is kept apart under the same base names, and the queries join the two.
 * ResearchBlueprint checks an item, takes one unit from the given inventory, records the result
 * and then announces it. Saves hold only the researched state, since the map can be made again
 * from the tables.
 */
#include "game/base/research/BlueprintResearchSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "game/base/BuildController.h"
#include "game/config/DataManager.h"
#include "game/config/ItemData.h"
#include "game/config/PrefabManager.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hero/ProcessSingleton.h"
#include "game/hub/GameContent.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/presentation/screens/PopMsgPanel.h"

namespace ringpath::game {

RINGPATH_REGISTER(BlueprintResearchSystem)

namespace {

constexpr float ResearchMessageSeconds = 5;

/// The blueprint-to-formula table of the process, made once from the formula tables.
struct RecipeMap {
    // Keyed by the name without its quality, so lookups must pass through BaseName first.
    OrderedMap<std::string, std::string> byBlueprint;
    // Kept apart from the map's contents, so that tables without any blueprint row are not scanned
    // again at each lookup.
    bool isBuilt = false;
};

template <class Record>
void AddBlueprintRecipes(const DataManager::Table<Record>& table, OrderedMap<std::string, std::string>& map)
{
    for (const auto& [id, row] : table) {
        const std::string_view condition = row->unlockResource;
        // What follows the prefix becomes the key and the row's ID the value. A later row that
        // names the same blueprint replaces the earlier one.
        if (condition.starts_with(BlueprintResearchSystem::BlueprintConditionPrefix))
            map[std::string(condition.substr(BlueprintResearchSystem::BlueprintConditionPrefix.size()))] = row->ID;
    }
}

std::string BaseName(std::string_view name)
{
    return BlueprintQualityHelper::GetBaseBlueprintName(name);
}

} // namespace

void BlueprintResearchSystem::AutoCreate()
{
    if (Instance())
        return;
    Node::CreateKept<BlueprintResearchSystem>("BlueprintResearchSystem");
}

BlueprintResearchSystem* BlueprintResearchSystem::Instance()
{
    return ProcessSingleton<BlueprintResearchSystem>::Get();
}

void BlueprintResearchSystem::OnCreate()
{
    // An instance that fails to claim the slot must not replace the one in the game context, so it
    // leaves before publishing itself.
    if (!ProcessSingleton<BlueprintResearchSystem>::Claim(this))
        return;
    GameContent::Context().blueprintResearch = this;
    GetNode()->KeepAcrossScenes();
    SaveModule::OnCreate();
}

void BlueprintResearchSystem::OnDestroy()
{
    // Only the instance that held the slot undoes what OnCreate set up.
    if (!ProcessSingleton<BlueprintResearchSystem>::Release(this))
        return;
    GameContext::Vacate(GameContent::Context().blueprintResearch, this);
    SaveModule::OnDestroy();
}

const OrderedMap<std::string, std::string>& BlueprintResearchSystem::BlueprintToRecipe()
{
    RecipeMap& recipes = Store::Get<RecipeMap>();
    // The exchange sets the flag and returns its former value, so only the first call fills the
    // map. Weapons go in first, so a craft formula wins over a weapon formula for the same
    // blueprint.
    if (!std::exchange(recipes.isBuilt, true)) {
        AddBlueprintRecipes(DataManager::WeaponFormulaConfigData(), recipes.byBlueprint);
        AddBlueprintRecipes(DataManager::CraftFormulaConfigData(), recipes.byBlueprint);
    }
    return recipes.byBlueprint;
}

bool BlueprintResearchSystem::IsBlueprint(const ItemData* itemData)
{
    return itemData && BlueprintToRecipe().contains(BaseName(itemData->itemName));
}

std::optional<std::string> BlueprintResearchSystem::GetRecipeForBlueprint(std::string_view blueprintName)
{
    const auto& map = BlueprintToRecipe();
    // Stripping the quality lets each quality of a blueprint find the same recipe.
    const auto found = map.find(BaseName(blueprintName));
    if (found == map.end())
        return std::nullopt;
    return found->second;
}

std::optional<BlueprintQuality> BlueprintResearchSystem::GetResearchedQuality(std::string_view baseName) const
{
    // The name is looked up as given: callers pass a base name, and one that still carries its
    // quality would not match.
    const auto found = _researchedBlueprints.find(std::string(baseName));
    if (found == _researchedBlueprints.end())
        return std::nullopt;
    return found->second;
}

bool BlueprintResearchSystem::IsResearchedWithQuality(std::string_view baseName, BlueprintQuality quality) const
{
    const std::optional<BlueprintQuality> researched = GetResearchedQuality(baseName);
    // A better quality covers the lower ones, so a blueprint researched above Normal also counts
    // as researched at Normal.
    return researched && *researched >= quality;
}

bool BlueprintResearchSystem::IsResearched(std::string_view blueprintName) const
{
    // Here the quality is read from the name alone. For an item in an inventory the stack's own
    // quality decides, as in GetAvailableBlueprints.
    return IsResearchedWithQuality(BaseName(blueprintName),
                                   BlueprintQualityHelper::ParseQualityFromName(blueprintName));
}

bool BlueprintResearchSystem::IsRecipeUnlockedByBlueprint(std::string_view recipeId) const
{
    // The map leads from blueprint to recipe, so the reverse question needs a scan. Several
    // blueprints may lead to one recipe, and a single researched one is enough.
    for (const auto& [blueprint, recipe] : BlueprintToRecipe())
        if (recipe == recipeId && GetResearchedQuality(blueprint))
            return true;
    return false;
}

BlueprintQuality BlueprintResearchSystem::GetRecipeUnlockedQuality(std::string_view recipeId) const
{
    for (const auto& [blueprint, recipe] : BlueprintToRecipe())
        if (recipe == recipeId)
            if (const std::optional<BlueprintQuality> quality = GetResearchedQuality(blueprint))
                return *quality;
    // Also the answer for a recipe that no researched blueprint unlocks;
    // IsRecipeUnlockedByBlueprint tells the two cases apart.
    return BlueprintQuality::Normal;
}

OrderedMap<std::string, BlueprintQuality> BlueprintResearchSystem::GetResearchedRecipes() const
{
    OrderedMap<std::string, BlueprintQuality> recipes;
    const auto& map = BlueprintToRecipe();
    // A researched name without a formula, such as one from a save that the tables do not list, is
    // left out instead of giving an empty recipe.
    for (const auto& [blueprint, quality] : _researchedBlueprints)
        if (const auto found = map.find(blueprint); found != map.end())
            recipes[found->second] = quality;
    return recipes;
}

std::vector<std::shared_ptr<ItemInstance>> BlueprintResearchSystem::GetAvailableBlueprints() const
{
    std::vector<std::shared_ptr<ItemInstance>> available;
    // A dropped blueprint carries its quality on the stack, so a better copy of a researched one is still listed.
    const auto addFrom = [&](const Inventory* inventory) {
        if (!inventory)
            return;
        // The result shares the inventory's own stacks, so an entry can be passed to
        // ResearchBlueprint together with the inventory that holds it.
        for (const std::shared_ptr<ItemInstance>& stack : inventory->items)
            if (stack && stack->data && IsBlueprint(stack->data.Get()) &&
                !IsResearchedWithQuality(BaseName(stack->data->itemName), stack->quality))
                available.push_back(stack);
    };
    // The backpack's stacks come before the warehouse's. Either source may be absent, for instance
    // while no hero exists, and then adds nothing.
    const Ref<PlayerController> player = GameContent::Context().playerCtrl;
    if (player && player->hero)
        addFrom(player->hero->backpack.get());
    if (const Ref<BuildController> builds = GameContent::Context().buildCtrl)
        addFrom(builds->GetWarehouseStorage().get());
    return available;
}

bool BlueprintResearchSystem::ResearchBlueprint(const std::shared_ptr<ItemInstance>& blueprintItem,
                                                Inventory* sourceInventory)
{
    // Each refusal, from here to the removal, comes before anything is recorded, so a failed call
    // leaves the researched state as it was.
    if (!blueprintItem || !blueprintItem->data || !sourceInventory)
        return false;
    const std::string& name = blueprintItem->data->itemName;
    const std::string base = BaseName(name);
    const BlueprintQuality quality = blueprintItem->quality;
    if (!IsBlueprint(blueprintItem->data.Get())) {
        Log::Warning("[BlueprintResearch] {} 不是图纸", name);
        return false;
    }
    // An equal quality is refused too, so that a unit is not spent without a gain.
    if (const std::optional<BlueprintQuality> best = GetResearchedQuality(base); best && *best >= quality) {
        Log::Warning("[BlueprintResearch] {} 已经研究过了（当前最高品质：{}）", name,
                     BlueprintQualityHelper::GetQualityName(*best));
        return false;
    }
    // The unit comes from the chosen stack, whose quality is the one recorded.
    if (!sourceInventory->RemoveItemInstance(blueprintItem, 1)) {
        Log::Warning("[BlueprintResearch] {} 不在所给的背包里", name);
        return false;
    }
    // Recorded before the event and the message, so that a listener asking about the recipe
    // already finds it unlocked.
    Record(base, quality);
    // The IsBlueprint test above used the same map and base name, so a formula is found here.
    const std::string formula = GetRecipeForBlueprint(name).value_or("");
    const std::string qualityName = BlueprintQualityHelper::GetQualityName(quality);
    Log::Info("[BlueprintResearch] 研究成功: {} → 解锁配方: {}（{}品质）", name, formula, qualityName);
    OnBlueprintResearched(base, quality);
    PopMsgPanel::ShowMsg(quality > BlueprintQuality::Normal
                             ? fmt::format("研究成功！解锁配方: {}（{}）", formula, qualityName)
                             : fmt::format("研究成功！解锁配方: {}", formula),
                         ResearchMessageSeconds);
    return true;
}

void BlueprintResearchSystem::Record(const std::string& baseName, BlueprintQuality quality)
{
    // Leaves an existing entry untouched and reports whether the name was new. The next step only
    // ever raises a quality, so recording a lower or equal one changes nothing.
    const auto [entry, isNew] = _researchedBlueprints.try_emplace(baseName, quality);
    if (!isNew && entry->second < quality)
        _researchedBlueprints[baseName] = quality;
}

void BlueprintResearchSystem::ResetToDefault()
{
    // OnCreateData always returns a record, which makes the dereference valid. Applying that empty
    // record forgets all research without raising OnBlueprintResearched.
    OnApplyData(*OnCreateData());
    Log::Info("[BlueprintResearchSystem] 重置为默认数据");
}

BlueprintResearchSaveData BlueprintResearchSystem::OnCaptureData()
{
    BlueprintResearchSaveData data;
    // The quality is stored as its number, so renumbering the enum would change the meaning of
    // existing saves. The list of full names is left empty, as it is only read.
    for (const auto& [name, quality] : _researchedBlueprints)
        data.blueprintQualities.push_back({name, static_cast<int>(quality)});
    return data;
}

void BlueprintResearchSystem::OnApplyData(const BlueprintResearchSaveData& data)
{
    // Cleared first, so that nothing researched in a previously loaded state survives. The entries
    // with qualities go in before the full names, which Record then merges without lowering any of
    // them.
    _researchedBlueprints.clear();
    for (const BlueprintQualityEntry& entry : data.blueprintQualities)
        _researchedBlueprints[entry.blueprintName] = static_cast<BlueprintQuality>(entry.quality);
    // An older save lists full names; each migrates unless a better quality is already known.
    for (const std::string& name : data.researchedBlueprints)
        Record(BaseName(name), BlueprintQualityHelper::ParseQualityFromName(name));
}

std::optional<BlueprintResearchSaveData> BlueprintResearchSystem::OnCreateData()
{
    // An empty record stands for a new game, in which nothing is researched.
    return BlueprintResearchSaveData{};
}

} // namespace ringpath::game
