#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/core/Ordered.h"
#include "engine/core/Ref.h"
#include "game/save/BaseSaveModule.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ringpath::game {

class Body;
class BuildController;
class GameContext;
class ItemData;
class MapBlock;
class MapConfig;

// Stored and compared as their values.
enum class QuestType : std::int32_t { Tutorial = 0, Main = 1, Side = 2 };
RINGPATH_ENUM(QuestType, Tutorial, Main, Side)
enum class QuestState : std::int32_t { Locked = 0, Available = 1, InProgress = 2, Completed = 3, Claimed = 4 };
RINGPATH_ENUM(QuestState, Locked, Available, InProgress, Completed, Claimed)
enum class QuestConditionType : std::int32_t {
    CollectItem = 0,
    KillMonster = 1,
    CraftItem = 2,
    EnterMap = 3,
    ReachDepth = 4,
    BuildStructure = 5,
    TalkToNPC = 6,
    UseItem = 7,
    EquipItem = 8,
    SafeEvacuate = 9,
};
RINGPATH_ENUM(QuestConditionType, CollectItem, KillMonster, CraftItem, EnterMap, ReachDepth, BuildStructure, TalkToNPC,
              UseItem, EquipItem, SafeEvacuate)
enum class QuestRewardType : std::int32_t { Item = 0, Exp = 1, UnlockMap = 2, UnlockBuild = 3 };
RINGPATH_ENUM(QuestRewardType, Item, Exp, UnlockMap, UnlockBuild)

/// One thing a quest asks for; an empty target matches any.
struct QuestObjective {
    QuestConditionType type = QuestConditionType::CollectItem;
    std::string targetId;
    int required = 1;
    std::string description;
};

/// What claiming a quest gives: an item by its name, or experience.
struct QuestReward {
    QuestRewardType type = QuestRewardType::Item;
    std::string itemId;
    int amount = 1;
};

/// A quest as the tables define it; never changed after loading.
struct QuestRuntime {
    std::string questId;
    std::string name;
    std::string description;
    QuestType type = QuestType::Main;
    std::vector<std::string> prerequisites;
    std::vector<QuestObjective> objectives;
    std::vector<QuestReward> rewards;
    bool autoComplete = false;
    /// Played when the quest completes; empty for none.
    std::string completeDialogueId;
};

/// A started quest: its state and one counter per objective, at the objective's index.
struct QuestProgress {
    std::string questId;
    QuestState state = QuestState::InProgress;
    std::vector<int> progress;
};

struct QuestProgressEntry {
    std::string questId;
    /// The `QuestState` value.
    int state = 0;
    std::vector<int> progress;
    RINGPATH_RECORD(QuestProgressEntry, questId, state, progress)
};

/// One entry per started quest, in the order they were started.
struct QuestSaveData {
    std::vector<QuestProgressEntry> quests;
    RINGPATH_RECORD(QuestSaveData, quests)
};

/// The quests of the story: their definitions from three tables, and the state and counters of every quest that has
/// started. Objectives count game events (items obtained and consumed, battles' ends, map blocks and sub-maps entered)
/// and direct calls from crafting, equipping, the quickbar, building and evacuation. A quest completes when its
/// objectives are met (by itself when it completes automatically, and always when they are met as it starts) or when
/// a dialogue says so; the player claims it in the base for its rewards, which starts the quests that it opens. It
/// lives for the whole process, as the save module "Quest".
class QuestSystem : public BaseSaveModule<QuestSaveData> {
public:
    static constexpr std::string_view MODULE_ID = "Quest";
    static constexpr std::string_view QuestTable = "ConfigData/QuestConfig";
    static constexpr std::string_view ObjectiveTable = "ConfigData/QuestObjectiveConfig";
    static constexpr std::string_view RewardTable = "ConfigData/QuestRewardConfig";
    /// The account-wide mark that the village chief has fallen.
    static constexpr std::string_view VillageChiefKey = "HasDefeatedVillageChief";
    static constexpr std::string_view VillageChiefName = "石溪村长";

    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate();
    /// The process's quest system, or none while it does not exist.
    static QuestSystem* Instance();

