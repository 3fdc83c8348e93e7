/*
 * Drives the screen manager through loading, opening, covering and closing, and reads back its two
 * stacks, one of full panels and one of popups. The tests open screens with Open or ScreenOpeners,
 * let time pass with Step or StepSeconds, and then look at node activity, root scale, IsOpen and
 * pointer blocking. What is checked before time passes must have happened inside the call itself;
 * what is checked after 0.3 s is the end of an animation.
 */
#include "ScreenFixture.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerDispatcher.h"
#include "game/presentation/juice/JuicyButton.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScreenStackTest : public ScreenFixture {};

TEST_F(ScreenStackTest, AFullPanelHidesTheOneUnderItAtOnceAndGivesItBackWhenItCloses)
{
    // Open spends its loading frame before it opens the screen, so no time has passed since the
    // opening and the scale still stands at its start.
    const Ref<FixtureMainPanel> first = Open<FixtureMainPanel>(CanvasType::FullPanel);
    EXPECT_FLOAT_EQ(RootScale(first), 1.5f) << "a full panel grows in from 1.5";
    StepSeconds(0.3f);
    EXPECT_TRUE(first->IsOpen());
    EXPECT_FLOAT_EQ(RootScale(first), 1);

    const Ref<FixturePanel> second = Open<FixturePanel>(CanvasType::FullPanel);
    // No step lies between the opening and these checks, so covering must switch the lower panel
    // off within the call and not at the end of an animation.
    EXPECT_FALSE(first->GetNode()->IsActiveSelf());
    EXPECT_FALSE(first->IsOpen());
    EXPECT_GT(second->GetCanvas()->SortingOrder(), first->GetCanvas()->SortingOrder());
    StepSeconds(0.3f);
    EXPECT_TRUE(second->IsOpen());
    // The list runs from the bottom to the top. A covered panel stays in it although its node is
    // off, and that entry is what brings it back when the one above closes.
    EXPECT_THAT(Manager()->FullPanels(), ElementsAre(first, second));

    second->Close(false);
    EXPECT_FALSE(second->GetNode()->IsActiveSelf()) << "hidden at once while a full panel remains";
    EXPECT_TRUE(first->GetNode()->IsActiveSelf());
    // The uncovered panel plays its whole opening again, from 1.5 down to 1, and counts as open
    // only after that.
    EXPECT_FLOAT_EQ(RootScale(first), 1.5f);
    StepSeconds(0.3f);
    EXPECT_TRUE(first->IsOpen());

    first->Close(false);
    // With no panel left beneath, the closing is animated: at 0.1 s the node is still on and
    // larger than 1, and at 0.1 + 0.15 = 0.25 s it is off.
    StepSeconds(0.1f);
    EXPECT_TRUE(first->GetNode()->IsActiveSelf()) << "the last full panel grows away";
    EXPECT_GT(RootScale(first), 1);
    StepSeconds(0.15f);
    EXPECT_FALSE(first->GetNode()->IsActiveSelf());
    EXPECT_FALSE(Manager()->HasAnyPanelOpen());
}

TEST_F(ScreenStackTest, ReopeningACoveredFullPanelHidesTheOthersAndKeepsThemOnTheStack)
{
    const Ref<FixtureMainPanel> first = Open<FixtureMainPanel>(CanvasType::FullPanel);
    const Ref<FixturePanel> second = Open<FixturePanel>(CanvasType::FullPanel);
    StepSeconds(0.3f);
    // The panel moves from the bottom to the top, so (first, second) becomes (second, first), and
    // it does not get a second entry.
    ScreenOpeners::Open<FixtureMainPanel>(CanvasType::FullPanel);
    EXPECT_THAT(Manager()->FullPanels(), ElementsAre(second, first));
    EXPECT_FALSE(second->GetNode()->IsActiveSelf());
    StepSeconds(0.3f);
    EXPECT_TRUE(first->IsOpen());

    ScreenOpeners::Open<FixtureMainPanel>(CanvasType::FullPanel);
    EXPECT_THAT(Manager()->FullPanels(), ElementsAre(second, first)) << "the top again changes nothing";
    // The order stays, but the opening starts over: the scale jumps from 1 back to 1.5.
    EXPECT_FLOAT_EQ(RootScale(first), 1.5f);
}

TEST_F(ScreenStackTest, APopupOpenedTwiceWarnsAndPlaysItsOpeningAgain)
{
    const Ref<FixturePopup> popup = Open<FixturePopup>(CanvasType::PopUpPanel);
    // A popup grows from 0, where a full panel comes in from 1.5.
    EXPECT_FLOAT_EQ(RootScale(popup), 0);
    StepSeconds(0.3f);
    ScreenOpeners::Open<FixturePopup>(CanvasType::PopUpPanel);
    // The logged text says that the manager has already added this popup.
    EXPECT_TRUE(WasLogged("UI管理已经添加这个弹窗: FixturePopup"));
    EXPECT_THAT(Manager()->PopupPanels(), ElementsAre(popup));
    EXPECT_FLOAT_EQ(RootScale(popup), 0);
    EXPECT_FALSE(TakesInput(popup)) << "nothing on it can be tapped while it animates";
    // Counts the feedback components on the close button's node. Attaching them at each opening
    // would make it 2 here.
    EXPECT_EQ(popup->GetNode()->Find("root/Frame/Close")->GetAll<JuicyButton>().size(), 1u)
        << "its buttons got press feedback once, at its first opening";
    StepSeconds(0.3f);
    EXPECT_TRUE(TakesInput(popup));
}

