/*
 * Checks how a 9:16 picture is fitted into a window and how points convert between the two.
 */
#include "engine/platform/Viewport.h"

#include <gmock/gmock.h>

namespace ringpath {
namespace {

TEST(ViewportTest, TheGameKeepsItsShapeBetweenBars)
{
    struct Case {
        Vector2Int window, size, corner;
    };
    // At 1000 x 960 the bars share 1000 - 540 = 460, so the corner is at 230. Even an empty window
    // gives a size of 1 x 1.
    for (const auto& [window, size, corner] : {Case{{1000, 960}, {540, 960}, {230, 0}},
                                               {{540, 1000}, {540, 960}, {0, 20}},
                                               {{1, 1}, {1, 1}, {0, 0}},
                                               {{0, 0}, {1, 1}, {0, 0}}}) {
        const Viewport viewport(window, window);
        EXPECT_EQ(viewport.Size(), size) << window.x;
        EXPECT_EQ(viewport.Corner(), corner) << window.x;
    }
}

TEST(ViewportTest, ADenseDisplayIsDrawnInPixelsAndPointedAtInPoints)
{
    const Viewport viewport({1000, 960}, {2000, 1920});
    EXPECT_EQ(viewport.Size(), Vector2Int(1080, 1920));
    // With two pixels a point, x is 240 * 2 - 460 = 20, and y is counted from the bottom: 1920 -
    // 10 * 2 = 1900.
    EXPECT_EQ(viewport.ToScreen({240, 10}), Vector2(20, 1900));
    EXPECT_FALSE(viewport.Contains(viewport.ToScreen({220, 10})));
    EXPECT_EQ(viewport.ToWindow({20, 1860, 100, 40}), (Rect{240, 10, 50, 20}));
}

} // namespace
} // namespace ringpath
