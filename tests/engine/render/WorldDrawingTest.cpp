/*
 * Draws small scenes into pictures and checks chosen pixels. Nodes are spawned from short pieces
 * of YAML, Shot captures what the camera sees, and a test then changes a component or node and
 * takes another shot to see the effect. The camera puts the world's origin at pixel (100, 100)
 * with 100 pixels to a unit, which is how the expected coordinates are worked out.
 */
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/ParticleSystem.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/render/world/WorldPass.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

/// A camera that shows two units square as 200 pixels, so that a sprite pixel is a screen pixel.
struct WorldDrawingTest : EngineTest {
    void SetUp() override
    {
        EngineTest::SetUp();
        // The camera stands at z -10 and looks towards greater z, so a smaller z is nearer. A
        // sprite of 40 at the origin covers pixels 80 to 120.
        camera = Spawn("{name: Eye, position: [0, 0, -10], Camera: {size: 1, background: '#000000'}}")->Get<Camera>();
        // The left half red and the right half blue, in a box of 40.
        AddContent("halves.yaml", R"({asset: Sprite, size: 40, svg: '<rect width="20" height="40" fill="#ff0000"/>
            <rect x="20" width="20" height="40" fill="#0000ff"/>'})");
    }

    Picture Shot() const { return Renderer::Capture(camera, {200, 200}); }
    // The fields are pasted between the braces of the SpriteRenderer entry, so they must be valid
    // inside a YAML flow mapping. Doubled braces in the format stand for single ones.
    Ref<SpriteRenderer> Show(std::string_view fields, Vector3 at = {})
    {
        return Spawn(fmt::format("{{position: [{}, {}, {}], SpriteRenderer: {{{}}}}}", at.x, at.y, at.z, fields))
            ->Get<SpriteRenderer>();
    }
    // Counts the different colours in one row, which tells a hard edge from a blended one.
    static int Distinct(const Picture& picture, int row)
    {
        std::vector<Color32> seen;
        for (int x = 0; x < picture.Width(); ++x)
            if (std::ranges::find(seen, picture.At(x, row)) == seen.end())
                seen.push_back(picture.At(x, row));
        return static_cast<int>(seen.size());
    }

    Ref<Camera> camera;
    static constexpr Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255}, white{255, 255, 255, 255};
};

TEST_F(WorldDrawingTest, ASpriteIsDrawnAtItsNodeMirroredTintedOrFlashing)
{
    const Ref<SpriteRenderer> halves = Show("sprite: halves");
    Picture shot = Shot();
    EXPECT_EQ(shot.At(90, 100), red);
    EXPECT_EQ(shot.At(110, 100), blue);
    EXPECT_EQ(shot.At(125, 100), black);

    halves->flipX = true;
    shot = Shot();
    EXPECT_EQ(shot.At(90, 100), blue);
    EXPECT_EQ(shot.At(110, 100), red);

    halves->flipX = false;
    halves->GetNode()->SetLocalScale({-1, 1, 1});
    EXPECT_EQ(Shot().At(90, 100), blue);

    halves->color = Color{1, 1, 1, 0.5f};
    // The node is still mirrored, so red is on the right. At half opacity over black it becomes
    // 255 * 0.5, rounded to 128.
    EXPECT_EQ(Shot().At(110, 100), (Color32{128, 0, 0, 255}));
    halves->color = Color::white;
    halves->dark = Color::white;
    // With dark set to white as well as color, the red of the art no longer shows and the pixel is
    // fully white.
    EXPECT_EQ(Shot().At(110, 100), white);
}

// A battle's backdrop once took its first frame 50 ms to rasterise. Art rasterised ahead is kept off the atlas until
// it is drawn, and is what that draw shows: here its files are gone by then, so nothing could be rasterised anew.
TEST_F(WorldDrawingTest, ArtRasterisedAheadIsWhatItsFirstFrameShows)
{
    Picture halves({40, 40}, red);
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x)
            halves.At(x, y) = blue;
    AddContent("halves.png", halves.EncodePng());
    AddContent("sky.png", Picture({8, 8}, white).EncodePng());
    const Ref<Node> battle =
        Spawn("{children: [{name: Picture, SpriteRenderer: {sprite: halves}}, {name: Sky, Backdrop: {sprite: sky}}]}");
    // The node is switched off before a frame is drawn, so no shot has put its art on the atlas
    // yet.
    battle->SetActive(false);

    const Vector2Int screenSize = Screen::Size();
    // The screen takes the size of the coming shot while the art is prepared, and gets its own
    // size back afterwards.
    Screen::SetSize({200, 200});
    const std::size_t patches = Atlas::Instance().Patches().size();
    WorldPass::RasterizeAhead(*battle, *camera);
    Screen::SetSize(screenSize);
    EXPECT_EQ(Atlas::Instance().Patches().size(), patches);
    for (const char* file : {"halves.png", "sky.png"})
        std::filesystem::remove(options.contentFolders.back() / file);

    battle->SetActive(true);
    const Picture shot = Shot();
    EXPECT_EQ(shot.At(90, 100), red);
    EXPECT_EQ(shot.At(110, 100), blue);
    // This pixel lies outside the 80 to 120 that the picture covers, so the backdrop shows there.
    EXPECT_EQ(shot.At(10, 10), white);
    // One patch for the picture and one for the sky, added only now that they are drawn.
    EXPECT_EQ(Atlas::Instance().Patches().size(), patches + 2);
}

