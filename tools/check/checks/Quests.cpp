/*
 * Reads the quest, objective and reward tables and logs what in them points at nothing, carrying
 * on after a fault so that one run shows many. Each table's text is used twice: as a raw grid,
 * where mistyped cells and rows without a quest can still be seen, and through the game's own
 * parser, whose quests are then judged one by one. The flags gathered from the raw grid are
 * matched to the parsed objectives and rewards by quest id and position. Item and building lookups
 * need the game's data and prefabs loaded first.
 */
#include "check/Check.h"
#include "engine/core/Enum.h"
#include "engine/core/Parse.h"
#include "framework/csv/CSVTools.h"
#include "game/config/DataManager.h"
#include "game/config/PrefabManager.h"
#include "game/story/dialogue/DialogueSystem.h"
#include "game/story/quests/QuestSystem.h"

#include <array>
#include <map>
#include <set>

namespace ringpath::check {

namespace {

using namespace game;

// Joined directly to an objective's target to make a resource path, so the closing slash must
// stay.
constexpr std::string_view mapFolder = "ScriptableObjects/MapConfig/";
/// The quest that the tutorial starts by its id.
constexpr std::string_view firstQuest = "main_1_collect_wood";

void Fault(std::string_view place, std::string_view complaint)
{
    Log::Error("{}: {}", place, complaint);
}

/// Per quest id, in row order, whether a row's enumeration cell names no member: the game reads such a cell as its
/// default, so a typo would pass unseen. Each such cell is reported here once, and the rows flagged are not judged
/// again as the default that they fall back to.
using Mistyped = std::map<std::string, std::vector<bool>>;

// Compares each cell of the column with the names of E's members and keeps one flag per row under
// the row's quest id. Without the column it complains once and returns no flags, so the rows are
// then judged as they were parsed.
template <NamedEnum E>
Mistyped ExpectEnumColumn(std::string_view table, const std::string& text, std::string_view header)
{
    Mistyped mistyped;
    const framework::CsvGrid grid = framework::CSVTools::SplitCsvGrid(text, "");
    const int column = grid.FindColumn(header);
    if (column < 0) {
        Fault(table, fmt::format("it has no column \"{}\"", header));
        return mistyped;
    }
    const std::span<const EnumMember> members = EnumMembers<E>();
    // Row 0 is the header. Complaints give row + 1, so the first row of data is reported as 2.
    for (int row = 1; row < grid.Rows(); ++row) {
        const std::string cell = grid.CellOrEmpty(column, row);
        const std::string owner = grid.CellOrEmpty(grid.FindColumn("questId"), row);
        if (owner.empty())
            continue;
        // The match is exact: a cell that differs only in case or by a stray space counts as
        // unknown.
        const bool known = std::ranges::any_of(members, [&](const EnumMember& each) { return each.name == cell; });
        if (!known)
            Fault(fmt::format("{}:{}", table, row + 1), fmt::format("\"{}\" is no known {}", cell, header));
        // Good rows are recorded too, since a flag's position is its row's place within the quest.
        // If a quest's second row alone is mistyped, its flags are false, true, and index 1 finds
        // the fault.
        mistyped[owner].push_back(!known);
    }
    return mistyped;
}

/// Whether the `index`th row of the quest had a mistyped enumeration cell.
bool IsMistyped(const Mistyped& mistyped, const std::string& questId, std::size_t index)
{
    const auto rows = mistyped.find(questId);
    // A quest without flags, or an index past them, counts as not mistyped, so the row gets the
    // usual checks.
    return rows != mistyped.end() && index < rows->second.size() && rows->second[index];
}

bool IsItem(std::string_view name)
{
    return static_cast<bool>(PrefabManager::GetItemData(name));
}

bool IsBuilding(std::string_view target)
{
    // An upgrade target must be a building row as a whole, level included; the parsed name and
    // level are not looked at. Any other target may also be one of the founding buildings, which
    // pass without a row.
    std::string name(target);
    int level = 1;
    if (QuestSystem::TryParseUpgradeTarget(target, name, level))
        return DataManager::BuildFormulaConfigData().contains(std::string(target));
    return DataManager::BuildFormulaConfigData().contains(name) || std::ranges::count(FoundingBuildings, name);
}

/// What an objective's target must name, or none when anything goes.
std::optional<std::string> UnknownTarget(const QuestObjective& objective)
{
    // An empty target passes for items, monsters, maps and depths, where it sets no particular
    // one. A building target has no such exemption and always goes through IsBuilding.
    const std::string& target = objective.targetId;
    switch (objective.type) {
    case QuestConditionType::CollectItem:
    case QuestConditionType::CraftItem:
    case QuestConditionType::UseItem:
    case QuestConditionType::EquipItem:
        if (!target.empty() && !IsItem(target))
            return "no item is called \"" + target + "\"";
        break;
    case QuestConditionType::KillMonster:
        if (!target.empty() && !PrefabManager::bodyPrefabs().contains(target))
            return "no monster is called \"" + target + "\"";
        break;
    case QuestConditionType::EnterMap:
        if (!target.empty() && !Resources::Exists(std::string(mapFolder) + target))
            return "no map is called \"" + target + "\"";
        break;
    case QuestConditionType::ReachDepth:
        if (!target.empty() && !ParseInt(target))
            return "the depth \"" + target + "\" is no number";
        break;
    case QuestConditionType::BuildStructure:
        if (!IsBuilding(target))
            return "no building row is \"" + target + "\"";
        break;
    // A talk is counted by nothing: such a quest ends through a dialogue's action.
    case QuestConditionType::TalkToNPC:
    case QuestConditionType::SafeEvacuate: break;
    }
    return std::nullopt;
}

/// The first quest of a circle of prerequisites that `id` leads into, or none.
std::optional<std::string> CircleFrom(const OrderedMap<std::string, QuestRuntime>& quests, const std::string& id,
                                      std::vector<std::string>& path, std::set<std::string>& cleared)
{
    // Ids in `cleared` have had all their prerequisites followed without meeting a circle, so they
    // are not walked again, even when another quest leads to them.
    if (cleared.contains(id))
        return std::nullopt;
    // The id is already on the chain being walked, so the chain has closed. If A needs B and B
    // needs A, the walk from A goes A, B, A and returns A.
    if (std::ranges::count(path, id))
        return id;
    const auto quest = quests.find(id);
    // A prerequisite that is no quest ends the chain quietly, as the check complains of it by
    // itself.
    if (quest == quests.end())
        return std::nullopt;
    path.push_back(id);
    for (const std::string& prerequisite : quest->second.prerequisites)
        if (std::optional<std::string> circle = CircleFrom(quests, prerequisite, path, cleared))
            return circle;
    // Reached only when no prerequisite led into a circle. A circle returns earlier and leaves
    // `path` filled and its ids uncleared, so each quest that leads into it gets its own
    // complaint.
    path.pop_back();
    cleared.insert(id);
    return std::nullopt;
}

} // namespace

/// Every quest names only what exists: items, monsters, maps, buildings, other quests and dialogues; its
/// prerequisites lead back to no circle; and the quest that the tutorial starts is there.
RINGPATH_CHECK(EveryQuestCanBeDone)
{
    DataManager::Init();
    PrefabManager::LoadPrefabs();
    const auto load = [](std::string_view path) {
        std::optional<std::string> text = Resources::LoadText(path);
        // A missing table is reported and then read as empty text, so the remaining checks still
        // run.
        if (!text)
            Fault(path, "the table is missing");
        return text.value_or("");
    };
    const std::string questText = load(QuestSystem::QuestTable);
    const std::string objectiveText = load(QuestSystem::ObjectiveTable);
    const std::string rewardText = load(QuestSystem::RewardTable);
    // The flags are dropped here because nothing below depends on a quest's type; the call is made
    // for its complaints.
    ExpectEnumColumn<QuestType>(QuestSystem::QuestTable, questText, "type");
    const Mistyped objectiveTypes =
        ExpectEnumColumn<QuestConditionType>(QuestSystem::ObjectiveTable, objectiveText, "type");
    const Mistyped rewardTypes = ExpectEnumColumn<QuestRewardType>(QuestSystem::RewardTable, rewardText, "type");

    const OrderedMap<std::string, QuestRuntime> quests = QuestSystem::ParseTables(questText, objectiveText, rewardText);
    const auto dialogues = DialogueSystem::ParseTable(Resources::LoadText(DialogueSystem::ConfigPath).value_or(""));
    if (!quests.contains(std::string(firstQuest)))
        Fault(QuestSystem::QuestTable, fmt::format("the tutorial starts \"{}\", which is missing", firstQuest));
    // Shared by the walks from all quests, so a chain found free of circles is followed once.
    std::set<std::string> cleared;
    for (const auto& [id, quest] : quests) {
        const std::string place = fmt::format("{} {}", QuestSystem::QuestTable, id);
        for (const std::string& prerequisite : quest.prerequisites)
            if (!quests.contains(prerequisite))
                Fault(place, fmt::format("its prerequisite \"{}\" is no quest", prerequisite));
        // Fresh for each quest, since a walk that finds a circle leaves its ids behind.
        std::vector<std::string> path;
        if (const std::optional<std::string> circle = CircleFrom(quests, id, path, cleared))
            Fault(place, fmt::format("its prerequisites lead round in a circle through \"{}\"", *circle));
        if (!quest.completeDialogueId.empty() && !dialogues.contains(quest.completeDialogueId))
            Fault(place, fmt::format("its dialogue \"{}\" is not in {}", quest.completeDialogueId,
                                     DialogueSystem::ConfigPath));
        if (quest.name.empty())
            Fault(place, "it has no name");
        for (std::size_t i = 0; i < quest.objectives.size(); ++i) {
            const QuestObjective& objective = quest.objectives[i];
            // The number counts from 1 within the quest; it is not the row in the table.
            const std::string where = fmt::format("{} {} objective {}", QuestSystem::ObjectiveTable, id, i + 1);
            if (const std::optional<std::string> complaint = UnknownTarget(objective);
                complaint && !IsMistyped(objectiveTypes, id, i))
                Fault(where, *complaint);
            // Checked for mistyped rows as well, since the count does not depend on the type.
            if (objective.required < 1)
                Fault(where, "it asks for fewer than one");
        }
        for (std::size_t i = 0; i < quest.rewards.size(); ++i) {
            const QuestReward& reward = quest.rewards[i];
            const std::string where = fmt::format("{} {} reward {}", QuestSystem::RewardTable, id, i + 1);
            if (reward.type == QuestRewardType::Item && !IsMistyped(rewardTypes, id, i) && !IsItem(reward.itemId))
                Fault(where, fmt::format("no item is called \"{}\"", reward.itemId));
            if (reward.amount < 1)
                Fault(where, "it gives fewer than one");
        }
    }
    // Objective and reward rows of no quest are dropped by the game without a word.
    for (const auto& [table, text] :
         {std::pair{QuestSystem::ObjectiveTable, &objectiveText}, std::pair{QuestSystem::RewardTable, &rewardText}}) {
        // The raw grid is split again because the parsed quests no longer hold these rows. A row
        // with an empty questId, which ExpectEnumColumn passes over, is looked up here like any
        // other.
        const framework::CsvGrid grid = framework::CSVTools::SplitCsvGrid(*text, "");
        for (int row = 1; row < grid.Rows(); ++row)
            if (const std::string owner = grid.CellOrEmpty(grid.FindColumn("questId"), row); !quests.contains(owner))
                Fault(fmt::format("{}:{}", table, row + 1), fmt::format("\"{}\" is no quest", owner));
    }
}

} // namespace ringpath::check
