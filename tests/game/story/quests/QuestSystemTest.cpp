/*
 * Tests the quest rules from table parsing through progress, completion and claims to saving.
 * SetUp lays a chain over the content in which wood opens fire and empty, and wood and fire
 * together open hunt, while idle stands alone. Most tests push a quest along by changing the
 * backpack, the buildings or the counters, then read its state and progress back from the quest
 * system. A quest must be claimed, not just completed, before those behind it start, so tests of
 * later quests first play through the earlier ones. Two tests also call the parser directly with
 * tables of their own.
 */
#include "game/story/quests/QuestSystem.h"

#include "game/config/DataManager.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hub/GameContent.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/story/dialogue/DialogueSystem.h"
#include "game/story/quests/QuestFixture.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A small chain laid over the real content, in the real base scene with its hero.
class QuestSystemTest : public QuestFixture {
protected:
    void SetUp() override
    {
        BaseFixture::SetUp();
        // hunt lists two prerequisites and two objectives, empty has no objective, and the
        // objective of idle names no target. idle and empty are without autoComplete. The rewards
        // of wood need two different item slots, which the full backpack test relies on.
        UseTables("questId,name,description,type,autoComplete,completeDialogueId,prerequisites\n"
                  "wood,砍柴,,Main,1,,\n"
                  "fire,生火,,Main,1,,wood\n"
                  "hunt,狩猎,,Side,1,,wood|fire\n"
                  "idle,闲逛,,Side,0,idle_done,\n"
                  "empty,空手,,Side,0,,wood\n",
                  "questId,type,targetId,required,description\n"
                  "wood,CollectItem,木材,3,收集木材\n"
                  "fire,BuildStructure,篝火,1,建造篝火\n"
                  "hunt,KillMonster,鹿,2,击败鹿\n"
                  "hunt,ReachDepth,3,2,到达第三层\n"
                  "idle,KillMonster,,1,随便打打\n",
                  "questId,type,itemId,amount\n"
                  "wood,Item,石头,4\n"
                  "wood,Exp,,15\n"
                  "wood,Item,燧石,2\n");
        AddContent("configData/DialogueConfig.csv",
                   "dialogueId,speaker,portrait,text,typeSpeed,choiceText,choiceNext,actionType,actionParam,"
                   "actionAmount\n"
                   "idle_done,老狼,老狼,逛够了就回来。,0.03,,,,,\n");
        // The content is complete before these calls, and the systems that take experience and
        // play dialogues exist before any quest runs.
        DataManager::Init();
        HeroLevelSystem::AutoCreate();
        DialogueSystem::AutoCreate();
        QuestSystem::AutoCreate();
        EnterBase();
    }

    // Needs the hero in the scene, so it can be used once SetUp has entered the base.
    static Inventory& Backpack() { return *Hero::SceneHero()->backpack; }
    static QuestState State(const std::string& id) { return Quests().GetState(id); }
    // Returns a copy, one number per objective in table order. The progress is dereferenced
    // unchecked, so ask only for quests that have started.
    static std::vector<int> Counters(const std::string& id) { return Quests().GetProgress(id)->progress; }

    /// Items that reach the backpack from outside, as a pickup announces them.
    static void Obtain(std::string_view name, int quantity)
    {
        // The backpack changes before the announcement, because collection counters are read from
        // the held amount. Announced first, the quest would still see the old number.
        const Ref<ItemData> data = PrefabManager::GetItemData(name);
        Backpack().AddItem(std::make_shared<ItemInstance>(data, quantity));
        GameContent::Run(GameContent::itemContent().OnItemObtained, data, quantity);
    }
    // Mirrors Obtain: the items are gone by the time the consumption is announced.
    static void Consume(std::string_view name, int quantity)
    {
        const Ref<ItemData> data = PrefabManager::GetItemData(name);
        Backpack().RemoveItem(data, quantity);
        GameContent::Run(GameContent::itemContent().OnItemConsumed, data, quantity);
    }
    static int Held(std::string_view name) { return Backpack().CountItem(PrefabManager::GetItemData(name)); }
};

