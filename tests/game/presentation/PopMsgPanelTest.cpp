/*
 * Checks the toasts and floating texts of the message panel: their timing, the reuse of their
 * lines, and where the column of toasts stands. ShowMsg puts a text on a line under the Lines
 * node, and a finished line is switched off and kept for later. The column has preferred places
 * near the top of the screen and moves when a visible control is in the way, so the tests put
 * buttons, cells and scrims there and compare screen rectangles. ChoosePlace, which makes that
 * choice from plain rectangles, is tested by itself.
 */
#include "game/presentation/screens/PopMsgPanel.h"

#include "ScreenFixture.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/presentation/screens/ToastStack.h"

namespace ringpath::game {
namespace {

/// The fixture screens come along for the toasts over an open screen.
class PopMsgPanelTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        Screen::SetSize({1080, 1920});
    }

    static Ref<Node> Lines() { return PopMsgPanel::Singleton()->GetNode()->Find("Lines"); }
    static std::vector<Ref<Node>> ShownLines()
    {
        std::vector<Ref<Node>> shown;
        // Lines that are switched off are spares in the pool. The order of the children is the
        // order on the screen, so the last one shown is the newest toast.
        for (const Ref<Node>& line : Lines()->Children())
            if (line->IsActiveSelf())
                shown.push_back(line);
        return shown;
    }
    static std::vector<std::string> ShownTexts()
    {
        std::vector<std::string> texts;
        for (const Ref<Node>& line : ShownLines())
            texts.push_back(line->GetInChildren<Label>()->GetText());
        return texts;
    }
    /// A button on a canvas of its own under every screen, across the toasts' first place.
    static Ref<RectTransform> ButtonBelowTheScreens()
    {
        const Ref<Node> below = Node::Create("Below");
        below->Add<RectTransform>()->SetSize({1080, 1920});
        // A sorting order of -1 puts this canvas under the screens, so a popup's scrim can cover
        // the button.
        below->Add<Canvas>()->SetSortingOrder(-1);
        const Ref<Node> button = Node::Create("Card", below);
        const Ref<RectTransform> rect = button->Add<RectTransform>();
        rect->SetSize({600, 200});
        // Positions count from the centre, so 960 is the top edge. The button's middle is 300
        // below it and its height is 200, so it covers 200 to 400 below the top, and the toasts'
        // first place at 260 falls within that.
        rect->SetAnchoredPosition({0, 960 - 300});
        button->Add<Button>();
        return rect;
    }
};

TEST_F(PopMsgPanelTest, AToastSlidesInFadesInStaysAndFadesOutOverItsTime)
{
    PopMsgPanel::ShowMsg("背包已满", 2);
    ASSERT_EQ(ShownLines().size(), 1u);
    const Ref<Node> line = ShownLines().front();
    const Ref<Group> group = line->Get<Group>();
    const Ref<Node> box = line->Child(0);
    EXPECT_EQ(box->GetInChildren<Label>()->GetText(), "背包已满");
    // The box starts one line height below its resting place and fully clear. The slide and the
    // fade in are both over by 0.25 s.
    EXPECT_FLOAT_EQ(box->LocalPosition().y, -PopMsgPanel::LineHeight);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);

    StepSeconds(0.1f);
    EXPECT_GT(group->Alpha(), 0);
    EXPECT_LT(group->Alpha(), 1);
    StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    EXPECT_FLOAT_EQ(box->LocalPosition().y, 0);
    StepSeconds(1.4f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1) << "at 1.65 s it has not begun to fade";
    // At 1.85 s the toast is fading but still active; at 2.05 s it is past its two seconds and
    // switched off.
    StepSeconds(0.2f);
    EXPECT_LT(group->Alpha(), 1);
    EXPECT_TRUE(line->IsActiveSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(line->IsActiveSelf()) << "back in the pool at 2 s";

    PopMsgPanel::ShowMsg("又满了", 2);
    EXPECT_EQ(ShownLines().front(), line) << "the line is used again";
}

