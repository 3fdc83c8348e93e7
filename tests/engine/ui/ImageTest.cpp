/*
 * Checks the meshes that images build and the pixels they end up as. Make spawns an image from
 * YAML fields, and two helpers then measure its mesh: AreaOf tells how much it covers, UvAt which
 * part of the sprite shows at a point. Other tests capture or build a whole frame instead, where
 * the 100 x 50 image lies at x 150 to 250 and y 175 to 225.
 */
#include "engine/ui/Image.h"

#include "CanvasFixture.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Group.h"

namespace ringpath {
namespace {

class ImageTest : public CanvasFixture {
protected:
    /// 100 x 50 around the origin. The sprite "frame" is 40 x 40 with a border of 10.
    Ref<Image> Make(std::string_view fields, std::string_view size = "[100, 50]")
    {
        // The sprite must exist before the template that names it is spawned. Doubled braces in
        // the format string come out as single ones for YAML.
        AddContent("frame.yaml", "{asset: Sprite, shape: {}, size: 40, border: 10}");
        return Add(fmt::format("{{RectTransform: {{size: {}}}, Image: {{{}}}}}", size, fields))->Get<Image>();
    }
};

// Adds up the triangles, each half the absolute determinant of two of its sides, so winding does
// not matter. Overlapping triangles count twice, which makes an overlap show as too large an area.
float AreaOf(const DrawMesh& mesh)
{
    float area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        area += std::abs(glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0)))) / 2;
    }
    return area;
}

/// The texture coordinate that the mesh shows at a point, if it covers it.
std::optional<Vector2> UvAt(const DrawMesh& mesh, Vector2 point)
{
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const DrawMesh::Vertex& a = mesh.vertices[mesh.indices[i]];
        const DrawMesh::Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const DrawMesh::Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        // Solves point = a + x * (b - a) + y * (c - a). The point is inside if x, y and 1 - x - y
        // are not negative; the small slack below keeps points on a shared edge from falling
        // between two triangles.
        const Vector2 share =
            glm::inverse(glm::mat2(b.position - a.position, c.position - a.position)) * (point - a.position);
        if (std::min({share.x, share.y, 1 - share.x - share.y}) > -1e-4f)
            return a.uv + (b.uv - a.uv) * share.x + (c.uv - a.uv) * share.y;
    }
    return {};
}

TEST_F(ImageTest, EachTypeCoversItsShareAndShowsTheRightPartOfTheSprite)
{
    struct Case {
        const char* fields;
        float area;
        Vector2 point;
        std::optional<Vector2> uv;
    };
    // A border keeps its size: 5 units into the left one is 5 / 40 = 0.125. Tiles repeat the
    // middle 20 x 20, so x -15 is 25 past the inner edge, 5 into the second tile, at (10 + 5) / 40
    // = 0.375. Cutting a bordered sprite does not squeeze it: at fill 0.95 x 44 is still 6 from
    // the full right edge, 1 - 6 / 40 = 0.85. Radial fill 0.625 covers two quarters and half the
    // third, 2500 + 625, so the cut follows the rectangle's diagonal, not a true 45 degrees.
    const Case cases[] = {
        {"sprite: frame, type: Simple", 5000, {-45, 0}, {{0.05f, 0.5f}}},
        {"sprite: frame, type: Simple, preserveAspect: true", 2500, {-20, 0}, {{0.1f, 0.5f}}},
        {"sprite: frame", 5000, {-45, 20}, {{0.125f, 0.875f}}},
        {"sprite: frame, pixelsPerUnit: 2", 5000, {-46, 0}, {{0.2f, 0.5f}}},
        {"sprite: frame, overhang: [5, 0]", 5500, {-50, 0}, {{0.125f, 0.5f}}},
        {"sprite: frame, fillCenter: false", 5000 - 80 * 30, {0, 0}, {}},
        {"sprite: frame, type: Tiled", 5000, {-15, 10}, {{0.375f, 0.375f}}},
        {"type: Filled, fillAmount: 0.25", 1250, {-30, 0}, {{0.2f, 0.5f}}},
        {"type: Filled, fillAmount: 0.25, fillReversed: true", 1250, {30, 0}, {{0.8f, 0.5f}}},
        {"type: Filled, fillAmount: 0.2, fillMethod: Vertical", 1000, {0, -20}, {{0.5f, 0.1f}}},
        {"sprite: frame, type: Filled, fillAmount: 0.05", 250, {-46, 0}, {{0.1f, 0.5f}}},
        {"sprite: frame, type: Filled, fillAmount: 0.95", 4750, {44, 0}, {{0.85f, 0.5f}}},
        {"sprite: frame, type: Filled, fillAmount: 0", 0, {-49, 0}, {}},
        {"type: Filled, fillMethod: Radial, fillAmount: 0.25", 1250, {40, 10}, {{0.9f, 0.7f}}},
        {"type: Filled, fillMethod: Radial, fillAmount: 0.625", 3125, {-40, 10}, {}},
        {"type: Filled, fillMethod: Radial, fillAmount: 0.25, fillReversed: true", 1250, {-40, 10}, {{0.1f, 0.7f}}},
        {"type: Filled, fillMethod: Radial, fillAmount: 7", 5000, {-10, 20}, {{0.4f, 0.9f}}},
    };
    for (const auto& [fields, area, point, uv] : cases) {
        SCOPED_TRACE(fields);
        const DrawMesh& mesh = Make(fields)->GetMesh();
        EXPECT_NEAR(AreaOf(mesh), area, 0.1f);
        const std::optional<Vector2> shown = UvAt(mesh, point);
        // An empty uv means that the mesh must not cover the point at all.
        EXPECT_EQ(shown.has_value(), uv.has_value());
        if (shown && uv)
            EXPECT_NEAR(glm::distance(*shown, *uv), 0, 1e-3f);
    }
}