TEST_F(QuestSystemTest, TablesAreReadByHeaderWithTheirDefaults)
{
    // The quest a comes twice. Its first row has prerequisites and the type Tutorial, and its
    // second has neither, so anything left over from the first would show. The objective of ghost
    // belongs to no quest and must not create one.
    const auto quests = QuestSystem::ParseTables("name,questId,type,autoComplete,prerequisites,type\n"
                                                 "甲,a,Main,1,\"b,c|d||,e\",Tutorial\n"
                                                 "乙,b,,yes,,Whatever\n"
                                                 ",,Main,1,,Main\n"
                                                 "丙,a,,1,,2\n",
                                                 "questId,type,targetId,required\n"
                                                 "a,KillMonster,鹿, 2 \n"
                                                 "a,Nothing,木材,many\n"
                                                 "ghost,KillMonster,鹿,1\n",
                                                 "questId,type,itemId,amount\n"
                                                 "b,1,,30\n"
                                                 "b,9,石头,x\n");
    ASSERT_EQ(quests.size(), 2u) << "an empty id is skipped and a repeated one replaces the first in its place";
    const QuestRuntime& a = quests.at("a");
    EXPECT_EQ(quests.begin()->first, "a");
    EXPECT_EQ(a.name, "丙");
    // The header has type twice. The last cell of the replacing row holds 2, which is read as the
    // number of a member and gives Side.
    EXPECT_EQ(a.type, QuestType::Side) << "the rightmost column of a repeated header, read as a number";
    EXPECT_TRUE(a.autoComplete);
    EXPECT_THAT(a.prerequisites, IsEmpty()) << "the replacing row has none";
    ASSERT_EQ(a.objectives.size(), 2u);
    EXPECT_EQ(a.objectives[0].type, QuestConditionType::KillMonster);
    // The cell is " 2 ", so blanks around a number are ignored.
    EXPECT_EQ(a.objectives[0].required, 2);
    // The word Nothing is no objective type and falls back to CollectItem, and the amount "many"
    // falls back to 1.
    EXPECT_EQ(a.objectives[1].type, QuestConditionType::CollectItem);
    EXPECT_EQ(a.objectives[1].required, 1);
    const QuestRuntime& b = quests.at("b");
    // Whatever is no quest type, so the default, Main, applies.
    EXPECT_EQ(b.type, QuestType::Main);
    EXPECT_FALSE(b.autoComplete) << "only \"1\" completes by itself";
    ASSERT_EQ(b.rewards.size(), 2u);
    // The type cell holds 1, a number that is accepted in place of the name Exp.
    EXPECT_EQ(b.rewards[0].type, QuestRewardType::Exp);
    EXPECT_EQ(b.rewards[0].amount, 30);
    EXPECT_EQ(b.rewards[1].type, QuestRewardType::Item) << "a number that is no member";
    EXPECT_EQ(b.rewards[1].amount, 1);

    // Comma and bar both separate ids, and the gaps in "d||,e" yield no empty ones. The quotes
    // keep the commas inside one cell. Empty objective and reward tables are accepted.
    const auto split = QuestSystem::ParseTables("questId,prerequisites\nq,\"b,c|d||,e\"\n", "", "");
    EXPECT_THAT(split.at("q").prerequisites, ElementsAre("b", "c", "d", "e"));
}

TEST_F(QuestSystemTest, QuestsWithoutPrerequisitesStartAndAClaimStartsWhatItOpens)
{
    EXPECT_EQ(State("wood"), QuestState::InProgress);
    EXPECT_EQ(State("idle"), QuestState::InProgress);
    EXPECT_EQ(State("fire"), QuestState::Locked);
    // An id found in no table reads as Locked, the same as a quest still waiting.
    EXPECT_EQ(State("nothing"), QuestState::Locked);

    Obtain("木材", 2);
    EXPECT_THAT(Counters("wood"), ElementsAre(2));
    // The hero now holds 7 of the 3 asked for. The counter stops at 3, and autoComplete finishes
    // the quest without a further call.
    Obtain("木材", 5);
    EXPECT_THAT(Counters("wood"), ElementsAre(3)) << "capped at what is asked";
    EXPECT_EQ(State("wood"), QuestState::Completed);
    EXPECT_TRUE(Quests().HasCompletedQuest());

    // Taken before the claim, so the check measures the gain and not the hero's starting
    // experience.
    const int exp = HeroLevelSystem::Instance()->CurrentExp;
    Quests().ClaimRewards("wood");
    EXPECT_EQ(State("wood"), QuestState::Claimed);
    EXPECT_EQ(Held("石头"), 4);
    EXPECT_EQ(Held("燧石"), 2);
    EXPECT_EQ(HeroLevelSystem::Instance()->CurrentExp, exp + 15);
    EXPECT_EQ(State("fire"), QuestState::InProgress) << "started before the claim returns";
    // empty has no autoComplete, yet it is done at once, as there is nothing to count.
    EXPECT_EQ(State("empty"), QuestState::Completed) << "a quest without objectives completes as it starts";
    EXPECT_EQ(State("hunt"), QuestState::Locked) << "it waits for both of its prerequisites";

    Quests().ClaimRewards("wood");
    EXPECT_EQ(Held("石头"), 4) << "a claimed quest gives nothing twice";
}

