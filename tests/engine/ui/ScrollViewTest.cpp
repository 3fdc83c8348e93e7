/*
 * Checks that a scroll view turns drags, wheel notches and direct calls into places of its
 * content, and reports the matching normalized position. That position is 0 at the left and 1 at
 * the right, but 1 at the top and 0 at the bottom. The fixture builds one view and records the
 * positions that it announces. Tests then compare the content's rectangle, the position, or both.
 */
#include "engine/ui/controls/ScrollView.h"

#include "PointerFixture.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/layout/SizeFitter.h"

namespace ringpath {
namespace {

// Compares with a tolerance, since positions are quotients of distances and need not come out
// exact.
MATCHER_P2(IsPosition, x, y, "")
{
    *result_listener << "at " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vector2(x, y)) < 1e-3f;
}

/// A view of 200 x 200 over the middle of the screen, on content of 400 x 600: the content has 200 units to move
/// sideways and 400 up and down.
class ScrollViewTest : public PointerFixture {
protected:
    void SetUp() override
    {
        PointerFixture::SetUp();
        view = Add(R"(
RectTransform: {size: 200}
Image: {}
ClipRect: {}
ScrollView: {content: Content, horizontal: true}
children:
  - {name: Content, RectTransform: {anchor: top-left, pivot: [0, 1], size: [400, 600]}, Image: {}}
)")
                   ->Get<ScrollView>();
        // Records the announced positions, so that a test can count the changes as well as see the
        // last one.
        view->onValueChanged.Add(view, [this](Vector2 position) { heard.push_back(position); });
    }

    Ref<ScrollView> view;
    std::vector<Vector2> heard;
};

TEST_F(ScrollViewTest, PositionsRunFromTheTopLeftAndMoveTheContent)
{
    EXPECT_THAT(view->NormalizedPosition(), IsPosition(0, 1));
    view->SetNormalizedPosition({0.5f, 0});
    // Half of the 200 spare units moves the content from x 100 to 0, and the whole 400 lifts its
    // lower edge from y -300 to 100.
    EXPECT_THAT(PlaceOf(view->Content()->GetNode()), IsRect(0, 100, 400, 600));
    EXPECT_THAT(view->NormalizedPosition(), IsPosition(0.5f, 0));
    view->SetVerticalPosition(0.75f);
    // A position beyond the range is held at its end, here 1.
    view->SetHorizontalPosition(7);
    EXPECT_THAT(view->NormalizedPosition(), IsPosition(1, 0.75f));
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_THAT(heard.back(), IsPosition(1, 0.75f));
}

TEST_F(ScrollViewTest, ADragMovesTheContentWithThePointerAndAFlingCoastsToRest)
{
    MoveTo({200, 150});
    Press();
    MoveTo({175, 200});
    MoveTo({150, 250});
    // The pointer went 50 to the left and 100 up, which is 50 / 200 and 100 / 400 of the spare
    // room.
    EXPECT_THAT(view->NormalizedPosition(), IsPosition(0.25f, 0.75f));
    Step(10);
    EXPECT_THAT(view->NormalizedPosition(), IsPosition(0.25f, 0.75f)) << "content that is held does not coast";
    Release();
    // Lets any remaining motion end before the second drag is measured.
    StepSeconds(5);

    MoveTo({200, 110});
    Press();
    const float pressed = view->VerticalPosition();
    for (const float y : {130, 170, 210, 250})
        MoveTo({200, y});
    Release();
    const float released = view->VerticalPosition();
    // It follows the pointer, and already coasts a little in the frame of the release.
    EXPECT_LT(released, pressed - 140.0f / 400);
    EXPECT_GT(released, pressed - 160.0f / 400);
    Step();
    EXPECT_LT(view->VerticalPosition(), released);
    EXPECT_GT(view->Velocity().y, 0);
    StepSeconds(5);
    EXPECT_EQ(view->Velocity(), Vector2());
    EXPECT_LT(view->VerticalPosition(), released - 0.1f);
    EXPECT_GE(view->VerticalPosition(), 0);
}

TEST_F(ScrollViewTest, TheWheelScrollsByNotches)
{
    MoveTo({200, 200});
    Input::Post(raw::Wheel{{0, -1}});
    Step();
    // One notch moves the content by 120 units. Five notches back would be 600, so the position
    // stops at the top.
    EXPECT_THAT(view->NormalizedPosition(), IsPosition(0, 1 - 120.0f / 400));
    Input::Post(raw::Wheel{{0, 5}});
    Step();
    EXPECT_THAT(view->NormalizedPosition(), IsPosition(0, 1));
}

TEST_F(ScrollViewTest, PositionsHoldAtOnceAfterRowsAreAdded)
{
    const Ref<Node> content = view->Content()->GetNode();
    content->Add<Column>();
    content->Add<SizeFitter>()->SetFitsHeight(true);
    Step();
    for (int i = 0; i < 10; ++i)
        Spawn("{RectTransform: {size: [400, 100]}, Image: {}}", content);
    // No frame has passed since the rows were added, so the view must take in the new height of 10
    // x 100 before it places the content.
    view->SetVerticalPosition(0);
    EXPECT_THAT(PlaceOf(content), IsRect(100, 100, 400, 1000));
    EXPECT_THAT(view->NormalizedPosition(), IsPosition(0, 0));

    for (int i = 0; i < 8; ++i)
        content->Child(0)->DestroyNow();
    Step();
    EXPECT_THAT(PlaceOf(content), IsRect(100, 100, 400, 200));
    // Two rows of 100 just fill the view. With nothing left to scroll, the position reads as the
    // top.
    EXPECT_THAT(view->NormalizedPosition(), IsPosition(0, 1));
}

TEST_F(ScrollViewTest, PositionsAreSetRightWhileAScreenAboveGrowsFromNothing)
{
    // A screen opens from a scale of 0 and fills its list in that same frame.
    const Ref<Node> screen = view->GetNode();
    // At a scale of 0 distances on the screen vanish, so the position has to be kept without
    // measuring them.
    screen->SetLocalScale(0);
    view->SetNormalizedPosition({1, 0});
    EXPECT_THAT(view->NormalizedPosition(), IsPosition(1, 0));
    view->SetVerticalPosition(1);
    screen->SetLocalScale(1);
    Step();
    EXPECT_THAT(PlaceOf(view->Content()->GetNode()), IsRect(-100, -300, 400, 600));
    EXPECT_THAT(view->NormalizedPosition(), IsPosition(1, 1));
}

} // namespace
} // namespace ringpath