TEST_F(PopMsgPanelTest, SeveralToastsShowAtOnceTheNewestLast)
{
    for (const char* text : {"一", "二", "三"})
        PopMsgPanel::ShowMsg(text, 3);
    const std::vector<Ref<Node>> shown = ShownLines();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown.back()->GetInChildren<Label>()->GetText(), "三");
    StepSeconds(3.1f);
    EXPECT_TRUE(ShownLines().empty());
}

TEST_F(PopMsgPanelTest, ToastsStandWhereTheyCoverNoButton)
{
    PopMsgPanel::ShowMsg("解锁建筑: 仓库", 3);
    // Lets the column take its place before its position is read.
    Step(2);
    const Ref<RectTransform> column = Lines()->Get<RectTransform>();
    const float top = column->AnchoredPosition().y;

    // A button across the toasts' first places, as the top row of a screen's controls stands.
    const Ref<Node> button = Node::Create("Card", PopMsgPanel::Singleton()->GetNode());
    button->Add<RectTransform>()->SetSize({600, 200});
    // The column's position is measured down from the top edge and the button's from the centre,
    // so adding 960 turns one into the other and lays the button across the column's upper edge.
    button->Get<RectTransform>()->SetAnchoredPosition({0, 960 + top});
    button->Add<Button>();
    for (const char* text : {"解锁建筑: 工作台", "解锁建筑: 篝火"}) {
        PopMsgPanel::ShowMsg(text, 3);
        Step(2);
        EXPECT_NE(column->AnchoredPosition().y, top) << text;
        EXPECT_TRUE(column->ScreenRect().Intersection(button->Get<RectTransform>()->ScreenRect()).IsEmpty()) << text;
    }
    // Moving the column must not cost a toast its line: all three last 3 s, and just a few frames
    // have passed.
    EXPECT_EQ(ShownLines().size(), 3u) << "each keeps its line";
}

/// A cell that answers a tap of its own, as a bench's queue does, without being a button.
class TappableCell : public Component, public PointerClickHandler {
public:
    // The body is empty because the toasts keep clear of whatever handles clicks; what the handler
    // does is of no matter.
    void OnPointerClick(const PointerEvent&) override {}
};

TEST_F(PopMsgPanelTest, ToastsStandClearOfACellThatAnswersATap)
{
    PopMsgPanel::ShowMsg("解锁建筑: 仓库", 3);
    Step(2);
    const Ref<RectTransform> column = Lines()->Get<RectTransform>();
    const Ref<Node> cell = Node::Create("QueueCell", PopMsgPanel::Singleton()->GetNode());
    cell->Add<RectTransform>()->SetSize({160, 160});
    // The cell is 160 high with its middle 60 below the column's upper edge, so it reaches from 20
    // above that edge to 140 below it and is sure to meet the first line.
    cell->Get<RectTransform>()->SetAnchoredPosition({0, 960 + column->AnchoredPosition().y - 60});
    cell->Add<TappableCell>();
    PopMsgPanel::ShowMsg("篝火 升级到 Lv.2", 3);
    Step(2);
    EXPECT_TRUE(column->ScreenRect().Intersection(cell->Get<RectTransform>()->ScreenRect()).IsEmpty());
}

TEST_F(PopMsgPanelTest, ABurstOfToastsShowsItsNewestFourAndALaterOneTakesTheOldestsPlaceAtOnce)
{
    for (const char* text : {"一", "二", "三", "四", "五", "六"})
        PopMsgPanel::ShowMsg(text, 2);
    // Four lines is the limit, so the fifth and sixth toasts push out 一 and 二 although their time
    // is not up.
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"三", "四", "五", "六"}));
    StepSeconds(1);
    // One second in, all four lines are still in use. The new toast takes the line of 三 and moves
    // it to the end, with two seconds of its own to run until 3 s.
    PopMsgPanel::ShowMsg("七", 2);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"四", "五", "六", "七"}))
        << "the newest last, on a line used again";
    // At two seconds the lines of the first burst end, and those taken off early must not end the newest with them.
    StepSeconds(1.1f);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"七"}));
    // This is 3.1 s from the start, just after 七 ends.
    StepSeconds(1);
    EXPECT_TRUE(ShownTexts().empty());
}

