/*
 * Checks the mailbox screen from the tap on the building to the claimed items. The screen has a
 * list and a letter view that take turns: a click on a row hides the list, marks the letter as
 * read and types its text if it is opened for the first time. Closing the letter leads back to the
 * list, closing the screen ends both, and the next tap brings back the same screen object. What
 * the tests see comes from the live controls, while read marks and items are checked in the letter
 * system and the backpack.
 */
#include "game/story/screens/mailbox/MailboxCanvas.h"

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/story/letters/LetterFixture.h"
#include "game/story/screens/mailbox/LetterItemUI.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;

/// The real mailbox screen, opened by a tap on the mailbox of the base, with the old wolf's letter and the worry in.
class MailboxCanvasTest : public LetterFixture {
protected:
    void SetUp() override
    {
        LetterFixture::SetUp();
        // The building itself delivers the old wolf's letter, so it is first in the list; the
        // worry has to be delivered by hand. Both must be in before the tap that opens the screen.
        ASSERT_TRUE(Builds()->CreateBuild("信箱", -1, 1));
        letters->ReceiveLetter("letter_grandpa_worry");
        screen = Tap();
        ASSERT_TRUE(screen && screen->IsOpen());
    }

    Ref<MailboxCanvas> Tap()
    {
        Builds()->GetBuild("信箱")->Interact(nullptr);
        StepSeconds(0.5f);
        return BaseCanvas::Loaded<MailboxCanvas>();
    }

    /// The rows shown, each as its title and "*" when framed.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        // The rows are found as neighbours of the prefab, under the same parent. Inactive children
        // and those that are no rows are left out.
        for (const Ref<Node>& child : screen->letterItemPrefab->GetNode()->Parent()->Children())
            if (const Ref<LetterItemUI> row = child->Get<LetterItemUI>(); row && child->IsActiveSelf())
                rows.push_back(row->titleText->GetText() + (row->highlightFrame->IsActiveSelf() ? "*" : ""));
        return rows;
    }
    Ref<LetterItemUI> Row(int index) const
    {
        int seen = 0;
        for (const Ref<Node>& child : screen->letterItemPrefab->GetNode()->Parent()->Children())
            if (const Ref<LetterItemUI> row = child->Get<LetterItemUI>();
                row && child->IsActiveSelf() && seen++ == index)
                return row;
        return nullptr;
    }
    std::string Shown() const { return screen->contentText->GetText(); }
    // Both halves are needed: the letter must be up and the list hidden. A false result may
    // therefore come from either, which is why the first test also asks for the panel alone.
    bool DetailShown() const { return screen->detailPanel->IsActiveSelf() && !screen->root->IsActiveSelf(); }

    Ref<MailboxCanvas> screen;
};

TEST_F(MailboxCanvasTest, ListsLettersInOrderOfArrivalWithTheUnreadMarked)
{
    EXPECT_THAT(Rows(), ElementsAre("【新】第一封*", "【新】担心*"));
    EXPECT_FALSE(DetailShown());
    EXPECT_FALSE(screen->detailPanel->IsActiveSelf());
}

TEST_F(MailboxCanvasTest, AFirstOpeningTypesTheLetterAndALaterOneShowsItWhole)
{
    Row(0)->button->Click();
    ASSERT_TRUE(DetailShown());
    EXPECT_EQ(screen->titleText->GetText(), "第一封");
    EXPECT_EQ(screen->senderText->GetText(), "来自：老狼");
    EXPECT_TRUE(screen->IsTyping());
    Step();
    EXPECT_TRUE(std::string_view("你好。\n再见").starts_with(Shown()));
    // The whole text has 6 characters, the line break included. After one frame only a beginning
    // of it may be there.
    EXPECT_LT(Text::Length(Shown()), 6);
    StepSeconds(1);
    EXPECT_FALSE(screen->IsTyping());
    EXPECT_EQ(Shown(), "你好。\n再见");
    EXPECT_TRUE(letters->HasRead("letter_老狼"));
    // Opening the letter removes its mark and frame at once, although the list is hidden at that
    // moment.
    EXPECT_THAT(Rows(), ElementsAre("第一封", "【新】担心*")) << "the list behind the letter is redrawn";

    screen->detailCloseButton->Click();
    EXPECT_FALSE(DetailShown());
    Row(0)->button->Click();
    // The letter now counts as read, so the text is there in full without a frame going by.
    EXPECT_FALSE(screen->IsTyping());
    EXPECT_EQ(Shown(), "你好。\n再见");
}