    std::string ModuleID() const override { return std::string(MODULE_ID); }

    /// Reads the three tables once; later calls do nothing.
    void LoadConfigs();
    /// The definitions that the texts of the quest, objective and reward tables give, in table order.
    static OrderedMap<std::string, QuestRuntime> ParseTables(std::string_view questCsv, std::string_view objectiveCsv,
                                                             std::string_view rewardCsv);
    /// Says whether the quest started: it must be known, its prerequisites claimed, and it not started before.
    bool StartQuest(const std::string& questId);
    /// An in-progress quest becomes completed, whatever its counters, and plays its dialogue.
    void CompleteQuest(const std::string& questId);
    /// A completed quest gives its rewards and becomes claimed. When the items do not all fit into the backpack it
    /// gives nothing, stays completed and says so.
    void ClaimRewards(const std::string& questId);
    /// Counts one event toward every in-progress quest's objectives of that type.
    void UpdateProgress(QuestConditionType type, const std::string& targetId, int amount);
    /// Tests the building objectives anew against the base; the arguments do not take part.
    void NotifyBuildCreated(const std::string& buildName, int level);
    void NotifySafeEvacuate();
    /// Starts every quest that is available, in table order.
    void TryStartNextQuests();

    QuestState GetState(const std::string& questId) const;
    /// None for an unknown id; reads the tables first when needed.
    const QuestRuntime* GetConfig(const std::string& questId);
    /// None for a quest that has not started.
    const QuestProgress* GetProgress(const std::string& questId) const;
    /// The started quests that are in progress or completed, in the order they started.
    std::vector<QuestRuntime> GetActiveQuests() const;
    /// One of the active quests is completed and waits to be claimed.
    bool HasCompletedQuest() const;
    /// Every definition, in table order.
    const OrderedMap<std::string, QuestRuntime>& Configs() const { return _questConfigs; }

    /// The building target is met in this base: "name_N" with N above 1 asks for that level, anything else for the
    /// building itself.
    static bool CheckBuildStructureComplete(const BuildController* buildCtrl, std::string_view targetId);
    /// "name_N" with N a whole number above 1, text before and after the last "_".
    static bool TryParseUpgradeTarget(std::string_view targetId, std::string& baseName, int& level);

    /// Development aids: the main chain's state, and starting whatever is available.
    void DebugPrintMainQuestProgress() const;
    void DebugFixQuestChain();

    Event<const std::string&> OnQuestStarted;
    Event<const std::string&, int> OnObjectiveProgress;
    /// A quest's objectives are all met; its reward waits to be claimed.
    Event<const std::string&> OnQuestCompleted;
    Event<const std::string&> OnQuestClaimed;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    QuestSaveData OnCaptureData() override;
    void OnApplyData(const QuestSaveData& data) override;
    std::optional<QuestSaveData> OnCreateData() override;

private:
    void SubscribeEvents();
    void UnsubscribeEvents();
    void OnItemObtained(GameContext& context, Ref<ItemData> item, int amount);
    void OnItemConsumed(GameContext& context, Ref<ItemData> item, int amount);
    void OnBattleEnd(GameContext& context);
    void OnEnterBlock(GameContext& context, Ref<MapBlock> block);
    void OnEnterSubMap(GameContext& context, Ref<MapConfig> subMapConfig);
    bool AllObjectivesMet(const QuestRuntime& quest, const QuestProgress& progress) const;
    void ScheduleTryStartNextQuests();
    /// Calls `visit(objective, counter)` for each objective of every in-progress quest with a definition, raises the
    /// progress event where it returns true, and then completes the quest when it completes by itself and is met.
    template <class Visit>
    void ForEachInProgress(Visit&& visit);

    OrderedMap<std::string, QuestRuntime> _questConfigs;
    bool _configLoaded = false;
    OrderedMap<std::string, QuestProgress> _quests;
    bool _subscribed = false;

    RINGPATH_FIELDS(QuestSystem, SaveModule)
};

} // namespace ringpath::game