TEST_F(QuestSystemTest, ACompletionPlaysItsDialogue)
{
    // Checked beforehand, so that the later true can come only from the completion.
    EXPECT_FALSE(DialogueSystem::Instance()->HasTriggered("idle_done"));
    Quests().CompleteQuest("idle");
    EXPECT_EQ(State("idle"), QuestState::Completed);
    EXPECT_TRUE(DialogueSystem::Instance()->HasTriggered("idle_done"));
}

TEST_F(QuestSystemTest, CountersFollowTheirRules)
{
    // Plays wood and fire through to their claims, since hunt starts when both are claimed.
    Obtain("木材", 3);
    Quests().ClaimRewards("wood");
    Builds()->CreateBuild("篝火", -1, 1);
    Quests().ClaimRewards("fire");
    ASSERT_EQ(State("hunt"), QuestState::InProgress);

    // The hunt field holds the counters expected after the step, 鹿 first and depth second. The
    // order of the cases matters, as the counters carry over. Depth 2 is short of the target 3 and
    // adds nothing, 3 adds one, and 底层 counts as well. The last case offers 5 more 鹿 to a counter
    // at 1 of 2, which stops at 2.
    struct Case {
        QuestConditionType type;
        const char* target;
        int amount;
        std::vector<int> hunt;
    };
    // Each case adds to what the ones before it left.
    const Case cases[] = {
        {QuestConditionType::KillMonster, "猪", 1, {0, 0}},  {QuestConditionType::KillMonster, "鹿", 1, {1, 0}},
        {QuestConditionType::ReachDepth, "2", 1, {1, 0}},    {QuestConditionType::ReachDepth, "3", 1, {1, 1}},
        {QuestConditionType::ReachDepth, "底层", 1, {1, 2}}, {QuestConditionType::KillMonster, "鹿", 5, {2, 2}},
    };
    for (const Case& each : cases) {
        // Just before the last case depth is full but one 鹿 is lacking, so one filled objective
        // must not complete the quest.
        if (each.hunt == std::vector<int>{2, 2})
            EXPECT_EQ(State("hunt"), QuestState::InProgress);
        Quests().UpdateProgress(each.type, each.target, each.amount);
        EXPECT_EQ(Counters("hunt"), each.hunt) << each.target;
    }
    EXPECT_EQ(State("hunt"), QuestState::Completed);

    // idle asks for one kill, so its counter stands at 1 however many came before, those in the
    // loop included.
    Quests().UpdateProgress(QuestConditionType::KillMonster, "狼", 1);
    EXPECT_THAT(Counters("idle"), ElementsAre(1)) << "an empty target counts every kill";
    EXPECT_EQ(State("idle"), QuestState::InProgress) << "a quest that does not complete by itself waits for a dialogue";
}

TEST_F(QuestSystemTest, ACollectionCounterIsTheHeldAmountAndCanFall)
{
    // Two gained and one spent leave 1. A counter that only added up pickups would still say 2.
    Obtain("木材", 2);
    Consume("木材", 1);
    EXPECT_THAT(Counters("wood"), ElementsAre(1));
    EXPECT_EQ(State("wood"), QuestState::InProgress);
}

TEST_F(QuestSystemTest, BuildingObjectivesLookAtTheBaseWhenStartedAndWhenABuildingRises)
{
    Obtain("木材", 3);
    Quests().ClaimRewards("wood");
    // No 篝火 stands when fire starts, so the look at the base finds nothing. Building one then
    // completes the quest with no call to UpdateProgress here.
    EXPECT_THAT(Counters("fire"), ElementsAre(0));
    Builds()->CreateBuild("篝火", -1, 1);
    EXPECT_EQ(State("fire"), QuestState::Completed);

    // A quest whose building already stands completes as it starts.
    Quests().ApplyData(SavedRecord::Of(QuestSaveData{.quests = {{.questId = "wood", .state = 4, .progress = {3}}}}));
    // The loaded record has wood as claimed and nothing about fire, so fire starts afresh in these
    // frames and finds the 篝火 already standing.
    Step(2);
    EXPECT_EQ(State("fire"), QuestState::Completed);

    EXPECT_TRUE(QuestSystem::CheckBuildStructureComplete(Builds().Get(), "篝火"));
    EXPECT_FALSE(QuestSystem::CheckBuildStructureComplete(Builds().Get(), "篝火_1"))
        << "a suffix of 1 makes the whole text a name, and no building has it";
    // A suffix of 2 is a level. The 篝火 is at level 1 here, so the answer changes only after the
    // upgrade below.
    EXPECT_FALSE(QuestSystem::CheckBuildStructureComplete(Builds().Get(), "篝火_2"));
    Builds()->UpgradeBuild("篝火");
    EXPECT_TRUE(QuestSystem::CheckBuildStructureComplete(Builds().Get(), "篝火_2"));
    // Neither an empty name nor a missing building system counts as built.
    EXPECT_FALSE(QuestSystem::CheckBuildStructureComplete(Builds().Get(), ""));
    EXPECT_FALSE(QuestSystem::CheckBuildStructureComplete(nullptr, "篝火"));
}