TEST_F(ScreenStackTest, EscapeClosesTheTopPopupThenTheTopFullPanelButNeverAScreenThatMustBeAnswered)
{
    const Ref<FixturePanel> panel = Open<FixturePanel>(CanvasType::FullPanel);
    Open<FixturePopup>(CanvasType::PopUpPanel);
    StepSeconds(0.3f);
    PressEscape();
    EXPECT_THAT(Manager()->PopupPanels(), IsEmpty());
    EXPECT_THAT(Manager()->FullPanels(), ElementsAre(panel));
    PressEscape();
    EXPECT_THAT(Manager()->FullPanels(), IsEmpty());
    // This press finds both stacks empty and has nothing to close.
    PressEscape();

    const Ref<FixtureStubbornPopup> stubborn = Open<FixtureStubbornPopup>(CanvasType::PopUpPanel);
    PressEscape();
    EXPECT_THAT(Manager()->PopupPanels(), ElementsAre(stubborn));
}

TEST_F(ScreenStackTest, TheOneShotCloseActionRunsOnEveryKindOfCloseAndOnlyOnce)
{
    int runs = 0;
    // The action holds runs by reference, so runs must outlive each screen armed here for as long
    // as its action can still run.
    const auto arm = [&](const Ref<BaseCanvas>& screen) { screen->closeOnceCallback = {screen, [&] { ++runs; }}; };

    const Ref<FixturePopup> popup = Open<FixturePopup>(CanvasType::PopUpPanel);
    arm(popup);
    // Lets the opening end first, since a popup takes no input while it animates.
    StepSeconds(0.3f);
    PointerDispatcher::Click(popup->GetNode()->Find("root/Frame/Close"));
    EXPECT_EQ(runs, 1);
    popup->Close(false);
    EXPECT_EQ(runs, 1) << "a second close finds it cleared";
    TakeErrors();

    const Ref<FixturePanel> panel = Open<FixturePanel>(CanvasType::FullPanel);
    arm(panel);
    PressEscape();
    EXPECT_EQ(runs, 2);

    ScreenOpeners::Open<FixturePanel>(CanvasType::FullPanel);
    // The Escape close used up the action, so the reopened panel must be armed again. The Ref from
    // before still fits, because each screen has one copy that is switched off and on.
    arm(panel);
    // Covering runs the action within the call, taking runs from 2 to 3, although the covered
    // panel keeps its place on the stack.
    Open<FixtureMainPanel>(CanvasType::FullPanel);
    EXPECT_EQ(runs, 3) << "being covered is a close by the manager";
}

TEST_F(ScreenStackTest, AFullPanelCoveredOrClosedWhileItOpensNeverBecomesOpenWhileHidden)
{
    const Ref<FixtureMainPanel> first = Open<FixtureMainPanel>(CanvasType::FullPanel);
    // An opening lasts longer than 0.1 s, so the first panel is covered halfway through its own.
    StepSeconds(0.1f);
    const Ref<FixturePanel> second = Open<FixturePanel>(CanvasType::FullPanel);
    StepSeconds(0.1f);
    // Closing uncovers the first panel and restarts its opening, and the next line covers it again
    // in the same frame. The long wait then gives the end of any abandoned animation time to
    // arrive; if one still took effect, the hidden first panel would be marked open.
    second->Close(false);
    ScreenOpeners::Open<FixturePanel>(CanvasType::FullPanel);
    StepSeconds(0.5f);
    EXPECT_FALSE(first->IsOpen());
    EXPECT_FALSE(first->GetNode()->IsActiveSelf());
    EXPECT_TRUE(second->IsOpen());

    const Ref<FixturePopup> popup = Open<FixturePopup>(CanvasType::PopUpPanel);
    StepSeconds(0.1f);
    // The same for a popup: its opening is cut short at 0.1 s and must not finish later on a
    // hidden node.
    popup->Close(false);
    StepSeconds(0.5f);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_FALSE(popup->GetNode()->IsActiveSelf());
}

TEST_F(ScreenStackTest, RequestsMadeWhileAScreenLoadsShareOneCopy)
{
    std::vector<Ref<FixturePopup>> given;
    // Both requests are made before the step, so the second arrives while the first is still
    // loading. The callbacks write to given by reference, which therefore has to outlive that
    // step.
    for (int i = 0; i < 2; ++i)
        BaseCanvas::GetSingleton<FixturePopup>(
            Callback<void(Ref<FixturePopup>)>::Unowned([&given](Ref<FixturePopup> copy) { given.push_back(copy); }));
    Step();
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[0], given[1]);
    // The search must include inactive nodes, as a loaded screen stays switched off until it is
    // opened.
    EXPECT_EQ(Manager()->GetNode()->GetAllInChildren<FixturePopup>(Search::IncludeInactive).size(), 1u);
    EXPECT_EQ(given[0]->GetNode()->Parent(), Manager()->GetNode());
    EXPECT_FALSE(given[0]->GetNode()->IsActiveSelf()) << "loaded, not yet opened";
}

