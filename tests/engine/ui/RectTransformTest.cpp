/*
 * Checks how anchors, margins, pivots and sizes turn into a rectangle on the screen, and what is
 * kept when the parent is resized or replaced or when the screen changes. Rectangles are given as
 * x, y, width and height, with y running upwards from the bottom of a canvas of 400 x 400.
 */
#include "CanvasFixture.h"
#include "engine/ui/Canvas.h"

namespace ringpath {
namespace {

using RectTransformTest = CanvasFixture;

TEST_F(RectTransformTest, AnchorsMarginsAndPivotsPlaceARectangle)
{
    struct Case {
        const char* fields;
        Rect place;
    };
    // Four margins stand for left, top, right and bottom: 10, 20, 30 and 40 leave 400 - 10 - 30 =
    // 360 by 340. With two, the first is for the sides and the second for top and bottom. In the
    // last case the anchors span x 100 to 300 and y 0 to 200, and the margin takes 10 from each
    // side.
    const Case cases[] = {
        {"", {0, 0, 400, 400}},
        {"size: [100, 40]", {150, 180, 100, 40}},
        {"margin: [10, 20, 30, 40]", {10, 40, 360, 340}},
        {"anchor: top-right, size: 50, margin: 10", {340, 340, 50, 50}},
        {"anchor: top, pivot: 0.5, size: [100, 40], pos: [5, -10]", {155, 370, 100, 40}},
        {"anchor: bottom-stretch, size: [0, 60], margin: [20, 8]", {20, 8, 360, 60}},
        {"anchor: [0.25, 0, 0.75, 0.5], pivot: 0, margin: 10", {110, 10, 180, 180}},
    };
    for (const auto& [fields, place] : cases)
        EXPECT_THAT(PlaceOf(Add(fmt::format("RectTransform: {{{}}}", fields))),
                    IsRect(place.x, place.y, place.width, place.height))
            << fields;
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsSizeAndKeepAMoveOfTheirNode)
{
    const Ref<Node> box = Add(R"(
        RectTransform: {anchor: bottom-left, size: 100}
        children: [{name: Corner, RectTransform: {anchor: top-right, size: 10}}]
    )");
    const Ref<Node> corner = box->Find("Corner");
    EXPECT_THAT(PlaceOf(corner), IsRect(90, 90, 10, 10));
    // Moving the node must be stored as an offset from the anchor, or the next resize would undo
    // it. With a box of 200 x 50 the corner then lies at 200 - 5 - 10 = 185.
    corner->SetPosition(corner->Position() + Vector3(-5, 0, 0));
    EXPECT_EQ(corner->Get<RectTransform>()->AnchoredPosition(), Vector2(-5, 0));

    box->Get<RectTransform>()->SetSize({200, 50});
    EXPECT_THAT(PlaceOf(corner), IsRect(185, 40, 10, 10));
    EXPECT_THAT(PlaceOf(Instantiate(corner, canvas)), IsRect(385, 390, 10, 10));
}

TEST_F(RectTransformTest, AnotherParentKeepsEitherThePlaceOrTheAnchors)
{
    const Ref<Node> box = Add("RectTransform: {anchor: bottom-left, size: 100}");
    const Ref<Node> stays = Add("RectTransform: {margin: 10}");
    const Ref<Node> follows = Add("RectTransform: {margin: 10}");
    stays->SetParent(box, Keep::World);
    follows->SetParent(box, Keep::Local);
    // Keeping the world place leaves the 380 x 380 rectangle as it was, while keeping the local
    // values applies the margin of 10 to the box of 100.
    EXPECT_THAT(PlaceOf(stays), IsRect(10, 10, 380, 380));
    EXPECT_THAT(PlaceOf(follows), IsRect(10, 10, 80, 80));
}

TEST_F(RectTransformTest, AScaledCanvasFollowsTheScreenWhereverItsParentIs)
{
    const Ref<Node> parent = Spawn("{position: [70, 9], scale: 3}");
    const Ref<Node> scaled = Spawn(R"(
        Canvas: {}
        CanvasScaler: {}
        children: [{name: Badge, RectTransform: {anchor: top-right, size: 100}}]
    )",
                                   parent);
    Screen::SetSize({540, 960});
    // At half the reference size the badge of 100 shrinks to 50. The parent's position and scale
    // must not show in any of these places.
    EXPECT_THAT(PlaceOf(scaled->Find("Badge")), IsRect(490, 910, 50, 50));
    // Twice as wide and half as high as the reference.
    Screen::SetSize({2160, 960});
    // The factors 2 for the width and 0.5 for the height balance out to a scale of 1.
    EXPECT_THAT(PlaceOf(scaled->Find("Badge")), IsRect(2060, 860, 100, 100));
    Screen::SetSize({1, 1});
    EXPECT_THAT(PlaceOf(scaled), IsRect(0, 0, 1, 1));
}

} // namespace
} // namespace ringpath