TEST_F(MailboxCanvasTest, TheClaimButtonTakesTheItemsOnceAndALetterWithoutItemsHasNone)
{
    Row(0)->button->Click();
    // The same button serves every letter, so the reference stays good when letters are closed and
    // opened, and its state has to be set afresh each time.
    const Ref<Button> claim = screen->claimButton;
    ASSERT_TRUE(claim->GetNode()->IsActiveSelf());
    EXPECT_TRUE(claim->IsInteractable());
    EXPECT_EQ(screen->claimButtonText->GetText(), "领取附件");
    claim->Click();
    EXPECT_EQ(Count(Backpack(), "木材"), 2);
    EXPECT_FALSE(claim->IsInteractable());
    EXPECT_EQ(screen->claimButtonText->GetText(), "已领取");
    EXPECT_TRUE(WasLogged("[Mailbox] 领取了信件 letter_老狼 的奖励"));

    screen->detailCloseButton->Click();
    Row(0)->button->Click();
    EXPECT_FALSE(claim->IsInteractable()) << "a claimed letter opened again";
    EXPECT_EQ(screen->claimButtonText->GetText(), "已领取");
    screen->detailCloseButton->Click();
    Row(1)->button->Click();
    // A letter without items hides the button, while a claimed one keeps it visible but disabled.
    EXPECT_FALSE(claim->GetNode()->IsActiveSelf());
}

TEST_F(MailboxCanvasTest, AFullBackpackLeavesTheButtonAsItWas)
{
    // As many slots as are in use, so not even one of the items fits. The letter must stay
    // claimable, and the button shows that.
    Backpack().SetSlotCount(Backpack().UsedSlots());
    Row(0)->button->Click();
    screen->claimButton->Click();
    EXPECT_TRUE(ShowedMessage("背包已满"));
    EXPECT_TRUE(screen->claimButton->IsInteractable());
    EXPECT_EQ(screen->claimButtonText->GetText(), "领取附件");
}

TEST_F(MailboxCanvasTest, ClosingWhileTypingStopsTheTypingAndTheLetterIsRead)
{
    Row(1)->button->Click();
    // Long enough to begin the text and too short to finish it.
    StepSeconds(0.1f);
    screen->detailCloseButton->Click();
    const std::string stopped = Shown();
    EXPECT_FALSE(screen->IsTyping());
    // A typing that was only hidden would go on during this second and lengthen the text.
    StepSeconds(1);
    EXPECT_EQ(Shown(), stopped) << "the text stays as far as it got";
    EXPECT_LT(Text::Length(stopped), Text::Length("小心些，别走远。"));
    // The letter counts as read from its opening, not from the end of its typing.
    EXPECT_TRUE(letters->HasRead("letter_grandpa_worry"));

    Row(0)->button->Click();
    ASSERT_TRUE(screen->IsTyping());
    // This time the whole screen is closed from within the letter, which must stop the typing as
    // well.
    screen->closeButton->Click();
    StepSeconds(0.5f);
    EXPECT_FALSE(screen->IsOpen());
    EXPECT_FALSE(screen->IsTyping());

    // The next tap shows the list again, with the detail hidden.
    ASSERT_EQ(Tap(), screen);
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_FALSE(DetailShown());
    // Neither text was typed to its end, yet both letters have lost their mark.
    EXPECT_THAT(Rows(), ElementsAre("第一封", "担心"));
}

TEST(MailboxCharDelayTest, SentencesLinesAndClausesWaitLongerThanLetters)
{
    struct Case {
        char32_t character;
        float bases;
    };
    // The second number is a multiple of the base delay. With a base of 0.5, a full stop waits 4,
    // a line break 2.5, a comma 1.5 and an ordinary character 0.5. Chinese and Latin forms of a
    // mark wait equally long; a blank and an opening quote count as ordinary characters.
    for (const Case each : {Case{U'.', 8}, {U'!', 8}, {U'?', 8}, {U'。', 8}, {U'！', 8}, {U'？', 8}, {U'\n', 5},
                            {U'…', 4},     {U'~', 4}, {U',', 3}, {U';', 3},  {U'、', 3}, {U'，', 3}, {U'；', 3},
                            {U'-', 2},     {U':', 2}, {U'—', 2}, {U'：', 2}, {U'狼', 1}, {U' ', 1},  {U'“', 1}})
        EXPECT_FLOAT_EQ(MailboxCanvas::GetCharDelay(each.character, 0.5f), 0.5f * each.bases)
            << static_cast<std::uint32_t>(each.character);
}

} // namespace
} // namespace ringpath::game
