/*
 * Opens the quest screen over a small table of quests and checks what its rows show and what a
 * click on them does. SetUp lays the tables down before the quest system is created, then enters
 * the base. The tests drive quests through the quest system, open the screen with OpenScreen and
 * read the widgets of the rows on show. Buttons are pressed by calling their onClick directly, and
 * the effect is read back from the quest state, the backpack, the popup or the toasts that the
 * fixture collects from the log.
 */
#include "game/story/screens/quest/QuestCanvas.h"

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/config/DataManager.h"
#include "game/hero/Hero.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hero/screens/ExpPopCanvas.h"
#include "game/items/Inventory.h"
#include "game/items/ItemInstance.h"
#include "game/story/quests/QuestFixture.h"
#include "game/story/screens/quest/QuestItemUI.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The real quest screen in the real base, over a fixture of two main quests and five others.
class QuestCanvasTest : public QuestFixture {
protected:
    void SetUp() override
    {
        BaseFixture::SetUp();
        // m1 carries two objectives and three rewards, which the row tests add up. s1, s2, s3 and
        // s4 all ask for one 猪, but s1 alone among them has autoComplete, so a single such kill
        // completes s1 and leaves the others running. s5 has no objective row.
        UseTables("questId,name,description,type,autoComplete,prerequisites\n"
                  "m1,主线一,先砍柴。,Main,1,\n"
                  "s1,支线一,,Side,1,\n"
                  "s2,支线二,,Side,0,\n"
                  "m2,主线二,再盖房。,Main,1,\n"
                  "s3,支线三,,Side,0,\n"
                  "s4,支线四,,Tutorial,0,\n"
                  "s5,支线五,,Side,0,\n",
                  "questId,type,targetId,required,description\n"
                  "m1,CollectItem,木材,3,收集木材\n"
                  "m1,KillMonster,鹿,2,击败鹿\n"
                  "m2,BuildStructure,篝火_2,1,篝火升到 2 级\n"
                  "s1,KillMonster,猪,1,击败猪\n"
                  "s2,KillMonster,猪,1,击败猪\n"
                  "s3,KillMonster,猪,1,击败猪\n"
                  "s4,KillMonster,猪,1,击败猪\n",
                  "questId,type,itemId,amount\n"
                  "m1,Item,石头,4\nm1,Exp,,15\nm1,UnlockMap,云杉原野,1\n");
        // The second formula gives 篝火_2 two building prerequisites, one with a level and one
        // without, and a cost of 6 木材 and 2 石头. The building objective of m2 is described from
        // this line.
        AddContent("configData/BuildFormulaConfig.txt", "篝火&篝火&&3木材&\n"
                                                        "篝火_2&篝火&建筑:建筑台_2+建筑:仓库+材料:燧石&6木材+2石头&\n"
                                                        "仓库&仓库&&1木材&\n");
        // Both calls follow the content above, so that the tables they find are the test's own.
        DataManager::Init();
        QuestSystem::AutoCreate();
        EnterBase();
    }

    // Steps 30 frames to let the screen load and open before it is looked up. The result can be
    // null, so a test should assert on it or on a row before relying on it.
    Ref<QuestCanvas> OpenScreen()
    {
        QuestCanvas::Show();
        Step(30);
        return BaseCanvas::Loaded<QuestCanvas>();
    }
    // Keeps the order in which the rows are shown, which the sorting test depends on.
    static std::vector<std::string> Names(const QuestCanvas& screen)
    {
        std::vector<std::string> names;
        for (const Ref<QuestItemUI>& row : screen.ShownRows())
            names.push_back(row->nameText->GetText());
        return names;
    }
    // Matches on the quest a row shows now, since a row can pass to another quest after a claim.
    // Null means that the quest is not listed, which the claim test uses as its proof.
    static Ref<QuestItemUI> RowOf(const QuestCanvas& screen, std::string_view id)
    {
        for (const Ref<QuestItemUI>& row : screen.ShownRows())
            if (row->QuestId() == id)
                return row;
        return nullptr;
    }
};

