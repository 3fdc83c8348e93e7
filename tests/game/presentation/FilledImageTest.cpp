/*
 * Checks the meshes of the filled and sliced image widgets, and the place of the markers that
 * follow the end of a fill. Bar builds a widget from a line of YAML, and Lines reduces its mesh to
 * the four x and four u lines of the first nine-grid, so that most geometry tests compare short
 * lists of numbers. The marker tests instead step a frame and read the anchored position of the
 * marker's child node.
 */
#include "engine/core/TypeName.h"
#include "engine/render/DrawMesh.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/widgets/AntiSlicedImage.h"
#include "game/presentation/widgets/BorderedFilledImage.h"
#include "game/presentation/widgets/HighLightFilledImage.h"
#include "game/presentation/widgets/HorizontalFilledImageFollower.h"
#include "game/presentation/widgets/SlicedFilledImage.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

/// Bars 100 wide and 40 high, on a sprite of 40 x 40 pixels sliced 10 from each edge: its inner u lines are 0.25 and
/// 0.75.
class FilledImageTest : public CanvasFixture {
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        AddContent("frame.yaml", "{asset: Sprite, shape: {}, size: 40, border: 10}");
    }

    template <class T>
    Ref<T> Bar(std::string_view fields, float width = 100)
    {
        // Doubled braces are literal braces to fmt. The type's own name becomes the component key,
        // so the same template builds any widget that is registered under its type name.
        return Add(fmt::format("{{RectTransform: {{size: [{}, 40]}}, {}: {{sprite: /frame, type: Filled, {}}}}}", width,
                               TypeName(typeid(T)), fields))
            ->template Get<T>();
    }

    /// The x lines of the first nine-grid of the mesh, from the rectangle's left edge, and its u lines.
    static std::pair<std::vector<float>, std::vector<float>> Lines(Image& image)
    {
        const DrawMesh& mesh = image.GetMesh();
        const float left = image.GetRectTransform()->LocalRect().x;
        std::vector<float> x, u;
        for (int column = 0; column < 3; ++column) {
            // Cells are stored column by column, three to a column with four vertices each, so the
            // columns start at vertices 0, 12 and 24. The first vertex of a cell lies on its left
            // line.
            const DrawMesh::Vertex& first = mesh.vertices[static_cast<std::size_t>(column * 3 * 4)];
            x.push_back(first.position.x - left);
            u.push_back(first.uv.x);
        }
        // Vertex 26 is the corner opposite the first one in the cell that starts at 24, which
        // gives the right line of the last column.
        const DrawMesh::Vertex& last = mesh.vertices[(2 * 3) * 4 + 2];
        x.push_back(last.position.x - left);
        u.push_back(last.uv.x);
        return {x, u};
    }
};

TEST_F(FilledImageTest, ASlicedFillCutsTheCellAtItsEndAndCropsThatCellsTexture)
{
    struct Case {
        float fill;
        std::vector<float> x, u;
    };
    // The fill ends at 5, 50 and 95 of 100. At 5 it is halfway through the left border, so u is
    // 0.25 / 2 = 0.125. At 50 it is halfway through the centre from 10 to 90, so u is 0.5. At 95
    // it is halfway through the right border, so u is 0.75 + 0.125 = 0.875.
    for (const Case& each : {Case{0.05f, {0, 5, 5, 5}, {0, 0.125f, 0.125f, 0.125f}},
                             {0.5f, {0, 10, 50, 50}, {0, 0.25f, 0.5f, 0.5f}},
                             {0.95f, {0, 10, 90, 95}, {0, 0.25f, 0.75f, 0.875f}}}) {
        const Ref<SlicedFilledImage> bar = Bar<SlicedFilledImage>(fmt::format("fillAmount: {}", each.fill));
        const auto [x, u] = Lines(*bar);
        EXPECT_THAT(x, Pointwise(FloatNear(0.001f), each.x)) << each.fill;
        EXPECT_THAT(u, Pointwise(FloatNear(0.001f), each.u)) << each.fill;
        // Cells past the end of the fill shrink to no width but keep their vertices, which is why
        // Lines can read fixed indices at every fill tested here.
        EXPECT_EQ(bar->GetMesh().VertexCount(), 9 * 4);
    }
}

TEST_F(FilledImageTest, TheSecondFillIsDrawnOverTheFirstAndNeitherBelowAThousandth)
{
    const Ref<SlicedFilledImage> bar = Bar<SlicedFilledImage>("fillAmount: 0.8, color: '#ff0000'");
    bar->opFillAmount = 0.5f;
    bar->opColor = Color::green;
    // The second fill's amount and colour are plain fields, so the mesh has to be marked by hand
    // after they are set; SetFillAmount below needs no such call.
    bar->MarkMeshDirty();
    const DrawMesh& both = bar->GetMesh();
    ASSERT_EQ(both.VertexCount(), 2 * 9 * 4);
    // Later vertices are drawn over earlier ones, so red at the front and green at the back means
    // that the second fill lies on top.
    EXPECT_EQ(both.vertices.front().color, Color32(255, 0, 0, 255));
    EXPECT_EQ(both.vertices.back().color, Color32(0, 255, 0, 255));

    // 0.0005 is below the limit of 0.001, so the first grid is left out: 72 vertices become 36,
    // and the front one is now green.
    bar->SetFillAmount(0.0005f);
    const DrawMesh& second = bar->GetMesh();
    ASSERT_EQ(second.VertexCount(), 9 * 4);
    EXPECT_EQ(second.vertices.front().color, Color32(0, 255, 0, 255));
}

