/*
 * Checks pointer helpers on input small enough to work out by hand. Touches are posted as raw
 * changes and looked up by finger after some frames; canvas conversions run at a known scale
 * factor. The drag tests place a few points around a pointer and compare the returned pull with
 * the distance formula, covering the limits on range, angle and drag length.
 */
#include "framework/rays/OtherToolPointer.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

class OtherToolPointerTest : public EngineTest {};

TEST_F(OtherToolPointerTest, FindsAFingersTouch)
{
    EXPECT_FALSE(OtherTool::GetTouchWithFingerId(5));
    Input::Post(raw::TouchChange{3, TouchPhase::Began, {1, 1}});
    // The ids differ from the touches' places in the list, and the positions differ too, so a
    // lookup by index instead of by id would be noticed.
    Input::Post(raw::TouchChange{5, TouchPhase::Began, {2, 2}});
    Step(2);
    const std::optional<Touch> touch = OtherTool::GetTouchWithFingerId(5);
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch->position, Vector2(2, 2));
    EXPECT_FALSE(OtherTool::GetTouchWithFingerId(4));
}

TEST_F(OtherToolPointerTest, CanvasPositionsAreScaledAndCountedFromTheCentre)
{
    Screen::SetSize({2160, 3840});
    const Ref<Node> root = Node::Create("Canvas");
    const Ref<Canvas> canvas = root->Add<Canvas>();
    root->Add<CanvasScaler>();
    canvas->FitScreen();
    // The conversions below rest on this factor, so the test stops here if it is not 2.
    ASSERT_EQ(canvas->ScaleFactor(), 2);
    EXPECT_EQ(OtherTool::ScreenPointToUIPosition(*canvas, {100, 50}), Vector2(50, 25));

    const Ref<Node> button = Node::Create("Button", root);
    button->SetLocalPosition({10, -20, 0});
    // The screen's centre is (1080, 1920). The local offset (10, -20) doubles to (20, -40), which
    // gives (1100, 1880).
    EXPECT_EQ(OtherTool::UIPositionToScreenPoint(*button->GetOrAdd<RectTransform>(), *canvas), Vector2(1100, 1880));
}

TEST_F(OtherToolPointerTest, PullsAlongThePointerAsStronglyAsTheBestPointIsNear)
{
    const Vector2 pointer{10, 10};
    const Vector2 right{2, 0};
    const std::vector<Vector2> ahead{{15, 10}};
    // The point is 5 away with a range of 10, so the strength is 10 * 0.5^0.3, about 8.12. The
    // drag's length of 2 gives the direction and does not scale the pull.
    const Vector2 pull = OtherTool::PointerDragForce(ahead, pointer, right, 10, 30, 10);
    EXPECT_NEAR(pull.x, 10 * std::pow(0.5f, 0.3f), 1e-4f);
    EXPECT_EQ(pull.y, 0);
    EXPECT_NEAR(pull.x, 8.12f, 0.01f);

    const Vector2 slanted = OtherTool::PointerDragForce(std::vector<Vector2>{{15, 15}}, pointer, {1, 1}, 10, 30, 1);
    EXPECT_NEAR(slanted.x, slanted.y, 1e-6f);

    // A drag of length 0.05 is too short to give a direction, so there is no pull even with a
    // point straight ahead.
    EXPECT_EQ(OtherTool::PointerDragForce(ahead, pointer, {0.05f, 0}, 10, 30, 10), Vector2(0));
    EXPECT_EQ(OtherTool::PointerDragForce(std::vector<Vector2>{{25, 10}}, pointer, right, 10, 30, 10), Vector2(0));
    // These points lie within range but at 90 and 180 degrees to the drag, beyond the limit of 30.
    EXPECT_EQ(OtherTool::PointerDragForce(std::vector<Vector2>{{10, 15}, {5, 10}}, pointer, right, 10, 30, 10),
              Vector2(0));
    // The point lies at 45 degrees with the limit set to 45, so a point on the limit does not
    // count.
    EXPECT_EQ(OtherTool::PointerDragForce(std::vector<Vector2>{{12, 12}}, pointer, right, 10, 45, 10), Vector2(0));
    EXPECT_THROW(OtherTool::PointerDragForce(ahead, pointer, right, 0, 30, 10), Error);
}

TEST_F(OtherToolPointerTest, APointOfTheSameAngleLaterInTheListTakesOver)
{
    const std::vector<Vector2> inLine{{12.5f, 10}, {17.5f, 10}};
    // Both points lie at angle 0. The later one is 7.5 away and gives 1 - 7.5 / 10 = 0.25, where
    // the nearer first one would have given 0.75.
    const Vector2 pull = OtherTool::PointerDragForce(inLine, {10, 10}, {1, 0}, 10, 30, 1);
    EXPECT_NEAR(pull.x, std::pow(0.25f, 0.3f), 1e-5f);
}

} // namespace
} // namespace ringpath