TEST_F(QuestCanvasTest, MainQuestsComeFirstAndAtMostThreeOthersWithTheCompletedOnesAhead)
{
    // Of the five quests that are not main ones, two are completed here. Three places are open to
    // such quests, so the list has 2 + 3 = 5 rows, with the completed pair in the third and
    // fourth.
    Quests().CompleteQuest("s3");
    Quests().CompleteQuest("s5");
    const Ref<QuestCanvas> screen = OpenScreen();
    ASSERT_TRUE(screen && screen->IsOpen());
    const std::vector<std::string> names = Names(*screen);
    ASSERT_EQ(names.size(), 5u);
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 2), ElementsAre("主线一", "主线二"));
    // Compared without order, because the rule checked is that completed quests come ahead, not
    // which of the two is first.
    EXPECT_THAT(std::vector(names.begin() + 2, names.begin() + 4), testing::UnorderedElementsAre("支线三", "支线五"));

    // Completes s1 while the screen is open. The limit of three still holds, so the count stays at
    // 5 and the main quests keep the top two rows.
    Quests().UpdateProgress(QuestConditionType::KillMonster, "猪", 1);
    EXPECT_EQ(Names(*screen).size(), 5u) << "the open list rebuilds as quests complete";
    EXPECT_EQ(screen->ShownRows()[1]->nameText->GetText(), "主线二");
}

TEST_F(QuestCanvasTest, ARowShowsItsCountersAndUnfoldsItsDetails)
{
    // Goes straight into the backpack without the pickup announcement, so the counter has to be
    // refreshed by the next call. That call passes an amount of 0 and the row still shows 2,
    // because a collection counter is taken from what the hero holds.
    Hero::SceneHero()->backpack->AddItem(std::make_shared<ItemInstance>(PrefabManager::GetItemData("木材"), 2));
    Quests().UpdateProgress(QuestConditionType::CollectItem, "木材", 0);
    Quests().UpdateProgress(QuestConditionType::KillMonster, "鹿", 2);
    const Ref<QuestCanvas> screen = OpenScreen();
    const Ref<QuestItemUI> row = RowOf(*screen, "m1");
    ASSERT_TRUE(row);
    // The folded row sums its objectives: 2 木材 and 2 鹿 make 4, out of 3 + 2 = 5. One 木材 is
    // lacking, so there is nothing to claim yet.
    EXPECT_EQ(row->progressText->GetText(), "4/5");
    EXPECT_FALSE(row->claimButtonObj->IsActiveSelf());
    EXPECT_FALSE(row->detailPanel->IsActiveSelf());

    row->toggleButton->onClick();
    EXPECT_TRUE(row->detailPanel->IsActiveSelf());
    EXPECT_TRUE(row->expandGlow->IsActiveSelf());
    // The total gives way to the separate counters while the details are open.
    EXPECT_FALSE(row->progressText->GetNode()->IsActiveSelf());
    EXPECT_EQ(row->descText->GetText(), "先砍柴。");
    EXPECT_EQ(row->objectivesText->GetText(), "○ 收集木材 (2/3)\n<color=green>✓</color> 击败鹿 (2/2)");
    // Items and experience are listed, each followed by a space, hence the one at the end. The
    // UnlockMap reward of m1 has no entry in this text.
    EXPECT_EQ(row->rewardText->GetText(), "奖励: 石头x4 经验+15 ");
    // The panel is active at once, but its height is checked after 0.3 seconds, by which time it
    // must have reached full scale.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(row->detailPanel->LocalScale().y, 1);
}

TEST_F(QuestCanvasTest, ABuildingObjectiveTellsWhatItStillNeeds)
{
    // The last argument is the level. With 仓库 standing, its prerequisite turns green. 建筑台_2 is
    // read as level 2 of 建筑台, which the base has at level 1, so that line stays red. The 燧石 of the
    // formula gets no line.
    Builds()->CreateBuild("仓库", -1, 1);
    const QuestRuntime& quest = *Quests().GetConfig("m2");
    EXPECT_EQ(QuestItemUI::GetBuildMaterialInfo(quest), "<color=red>✗ 前置: 建筑台 Lv.2 (当前Lv.1)</color>\n"
                                                        "<color=green>✓ 前置: 建造仓库</color>\n"
                                                        "<color=#FFD700>升级材料:</color>\n"
                                                        "  木材: <color=red>0</color>/6\n"
                                                        "  石头: <color=red>0</color>/2");
    // Once the target stands at level 2, one line replaces the whole list, even though 建筑台 is
    // still at level 1 and no material was gathered.
    Builds()->CreateBuild("篝火", -1, 2);
    EXPECT_EQ(QuestItemUI::GetBuildMaterialInfo(quest), "<color=green>✓ 篝火 已升级到 Lv.2</color>");
}

