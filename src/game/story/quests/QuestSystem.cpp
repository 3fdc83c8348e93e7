/*
 * Builds quest definitions from CSV tables and moves quests from Locked through Available,
 * InProgress and Completed to Claimed. Locked and Available are derived from prerequisites on
 * request, while started quests live in _quests, which is also what gets saved. Item, battle and
 * map events go through ForEachInProgress, which updates the counters and completes quests marked
 * autoComplete. Claiming rewards calls TryStartNextQuests, so each claim can open the next link of
 * a chain. Definitions must be loaded before events arrive, because the progress walk reads
 * _questConfigs without loading it.
 */
#include "game/story/quests/QuestSystem.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "framework/csv/CSVTools.h"
#include "framework/timing/UpdateEx.h"
#include "game/base/BuildController.h"
#include "game/combat/BattleController.h"
#include "game/combat/BattleInstance.h"
#include "game/combat/Body.h"
#include "game/config/ItemData.h"
#include "game/config/MapConfig.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/map/MapController.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hero/ProcessSingleton.h"
#include "game/hub/GameContent.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryHelper.h"
#include "game/items/ItemInstance.h"
#include "game/presentation/screens/PopMsgPanel.h"
#include "game/save/CrossSavePrefs.h"
#include "game/story/dialogue/DialogueSystem.h"

#include <algorithm>

namespace ringpath::game {

using framework::CsvGrid;
using framework::CSVTools;

namespace {

/// A table's cells by the text of the header row; a missing column or cell reads as empty.
class HeaderTable {
public:
    explicit HeaderTable(std::string_view text) : grid(CSVTools::SplitCsvGrid(text, "")) {}

