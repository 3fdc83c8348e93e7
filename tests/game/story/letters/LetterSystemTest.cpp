/*
 * Checks the letter system: reading its table, the events that deliver letters, and the sets of
 * received, read and claimed letters that go into a save. Most tests run in the real base, where
 * putting up the mailbox brings the first letter and opens the way for later ones. The last class
 * runs battles instead, since a fallen enemy can bring a letter too. A letter has to be defined
 * and received before it can be read or claimed, and it arrives only once.
 */
#include "game/base/screens/build/BuildBenchCanvas.h"
#include "game/base/screens/build/BuildBenchPanel.h"
#include "game/base/screens/build/BuildBenchUnit.h"
#include "game/combat/BattleScene.h"
#include "game/save/SavedRecord.h"
#include "game/story/letters/LetterFixture.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> Ids(const std::vector<const LetterConfig*>& letters)
{
    std::vector<std::string> ids;
    for (const LetterConfig* letter : letters)
        ids.push_back(letter->letterId);
    return ids;
}

// Writes the rewards as one line in table order, such as 木材x2,石头x1, so that a single comparison
// covers items, amounts and order.
std::string Rewards(const LetterConfig& letter)
{
    std::vector<std::string> entries;
    for (const LetterReward& reward : letter.rewards)
        entries.push_back(fmt::format("{}x{}", reward.itemId, reward.amount));
    return Text::Join(entries, ",");
}

using LetterSystemTest = LetterFixture;

TEST_F(LetterSystemTest, TheTableIsReadByPlaceAndOnlyUnreadableRewardEntriesAreDropped)
{
    // The headings are not the usual names, so the columns can only be found by position. The
    // first row also has blanks to trim, a written backslash-n that becomes a line break, and a
    // quoted field that keeps its commas together.
    const auto letters =
        LetterSystem::ParseConfig("id,t,s,c,r\n"
                                  " a , 标题 , 寄信人 , 一行\\n二行 ,\" 木材:2,石头,燧石:x,骨头:1:2,浆果:-1 \"\n"
                                  ",无名,,,\n"
                                  "b,旧的,,,\n"
                                  "b,新的,,,木材:3\n");
    ASSERT_THAT(letters, testing::SizeIs(2));
    const LetterConfig& a = letters.at("a");
    EXPECT_EQ(a.title, "标题");
    EXPECT_EQ(a.sender, "寄信人");
    EXPECT_EQ(a.content, "一行\n二行");
    // 石头 has no colon, and neither x nor 1:2 is a whole number. The amount -1 is one, so it stays:
    // the parser checks the form of an amount and not its range.
    EXPECT_EQ(Rewards(a), "木材x2,浆果x-1") << "entries lacking a colon or a whole number go, the rest stays";
    EXPECT_EQ(letters.at("b").title, "新的") << "a later row replaces the earlier letter";
    EXPECT_EQ(Rewards(letters.at("b")), "木材x3");

    // The refused entries are handed back as they were written, in their order.
    std::vector<std::string> rejected;
    LetterSystem::ParseRewards("木材:1,石头,燧石:x", &rejected);
    EXPECT_THAT(rejected, ElementsAre("石头", "燧石:x"));
    EXPECT_THAT(LetterSystem::ParseConfig("id,t,s,c\nx,标题,谁,话\n").at("x").rewards, IsEmpty())
        << "a table of four columns carries nothing";
}

TEST_F(LetterSystemTest, BuildingTheMailboxAtTheBenchBringsTheOldWolfThenTheWorryThenTheBenchsNotice)
{
    // Listening starts before the building, because all three messages come out during the one
    // click below.
    ListenForMessages();
    Carry({{"木材", 3}});
    BuildBenchCanvas::OpenFor(TheHero());
    StepSeconds(0.5f);
    // The bench is worked as a player would: find the row of the mailbox and click it. Children
    // without a BuildBenchUnit are passed over.
    for (const Ref<Node>& child : BaseCanvas::Loaded<BuildBenchCanvas>()->buildPanel->contentRoot->Children())
        if (const Ref<BuildBenchUnit> row = child->Get<BuildBenchUnit>(); row && row->Entry().buildName == "信箱")
            row->OnBuildClick();
    ASSERT_TRUE(Builds()->HasBuild("信箱"));
    EXPECT_THAT(messages, ElementsAre("收到新信件：第一封", "收到新信件：担心", "收到一封新信件！"));
    EXPECT_THAT(Ids(letters->GetReceivedLetters()), ElementsAre("letter_老狼", "letter_grandpa_worry"));
    EXPECT_TRUE(letters->HasMailbox());
    EXPECT_EQ(letters->GetUnreadCount(), 2);
}

