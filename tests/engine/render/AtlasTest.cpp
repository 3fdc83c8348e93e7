#include "engine/render/Atlas.h"

#include <gtest/gtest.h>

namespace ringpath {
namespace {

// A growing list of patches once copied every picture that it held, which cost a frame tens of milliseconds as soon
// as a few hundred glyphs and sprites were in the atlas.
TEST(AtlasTest, GrowingKeepsThePixelsOfEarlierPatchesWhereTheyWere)
{
    Atlas atlas;
    atlas.Add(Picture({64, 64}, Color32{200, 10, 10, 255}), Edge::Clamped);
    const Color32* first = atlas.Patches().back().pixels.Pixels().data();
    const std::size_t earlier = atlas.Patches().size();
    for (int each = 0; each < 500; ++each)
        atlas.Add(Picture({8, 8}, Color32{10, 200, 10, 255}), Edge::Soft);

    ASSERT_EQ(atlas.Patches().size(), earlier + 500);
    const Atlas::Patch& patch = atlas.Patches()[earlier - 1];
    EXPECT_EQ(patch.pixels.Pixels().data(), first);
    // With its gutter, multiplied by its alpha.
    EXPECT_EQ(patch.pixels.Size(), Vector2Int(66, 66));
    EXPECT_EQ(patch.pixels.At(0, 0), (Color32{200, 10, 10, 255}));
}

// The gutter repeats the outermost pixels of what is clamped and is clear around what is soft, multiplied by alpha.
TEST(AtlasTest, APatchHasItsPictureInsideAGutterOfOneTexel)
{
    constexpr Color32 a{255, 0, 0, 255}, b{0, 255, 0, 255}, c{0, 0, 255, 255}, d{200, 100, 50, 51};
    constexpr Color32 o{0, 0, 0, 0}, dd{40, 20, 10, 51};
    Picture picture({2, 2});
    picture.At(0, 0) = a;
    picture.At(1, 0) = b;
    picture.At(0, 1) = c;
    picture.At(1, 1) = d;
    const std::vector<Color32> clamped{a, a, b, b, a, a, b, b, c, c, dd, dd, c, c, dd, dd};
    const std::vector<Color32> soft{o, o, o, o, o, a, b, o, o, c, dd, o, o, o, o, o};
    for (const auto& [edge, expected] : {std::pair{Edge::Clamped, clamped}, std::pair{Edge::Soft, soft}}) {
        const Atlas::Patch patch = Atlas::Pad(picture, edge);
        ASSERT_EQ(patch.pixels.Size(), Vector2Int(4, 4));
        EXPECT_TRUE(std::ranges::equal(patch.pixels.Pixels(), expected)) << (edge == Edge::Soft ? "soft" : "clamped");
    }
}

TEST(AtlasTest, PicturesMoveWithoutThrowing)
{
    static_assert(std::is_nothrow_move_constructible_v<Picture> && std::is_nothrow_move_assignable_v<Picture>);
    Picture moved({3, 2}, Color32{1, 2, 3, 4});
    const Color32* pixels = moved.Pixels().data();
    const Picture target = std::move(moved);
    EXPECT_EQ(target.Pixels().data(), pixels);
    EXPECT_EQ(target.Size(), Vector2Int(3, 2));
}

} // namespace
} // namespace ringpath