TEST_F(PopMsgPanelTest, WhatLiesUnderAnOpenScreenDoesNotMoveTheToasts)
{
    const Ref<RectTransform> card = ButtonBelowTheScreens();
    const Ref<RectTransform> column = Lines()->Get<RectTransform>();

    PopMsgPanel::ShowMsg("解锁建筑: 仓库", 3);
    Step(2);
    EXPECT_TRUE(column->ScreenRect().Intersection(card->ScreenRect()).IsEmpty()) << "no screen open: clear of it";

    // The toast on show already stands aside for the card. Once the popup's scrim covers the card
    // it no longer counts, and the column returns to its first place without a new toast.
    Open<FixturePopup>(CanvasType::PopUpPanel);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(column->AnchoredPosition().y, -260) << "at the first place, over the dimmed card";
}

TEST_F(PopMsgPanelTest, AScreenWithoutABackdropLeavesWhatLiesBesideItToKeepClearOf)
{
    // As the backpack stays open at the foot of the screen through a walk, and the walk's controls above it work.
    const Ref<RectTransform> card = ButtonBelowTheScreens();
    const Ref<FixturePopup> popup = Open<FixturePopup>(CanvasType::PopUpPanel);
    // Without its scrim the popup hides nothing, so the card beneath can be tapped again and has
    // to be kept clear.
    popup->GetNode()->Find("Scrim")->SetActive(false);
    StepSeconds(1);
    PopMsgPanel::ShowMsg("背包已满", 3);
    StepSeconds(1);
    EXPECT_TRUE(Lines()->Get<RectTransform>()->ScreenRect().Intersection(card->ScreenRect()).IsEmpty());
}

TEST_F(PopMsgPanelTest, ToastsKeepOffADialogInTheOpenScreenButNotOffWhatTheDialogsScrimHides)
{
    // As the team screen's export panel stands over the screen's own cards, behind a scrim of its own.
    const Ref<FixturePopup> popup = Open<FixturePopup>(CanvasType::PopUpPanel);
    const Ref<Node> root = popup->GetNode()->Find("root");
    const auto add = [&](const char* name, Vector2 size, float top) {
        const Ref<Node> node = Node::Create(name, root);
        const Ref<RectTransform> rect = node->Add<RectTransform>();
        rect->SetSize(size);
        // Here top is the distance from the screen's top edge to the node's. A node 100 high at
        // 180 gets its middle at 960 - 180 - 50 = 730.
        rect->SetAnchoredPosition({0, 960 - top - size.y / 2});
        node->Add<Image>();
        return node;
    };
    // The order of these calls matters, since later siblings lie over earlier ones: the scrim
    // covers the card but not the close button. The card spans 180 to 280 below the top and the
    // close button 270 to 370. A column at 260 would meet the button, while one at 170 meets just
    // the hidden card.
    add("Card", {600, 100}, 180)->Add<Button>();
    add("DialogScrim", {1080, 1920}, 0);
    const Ref<Node> close = add("Close", {600, 100}, 270);
    close->Add<Button>();
    StepSeconds(1);
    PopMsgPanel::ShowMsg("已复制到剪贴板", 3);
    StepSeconds(1);

    const Ref<RectTransform> column = Lines()->Get<RectTransform>();
    EXPECT_TRUE(column->ScreenRect().Intersection(close->Get<RectTransform>()->ScreenRect()).IsEmpty())
        << "clear of the dialog's button at the first place";
    EXPECT_FLOAT_EQ(column->AnchoredPosition().y, -170) << "at the second place, over the card that the scrim hides";
}