TEST_F(LetterSystemTest, TheMailboxAnnouncesItselfOnceAndItsFlagOutlastsTheBase)
{
    EXPECT_FALSE(letters->HasMailbox());
    // Created directly and not at the bench, the mailbox brings only the old wolf's letter; the
    // worry does not come along.
    ASSERT_TRUE(Builds()->CreateBuild("信箱", -1, 1));
    EXPECT_TRUE(letters->HasReceived("letter_老狼"));
    // Marked as read so that a second delivery on coming back could not hide: it would raise the
    // unread count above 0.
    letters->MarkAsRead("letter_老狼");

    // Leaving and coming back restores the mailbox, which announces itself again and changes nothing.
    LeaveBase();
    EXPECT_TRUE(letters->HasMailbox()) << "away from the base the last known state holds";
    EnterBase();
    ASSERT_TRUE(Builds()->HasBuild("信箱"));
    EXPECT_THAT(Ids(letters->GetReceivedLetters()), ElementsAre("letter_老狼"));
    EXPECT_EQ(letters->GetUnreadCount(), 0);
}

TEST_F(LetterSystemTest, ABaseWithAMailboxCountsAsOneEvenBeforeItAnnouncedItself)
{
    ASSERT_TRUE(Builds()->CreateBuild("信箱", -1, 1));
    // An empty save clears the flag while the building still stands, which leaves the two in
    // disagreement.
    letters->ApplyData(SavedRecord::Of(LetterSaveData{}));
    // This question matters for the next one: it finds the building and keeps the answer, which
    // still holds after the base is left.
    EXPECT_TRUE(letters->HasMailbox()) << "the building controller is asked";
    LeaveBase();
    EXPECT_TRUE(letters->HasMailbox()) << "and once true it stays";
}

TEST_F(LetterSystemTest, OnlyReceivedLettersAreReadAndUndefinedOnesNeitherArriveNorShow)
{
    // The letter is defined but has not been received, so marking it does nothing.
    letters->MarkAsRead("letter_老狼");
    EXPECT_FALSE(letters->HasRead("letter_老狼"));
    letters->ReceiveLetter("letter_没有");
    EXPECT_TRUE(WasLogged("[LetterSystem] 信件不存在: letter_没有"));

    // A save may name a letter that the table no longer has.
    letters->ApplyData(SavedRecord::Of(LetterSaveData{{"letter_旧信", "letter_FixWolf"}, {"letter_旧信"}, {}, true}));
    EXPECT_THAT(Ids(letters->GetReceivedLetters()), ElementsAre("letter_FixWolf"));
    EXPECT_TRUE(letters->HasMailbox());
    letters->ReceiveLetter("letter_FixWolf");
    // The log line is written by a first delivery only; neither restoring the save nor receiving
    // the letter again produces it.
    EXPECT_FALSE(WasLogged("[LetterSystem] 收到信件: letter_FixWolf")) << "a letter arrives once";
}

TEST_F(LetterSystemTest, ClaimingGivesEveryItemOrNothingAndOnlyOnce)
{
    letters->ReceiveLetter("letter_老狼");
    // One free slot for two kinds of item. The room for all of them has to be checked before
    // anything is given, or the wood would be handed out and could be claimed again later.
    Backpack().SetSlotCount(Backpack().UsedSlots() + 1);
    EXPECT_FALSE(letters->ClaimRewards("letter_老狼")) << "wood would fit, the stone would not";
    EXPECT_TRUE(ShowedMessage("背包已满"));
    EXPECT_EQ(Count(Backpack(), "木材"), 0);
    EXPECT_FALSE(letters->HasClaimed("letter_老狼"));

    // Two free slots hold both. The failed attempt left the letter unclaimed, so the same call now
    // works.
    Backpack().SetSlotCount(Backpack().UsedSlots() + 2);
    EXPECT_TRUE(letters->ClaimRewards("letter_老狼"));
    EXPECT_EQ(Count(Backpack(), "木材"), 2);
    EXPECT_EQ(Count(Backpack(), "石头"), 1);
    EXPECT_TRUE(letters->HasClaimed("letter_老狼"));
    EXPECT_FALSE(letters->ClaimRewards("letter_老狼"));
    EXPECT_EQ(Count(Backpack(), "木材"), 2);

    EXPECT_FALSE(letters->ClaimRewards("letter_grandpa_worry")) << "it carries nothing";
    EXPECT_FALSE(letters->ClaimRewards("letter_没有"));
}

