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
