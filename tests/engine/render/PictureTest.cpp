#include "engine/render/Picture.h"

#include "engine/render/Sprite.h"
#include "engine/render/text/Fonts.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

constexpr Color32 red{255, 0, 0, 255};
constexpr Color32 blue{0, 0, 255, 255};
constexpr Color32 clear{0, 0, 0, 0};

/// Left half `left`, right half `right`.
Picture Halves(Vector2Int size, Color32 left, Color32 right)
{
    Picture picture(size, left);
    for (int y = 0; y < size.y; ++y)
        for (int x = size.x / 2; x < size.x; ++x)
            picture.At(x, y) = right;
    return picture;
}

// Emoji are resized for every size at which an icon is drawn, so resizing is our own and quick; it must still keep
// colours where they were and let clear pixels lend none.
TEST(PictureTest, ResizingKeepsEachColourOnItsSideAndClearPixelsLendNone)
{
    struct Case {
        Vector2Int from;
        Vector2Int to;
    };
    for (const Case& each : {Case{{128, 128}, {37, 51}}, {{40, 40}, {10, 10}}, {{16, 8}, {48, 20}}, {{6, 6}, {1, 1}}}) {
        SCOPED_TRACE(fmt::format("{} x {} to {} x {}", each.from.x, each.from.y, each.to.x, each.to.y));
        const Picture uniform = Picture(each.from, Color32{90, 140, 200, 180}).Resized(each.to);
        ASSERT_EQ(uniform.Size(), each.to);
        EXPECT_EQ(uniform, Picture(each.to, Color32{90, 140, 200, 180}));
        if (each.to.x < 4)
            continue;

        // Beyond a quarter of the way across, only one side's pixels are near enough to count.
        const Picture halves = Halves(each.from, red, blue).Resized(each.to);
        const Picture fading = Halves(each.from, red, clear).Resized(each.to);
        for (int y = 0; y < each.to.y; ++y) {
            EXPECT_EQ(halves.At(0, y), red);
            EXPECT_EQ(halves.At(each.to.x - 1, y), blue);
            EXPECT_EQ(fading.At(each.to.x - 1, y), clear);
            for (int x = 0; x < each.to.x; ++x) {
                const Color32 pixel = fading.At(x, y);
                EXPECT_TRUE(pixel.a == 0 ? pixel == clear : (pixel == Color32{255, 0, 0, pixel.a})) << x;
            }
        }
    }
}

struct LayeredPictureTest : EngineTest {};

// Each emoji's PNG is decoded once; what is kept must be that emoji's own picture every time.
TEST_F(LayeredPictureTest, AnEmojiIsTheSamePictureEveryTimeAndNoOtherEmojisPicture)
{
    Fonts& fonts = Fonts::Instance();
    const Picture fire = fonts.EmojiPicture("🔥");
    const Picture box = fonts.EmojiPicture("📦");
    EXPECT_FALSE(fire.IsEmpty());
    EXPECT_NE(fire, box);
    EXPECT_EQ(fonts.EmojiPicture("🔥"), fire);
    EXPECT_EQ(fonts.EmojiPicture("📦"), box);
}

// Opaque pixels of a layer are copied and clear ones skipped, without blending; what is partly clear still blends.
TEST_F(LayeredPictureTest, AnOpaqueLayerCoversWhatLiesBelowAndAHalfClearOneMixesWithIt)
{
    AddContent("stack.yaml", "{asset: Sprite, size: 40, layers: [{shape: {fill: '#ff0000'}},"
                             " {shape: {fill: '#0000ff'}, scale: 0.5},"
                             " {shape: {fill: '#ffffff80'}, scale: 0.5, offset: [10, 10]}]}");
    const Picture picture = Resources::Load<Sprite>("stack")->Rasterize({40, 40});
    // The blue square covers the middle, 10 to 30; the half-clear white one the top right quarter.
    EXPECT_EQ(picture.At(2, 38), red);
    EXPECT_EQ(picture.At(15, 25), blue);
    EXPECT_EQ(picture.At(35, 5), (Color32{255, 128, 128, 255}));
    EXPECT_EQ(picture.At(25, 15), (Color32{128, 128, 255, 255}));
}

} // namespace
} // namespace ringpath
