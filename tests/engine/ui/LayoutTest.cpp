/*
 * Checks the rectangles that rows, columns, grids and size fitters give to nodes on a canvas of
 * 400 x 400, where y runs upwards from the bottom edge. A test builds a small tree from YAML,
 * changes it through its nodes and components, and compares the places with numbers that follow
 * from the sizes in the YAML. Apart from one step while a column is switched off, the tests step
 * no frame themselves, so a place read right after a change has to include it already.
 */
#include "CanvasFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/Grid.h"

namespace ringpath {
namespace {

using LayoutTest = CanvasFixture;

TEST_F(LayoutTest, ARowSharesOutItsWidth)
{
    // The place is the one expected of the second child, B, as it shows what A, the spacing and
    // the padding took before it.
    struct Case {
        const char* row;
        const char* first;
        const char* second;
        Rect place;
    };
    constexpr const char* box = "RectTransform: {size: [100, 40]}";
    // In the first case 20 of padding, A's 100 and 10 of spacing put B at x 130. Equal shares are
    // (400 - 20) / 2 = 190, and weights of 3 and 1 split the width into 300 and 100. A B that
    // prefers 900 gets the 300 left beside A. An inactive or ignored A takes neither width nor
    // spacing, while one with an alpha of 0 keeps its 100.
    const Case cases[] = {
        {"spacing: 10, padding: 20", box, box, {130, 180, 100, 40}},
        {"align: top-right", box, box, {300, 360, 100, 40}},
        {"spacing: 20, equal: true", box, box, {210, 180, 190, 40}},
        {"padding: [0, 50]", box, "LayoutElement: {flexible: [1, 0]}", {100, 50, 300, 300}},
        {"", "LayoutElement: {flexible: [3, 0]}", "LayoutElement: {flexible: [1, 0]}", {300, 0, 100, 400}},
        {"", box, "LayoutElement: {min: [50, 0], preferred: [900, 10]}", {100, 195, 300, 10}},
        {"spacing: 10", "active: false, RectTransform: {size: 100}", box, {0, 180, 100, 40}},
        {"spacing: 10", "LayoutElement: {ignore: true, min: 100}", box, {0, 180, 100, 40}},
        {"", "Group: {alpha: 0}, RectTransform: {size: 100}", box, {100, 180, 100, 40}},
    };
    for (const auto& [row, first, second, place] : cases) {
        const std::string yaml =
            fmt::format("{{Row: {{{}}}, children: [{{name: A, {}}}, {{name: B, {}}}]}}", row, first, second);
        EXPECT_THAT(PlaceOf(Add(yaml)->Find("B")), IsRect(place.x, place.y, place.width, place.height)) << yaml;
    }
}

TEST_F(LayoutTest, AFittedColumnFollowsWhatComesGoesAndMovesDeepInside)
{
    const Ref<Node> outer = Add(R"(
        RectTransform: {anchor: top-stretch}
        Column: {padding: 10}
        SizeFitter: {height: true}
        children:
          - name: List
            Column: {spacing: 5}
            children:
              - {name: A, RectTransform: {size: [0, 20]}}
              - {name: B, RectTransform: {size: [0, 30]}}
    )");
    const Ref<Node> a = outer->Find("List/A");
    const Ref<Node> b = outer->Find("List/B");
    // Heights add up from the inside: 20 + 5 + 30 for the list and twice 10 of padding make 75.
    EXPECT_THAT(PlaceOf(outer), IsRect(0, 325, 400, 75));
    EXPECT_THAT(PlaceOf(b), IsRect(10, 335, 380, 30));

    b->MoveToFirstSibling();
    EXPECT_THAT(PlaceOf(b), IsRect(10, 360, 380, 30));
    // The copy adds 30 + 5. Hiding A then takes away 20 + 5, since its gap goes with it.
    const Ref<Node> copy = Instantiate(b, b->Parent());
    EXPECT_EQ(PlaceOf(outer).height, 110);
    a->SetActive(false);
    EXPECT_EQ(PlaceOf(outer).height, 85);
    copy->DestroyNow();
    EXPECT_EQ(PlaceOf(outer).height, 50);
    a->Get<RectTransform>()->SetHeight(100);
    a->SetActive(true);
    EXPECT_EQ(PlaceOf(outer).height, 155);

    // The column has to catch up with a change made while it was off: A now starts 10 + 10 + 5
    // below the top edge.
    outer->SetActive(false);
    b->Get<RectTransform>()->SetHeight(10);
    Step();
    outer->SetActive(true);
    EXPECT_THAT(PlaceOf(a), IsRect(10, 275, 380, 100));
}

TEST_F(LayoutTest, AGridWrapsAnewWhenItsWidthOrCellsChange)
{
    const Ref<Node> grid = Add(R"(
        RectTransform: {anchor: top-left, size: [340, 0]}
        Grid: {cell: [100, 50], spacing: 10, padding: 10}
        SizeFitter: {height: true}
    )");
    Ref<Node> last;
    for (int i = 0; i < 5; ++i)
        last = Spawn("RectTransform: {}", grid);
    // A width of 340 holds exactly three cells: 3 x 100, 2 x 10 of spacing and 20 of padding. One
    // unit less leaves two columns, and so three rows.
    EXPECT_THAT(PlaceOf(last), IsRect(120, 280, 100, 50));
    EXPECT_EQ(PlaceOf(grid).height, 130);

    grid->Get<RectTransform>()->SetWidth(339);
    EXPECT_THAT(PlaceOf(last), IsRect(10, 220, 100, 50));
    EXPECT_EQ(PlaceOf(grid).height, 190);

    grid->Get<RectTransform>()->SetWidth(260);
    grid->Get<Grid>()->SetColumns(5);
    // A cell width of 0 shares out the room instead: (260 - 20 - 4 x 10) / 5 = 40.
    grid->Get<Grid>()->SetCellSize({0, 20});
    EXPECT_THAT(PlaceOf(last), IsRect(210, 370, 40, 20));

    // Once disabled, the grid leaves the last child where it is put, and the new column count
    // moves nothing.
    grid->Get<Grid>()->SetEnabled(false);
    last->Get<RectTransform>()->SetAnchoredPosition({20, -10});
    grid->Get<Grid>()->SetColumns(1);
    EXPECT_THAT(PlaceOf(last), IsRect(0, 380, 40, 20));
}

TEST_F(LayoutTest, AWrappedLabelMakesItsRowAndColumnTaller)
{
    const Ref<Node> column = Add(R"(
        RectTransform: {anchor: top-left, size: [150, 0]}
        Column: {}
        SizeFitter: {height: true}
        children:
          - name: Line
            Row: {}
            children:
              - {name: Icon, RectTransform: {size: [45, 10]}}
              - {name: Text, Label: {text: 一二三, size: 20}, LayoutElement: {flexible: [1, 0]}}
    )");
    const Ref<Label> label = column->GetInChildren<Label>();
    EXPECT_NEAR(label->PreferredWidth(), 60, 1);
    const float oneLine = PlaceOf(column).height;
    EXPECT_GE(oneLine, 20);

    // Five characters fit beside the icon.
    label->SetText("一二三四五六七八九十百");
    // The icon leaves 150 - 45 = 105 units, so eleven characters of 20 break into lines of 5, 5
    // and 1.
    EXPECT_NEAR(PlaceOf(column).height, 3 * oneLine, 1);
    EXPECT_EQ(label->GetLayout().LineCount(), 3);
    column->Get<RectTransform>()->SetWidth(400);
    EXPECT_EQ(PlaceOf(column).height, oneLine);
    label->SetFontSize(10);
    EXPECT_NEAR(PlaceOf(column).height, oneLine / 2, 1);
}

TEST_F(LayoutTest, ARebuildOnDemandAlsoReachesWhatIsSwitchedOff)
{
    const Ref<Node> tip = Add(R"(
        active: false
        Column: {padding: 10}
        SizeFitter: {width: true, height: true}
        children: [{name: Text, Label: {text: 一二, size: 20}}]
    )");
    // The expected width is 20 for each character plus 20 of padding. A single line shows that the
    // label was not wrapped at its former, narrower width.
    for (const auto& [text, width] : {std::pair{"一二三四", 100.0f}, {"一", 40.0f}}) {
        tip->GetInChildren<Label>()->SetText(text);
        Layouts::Rebuild(tip);
        EXPECT_NEAR(tip->Get<RectTransform>()->Width(), width, 1);
        EXPECT_EQ(tip->GetInChildren<Label>()->GetLayout().LineCount(), 1);
    }
}

TEST_F(LayoutTest, ALabelWithBestFitShrinksIntoItsRectangle)
{
    const Ref<Label> label =
        Add("{RectTransform: {size: [100, 60]}, Label: {text: 一二三四, size: 40, wrap: false, bestFit: true}}")
            ->Get<Label>();
    // Four characters share 100 units, so 25 each. At a width of 300 they need 160 at the full
    // size of 40, which is the upper limit.
    EXPECT_NEAR(label->GetLayout().FittedSize(), 25, 1);
    label->GetRectTransform()->SetWidth(300);
    EXPECT_EQ(label->GetLayout().FittedSize(), 40);
}

} // namespace
} // namespace ringpath