TEST_F(LetterSystemTest, TheSaveHoldsTheThreeSetsInOrderAndTheFlag)
{
    ASSERT_TRUE(Builds()->CreateBuild("信箱", -1, 1));
    letters->ReceiveLetter("letter_FixWolf");
    letters->MarkAsRead("letter_FixWolf");
    // Read in the opposite order to their arrival, so the saved lists show that each set keeps its
    // own order.
    letters->MarkAsRead("letter_老狼");
    ASSERT_TRUE(letters->ClaimRewards("letter_FixWolf"));
    const SavedRecord saved = letters->CaptureData();

    // Wiping first makes sure that what is found afterwards comes from the record. The record
    // itself is a copy and is not changed by the wipe.
    letters->ApplyData(SavedRecord::Of(LetterSaveData{}));
    EXPECT_FALSE(letters->HasReceived("letter_老狼"));
    letters->ApplyData(saved);
    const LetterSaveData& data = saved.As<LetterSaveData>();
    EXPECT_THAT(data.receivedLetters, ElementsAre("letter_老狼", "letter_FixWolf"));
    EXPECT_THAT(data.readLetters, ElementsAre("letter_FixWolf", "letter_老狼"));
    EXPECT_THAT(data.claimedLetters, ElementsAre("letter_FixWolf"));
    EXPECT_TRUE(data.hasMailbox);
    EXPECT_TRUE(letters->HasClaimed("letter_FixWolf"));
    EXPECT_EQ(letters->GetUnreadCount(), 0);
}

TEST_F(LetterSystemTest, TheLastMainQuestBringsTheLastLetterOnlyToABaseWithAMailbox)
{
    // The call comes before there is a mailbox, and the letter is not kept for later: building one
    // and claiming another quest still does not bring it.
    QuestSystem::Instance()->OnQuestClaimed("main_29_defeat_final_boss");
    EXPECT_FALSE(letters->HasReceived("letter_最后的信")) << "without a mailbox it is missed";

    ASSERT_TRUE(Builds()->CreateBuild("信箱", -1, 1));
    QuestSystem::Instance()->OnQuestClaimed("main_1_collect_wood");
    EXPECT_FALSE(letters->HasReceived("letter_最后的信"));
    QuestSystem::Instance()->OnQuestClaimed("main_29_defeat_final_boss");
    EXPECT_TRUE(letters->HasReceived("letter_最后的信"));
    EXPECT_TRUE(WasLogged("[LetterSystem] 收到最后的信"));
}

/// A battle against the wolf of the woods, whose letter arrives when it falls and the base has a mailbox.
class LetterBattleTest : public BattleScene {
protected:
    void SetUp() override
    {
        BattleScene::SetUp();
        // The table has to be in place before the letter system is created, which then reads it.
        AddContent("configData/LetterConfig.csv", LetterTable);
        LetterSystem::AutoCreate();
        Step();
        letters = LetterSystem::Instance();
    }

    void Fight()
    {
        // A test may fight twice; without this the outcome of the first battle would end the
        // second before its first step.
        outcome.clear();
        // Nobody but the battle keeps the fighters, as in the battle simulator's fights: the wolf falls at the first
        // blow and its body is gone long before the end, yet the battle can still name it.
        const std::vector<Ref<Body>> fighters{Make("FixWolf(Clone)", 1, 1), Make("FixDeer", 1, 50)};
        Start(MakeHero(), fighters);
        // At most 1800 steps, so that a battle without a decision fails the assertion below and
        // does not run forever.
        for (int frame = 0; frame < 60 * 30 && outcome.empty(); ++frame)
            Step();
        ASSERT_FALSE(outcome.empty());
        // The list holds references that do not keep a body alive, so the entry turns empty once
        // the wolf is gone.
        EXPECT_FALSE(fighters.front()) << "the wolf's body was still on the field at the end";
    }

    LetterSystem* letters = nullptr;
};

TEST_F(LetterBattleTest, AFallenEnemyBringsItsLetterOnlyOnceTheBaseHasAMailbox)
{
    Fight();
    EXPECT_FALSE(letters->HasReceived("letter_FixWolf")) << "no mailbox yet";
    EXPECT_TRUE(WasLogged("[LetterSystem] 是否有信箱: false"));

    // Only the flag is set, with no building anywhere, as this scene has no base. The flag alone
    // decides whether the letter comes.
    letters->ApplyData(SavedRecord::Of(LetterSaveData{{}, {}, {}, true}));
    Fight();
    EXPECT_TRUE(letters->HasReceived("letter_FixWolf"));
    // The fighter was made as FixWolf(Clone); the suffix is dropped before the name is put behind
    // letter_ to form the id.
    EXPECT_TRUE(WasLogged("[LetterSystem] 检查敌人: FixWolf, letterId: letter_FixWolf"));
    EXPECT_THAT(Ids(letters->GetReceivedLetters()), ElementsAre("letter_FixWolf")) << "the deer has no letter";
}

} // namespace
} // namespace ringpath::game