/// A screen class whose template does not exist.
class MissingCanvas : public BaseCanvas {
    RINGPATH_FIELDS(MissingCanvas, BaseCanvas)
};
RINGPATH_REGISTER(MissingCanvas)

TEST_F(ScreenStackTest, AScreenWithoutATemplateIsLoggedAndLeavesTheStackAsItWas)
{
    // Gives the stack an entry that the failed load could disturb.
    const Ref<FixturePanel> panel = Open<FixturePanel>(CanvasType::FullPanel);
    bool called = false;
    BaseCanvas::GetSingleton<MissingCanvas>(
        Callback<void(Ref<MissingCanvas>)>::Unowned([&called](Ref<MissingCanvas>) { called = true; }));
    Step();
    ExpectError("UI/MissingCanvas");
    // A failed load does not run the callback at all, not even with an empty Ref, so a caller
    // cannot wait for it to learn of the failure.
    EXPECT_FALSE(called);
    EXPECT_THAT(Manager()->FullPanels(), ElementsAre(panel));
    EXPECT_THAT(Manager()->PopupPanels(), IsEmpty());
}

TEST_F(ScreenStackTest, ScreensAskForNoPageSoundInTheFirstThreeSeconds)
{
    Manager();
    EXPECT_FALSE(CanvasManager::UiHasSound());
    // The two waits stand on either side of the limit: 2.9 s is still silent, 2.9 + 0.2 = 3.1 s is
    // not.
    StepSeconds(2.9f);
    EXPECT_FALSE(CanvasManager::UiHasSound());
    StepSeconds(0.2f);
    EXPECT_TRUE(CanvasManager::UiHasSound());
}

TEST_F(ScreenStackTest, ClosingAPopupOverTheMainScreenTellsThatThePlayerIsBack)
{
    int told = 0;
    Manager()->BackShowMainCanvas.Add(Manager(), [&told] { ++told; });
    Open<FixtureMainPanel>(CanvasType::FullPanel);
    const Ref<FixturePopup> popup = Open<FixturePopup>(CanvasType::PopUpPanel);
    // Nothing steps after this, so the event must fire inside Close, and the main screen must
    // already count as the only one shown.
    popup->Close(false);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(Manager()->OnlyMainCanvasShow());
}

/// Taps faster than any animation, in any order, must leave every screen either shown and working on top of its stack,
/// or switched off: never a screen that is switched on, cannot be seen or worked, and catches the pointer.
TEST_F(ScreenStackTest, TapsFasterThanTheAnimationsLeaveNoScreenThatBlocksTheGame)
{
    // A fixed seed gives the same taps in each run, so a failing round can be repeated.
    Random random(7);
    const std::vector<std::function<void()>> taps = {
        [] { ScreenOpeners::Open<FixturePanel>(CanvasType::FullPanel); },
        [] { ScreenOpeners::Open<FixtureMainPanel>(CanvasType::FullPanel); },
        [] { ScreenOpeners::Open<FixturePopup>(CanvasType::PopUpPanel); },
        [] { ScreenOpeners::CloseTopScreen(); },
        [this] { PressEscape(); },
    };
    // Rounds build on each other: screens left open by one are the start of the next.
    for (int round = 0; round < 40; ++round) {
        for (int tap = 0; tap < 6; ++tap) {
            taps[random.Next(static_cast<int>(taps.size()))]();
            // Waits from 0 to 4 frames. With 0, two taps can fall into one frame, unless the tap
            // was Escape, which steps two frames itself.
            Step(random.Next(5));
        }
        // Long enough for the animations to end, so that what follows judges a settled state.
        StepSeconds(0.5f);
        const auto& popups = Manager()->PopupPanels();
        const auto& panels = Manager()->FullPanels();
        // Hidden screens are looked at too, since one that should be on but is off is as wrong as
        // the reverse.
        for (const Ref<BaseCanvas>& screen :
             Manager()->GetNode()->GetAllInChildren<BaseCanvas>(Search::IncludeInactive)) {
            // Each popup on its stack is expected to show, but of the full panels only the last,
            // which is the top.
            const bool shown =
                std::ranges::find(popups, screen) != popups.end() || (!panels.empty() && panels.back() == screen);
            EXPECT_EQ(screen->GetNode()->IsActiveSelf(), shown) << screen->GetNode()->Name() << " in round " << round;
            if (shown) {
                EXPECT_TRUE(screen->IsOpen()) << screen->GetNode()->Name();
                EXPECT_FLOAT_EQ(RootScale(screen), 1);
                EXPECT_TRUE(TakesInput(screen));
            }
        }
    }
    TakeErrors();
}

} // namespace
} // namespace ringpath::game
