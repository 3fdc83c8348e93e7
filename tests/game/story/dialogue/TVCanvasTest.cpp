/*
 * Checks the television screen: which dialogue plays before it opens, and which unlock rows and ad
 * counts it shows. Using the television first plays a pending greeting or farewell and opens the
 * screen when that ends, however it ends, or at once when there is nothing to play. The ad tests
 * lay an empty table to get past the greeting, then change the watched counts and read the rows
 * and texts from the live screen.
 */
#include "game/story/screens/tv/TVCanvas.h"

#include "DialogueFixture.h"
#include "game/ads/AdUnlockSystem.h"
#include "game/save/CrossSavePrefs.h"
#include "game/story/letters/LetterSystem.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;

class TVCanvasTest : public DialogueFixture {
protected:
    void SetUp() override
    {
        DialogueFixture::SetUp();
        AdUnlockSystem::AutoCreate();
        LetterSystem::AutoCreate();
        Step();
    }

    static Ref<TVCanvas> TV() { return BaseCanvas::Loaded<TVCanvas>(); }
    // There is no screen to ask until it has been loaded for the first time, hence the check
    // before IsOpen.
    static bool TVOpen() { return TV() && TV()->IsOpen(); }
    void UseTheTV()
    {
        TVCanvas::Show();
        Step(2);
        Settle();
    }
    /// Taps through whatever dialogue shows, line by line.
    void ReadToTheEnd()
    {
        // The limit of 20 taps turns a dialogue that never ends into a failed expectation instead
        // of an endless loop.
        for (int taps = 0; taps < 20 && DialogueCanvas::IsInUse(); ++taps) {
            TapBox();
            StepSeconds(0.3f);
        }
        Settle();
    }
    /// The rows shown, top to bottom.
    static std::vector<Ref<TVUnlockItem>> Rows()
    {
        std::vector<Ref<TVUnlockItem>> rows;
        // Children come in display order, and inactive ones are left out, so an index into the
        // result is the place that a player sees.
        for (const Ref<Node>& row : TV()->contentParent->GetNode()->Children())
            if (row->IsActive())
                rows.push_back(row->Get<TVUnlockItem>());
        return rows;
    }
    static std::vector<std::string> RowNames()
    {
        std::vector<std::string> names;
        for (const Ref<TVUnlockItem>& row : Rows())
            names.push_back(row->nameText->GetText());
        return names;
    }
    static void WatchedInAll(int ads)
    {
        // The total is written straight to the stored settings; the added Battle2x view then makes
        // the screen take notice. That view does not raise the total: after writing 6 the screen
        // shows 6/30, not 7/30.
        CrossSavePrefs::SetInt(AdUnlockSystem::PREFS_TOTAL_ADS, ads);
        AdUnlockSystem::Instance()->AddWatchedCount(AdUnlockType::Battle2x);
    }
};

// Three uses go through the whole course: greeting first, nothing on the second, farewell on the
// third because the last letter has come in between. After that no dialogue is pending.
TEST_F(TVCanvasTest, TheGreetingPlaysBeforeTheFirstOpeningAndTheFarewellOnceTheLastLetterCame)
{
    UseTable("tv_intro,电视猴,电视猴,你好。,0,,,,,\n"
             "tv_ending,电视猴,电视猴,再见。,0,,,,,\n");
    UseTheTV();
    EXPECT_EQ(Shown(), "你好。");
    EXPECT_FALSE(TVOpen()) << "the screen waits for the greeting";
    ReadToTheEnd();
    EXPECT_TRUE(TVOpen());
    TV()->Close(false);
    Settle();

    UseTheTV();
    EXPECT_TRUE(TVOpen()) << "the next use opens at once";
    EXPECT_FALSE(DialogueCanvas::IsInUse());
    TV()->Close(false);
    Settle();

    LetterSystem::Instance()->ReceiveLetter(TVCanvas::LastLetterId);
    UseTheTV();
    EXPECT_EQ(Shown(), "再见。");
    ReadToTheEnd();
    EXPECT_TRUE(TVOpen());
    EXPECT_EQ(TVCanvas::GetPendingDialogue(), "");
}

TEST_F(TVCanvasTest, AGreetingThatCannotPlayOpensTheScreenAtOnceAndLeavesNoListener)
{
    // The table has no `tv_intro`, so an end that the television waited for would never be
    // reported. `other` is played afterwards to show that no such wait was left over.
    UseTable("other,老狼,老狼,别的话。,0,,,,,\n");
    UseTheTV();
    EXPECT_TRUE(TVOpen()) << "a greeting missing from the table never ends, so the screen does not wait for it";
    TV()->Close(false);
    Settle();
    Dialogues().StartDialogue("other");
    Settle();
    ReadToTheEnd();
    EXPECT_FALSE(TVOpen()) << "another dialogue's end does not open the television";
}

TEST_F(TVCanvasTest, LeavingTheGreetingWithTheBackKeyStillOpensTheScreenAndOnlyThen)
{
    // The greeting has two lines so that the back key leaves it unfinished; the screen must open
    // all the same.
    UseTable("tv_intro,电视猴,电视猴,你好。,0,,,,,\n"
             "tv_intro,电视猴,电视猴,还有一句。,0,,,,,\n"
             "other,老狼,老狼,别的话。,0,,,,,\n");
    UseTheTV();
    PressEscape();
    Settle();
    EXPECT_TRUE(TVOpen());
    TV()->Close(false);
    Settle();
    Dialogues().StartDialogue("other");
    Settle();
    ReadToTheEnd();
    EXPECT_FALSE(TVOpen()) << "no listener is left behind";
}

TEST_F(TVCanvasTest, ReachingAnUnlockBringsInTheNextTierBelowTheRowsBeforeIt)
{
    UseTable("");
    UseTheTV();
    EXPECT_THAT(RowNames(), ElementsAre("自动拾取", "自动售卖", "战斗2倍速", "探索2倍速", "庄园2倍速"));
    // Battle2x takes two views. The second one reaches it and adds the 3x row at the bottom, while
    // the reached row keeps its place at index 2 with its button disabled.
    AdUnlockSystem::Instance()->AddWatchedCount(AdUnlockType::Battle2x);
    AdUnlockSystem::Instance()->AddWatchedCount(AdUnlockType::Battle2x);
    Step();
    EXPECT_THAT(RowNames(), ElementsAre("自动拾取", "自动售卖", "战斗2倍速", "探索2倍速", "庄园2倍速", "战斗3倍速"));
    const Ref<TVUnlockItem> reached = Rows().at(2);
    EXPECT_EQ(reached->buttonText->GetText(), "已解锁");
    EXPECT_FALSE(reached->watchButton->IsInteractable());
    EXPECT_EQ(reached->progressText->GetText(), "(2/2)");
}

TEST_F(TVCanvasTest, TheWayToTheAdFreeCardShowsFromTheSixthAd)
{
    UseTable("");
    UseTheTV();
    ASSERT_TRUE(TVOpen());
    // Asks for the label's own switch, not for whether its parents are active too.
    const auto adCountShown = [] { return TV()->adCountText->GetNode()->IsActiveSelf(); };
    WatchedInAll(5);
    EXPECT_FALSE(adCountShown());
    WatchedInAll(6);
    EXPECT_TRUE(adCountShown());
    EXPECT_EQ(TV()->adCountText->GetText(), "观看 6/30 个广告获得图腾之力(免广)");
    // Six of 30 ads show the way to the card but do not yet bring the part for activating it.
    EXPECT_FALSE(TV()->dailyActivateParent->IsActiveSelf());
}

} // namespace
} // namespace ringpath::game