TEST_F(QuestCanvasTest, ACompletedQuestIsClaimedOnlyInTheBase)
{
    // Completes the quest with its counters still at zero, so the claim button depends on the
    // state and not on the counters.
    Quests().CompleteQuest("m1");
    Ref<QuestCanvas> screen = OpenScreen();
    Ref<QuestItemUI> row = RowOf(*screen, "m1");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->claimButtonObj->IsActiveSelf());
    EXPECT_FALSE(row->progressText->GetNode()->IsActiveSelf());

    row->claimButton->onClick();
    EXPECT_EQ(Quests().GetState("m1"), QuestState::Claimed);
    EXPECT_FALSE(RowOf(*screen, "m1")) << "the claimed quest leaves the list";
    EXPECT_EQ(Hero::SceneHero()->backpack->CountItem(PrefabManager::GetItemData("石头")), 4);

    // The same claim is repeated away from the base. The button is there, but pressing it leaves
    // the quest Completed, so the reward can still be fetched later.
    Quests().CompleteQuest("m2");
    screen->Close(false);
    LeaveBase();
    screen = OpenScreen();
    row = RowOf(*screen, "m2");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->claimButtonObj->IsActiveSelf()) << "shown on the map too";
    row->claimButton->onClick();
    EXPECT_EQ(Quests().GetState("m2"), QuestState::Completed);
    // This is the whole list of toasts, so the claim made in the base raised none.
    EXPECT_THAT(toasts, ElementsAre("需要回到庄园领取奖励"));
}

TEST_F(QuestCanvasTest, TheExperienceThatAClaimGivesShowsClearOfTheScreensTitleTab)
{
    // SetUp creates no level system. It has to exist before the claim, so that the 15 experience
    // of m1 has somewhere to go.
    HeroLevelSystem::AutoCreate();
    Quests().CompleteQuest("m1");
    const Ref<QuestCanvas> screen = OpenScreen();
    const Ref<QuestItemUI> row = RowOf(*screen, "m1");
    ASSERT_TRUE(row);
    row->claimButton->onClick();
    StepSeconds(0.5f);
    const ExpPopCanvas* popup = ExpPopCanvas::Instance();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->GetNode()->IsActive());
    const Rect shown = popup->animRoot->Get<RectTransform>()->ScreenRect();
    const Rect tab = screen->GetNode()->Find("root/Frame/Title")->Get<RectTransform>()->ScreenRect();
    // An empty rectangle would overlap nothing and let the next check pass without meaning, so the
    // popup must first have a height.
    EXPECT_GT(shown.height, 0);
    EXPECT_TRUE(shown.Intersection(tab).IsEmpty()) << "the popup covers the title tab";
}

TEST_F(QuestCanvasTest, AClaimHandsItsRowToTheNextQuestFoldedAndTellsTheClaimedId)
{
    HeroLevelSystem::AutoCreate();
    Quests().CompleteQuest("m1");
    const Ref<QuestCanvas> screen = OpenScreen();
    // Shared with the callback, which stays registered with the quest system after this function's
    // locals are gone.
    const auto claimed = std::make_shared<std::vector<std::string>>();
    // Added after the screen has opened. The id comes by reference, so if its string were changed
    // while earlier listeners ran, this one would hear the wrong quest.
    Quests().OnQuestClaimed.Add(
        Callback<void(const std::string&)>::Unowned([claimed](const std::string& id) { claimed->push_back(id); }));
    const Ref<QuestItemUI> row = RowOf(*screen, "m1");
    ASSERT_TRUE(row);
    row->toggleButton->onClick();
    // Completes s1 and so rebuilds the list, while m1 stays in its row.
    Quests().UpdateProgress(QuestConditionType::KillMonster, "猪", 1);
    EXPECT_TRUE(row->IsExpanded()) << "a rebuild under the same quest keeps the details open";

    row->claimButton->onClick();
    EXPECT_THAT(*claimed, ElementsAre("m1")) << "a later listener hears the quest that was claimed";
    // Whichever quest now uses the row of m1 must not inherit its open details, so both the flag
    // and the panel are checked on all rows.
    for (const Ref<QuestItemUI>& each : screen->ShownRows()) {
        EXPECT_FALSE(each->IsExpanded()) << each->QuestId();
        EXPECT_FALSE(each->detailPanel->IsActiveSelf()) << each->QuestId();
    }
}

} // namespace
} // namespace ringpath::game