    // Counts the header row too, so loops over the data begin at row 1.
    int Rows() const { return grid.Rows(); }
    std::string Cell(std::string_view header, int row) const { return grid.CellOrEmpty(grid.FindColumn(header), row); }

private:
    CsvGrid grid;
};

// Reads an enum cell, falling back when the text does not parse or when the parsed value is not
// among the declared members. The second check keeps an undeclared number out of the later
// comparisons.
template <NamedEnum E>
E EnumOr(std::string_view text, E fallback)
{
    const std::optional<E> value = ParseEnum<E>(text);
    if (!value)
        return fallback;
    const std::span<const EnumMember> members = EnumMembers<E>();
    const bool known =
        std::ranges::any_of(members, [&](const EnumMember& each) { return each.value == static_cast<int>(*value); });
    return known ? *value : fallback;
}

int IntOr(std::string_view text, int fallback)
{
    return ParseInt(text).value_or(fallback);
}

// Splits on commas and bars alike and drops empty pieces: "a,,b|c" gives a, b and c. Spaces are
// not trimmed, so "a, b" yields an id that begins with a space and matches only a quest id written
// the same way.
std::vector<std::string> SplitPrerequisites(std::string_view cell)
{
    std::vector<std::string> ids;
    std::string current;
    for (const char c : cell) {
        if (c == ',' || c == '|') {
            if (!current.empty())
                ids.push_back(std::exchange(current, {}));
        } else {
            current += c;
        }
    }
    if (!current.empty())
        ids.push_back(std::move(current));
    return ids;
}

/// The count over backpack and warehouse, capped at `required`; none for an unknown item.
std::optional<int> HeldCount(const std::string& itemName, int required)
{
    const Ref<ItemData> item = PrefabManager::GetItemData(itemName);
    if (!item)
        return std::nullopt;
    // Capping keeps the counter within the goal: with 7 held and 5 required this gives 5, with 3
    // held it gives 3.
    return std::min(InventoryHelper::CountItem(item), required);
}

Ref<BuildController> SceneBuildController()
{
    return GameContent::Context().buildCtrl;
}

} // namespace

RINGPATH_REGISTER(QuestSystem)

void QuestSystem::AutoCreate()
{
    if (Instance())
        return;
    Node::CreateKept<QuestSystem>("QuestSystem");
}

QuestSystem* QuestSystem::Instance()
{
    return ProcessSingleton<QuestSystem>::Get();
}

// Only the instance that claims the process slot runs the base setup; a second one leaves here,
// and OnStart turns it away again by comparing itself with Instance().
void QuestSystem::OnCreate()
{
    if (!ProcessSingleton<QuestSystem>::Claim(this))
        return;
    GetNode()->KeepAcrossScenes();
    SaveModule::OnCreate();
}

void QuestSystem::OnStart()
{
    if (Instance() != this)
        return;
    SaveModule::OnStart();
    // The tables come before the subscriptions, since a progress event that finds no definition
    // for a quest skips that quest.
    LoadConfigs();
    SubscribeEvents();
    ScheduleTryStartNextQuests();
}

void QuestSystem::OnDestroy()
{
    // When the slot is not released by this instance, the subscriptions and the base teardown are
    // left alone.
    if (!ProcessSingleton<QuestSystem>::Release(this))
        return;
    UnsubscribeEvents();
    SaveModule::OnDestroy();
}

void QuestSystem::LoadConfigs()
{
    if (_configLoaded)
        return;
    // Set before the read, so a missing quest table is reported once and not looked up again on
    // every GetConfig call.
    _configLoaded = true;
    const std::optional<std::string> quests = Resources::LoadText(QuestTable);
    if (!quests) {
        Log::Warning("[QuestSystem] 未找到 QuestConfig.csv");
        return;
    }
    _questConfigs = ParseTables(*quests, Resources::LoadText(ObjectiveTable).value_or(""),
                                Resources::LoadText(RewardTable).value_or(""));
    Log::Info("[QuestSystem] 加载了 {} 个任务", _questConfigs.size());
}

OrderedMap<std::string, QuestRuntime> QuestSystem::ParseTables(std::string_view questCsv, std::string_view objectiveCsv,
                                                               std::string_view rewardCsv)
{
    OrderedMap<std::string, QuestRuntime> configs;
    const HeaderTable quests(questCsv);
    for (int row = 1; row < quests.Rows(); ++row) {
        QuestRuntime quest;
        quest.questId = quests.Cell("questId", row);
        // A row without an id cannot be referred to by other rows or by a save, so it is passed
        // over.
        if (quest.questId.empty())
            continue;
        quest.name = quests.Cell("name", row);
        quest.description = quests.Cell("description", row);
        quest.type = EnumOr(quests.Cell("type", row), QuestType::Main);
        // Only the exact text "1" turns this on; any other text, such as "true", reads as off.
        quest.autoComplete = quests.Cell("autoComplete", row) == "1";
        quest.completeDialogueId = quests.Cell("completeDialogueId", row);
        quest.prerequisites = SplitPrerequisites(quests.Cell("prerequisites", row));
        // A repeated id replaces the definition and keeps the first place.
        configs[quest.questId] = std::move(quest);
    }
    // Objectives and rewards join their quest in row order; rows of no loaded quest are passed over.
    const auto eachOwnedRow = [&configs](std::string_view csv, const auto& add) {
        const HeaderTable table(csv);
        for (int row = 1; row < table.Rows(); ++row)
            if (auto owner = configs.find(table.Cell("questId", row)); owner != configs.end())
                add(owner.value(), table, row);
    };
    // The row order fixes each objective's index, and saved counters are matched to objectives by
    // that index alone. Reordering or inserting rows for a quest therefore gives the counters of a
    // running save to different objectives.
    eachOwnedRow(objectiveCsv, [](QuestRuntime& quest, const HeaderTable& table, int row) {
        quest.objectives.push_back({
            .type = EnumOr(table.Cell("type", row), QuestConditionType::CollectItem),
            .targetId = table.Cell("targetId", row),
            .required = IntOr(table.Cell("required", row), 1),
            .description = table.Cell("description", row),
        });
    });
    // An amount that is not a whole number, or is left empty, counts as 1.
    eachOwnedRow(rewardCsv, [](QuestRuntime& quest, const HeaderTable& table, int row) {
        quest.rewards.push_back({
            .type = EnumOr(table.Cell("type", row), QuestRewardType::Item),
            .itemId = table.Cell("itemId", row),
            .amount = IntOr(table.Cell("amount", row), 1),
        });
    });
    return configs;
}

// A started quest answers with its stored state, even if the tables no longer define it. Otherwise
// the state follows from the prerequisites: if B needs A and C needs B, then with A claimed and B
// not yet started, B is Available and C is Locked. Unlike GetConfig this does not load the tables,
// so before loading, a quest that has not started reads as Locked.
QuestState QuestSystem::GetState(const std::string& questId) const
{
    if (const auto started = _quests.find(questId); started != _quests.end())
        return started->second.state;
    const auto config = _questConfigs.find(questId);
    if (config == _questConfigs.end())
        return QuestState::Locked;
    // Walking a chain that loops back on itself reads as locked rather than recursing for ever.
    std::vector<std::string> visiting;
    // The lambda receives itself as an argument because a lambda cannot otherwise name itself to
    // recurse.
    const auto stateOf = [&](const auto& self, const std::string& id) -> QuestState {
        if (const auto started = _quests.find(id); started != _quests.end())
            return started->second.state;
        const auto definition = _questConfigs.find(id);
        if (definition == _questConfigs.end() || std::ranges::find(visiting, id) != visiting.end())
            return QuestState::Locked;
        // Holds only the ids on the current path. If A needs B and B needs A, asking for A pushes
        // A, then B, and meets A again, which makes B and then A Locked. Popping on the way out
        // keeps a prerequisite shared by two branches from looking like a loop.
        visiting.push_back(id);
        // Completed is not enough: a prerequisite counts only once its rewards have been claimed.
        for (const std::string& prerequisite : definition->second.prerequisites)
            if (self(self, prerequisite) != QuestState::Claimed) {
                visiting.pop_back();
                return QuestState::Locked;
            }
        visiting.pop_back();
        return QuestState::Available;
    };
    return stateOf(stateOf, questId);
}

// Loads the tables on first use. The pointer leads into _questConfigs, so it must not be kept
// beyond a change to that map.
const QuestRuntime* QuestSystem::GetConfig(const std::string& questId)
{
    LoadConfigs();
    const auto config = _questConfigs.find(questId);
    return config == _questConfigs.end() ? nullptr : &config->second;
}

const QuestProgress* QuestSystem::GetProgress(const std::string& questId) const
{
    const auto started = _quests.find(questId);
    return started == _quests.end() ? nullptr : &started->second;
}

// Returns copies of the definitions, in the order of _quests. Completed quests are included
// because their rewards are still waiting, and entries without a definition are left out.
std::vector<QuestRuntime> QuestSystem::GetActiveQuests() const
{
    std::vector<QuestRuntime> active;
    for (const auto& [id, progress] : _quests) {
        if (progress.state != QuestState::InProgress && progress.state != QuestState::Completed)
            continue;
        if (const auto config = _questConfigs.find(id); config != _questConfigs.end())
            active.push_back(config->second);
    }
    return active;
}

bool QuestSystem::HasCompletedQuest() const
{
    return std::ranges::any_of(GetActiveQuests(), [this](const QuestRuntime& quest) {
        return GetState(quest.questId) == QuestState::Completed;
    });
}

// Starts a defined quest whose prerequisites are all claimed and which has no entry yet. An entry
// in any state blocks it, so a claimed quest cannot be started twice. True means that it was
// started, and it may already be Completed on return.
bool QuestSystem::StartQuest(const std::string& questId)
{
    Log::Info("[QuestSystem] StartQuest 被调用: " + questId);
    const QuestRuntime* quest = GetConfig(questId);
    if (!quest) {
        Log::Warning("[QuestSystem] 任务不存在: " + questId);
        return false;
    }
    Log::Info("[QuestSystem] 找到任务配置: {0}, 前置任务数: {1}", quest->name, quest->prerequisites.size());
    for (const std::string& prerequisite : quest->prerequisites) {
        if (GetState(prerequisite) != QuestState::Claimed) {
            Log::Info("[QuestSystem] 前置任务未完成: " + prerequisite);
            return false;
        }
    }
    if (_quests.contains(questId)) {
        Log::Info("[QuestSystem] 任务已开始: " + questId);
        return false;
    }
    QuestProgress progress{.questId = questId, .state = QuestState::InProgress, .progress = {}};
    const Ref<BuildController> builds = SceneBuildController();
    // What the hero already holds or has built counts at once; kills, maps, depth and evacuations
    // start from 0. One counter is pushed per objective, in order, because the two lists are
    // paired by index.
    for (const QuestObjective& objective : quest->objectives) {
        int counter = 0;
        if (objective.type == QuestConditionType::BuildStructure) {
            if (builds && CheckBuildStructureComplete(builds.Get(), objective.targetId))
                counter = objective.required;
        } else if (objective.type == QuestConditionType::CollectItem) {
            counter = HeldCount(objective.targetId, objective.required).value_or(0);
        }
        progress.progress.push_back(counter);
    }
    // Worked out before the progress is moved into the map, which leaves the local value unusable.
    const bool met = AllObjectivesMet(*quest, progress);
    // Stored before listeners are told, so that they find the quest InProgress when they ask for
    // its state.
    _quests[questId] = std::move(progress);
    OnQuestStarted(questId);
    Log::Info("[QuestSystem] 任务开始: " + quest->name);
    // Goals met at the start complete the quest whatever autoComplete says. Collecting 3 of an
    // item while holding 4 completes at once, and so does a quest without objectives.
    if (met)
        CompleteQuest(questId);
    return true;
}

bool QuestSystem::AllObjectivesMet(const QuestRuntime& quest, const QuestProgress& progress) const
{
    for (std::size_t i = 0; i < quest.objectives.size(); ++i) {
        // A counter missing from a shorter saved list counts as 0.
        const int counter = i < progress.progress.size() ? progress.progress[i] : 0;
        if (counter < quest.objectives[i].required)
            return false;
    }
    return true;
}

// Works only from InProgress. The state changes before the event goes out, so a listener that
// calls this again for the same quest returns at the check and does not trigger a second event.
void QuestSystem::CompleteQuest(const std::string& questId)
{
    auto started = _quests.find(questId);
    if (started == _quests.end() || started->second.state != QuestState::InProgress)
        return;
    started.value().state = QuestState::Completed;
    OnQuestCompleted(questId);
    const QuestRuntime* quest = GetConfig(questId);
    Log::Info("[QuestSystem] 任务完成: " + (quest ? quest->name : std::string()));
    if (!quest || quest->completeDialogueId.empty())
        return;
    if (DialogueSystem* dialogues = DialogueSystem::Instance())
        dialogues->StartDialogue(quest->completeDialogueId);
}

// Gives the rewards of a Completed quest and needs a hero in the scene. If the items do not fit,
// nothing is given and the quest stays Completed, so the claim can be tried again later.
void QuestSystem::ClaimRewards(const std::string& questId)
{
    auto started = _quests.find(questId);
    const QuestRuntime* quest = GetConfig(questId);
    const Ref<Hero> hero = Hero::SceneHero();
    if (started == _quests.end() || started->second.state != QuestState::Completed || !quest || !hero)
        return;
    ItemList items;
    // Only gathers the items; nothing reaches the backpack until the whole list has been checked.
    // A reward whose name the item library lacks is not added to the list and does not hold up the
    // claim.
    for (const QuestReward& reward : quest->rewards) {
        if (reward.type != QuestRewardType::Item)
            continue;
        const std::vector<Ref<ItemData>>& library = ItemLibrary::Items();
        const auto definition = std::ranges::find_if(
            library, [&](const Ref<ItemData>& each) { return each && each->itemName == reward.itemId; });
        if (definition != library.end())
            items.push_back(
                std::make_shared<ItemInstance>(*definition, reward.amount, false, BlueprintQuality::Normal));
    }
    // Rewards come whole or not at all: a reward that the backpack refuses would otherwise be lost for good.
    if (!items.empty() && (!hero->backpack || !hero->backpack->CanAddAll(items))) {
        PopMsgPanel::ShowMsg("背包已满", 2);
        Log::Warning("[QuestSystem] 背包已满，奖励未领取: " + quest->name);
        return;
    }
    for (const ItemPtr& item : items)
        hero->backpack->AddItem(item);
    for (const QuestReward& reward : quest->rewards)
        if (reward.type == QuestRewardType::Exp)
            if (HeroLevelSystem* levels = HeroLevelSystem::Instance())
                levels->AddExp(reward.amount);
    // Must come before TryStartNextQuests, which treats a quest as Available only when its
    // prerequisites read Claimed.
    started.value().state = QuestState::Claimed;
    OnQuestClaimed(questId);
    Log::Info("[QuestSystem] 奖励已领取: " + quest->name);
    TryStartNextQuests();
}

// Calls visit with each objective and its counter for quests in progress. Visit returns true when
// it has handled the objective, and that sends OnObjectiveProgress even if the number stayed the
// same.
template <class Visit>
void QuestSystem::ForEachInProgress(Visit&& visit)
{
    // Listeners only read, but a copy of the ids keeps the walk safe whatever they do.
    std::vector<std::string> ids;
    for (const auto& [id, progress] : _quests)
        ids.push_back(id);
    for (const std::string& id : ids) {
        // Looked up anew for each id, since listeners called for an earlier quest may have changed
        // this one's state.
        auto started = _quests.find(id);
        const auto config = _questConfigs.find(id);
        if (started == _quests.end() || started->second.state != QuestState::InProgress ||
            config == _questConfigs.end())
            continue;
        const QuestRuntime& quest = config->second;
        QuestProgress& progress = started.value();
        // A save from before the tables changed may hold fewer counters.
        progress.progress.resize(std::max(progress.progress.size(), quest.objectives.size()), 0);
        for (std::size_t i = 0; i < quest.objectives.size(); ++i)
            if (visit(quest.objectives[i], progress.progress[i]))
                OnObjectiveProgress(id, static_cast<int>(i));
        // Checked once, after all objectives have been visited. Without autoComplete, a quest
        // stays InProgress here even with full counters.
        if (quest.autoComplete && AllObjectivesMet(quest, progress))
            CompleteQuest(id);
    }
}

// Applies one event to the matching objectives of running quests. An empty objective target
// accepts any target of that type. The amount is ignored for CollectItem, whose counter is
// recounted from what is held.
void QuestSystem::UpdateProgress(QuestConditionType type, const std::string& targetId, int amount)
{
    ForEachInProgress([&](const QuestObjective& objective, int& counter) {
        if (objective.type != type)
            return false;
        // Depth is a threshold, not an exact match: a target of 3 ignores depth 2 and accepts 3 or
        // 5. The comparison applies only when both texts are whole numbers.
        if (type == QuestConditionType::ReachDepth) {
            const std::optional<int> wanted = ParseInt(objective.targetId);
            const std::optional<int> reached = ParseInt(targetId);
            if (!objective.targetId.empty() && wanted && reached && *reached < *wanted)
                return false;
        } else if (!objective.targetId.empty() && objective.targetId != targetId) {
            return false;
        }
        if (type == QuestConditionType::CollectItem) {
            // Set, not added: the counter follows what is held.
            if (const std::optional<int> held = HeldCount(objective.targetId, objective.required))
                counter = *held;
        } else {
            // Stops at the goal: at 4 of 5, an amount of 3 gives 5.
            counter = std::min(counter + amount, objective.required);
        }
        return true;
    });
}

// The arguments are not used; the controller is asked about every open build objective instead.
// The new building must therefore already be known to the controller when this is called.
void QuestSystem::NotifyBuildCreated(const std::string& /*buildName*/, int /*level*/)
{
    const Ref<BuildController> builds = SceneBuildController();
    if (!builds)
        return;
    ForEachInProgress([&](const QuestObjective& objective, int& counter) {
        if (objective.type != QuestConditionType::BuildStructure ||
            !CheckBuildStructureComplete(builds.Get(), objective.targetId))
            return false;
        // A building is either there or not, so the counter jumps straight to the goal instead of
        // counting up.
        counter = std::max(counter, objective.required);
        return true;
    });
}

void QuestSystem::NotifySafeEvacuate()
{
    UpdateProgress(QuestConditionType::SafeEvacuate, "", 1);
    Log::Info("[QuestSystem] 安全撤离");
}

// Starts every quest that is Available now. One pass is enough because StartQuest itself goes no
// further than Completed, while a prerequisite must be Claimed.
void QuestSystem::TryStartNextQuests()
{
    LoadConfigs();
    std::vector<std::string> ids;
    for (const auto& [id, quest] : _questConfigs)
        ids.push_back(id);
    for (const std::string& id : ids)
        if (GetState(id) == QuestState::Available)
            StartQuest(id);
}

// Waits for the next frame, so saved quests applied in the meantime are seen as started and not
// begun afresh.
void QuestSystem::ScheduleTryStartNextQuests()
{
    framework::UpdateEx::NextFrameRun({this, &QuestSystem::TryStartNextQuests});
}

// Splits at the last underscore into a building name and a level above 1: "old_forge_3" gives
// "old_forge" and 3. "forge_1", "forge" and "_2" are refused, and the outputs are then left
// untouched.
bool QuestSystem::TryParseUpgradeTarget(std::string_view targetId, std::string& baseName, int& level)
{
    const std::size_t p = targetId.rfind('_');
    if (p == std::string_view::npos || p == 0 || p + 1 >= targetId.size())
        return false;
    const std::optional<int> parsed = ParseInt(targetId.substr(p + 1));
    if (!parsed || *parsed <= 1)
        return false;
    baseName = std::string(targetId.substr(0, p));
    level = *parsed;
    return true;
}

// A target with a level is met by that level or a higher one. Any other target is taken as a whole
// building name, so "forge_1" looks for a building of exactly that name.
bool QuestSystem::CheckBuildStructureComplete(const BuildController* buildCtrl, std::string_view targetId)
{
    if (!buildCtrl || targetId.empty())
        return false;
    std::string baseName;
    int level = 0;
    if (TryParseUpgradeTarget(targetId, baseName, level))
        return buildCtrl->GetBuildLevel(baseName) >= level;
    return buildCtrl->HasBuild(targetId);
}

void QuestSystem::SubscribeEvents()
{
    // The exchange sets the flag and reads its old value in one step, so a second call adds no
    // handlers; doubled handlers would count each kill twice.
    if (std::exchange(_subscribed, true))
        return;
    ItemContent& items = GameContent::itemContent();
    items.OnItemObtained.Add(this, &QuestSystem::OnItemObtained);
    items.OnItemConsumed.Add(this, &QuestSystem::OnItemConsumed);
    GameContent::battleContent().UOnEndBattle.Add(this, &QuestSystem::OnBattleEnd);
    MapContent& maps = GameContent::mapContent();
    maps.UOnEnterBlock.Add(this, &QuestSystem::OnEnterBlock);
    maps.UOnEnterSubMap.Add(this, &QuestSystem::OnEnterSubMap);
}

void QuestSystem::UnsubscribeEvents()
{
    // Does nothing unless subscribed. Each handler added in SubscribeEvents needs its matching
    // removal here, or the event would keep a handler on a destroyed object.
    if (!std::exchange(_subscribed, false))
        return;
    ItemContent& items = GameContent::itemContent();
    items.OnItemObtained.Remove(this, &QuestSystem::OnItemObtained);
    items.OnItemConsumed.Remove(this, &QuestSystem::OnItemConsumed);
    GameContent::battleContent().UOnEndBattle.Remove(this, &QuestSystem::OnBattleEnd);
    MapContent& maps = GameContent::mapContent();
    maps.UOnEnterBlock.Remove(this, &QuestSystem::OnEnterBlock);
    maps.UOnEnterSubMap.Remove(this, &QuestSystem::OnEnterSubMap);
}

// The amount can be 0 because the held items are counted again.
void QuestSystem::OnItemObtained(GameContext& /*context*/, Ref<ItemData> item, int /*amount*/)
{
    if (item)
        UpdateProgress(QuestConditionType::CollectItem, item->itemName, 0);
}

// Using items can lower a counter: with 5 required and 7 held it shows 5, and after 4 are consumed
// it shows 3. A quest that is already Completed is no longer visited and keeps its state.
void QuestSystem::OnItemConsumed(GameContext& /*context*/, Ref<ItemData> item, int /*amount*/)
{
    if (item)
        UpdateProgress(QuestConditionType::CollectItem, item->itemName, 0);
}

void QuestSystem::OnBattleEnd(GameContext& context)
{
    const Ref<BattleController> battles = context.battleCtrl;
    if (!battles || !battles->battle())
        return;
    // The battle keeps its fallen readable, also one that fell early and has left the field.
    for (const Pin<Body>& enemy : battles->battle()->GetAllEnemy(0, true)) {
        if (!enemy || !enemy->IsDead())
            continue;
        const std::string fallen = enemy->BodyName();
        // Sent once per fallen enemy, so three dead of the same name add 3.
        UpdateProgress(QuestConditionType::KillMonster, fallen, 1);
        if (fallen == VillageChiefName) {
            // Written to the cross-save preferences and saved at once, separately from the quest
            // data of this module.
            CrossSavePrefs::SetInt(VillageChiefKey, 1);
            CrossSavePrefs::Save();
            Log::Info("[QuestSystem] 击杀石溪村长，已记录到跨存档数据");
        }
    }
}

void QuestSystem::OnEnterBlock(GameContext& context, Ref<MapBlock> block)
{
    if (!block)
        return;
    const Ref<MapController> map = context.mapCtrl;
    if (map && map->mapConfig)
        UpdateProgress(QuestConditionType::EnterMap, map->mapConfig->mapName, 1);
    // The loop depth is counted from 0 and reported from 1, so the first loop sends "1"; without a
    // map controller 1 is sent as well.
    UpdateProgress(QuestConditionType::ReachDepth, std::to_string(map ? map->currentLoopDepth + 1 : 1), 1);
}

void QuestSystem::OnEnterSubMap(GameContext& /*context*/, Ref<MapConfig> subMapConfig)
{
    if (!subMapConfig)
        return;
    UpdateProgress(QuestConditionType::EnterMap, subMapConfig->mapName, 1);
    Log::Info("[QuestSystem] 进入子地图: " + subMapConfig->mapName);
}

// States are stored as plain numbers and cast back in OnApplyData, so renumbering QuestState would
// change the meaning of existing saves.
QuestSaveData QuestSystem::OnCaptureData()
{
    QuestSaveData data;
    for (const auto& [id, progress] : _quests)
        data.quests.push_back(
            {.questId = id, .state = static_cast<int>(progress.state), .progress = progress.progress});
    return data;
}

void QuestSystem::OnApplyData(const QuestSaveData& data)
{
    // Loading replaces the progress entirely; nothing from the previously loaded data is merged.
    _quests.clear();
    for (const QuestProgressEntry& entry : data.quests) {
        // A repeated id: the last entry wins, in the first one's place.
        _quests[entry.questId] = {
            .questId = entry.questId, .state = static_cast<QuestState>(entry.state), .progress = entry.progress};
    }
    // Starts quests that the loaded progress makes available but has no entry for, such as ones
    // added to the tables since the save was made.
    ScheduleTryStartNextQuests();
}

std::optional<QuestSaveData> QuestSystem::OnCreateData()
{
    return QuestSaveData{};
}

void QuestSystem::DebugPrintMainQuestProgress() const
{
    std::vector<const QuestRuntime*> main;
    for (const auto& [id, quest] : _questConfigs)
        if (quest.type == QuestType::Main)
            main.push_back(&quest);
    // Ids are compared as text, so "main_10" comes before "main_2".
    std::ranges::stable_sort(main, {}, &QuestRuntime::questId);
    for (const QuestRuntime* quest : main) {
        const QuestProgress* progress = GetProgress(quest->questId);
        std::string counters;
        for (std::size_t i = 0; i < quest->objectives.size(); ++i) {
            const int counter = progress && i < progress->progress.size() ? progress->progress[i] : 0;
            counters += fmt::format("{0}/{1} ", counter, quest->objectives[i].required);
        }
        std::string waiting;
        for (const std::string& prerequisite : quest->prerequisites)
            if (GetState(prerequisite) != QuestState::Claimed)
                waiting += prerequisite + " ";
        Log::Info("[QuestSystem] {0} {1} {2} 未完成前置: {3}", quest->questId, EnumName(GetState(quest->questId)),
                  counters, waiting);
    }
}

// Makes the same pass as TryStartNextQuests, but counts the quests it starts and those whose goals
// were already met. It does not load the tables first, so with none loaded it starts nothing.
void QuestSystem::DebugFixQuestChain()
{
    int started = 0;
    int completed = 0;
    std::vector<std::string> ids;
    for (const auto& [id, quest] : _questConfigs)
        ids.push_back(id);
    for (const std::string& id : ids) {
        if (GetState(id) != QuestState::Available || !StartQuest(id))
            continue;
        ++started;
        if (GetState(id) == QuestState::Completed)
            ++completed;
    }
    Log::Info("[QuestSystem] 修复完成：启动了 {0} 个任务，其中 {1} 个已完成（待领取奖励）", started, completed);
}

} // namespace ringpath::game