TEST(ToastStackTest, TheFirstPlaceThatMeetsNoControlOrElseAFreeBandOrElseThePlaceThatMeetsFewest)
{
    // In pixels, with y growing upwards, the column is 800 by 200 and centred, so it spans 100 to
    // 900 across. The place at 100 covers 1600 to 1800 in height, and the place at 500 covers 800
    // to 1000.
    const Rect screen{0, 0, 1000, 2000};
    struct Case {
        const char* what;
        std::vector<Rect> controls;
        float place;
    };
    // Columns 400 by 100 layout units at two pixels a unit, tried at 100 and then 500 units below the top. A pillar
    // down the middle of the screen leaves no band free.
    const Rect pillar{480, 0, 40, 2000};
    // The button beside the column ends at x = 100, where the column begins, and touching is no
    // overlap. In the case of 176, the gap between 1750 and 1900 is too low for 200 pixels; the
    // foot of the next button is 175 units below the top, and the column starts one unit lower. In
    // the last two cases the pillar meets every place: two controls against two keeps the first
    // place, three against two gives the second.
    const Case cases[] = {
        {"nothing in the way", {}, 100},
        {"a button under the first place", {{400, 1650, 100, 100}}, 500},
        {"a button beside the column", {{0, 1650, 100, 100}}, 100},
        {"both places taken, and the top of the screen free", {{400, 1650, 100, 100}, {300, 850, 50, 50}}, 0},
        {"both places taken, and the first below the top free",
         {{400, 1900, 100, 100}, {400, 1650, 100, 100}, {300, 850, 50, 50}},
         176},
        {"both places taken, and no band free", {pillar, {400, 1650, 100, 100}, {300, 850, 50, 50}}, 100},
        {"two under the first, one under the second",
         {pillar, {400, 1650, 100, 100}, {200, 1700, 50, 50}, {300, 850, 50, 50}},
         500},
    };
    for (const Case& each : cases)
        EXPECT_EQ(ToastStack::ChoosePlace({100, 500}, {400, 100}, screen, 2, each.controls), each.place) << each.what;
    // Texts are covered only when every place and band meets one.
    EXPECT_EQ(ToastStack::ChoosePlace({100, 500}, {400, 100}, screen, 2, {{400, 1650, 100, 100}}, {pillar}), 500)
        << "over a text at the second place, clear of the button at the first";
    // The screen is 1000 units tall: a column of 100 units rises to keep its foot 48 units above the edge.
    EXPECT_EQ(ToastStack::ChoosePlace({950}, {400, 100}, screen, 2, {}), 852)
        << "the column's foot stays clear of the screen's edge";
}

TEST_F(PopMsgPanelTest, AFloatingTextStaysOnTheScreenAndDriftsUp)
{
    struct Case {
        float x;
        bool fromLeft;
    };
    for (const Case& each : {Case{10, true}, {1075, false}}) {
        PopMsgPanel::PopMsg("木头 +3 木头 +3", {each.x, 900, 0});
        const Ref<Node> pops = PopMsgPanel::Singleton()->GetNode()->Find("TopPops");
        const Ref<Node> unit = pops->Child(pops->ChildCount() - 1);
        // Half the text's width plus a margin of 20. Asked for at x = 10 or 1075, the text would
        // run off the screen, so its middle is moved to this distance from the nearer edge.
        const float half = unit->Get<Label>()->PreferredWidth() / 2 + 20;
        EXPECT_NEAR(unit->Position().x, each.fromLeft ? half : 1080 - half, 0.01f) << each.x;
        StepSeconds(1);
        EXPECT_GT(unit->Position().y, 900);
        StepSeconds(1.05f);
        // By 2.05 s the text has risen 0.08 of the screen's height, about 154 pixels, and is
        // switched off.
        EXPECT_NEAR(unit->Position().y, 900 + 1920 * 0.08f, 0.5f);
        EXPECT_FALSE(unit->IsActiveSelf());
    }
}

TEST_F(PopMsgPanelTest, EachSceneGetsAPanelOfItsOwn)
{
    AddContent("Scenes/Other.yaml", "children: []");
    PopMsgPanel::ShowMsg("一", 2);
    const Ref<PopMsgPanel> first = PopMsgPanel::Singleton();
    Scenes::Load("Other");
    Step(2);
    // The reference turns false because the first panel went with its scene. The next ShowMsg
    // makes a new panel, and its single line shows that the old toast was not carried over.
    EXPECT_FALSE(first);
    PopMsgPanel::ShowMsg("二", 2);
    EXPECT_TRUE(PopMsgPanel::Singleton());
    EXPECT_EQ(ShownLines().size(), 1u);
}

} // namespace
} // namespace ringpath::game