TEST_F(FilledImageTest, BordersWiderThanTheBarShareItsWidth)
{
    // Two borders of 60 need 120 units where the bar has 100. Each is scaled down to 50, and the
    // centre is left with no width.
    AddContent("wide.yaml", "{asset: Sprite, shape: {}, size: 160, border: 60}");
    const Ref<SlicedFilledImage> bar =
        Add("{RectTransform: {size: [100, 160]}, SlicedFilledImage: {sprite: /wide, type: Filled, fillAmount: 1}}")
            ->Get<SlicedFilledImage>();
    EXPECT_THAT(Lines(*bar).first, Pointwise(FloatNear(0.001f), {0.0f, 50.0f, 50.0f, 100.0f}));
}

TEST_F(FilledImageTest, ABorderedFillStretchesOnlyItsCentreAndCarriesItsCapWhole)
{
    // The two caps take 20 of the 100 units, and the centre gets half of the other 80. It runs
    // from 10 to 50, and the right cap follows uncut from 50 to 60.
    EXPECT_THAT(Lines(*Bar<BorderedFilledImage>("fillAmount: 0.5")).first,
                Pointwise(FloatNear(0.001f), {0.0f, 10.0f, 50.0f, 60.0f}));
    EXPECT_EQ(Bar<BorderedFilledImage>("fillAmount: 0.0005")->GetMesh().VertexCount(), 0);
}

TEST_F(FilledImageTest, AnInvertedSliceKeepsTheSpritesCentreInTheMiddle)
{
    const Ref<AntiSlicedImage> wide =
        Add("{RectTransform: {size: [100, 40]}, AntiSlicedImage: {sprite: /frame, type: Sliced}}")
            ->Get<AntiSlicedImage>();
    // The centre is 40 - 10 = 30 wide, centred.
    EXPECT_THAT(Lines(*wide).first, Pointwise(FloatNear(0.001f), {0.0f, 35.0f, 65.0f, 100.0f}));
    const Ref<AntiSlicedImage> narrow =
        Add("{RectTransform: {size: [20, 40]}, AntiSlicedImage: {sprite: /frame, type: Sliced}}")
            ->Get<AntiSlicedImage>();
    // The centre keeps its 30 units in a bar of 20, so it starts at (20 - 30) / 2 = -5 and ends at
    // 25. It sticks out on both sides, and the outer columns run backwards.
    EXPECT_THAT(Lines(*narrow).first, Pointwise(FloatNear(0.001f), {0.0f, -5.0f, 25.0f, 20.0f}));
}

TEST_F(FilledImageTest, OtherTypesAndRadialFillsDrawAsAnOrdinaryImage)
{
    // Each set of fields goes once to a plain Image and once to the sliced widget. Equal vertex
    // counts show that the widget falls back to the ordinary mesh.
    for (const char* fields : {"type: Simple", "type: Filled, fillMethod: Radial, fillAmount: 0.5"}) {
        const Ref<Node> node =
            Add(fmt::format("{{RectTransform: {{size: [100, 40]}}, Image: {{sprite: /frame, {}}}}}", fields));
        const Ref<Node> same = Add(
            fmt::format("{{RectTransform: {{size: [100, 40]}}, SlicedFilledImage: {{sprite: /frame, {}}}}}", fields));
        EXPECT_EQ(node->Get<Image>()->GetMesh().VertexCount(), same->Get<SlicedFilledImage>()->GetMesh().VertexCount())
            << fields;
    }
}

TEST_F(FilledImageTest, AGlowSitsAtTheEndOfTheFillOrOfTheSecondFillWhileTheFirstIsFull)
{
    const Ref<Node> bar = Add(R"(
RectTransform: {size: [200, 40]}
SlicedFilledImage: {sprite: /frame, type: Filled, fillAmount: 1, opFillAmount: 0.4}
HighLightFilledImage: {width: 20, image: .}
)");
    Step();
    const Ref<RectTransform> glow = bar->Get<HighLightFilledImage>()->HighLightChild();
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->GetNode()->Name(), "HighLightChild");
    EXPECT_EQ(glow->AnchorMin(), Vector2(1, 0));
    // The second fill ends at 0.4 * 200 = 80 from the left, which is 120 from the right edge where
    // the glow is anchored. Half the glow's width is added to keep it inside the fill: -10 - 120 =
    // -130.
    EXPECT_FLOAT_EQ(glow->AnchoredPosition().x, -10 - 0.6f * 200);
    EXPECT_TRUE(glow->GetNode()->IsActiveSelf());
    bar->Get<SlicedFilledImage>()->opFillAmount = 1;
    Step();
    EXPECT_FALSE(glow->GetNode()->IsActiveSelf()) << "both full: no end to show";

    const Ref<Node> plain = Add(R"(
RectTransform: {size: [200, 40]}
Image: {type: Filled, fillAmount: 0.5}
HorizontalFilledImageFollower: {width: 20, image: ., offsetSize: 40}
children: [{name: HorizontalFilledImageFollowerChild, RectTransform: {anchor: right-stretch}}]
)");
    Step();
    const Ref<RectTransform> marker = plain->Get<HorizontalFilledImageFollower>()->HighLightChild();
    EXPECT_EQ(marker->GetNode(), plain->Find("HorizontalFilledImageFollowerChild")) << "an existing child is used";
    // The offset of 40 shortens the run from 200 to 160. Half of that is 80, and half the marker's
    // width makes it -90.
    EXPECT_FLOAT_EQ(marker->AnchoredPosition().x, -10 - 0.5f * 160);
}

} // namespace
} // namespace ringpath::game