TEST_F(WorldDrawingTest, NearerSpritesCoverFartherOnesUnlessTheirOrderSaysOtherwise)
{
    AddContent("red.yaml", "{asset: Sprite, shape: {}, size: 40, tint: '#ff0000'}");
    AddContent("blue.yaml", "{asset: Sprite, shape: {}, size: 40, tint: '#0000ff'}");
    const Ref<SpriteRenderer> nearRed = Show("sprite: red", {0, 0, -1});
    // A tenth of a unit is 10 pixels, so blue covers 90 to 130 and red 80 to 120. The tested pixel
    // lies in both.
    const Ref<SpriteRenderer> farBlue = Show("sprite: blue", {0.1f, 0, 1});
    EXPECT_EQ(Shot().At(100, 100), red);
    farBlue->sortingOrder = 1;
    EXPECT_EQ(Shot().At(100, 100), blue);
    farBlue->sortingOrder = 0;
    // With equal orders depth decides again, and z 2 puts red behind blue at z 1.
    nearRed->GetNode()->SetLocalPosition({0, 0, 2});
    EXPECT_EQ(Shot().At(100, 100), blue);
}

TEST_F(WorldDrawingTest, TurnedAndScaledSpritesHaveSmoothEdgesAndShareOneDrawCall)
{
    AddContent("white.yaml", "{asset: Sprite, shape: {}, size: 40}");
    const Ref<SpriteRenderer> turned = Show("sprite: white");
    turned->GetNode()->SetLocalEuler({0, 0, 30});
    // The three small sprites stand 70 pixels from the centre, so they share the draw call but
    // stay clear of row 100, whose colours are counted.
    Show("sprite: halves", {-0.7f, 0.7f, 0});
    Show("sprite: {emoji: 🐺}", {0.7f, -0.7f, 0});
    Show("sprite: {layers: [{emoji: 🌲}, {shape: {}, scale: 0.3, tint: '#f0b44c'}]}", {0.7f, 0.7f, 0});

    const Picture shot = Shot();
    EXPECT_EQ(Renderer::Build().DrawCalls(), 1);
    // A hard edge would give the row only black and white.
    EXPECT_GE(Distinct(shot, 100), 4);
    EXPECT_EQ(shot.At(100, 100), white);

    turned->GetNode()->SetLocalScale(Vector3(4));
    const Picture large = Shot();
    EXPECT_EQ(large.At(100, 100), white);
    // White, black and a few blended pixels at the two edges. An edge that grew softer with the
    // scale of 4 would add more shades.
    EXPECT_LE(Distinct(large, 100), 1 + 4);
}

TEST_F(WorldDrawingTest, MeshesAndTextTakeTheirPlaceAmongTheSprites)
{
    const Ref<Node> square = Spawn(R"(
position: [0, 0, 1]
MeshFilter: {mesh: {vertices: [[-0.5, -0.5, 0], [-0.5, 0.5, 0], [0.5, 0.5, 0], [0.5, -0.5, 0]], triangles: [0, 1, 2, 0, 2, 3]}}
MeshRenderer: {color: '#0000ff'}
)");
    Spawn("{position: [0, 0, 0.5], TextMesh: {text: 口, fontSize: 60, color: '#ff0000'}}");
    const Picture shot = Shot();
    // The square spans pixels 50 to 150, so this one is inside it and the next is outside.
    EXPECT_EQ(shot.At(60, 60), blue);
    EXPECT_EQ(shot.At(40, 40), black);
    // The character's left stroke, in front of the square.
    int stroke = 70;
    // Where the stroke lies depends on the font, so the row is searched for the first pure red
    // pixel.
    while (stroke < 100 && shot.At(stroke, 100) != red)
        ++stroke;
    ASSERT_LT(stroke, 100);

    square->SetLocalPosition({0, 0, 0});
    // At z 0 the square is nearer than the text at 0.5 and hides the stroke.
    EXPECT_EQ(Shot().At(stroke, 100), blue);
}

TEST_F(WorldDrawingTest, AShotCanBeWrittenAsAPngAndReadBack)
{
    Show("sprite: halves");
    const Picture shot = Shot();
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "ringpath-shot-test.png";
    shot.SavePng(file);
    const Picture read = Picture::Load(file);
    std::filesystem::remove(file);
    // PNG keeps pixels without loss, so the comparison can be exact.
    EXPECT_TRUE(read == shot);
    EXPECT_EQ(Renderer::Capture(camera, {1, 1}).Size(), Vector2Int(1, 1));
}

TEST_F(WorldDrawingTest, ParticlesAreBornDrawnAndDie)
{
    // At speed 0 the particles stay at the origin, where a size of 0.3 covers 30 pixels around the
    // centre.
    Spawn("{ParticleSystem: {duration: 0.1, bursts: [{time: 0, count: 20}], lifetime: 0.3, speed: 0, "
          "size: 0.3, colorOverLife: ['#ffffff']}}");
    Step(2);
    EXPECT_EQ(Shot().At(100, 100), white);
    // Half a second is longer than the lifetime of 0.3, so all the particles of the burst are
    // gone.
    StepSeconds(0.5f);
    EXPECT_EQ(Shot().At(100, 100), black);
}

} // namespace
} // namespace ringpath
