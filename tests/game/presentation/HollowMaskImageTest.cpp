/*
 * Checks a full-canvas mask with a rectangular hole: the mesh it builds, the taps it answers and a
 * hole that follows another rectangle. The mask's first 16 vertices surround the hole, and 8 more
 * make the fading border when there is one. Hole positions count from the canvas centre while taps
 * count from its corner, so the centre of the hole at 0, 0 is tapped at 200, 200.
 */
#include "game/presentation/widgets/HollowMaskImage.h"

#include "engine/render/DrawMesh.h"
#include "engine/ui/PointerFixture.h"
#include "engine/ui/controls/Button.h"

namespace ringpath::game {
namespace {

/// A mask over the whole canvas of 400 x 400, whose units are pixels around its centre.
class HollowMaskImageTest : public PointerFixture {
protected:
    void SetUp() override
    {
        PointerFixture::SetUp();
        mask = Add("{RectTransform: {anchor: fill}, HollowMaskImage: {}}")->Get<HollowMaskImage>();
        mask->OnHollowClicked = {mask, [this] { ++inHole; }};
    }

    /// The band of the border is the eight triangles after the sixteen of the mask.
    static bool HasBorder(const DrawMesh& mesh) { return mesh.VertexCount() == 24; }

    Ref<HollowMaskImage> mask;
    int inHole = 0;
};

TEST_F(HollowMaskImageTest, TheMaskCoversAllButTheHoleWhichItFramesInsideAndClipsToItsEdges)
{
    mask->SetHollow({0, 0}, {100, 60});
    const DrawMesh& framed = mask->GetMesh();
    ASSERT_TRUE(HasBorder(framed));
    EXPECT_EQ(framed.indices.size(), (16u + 8u) * 3);
    EXPECT_EQ(framed.vertices[5].position, Vector2(-50, 30)) << "the hole's top left corner";
    // Vertices 16 to 19 are the opaque outer ring and 20 to 23 the clear inner one. With a border
    // of 8 the corner moves from -50, 30 to -42, 22.
    EXPECT_EQ(framed.vertices[16 + 4].position, Vector2(-42, 22)) << "the border fades 8 units inwards";
    EXPECT_EQ(framed.vertices[16].color.a, 255);
    EXPECT_EQ(framed.vertices[16 + 4].color.a, 0);

    // The hole would span 130 to 230, but the mask ends at 200.
    mask->SetHollow({180, 0}, {100, 60});
    EXPECT_EQ(mask->GetMesh().vertices[6].position, Vector2(200, 30)) << "clipped at the right edge";
    EXPECT_TRUE(HasBorder(mask->GetMesh()));

    // A hole without size or a border without width leaves just the 16 vertices of the mask.
    for (const auto& [size, width] : {std::pair{Vector2(0, 0), 8.0f}, {Vector2(100, 60), 0.0f}}) {
        mask->borderWidth = width;
        mask->SetHollow({0, 0}, size);
        EXPECT_FALSE(HasBorder(mask->GetMesh()));
        EXPECT_EQ(mask->GetMesh().VertexCount(), 16);
    }
}

TEST_F(HollowMaskImageTest, ItTakesEveryTapAndTellsThoseInTheHoleEdgesIncluded)
{
    int behind = 0;
    const Ref<Node> under = Spawn("{RectTransform: {anchor: fill}, Image: {}, Button: {}}", canvas);
    under->Get<Button>()->onClick.Add(under, [&behind] { ++behind; });
    // The button was added after the mask and would lie over it; as the first sibling it lies
    // behind.
    under->MoveToFirstSibling();
    mask->SetHollow({0, 0}, {100, 100});

    // The hole spans 150 to 250 on both axes, so 250 is still inside.
    Tap({250, 200});
    EXPECT_EQ(inHole, 1) << "on the edge";
    Tap({300, 300});
    EXPECT_EQ(inHole, 1);
    EXPECT_EQ(behind, 0);

    int anywhere = 0;
    mask->OnAnywhereClicked = {mask, [&anywhere] { ++anywhere; }};
    // This tap is in the hole, yet inHole stays at 1: once the handler for any place is set, it is
    // called instead of the hole's.
    Tap({200, 200});
    EXPECT_EQ(anywhere, 1);
    EXPECT_EQ(inHole, 1);
}

TEST_F(HollowMaskImageTest, TheHoleFollowsARectangle)
{
    const Ref<RectTransform> target = Add("{RectTransform: {pos: [40, -20], size: [80, 50]}}")->Get<RectTransform>();
    mask->SetHollowRect(target);
    EXPECT_EQ(mask->HollowCenter(), Vector2(40, -20));
    target->SetAnchoredPosition({0, 10});
    Step();
    EXPECT_EQ(mask->HollowCenter(), Vector2(0, 10));
    EXPECT_EQ(mask->HollowSize(), Vector2(80, 50));
}

} // namespace
} // namespace ringpath::game
