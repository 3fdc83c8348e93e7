/*
 * Checks small interface helpers on nodes built from YAML text: a spark's place on a border path,
 * label colours that follow a button, text that shrinks to fit, and a pointer test. The components
 * do their work during Step, so their results are read after it, while the pointer test is a plain
 * call that needs no frame.
 */
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/presentation/widgets/ButtonTextSetter.h"
#include "game/presentation/widgets/CustomFontTextBestFit.h"
#include "game/presentation/widgets/UIParticleSystemPathEx.h"
#include "game/presentation/widgets/UITools.h"

namespace ringpath::game {
namespace {

class UiHelpersTest : public CanvasFixture {};

TEST_F(UiHelpersTest, APathRunsRoundItsParentsBorderFromTheBottomLeft)
{
    struct Case {
        float ratio;
        Vector2 place;
    };
    // The border of a 200 by 100 frame is 600 long. A ratio of 0.25 is 150 along the bottom, from
    // x -100 to 50; 0.5 is 300, the whole bottom and right side; 0.75 is 450, which goes 150 back
    // along the top to x -50. Speed 0 keeps the spark at its offset.
    for (const Case& each : {Case{0, {-100, -50}}, {0.25f, {50, -50}}, {0.5f, {100, 50}}, {0.75f, {-50, 50}}}) {
        const Ref<Node> frame = Add("{RectTransform: {size: [200, 100]}}");
        const Ref<Node> spark = Spawn(fmt::format("{{RectTransform: {{}}, UIParticleSystemPathEx: {{speed: 0, "
                                                  "lengthOffsetRatio: {}}}}}",
                                                  each.ratio),
                                      frame);
        Step();
        EXPECT_EQ(spark->Get<RectTransform>()->AnchoredPosition(), each.place) << each.ratio;
    }
}

TEST_F(UiHelpersTest, AButtonsTextsTakeTheColourOfItsStateAndKeepTheirAlpha)
{
    const Ref<Node> node = Add(R"(
RectTransform: {size: 100}
Image: {}
Button: {}
ButtonTextSetter: {interactableColor: '#ffffff', disinteractableColor: '#808080'}
children: [{name: Text, Label: {text: 升级, color: '#ff000080'}}]
)");
    Step();
    const Ref<Label> text = node->Find("Text")->Get<Label>();
    // Compares the colour alone by borrowing the label's own alpha; the next line checks that
    // alpha, which is hex 80, or 128/255 = 0.502.
    EXPECT_EQ(text->GetColor(), Color(1, 1, 1, text->Alpha()));
    EXPECT_NEAR(text->Alpha(), 0.5f, 0.01f);
    node->Get<Button>()->SetInteractable(false);
    Step();
    EXPECT_NEAR(text->GetColor().r, 0.5f, 0.01f);
    EXPECT_NEAR(text->Alpha(), 0.5f, 0.01f);
}

TEST_F(UiHelpersTest, ATextShrinksToFitItsParentButNeverGrowsPastItsSize)
{
    const Ref<Node> box = Add(R"(
RectTransform: {size: [120, 200]}
children: [{name: Text, Label: {text: 一段很长很长的文字, size: 40, wrap: false}, CustomFontTextBestFit: {designSize: 36}}]
)");
    const Ref<Label> text = box->Find("Text")->Get<Label>();
    // Must be measured before the step, while the text still has size 40.
    const float before = text->PreferredWidth();
    Step();
    // The fit aims at one unit less than the box's 120 and rounds down. A text 360 wide at size 40
    // would get 119 / 360 * 40 = 13.2, so 13. The start is the label's own 40, not the designSize
    // of 36.
    EXPECT_EQ(text->FontSize(), std::floor(119 / before * 40));
    EXPECT_LE(text->PreferredWidth(), 120);
}

TEST_F(UiHelpersTest, APointerIsOverARectangleFromItsLowEdgesUpToButNotOnItsHighOnes)
{
    const Ref<RectTransform> rect = Add("{RectTransform: {size: 100}}")->Get<RectTransform>();
    // The rectangle covers 150 to 250 on both axes. Its low corner (150, 150) is inside, x 250 is
    // already outside, y 249.9 is still inside, and x 149 is just short of the low edge.
    for (const auto& [point, over] : {std::pair{Vector2(150, 150), true},
                                      {Vector2(250, 200), false},
                                      {Vector2(200, 249.9f), true},
                                      {Vector2(149, 200), false}})
        EXPECT_EQ(UITools::IsMouseOverRectTransform(rect, point), over) << point.x << ", " << point.y;
}

} // namespace
} // namespace ringpath::game
