/*
 * Decides whether buildings, recipes and weapons are unlocked, and shows a message when something
 * becomes available. Queries evaluate a row's conditions against the current inventories,
 * buildings, research and quests. Events such as a gained item, an upgraded building or a claimed
 * quest walk the formula tables and record the announced rows in three sets, so that each is
 * reported once. For recipes and weapons that record also keeps them unlocked, whereas buildings
 * have a separate set of special unlocks. All four sets go into the save.
 */
#include "game/base/unlock/BuildUnlockSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Node.h"
#include "game/base/BuildController.h"
#include "game/base/research/BlueprintResearchSystem.h"
#include "game/config/ConfigRecords.h"
#include "game/config/DataManager.h"
#include "game/config/ItemData.h"
#include "game/hero/Hero.h"
#include "game/hero/PlayerController.h"
#include "game/hero/ProcessSingleton.h"
#include "game/hub/GameContent.h"
#include "game/items/HeroInventory.h"
#include "game/presentation/screens/PopMsgPanel.h"
#include "game/story/quests/QuestSystem.h"

#include <algorithm>

namespace ringpath::game {
namespace {

using Conditions = std::vector<UnlockCondition>;

bool HasCondition(const Conditions& conditions, std::string_view type, std::string_view value)
{
    return std::ranges::any_of(conditions,
                               [&](const UnlockCondition& each) { return each.type == type && each.value == value; });
}

// Only possession counts, so one piece in any slot is enough. Empty slots, items without a
// definition and a missing inventory count as not holding it.
bool Holds(const Inventory* inventory, std::string_view itemName)
{
    return inventory && std::ranges::any_of(inventory->items, [&](const ItemPtr& item) {
               return item && item->data && item->quantity > 0 &&
                      Text::EqualsIgnoreCase(item->data->itemName, itemName);
           });
}

void Toast(const std::string& text)
{
    PopMsgPanel::ShowMsg(text, BuildUnlockSystem::ToastSeconds);
}

/// Walks a table in row order and announces, once, each row not yet announced that `concerned` picks and whose
/// conditions all hold.
template <class Row>
void AnnounceMet(const DataManager::Table<Row>& table, OrderedSet<std::string>& announced, std::string_view toast,
                 const auto& concerned)
{
    for (const auto& [id, row] : table) {
        if (announced.contains(id))
            continue;
        // A row that fails here is not recorded, so a later event that concerns it can still
        // announce it.
        const Conditions conditions = UnlockConditionExtensions::ParseConditions(row->unlockResource);
        if (!concerned(conditions) || !BuildUnlockSystem::AreConditionsMet(conditions))
            continue;
        announced.insert(id);
        Toast(std::string(toast) + id);
    }
}

template <class Row>
bool IsAnnouncedOrMet(const DataManager::Table<Row>& table, const OrderedSet<std::string>& announced,
                      std::string_view id)
{
    const Row* row = DataManager::Find(table, id);
    if (id.empty() || !row)
        return false;
    // An announced row stays unlocked even if its conditions stop holding: a recipe announced when
    // its material was picked up remains available after the material is spent. A row not yet
    // announced is judged by the present state, and the answer is not recorded.
    return announced.contains(std::string(id)) ||
           BuildUnlockSystem::AreConditionsMet(UnlockConditionExtensions::GetUnlockConditions(row));
}

constexpr std::string_view RecipeToast = "解锁配方: ";
constexpr std::string_view BuildingToast = "解锁建筑: ";

} // namespace

RINGPATH_REGISTER(BuildUnlockSystem)

void BuildUnlockSystem::AutoCreate()
{
    if (Instance())
        return;
    Node::CreateKept<BuildUnlockSystem>("BuildUnlockSystem");
}

BuildUnlockSystem* BuildUnlockSystem::Instance()
{
    return ProcessSingleton<BuildUnlockSystem>::Get();
}

void BuildUnlockSystem::OnCreate()
{
    // An instance that fails to claim the singleton leaves before it is entered in the context, so
    // the first one stays in place.
    if (!ProcessSingleton<BuildUnlockSystem>::Claim(this))
        return;
    GetNode()->KeepAcrossScenes();
    GameContent::Context().buildUnlock = this;
    SaveModule::OnCreate();
}

void BuildUnlockSystem::OnStart()
{
    SaveModule::OnStart();
    // Claims are heard only if the quest system already exists at this point.
    if (QuestSystem* quests = QuestSystem::Instance())
        quests->OnQuestClaimed.Add(this, &BuildUnlockSystem::OnQuestClaimed);
}

void BuildUnlockSystem::OnDestroy()
{
    // An instance that does not hold the singleton must not clear the context entry or go through
    // the rest of the teardown.
    if (!ProcessSingleton<BuildUnlockSystem>::Release(this))
        return;
    GameContext::Vacate(GameContent::Context().buildUnlock, this);
    if (QuestSystem* quests = QuestSystem::Instance())
        quests->OnQuestClaimed.RemoveAll(this);
    SaveModule::OnDestroy();
}

bool BuildUnlockSystem::IsBuildUnlocked(std::string_view buildId) const
{
    if (buildId.empty())
        return false;
    // A special unlock overrides the conditions and does not even need a row in the table.
    if (_specialUnlockedBuilds.contains(std::string(buildId)))
        return true;
    const BuildFormulaConfig* row = DataManager::Find(DataManager::BuildFormulaConfigData(), buildId);
    // The set of announced buildings is deliberately not asked, unlike for recipes, because
    // CheckUnlockByBuildUpgrade also puts buildings in it whose conditions are not met.
    return row && AreConditionsMet(UnlockConditionExtensions::GetUnlockConditions(row));
}

bool BuildUnlockSystem::IsCraftUnlocked(std::string_view craftId) const
{
    return IsAnnouncedOrMet(DataManager::CraftFormulaConfigData(), _notifiedCraftUnlocks, craftId);
}

bool BuildUnlockSystem::IsWeaponUnlocked(std::string_view weaponId) const
{
    return IsAnnouncedOrMet(DataManager::WeaponFormulaConfigData(), _notifiedWeaponUnlocks, weaponId);
}

bool BuildUnlockSystem::IsBuildUpgradeVisible(std::string_view buildId) const
{
    const BuildFormulaConfig* row = DataManager::Find(DataManager::BuildFormulaConfigData(), buildId);
    if (buildId.empty() || !row)
        return false;
    // Only building conditions decide visibility. A row that needs a building at level 2 and a
    // material shows as soon as the level is reached, with or without the material, and a row
    // without building conditions is always visible.
    return std::ranges::all_of(UnlockConditionExtensions::GetUnlockConditions(row), [](const UnlockCondition& each) {
        return each.type != UnlockConditionExtensions::BuildingType || HasConstructedBuilding(each.value, each.level);
    });
}

// Every condition has to hold, so an empty list is met. A condition of a type not handled below
// has no effect on the result. Blueprint and quest conditions fail when their system does not
// exist.
bool BuildUnlockSystem::AreConditionsMet(const std::vector<UnlockCondition>& conditions)
{
    bool met = true;
    for (const UnlockCondition& condition : conditions) {
        if (condition.type == UnlockConditionExtensions::MaterialType) {
            met = HasMaterial(condition.value) && met;
        } else if (condition.type == UnlockConditionExtensions::BuildingType) {
            met = HasConstructedBuilding(condition.value, condition.level) && met;
        } else if (condition.type == UnlockConditionExtensions::BlueprintType) {
            const BlueprintResearchSystem* research = BlueprintResearchSystem::Instance();
            if (!research || !research->IsResearched(condition.value))
                return false;
        } else if (condition.type == UnlockConditionExtensions::QuestType) {
            const QuestSystem* quests = QuestSystem::Instance();
            if (!quests || quests->GetState(condition.value) != QuestState::Claimed)
                return false;
        }
    }
    return met;
}

bool BuildUnlockSystem::HasMaterial(std::string_view itemName)
{
    if (itemName.empty())
        return false;
    const GameContext& context = GameContent::Context();
    // Without a hero the answer is no, even if the warehouse holds the material.
    const Ref<Hero> hero = context.playerCtrl ? context.playerCtrl->hero : nullptr;
    if (!hero)
        return false;
    if (Holds(hero->backpack.get(), itemName) || Holds(hero->equipment.get(), itemName))
        return true;
    return context.buildCtrl && Holds(context.buildCtrl->GetWarehouseStorage().get(), itemName);
}

bool BuildUnlockSystem::HasConstructedBuilding(std::string_view buildName, int requiredLevel)
{
    const Ref<BuildController> builds = GameContent::Context().buildCtrl;
    // A higher level than required also satisfies the condition.
    return builds && !buildName.empty() && builds->GetBuildLevel(buildName) >= requiredLevel;
}

// The item must already lie in the backpack, the equipment or the warehouse when this is called,
// since the conditions are checked against those and not against the argument.
void BuildUnlockSystem::CheckUnlockByItem(const ItemData* item)
{
    if (!item)
        return;
    const std::string& name = item->itemName;
    const auto names = [&](const Conditions& conditions) {
        return HasCondition(conditions, UnlockConditionExtensions::MaterialType, name);
    };
    AnnounceMet(DataManager::CraftFormulaConfigData(), _notifiedCraftUnlocks, RecipeToast, names);
    AnnounceMet(DataManager::WeaponFormulaConfigData(), _notifiedWeaponUnlocks, RecipeToast, names);
    AnnounceMet(DataManager::BuildFormulaConfigData(), _notifiedBuildUnlocks, BuildingToast, names);
}

// The build controller must already report the new level: newLevel only picks the rows, while
// AreConditionsMet reads the level from the controller.
void BuildUnlockSystem::CheckUnlockByBuildUpgrade(std::string_view buildName, int newLevel)
{
    if (buildName.empty())
        return;
    Log::Info("[BuildUnlockSystem] 检查建筑升级解锁: {0} -> Lv.{1}", buildName, newLevel);
    const auto waitsForBuilding = [&](const Conditions& conditions) {
        return std::ranges::any_of(conditions, [&](const UnlockCondition& each) {
            return each.type == UnlockConditionExtensions::BuildingType && each.value == buildName &&
                   each.level <= newLevel;
        });
    };
    // A building row is announced once, even while its other conditions fail.
    for (const auto& [id, row] : DataManager::BuildFormulaConfigData()) {
        if (_notifiedBuildUnlocks.contains(id))
            continue;
        const Conditions conditions = UnlockConditionExtensions::ParseConditions(row->unlockResource);
        if (!waitsForBuilding(conditions))
            continue;
        // Recorded whether or not the conditions are met, so no later item or quest event
        // announces this row again. The message tells the player which of the two cases it is.
        _notifiedBuildUnlocks.insert(id);
        const bool met = AreConditionsMet(conditions);
        // An id with an underscore is reported as an upgrade, named without its last part: a_b_2
        // becomes a_b. Other ids are reported as new buildings.
        const size_t underscore = id.rfind('_');
        if (underscore != std::string::npos) {
            const std::string name = id.substr(0, underscore);
            Toast(met ? "解锁升级: " + name : name + " 可升级");
        } else {
            Toast(std::string(BuildingToast) + id + (met ? "" : "（条件未满足）"));
        }
        Log::Info("[BuildUnlockSystem] 解锁 {0}: 条件全满足={1}", id, met ? "True" : "False");
    }
    // Recipes and weapons, in contrast to buildings, are announced only once all their conditions
    // hold.
    AnnounceMet(DataManager::CraftFormulaConfigData(), _notifiedCraftUnlocks, RecipeToast, waitsForBuilding);
    AnnounceMet(DataManager::WeaponFormulaConfigData(), _notifiedWeaponUnlocks, RecipeToast, waitsForBuilding);
}

// The quest's state must already be Claimed when the event arrives, because AreConditionsMet asks
// the quest system for it.
void BuildUnlockSystem::OnQuestClaimed(const std::string& questId)
{
    if (questId.empty())
        return;
    Log::Info("[BuildUnlockSystem] 检查任务完成解锁: " + questId);
    const auto names = [&](const Conditions& conditions) {
        return HasCondition(conditions, UnlockConditionExtensions::QuestType, questId);
    };
    AnnounceMet(DataManager::BuildFormulaConfigData(), _notifiedBuildUnlocks, BuildingToast, names);
    AnnounceMet(DataManager::CraftFormulaConfigData(), _notifiedCraftUnlocks, RecipeToast, names);
    AnnounceMet(DataManager::WeaponFormulaConfigData(), _notifiedWeaponUnlocks, RecipeToast, names);
}

void BuildUnlockSystem::UnlockBuild(std::string_view buildId)
{
    if (buildId.empty())
        return;
    // Neither checks the id against the table nor shows a message. Unlocking the same building
    // twice changes nothing.
    _specialUnlockedBuilds.insert(std::string(buildId));
    Log::Info("[BuildUnlockSystem] 特殊解锁建筑: " + std::string(buildId));
}

void BuildUnlockSystem::ResetToDefault()
{
    // OnCreateData always returns a value, so it can be dereferenced directly. Applying its empty
    // lists clears all four sets.
    OnApplyData(*OnCreateData());
    Log::Info("[BuildUnlockSystem] 重置为默认数据");
}

BuildUnlockSaveData BuildUnlockSystem::OnCaptureData()
{
    const auto list = [](const OrderedSet<std::string>& set) {
        return std::vector<std::string>(set.begin(), set.end());
    };
    // Weapons are stored under unlockedResources. OnApplyData reads them back from the same field,
    // so the two methods have to change together.
    return {.unlockedResources = list(_notifiedWeaponUnlocks),
            .unlockedBuilds = list(_notifiedBuildUnlocks),
            .unlockedCrafts = list(_notifiedCraftUnlocks),
            .specialUnlockedBuilds = list(_specialUnlockedBuilds)};
}

// Replaces the sets instead of merging into them, so nothing from the previous state survives a
// load. No messages are shown for the rows restored.
void BuildUnlockSystem::OnApplyData(const BuildUnlockSaveData& data)
{
    _notifiedWeaponUnlocks = {data.unlockedResources.begin(), data.unlockedResources.end()};
    _notifiedBuildUnlocks = {data.unlockedBuilds.begin(), data.unlockedBuilds.end()};
    _notifiedCraftUnlocks = {data.unlockedCrafts.begin(), data.unlockedCrafts.end()};
    _specialUnlockedBuilds = {data.specialUnlockedBuilds.begin(), data.specialUnlockedBuilds.end()};
}

std::optional<BuildUnlockSaveData> BuildUnlockSystem::OnCreateData()
{
    return BuildUnlockSaveData{};
}

} // namespace ringpath::game