TEST_F(QuestSystemTest, RewardsThatDoNotAllFitAreNotGivenAndTheQuestWaits)
{
    Obtain("木材", 3);
    ASSERT_EQ(State("wood"), QuestState::Completed);
    Inventory& backpack = Backpack();
    // One free slot: the stones would fit, the flints after them would not.
    const std::vector<std::string> fillers{"木棍", "短弓", "木盾", "皮帽", "兽皮披风", "皮护腿", "骨护腕", "木剑"};
    // Goes by the slots in use rather than a fixed number of items, so it fits whatever the hero
    // already carries. The index wraps around the eight names.
    for (int i = 0; backpack.UsedSlots() < backpack.maxSlots - 1; ++i)
        backpack.AddItem(std::make_shared<ItemInstance>(PrefabManager::GetItemData(fillers[i % fillers.size()]), 1));
    const int exp = HeroLevelSystem::Instance()->CurrentExp;

    // The room for all items is settled before anything is handed out: no 石头 and no experience
    // arrive, and the quest stays Completed for another try.
    Quests().ClaimRewards("wood");
    EXPECT_EQ(State("wood"), QuestState::Completed);
    EXPECT_EQ(Held("石头"), 0);
    EXPECT_EQ(HeroLevelSystem::Instance()->CurrentExp, exp);
    EXPECT_THAT(toasts, ElementsAre("背包已满"));

    // Frees a second slot, so the 石头 and the 燧石 now have one each.
    backpack.RemoveItemInstance(backpack.items.back(), 1);
    Quests().ClaimRewards("wood");
    EXPECT_EQ(State("wood"), QuestState::Claimed);
    EXPECT_EQ(Held("燧石"), 2);
}

TEST_F(QuestSystemTest, ASnapshotHoldsTheStartedQuestsAndLoadingOneReplacesThem)
{
    // Of the five quests, wood and idle have started by now, and these two make up the snapshot.
    Obtain("木材", 1);
    const SavedRecord saved = Quests().CaptureData();
    const QuestSaveData& data = saved.As<QuestSaveData>();
    ASSERT_EQ(data.quests.size(), 2u);
    EXPECT_EQ(data.quests[0].questId, "wood");
    EXPECT_EQ(data.quests[0].state, static_cast<int>(QuestState::InProgress));
    EXPECT_THAT(data.quests[0].progress, ElementsAre(1));

    // State 4 is Claimed. The record leaves out idle, which is running, and names gone, which no
    // table defines.
    Quests().ApplyData(SavedRecord::Of(QuestSaveData{.quests = {{.questId = "wood", .state = 4, .progress = {3}},
                                                                {.questId = "gone", .state = 2, .progress = {}}}}));
    EXPECT_EQ(State("wood"), QuestState::Claimed);
    // idle falls back from InProgress, which shows that loading replaces the running quests
    // instead of merging with them. fire is Available because wood is claimed in the record.
    EXPECT_EQ(State("idle"), QuestState::Available);
    EXPECT_EQ(State("fire"), QuestState::Available);
    Step(2);
    EXPECT_EQ(State("fire"), QuestState::InProgress) << "what the loaded save makes available starts a frame later";
    EXPECT_EQ(State("idle"), QuestState::InProgress);
    // Captures again after idle and fire have started. gone keeps its second place from the loaded
    // record.
    const SavedRecord again = Quests().CaptureData();
    EXPECT_EQ(again.As<QuestSaveData>().quests[1].questId, "gone") << "a quest without definition is kept";
}

TEST_F(QuestSystemTest, PrerequisitesInACircleLeaveTheQuestsLocked)
{
    // The parser takes the circle as it is written. It takes effect when quests start, since each
    // waits for a claim of the other.
    const auto quests = QuestSystem::ParseTables("questId,prerequisites\na,b\nb,a\n", "", "");
    EXPECT_EQ(quests.at("a").prerequisites, std::vector<std::string>{"b"});
    AddContent("ConfigData/QuestConfig.csv", "questId,name,type,prerequisites\na,甲,Main,b\nb,乙,Main,a\n");
    // The game is ended and launched anew so that the quest system is built from the circular
    // table instead of the one SetUp loaded.
    Quit();
    Launch();
    QuestSystem::AutoCreate();
    Step(2);
    EXPECT_EQ(QuestSystem::Instance()->GetState("a"), QuestState::Locked);
    // Even a direct request is refused while a prerequisite is unclaimed.
    EXPECT_FALSE(QuestSystem::Instance()->StartQuest("b"));
}

} // namespace
} // namespace ringpath::game
