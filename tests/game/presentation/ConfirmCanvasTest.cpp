/*
 * Drives the confirm dialog through its static Show call and through clicks on its nodes, and
 * checks which of the two actions ran. Ask shows a question whose actions each push a word into
 * heard, then steps time before a test taps anything. The tests cover the ways to close the
 * dialog, a second question asked while one shows, and a question asked from within a confirm
 * action.
 */
#include "game/presentation/screens/ConfirmCanvas.h"

#include "ScreenFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerDispatcher.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ConfirmCanvasTest : public ScreenFixture {
protected:
    void Ask(std::string title, std::string content = "内容")
    {
        ConfirmCanvas::Show(std::move(title), std::move(content), Action::Unowned([this] { heard.push_back("确认"); }),
                            Action::Unowned([this] { heard.push_back("取消"); }));
        Step();
        StepSeconds(0.3f);
    }

    static Ref<ConfirmCanvas> Dialog() { return BaseCanvas::Loaded<ConfirmCanvas>(); }
    static void Tap(std::string_view path) { PointerDispatcher::Click(Dialog()->GetNode()->Find(path)); }

    std::vector<std::string> heard;
};

TEST_F(ConfirmCanvasTest, ItShowsItsTextsAndEachAnswerRunsOnlyItsOwnAction)
{
    Ask("拆除", "拆掉这座篝火吗？");
    EXPECT_EQ(Dialog()->titleText->GetText(), "拆除");
    EXPECT_EQ(Dialog()->contentText->GetText(), "拆掉这座篝火吗？");
    EXPECT_EQ(Dialog()->confirmButtonText->GetText(), "确认");
    EXPECT_EQ(Dialog()->cancelButtonText->GetText(), "取消");
    Tap("root/Frame/Body/Answers/Confirm");
    EXPECT_THAT(heard, ElementsAre("确认"));
    EXPECT_THAT(Manager()->PopupPanels(), IsEmpty());

    struct Case {
        const char* way;
        std::function<void()> close;
    };
    for (const Case& each : {Case{"cancel button", [] { Tap("root/Frame/Body/Answers/Cancel"); }},
                             {"close button", [] { Tap("root/Frame/Close"); }},
                             {"Escape", [this] { PressEscape(); }},
                             {"the manager", [] { Manager()->CloseAllUI(); }}}) {
        // Emptied for each way, since the word from the confirm or from the previous round would
        // still be listed.
        heard.clear();
        Ask("再问");
        each.close();
        EXPECT_THAT(heard, ElementsAre("取消")) << each.way;
    }
}

TEST_F(ConfirmCanvasTest, AskingAgainWhileItShowsTakesTheNewQuestionAndDropsTheOld)
{
    ConfirmCanvas::Show("一", "", Action::Unowned([this] { heard.push_back("一确认"); }),
                        Action::Unowned([this] { heard.push_back("一取消"); }));
    Step();
    // The actions of Ask push words without the prefix 一, so the single 取消 at the end shows that
    // the old question's cancel ran neither when it was replaced nor on the tap.
    Ask("二");
    EXPECT_TRUE(WasLogged("UI管理已经添加这个弹窗: ConfirmCanvas"));
    EXPECT_EQ(Dialog()->titleText->GetText(), "二");
    Tap("root/Frame/Body/Answers/Cancel");
    EXPECT_THAT(heard, ElementsAre("取消"));
}

TEST_F(ConfirmCanvasTest, TheConfirmActionRunsAfterTheDialogLeftTheStackSoItMayAskAgain)
{
    ConfirmCanvas::Show("一", "", Action::Unowned([] { ConfirmCanvas::Show("二", "", nullptr, nullptr); }), nullptr);
    Step();
    StepSeconds(0.3f);
    Tap("root/Frame/Body/Answers/Confirm");
    StepSeconds(0.3f);
    // If the dialog left the stack after its action, closing the first question would take the
    // second with it; one open panel titled 二 rules that out.
    EXPECT_THAT(Manager()->PopupPanels(), ElementsAre(Dialog()));
    EXPECT_EQ(Dialog()->titleText->GetText(), "二");
    EXPECT_TRUE(Dialog()->IsOpen());

    ConfirmCanvas::Show("无", "", nullptr, nullptr);
    Step();
    PressEscape();
    EXPECT_THAT(Manager()->PopupPanels(), IsEmpty()) << "a question without actions just closes";
}

} // namespace
} // namespace ringpath::game