TEST_F(ImageTest, BordersShrinkToFitAndTilesAreBounded)
{
    // Two borders of 10 do not fit into 8 x 6. An area of exactly 48 shows that they shrank
    // instead of overlapping.
    EXPECT_NEAR(AreaOf(Make("sprite: frame", "[8, 6]")->GetMesh()), 48, 0.01f);
    // Tiles of 20 would need about 5000 repeats across this width. The mesh must still cover all
    // of 4,000,000 square units with fewer than 1000 vertices.
    const DrawMesh& vast = Make("sprite: frame, type: Tiled", "[100000, 40]")->GetMesh();
    EXPECT_NEAR(AreaOf(vast), 4e6f, 100);
    EXPECT_LT(vast.VertexCount(), 1000);
}

TEST_F(ImageTest, TweensReachThePixels)
{
    const Ref<Image> image = Make("sprite: frame, type: Filled");
    // Both tweens last 0.1 s, so the 0.2 s step below takes them past their end. Half filled, the
    // image stops at x 200: 175 is red and 225 shows the background.
    Tweens::Tint(image, Color{1, 0, 0, 1}, 0.1f);
    Tweens::Property(image, &Image::FillAmount, &Image::SetFillAmount, 0.5f, 0.1f);
    const Picture before = Renderer::Capture();
    const Color32 background = before.At(5, 5);
    EXPECT_EQ(before.At(225, 200), Color32::From(Color::white));

    StepSeconds(0.2f);
    const Picture after = Renderer::Capture();
    EXPECT_EQ(after.At(175, 200), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(after.At(225, 200), background);

    Tweens::Fade(image, 0.5f, 0.1f);
    // The two fades multiply, 0.5 * 0.5, which leaves a quarter of the red over three quarters of
    // the background.
    Tweens::Fade(canvas->Add<Group>(), 0.5f, 0.1f);
    StepSeconds(0.2f);
    EXPECT_NEAR(Renderer::Capture().At(175, 200).r, 0.25 * 255 + 0.75 * background.r, 2);
}

TEST_F(ImageTest, SlicedEdgesLandOnWholePixels)
{
    Make("sprite: frame", "[100.6, 50.3]");
    const std::span<const DrawList::Vertex> vertices = Renderer::Build().Vertices();
    // Taking the front or back of an empty span is undefined, so the test stops here if nothing
    // was drawn.
    ASSERT_FALSE(vertices.empty());
    EXPECT_NEAR(glm::distance(vertices.front().position, Vector2(150, 175)), 0, 1e-3f);
    // The left edge, 149.7, goes to 150 and the width, 100.6, to 101, which puts the right edge at
    // 251. Rounding the right edge by itself, 250.3, would give 250.
    EXPECT_NEAR(glm::distance(vertices.back().position, Vector2(251, 225)), 0, 1e-3f);
}

} // namespace
} // namespace ringpath
