/*
 * Exercises the debug drawing tools and reads back what they leave: line segments in `DebugLines`,
 * pixels of a rendered capture, counts kept by timed callbacks, and image files on disk. A test
 * asks a tool for something, moves the frames on with `Step` or `StepSeconds`, then looks at the
 * result. `DebugLines` and the tool singletons are shared state, and lines of zero duration vanish
 * at the next frame, so geometry has to be read before stepping. The screen captures rely on the
 * camera that the fixture spawns facing the origin.
 */
#include "engine/core/Error.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/world/Camera.h"
#include "engine/render/world/DebugLines.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/storage/FileFaults.h"
#include "engine/storage/Files.h"
#include "engine/storage/UserFolders.h"
#include "game/debug/BGizmos.h"
#include "game/debug/CameraTools.h"
#include "game/debug/DebugTools.h"
#include "game/debug/GizmosTools.h"
#include "game/debug/ScreenshotManager.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

// Each component must differ by less than 1e-4. Exact equality would be too strict here, since the
// points come out of scaled float offsets.
MATCHER_P(IsNear, expected, "")
{
    return glm::all(glm::lessThan(glm::abs(arg - expected), Vector3(1e-4f)));
}

/// The debug lines and what draws with them, seen by a camera 10 units in front of the origin.
class DebugDrawingTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        camera = Spawn("{position: [0, 0, -10], Camera: {size: 5}}")->Get<Camera>();
    }

    // The points are copied out in list order, so a result taken before a `Step` can still be
    // compared after the lines themselves have gone.
    static std::vector<Vector3> Starts()
    {
        std::vector<Vector3> starts;
        for (const DebugLines::Line& line : DebugLines::Lines())
            starts.push_back(line.from);
        return starts;
    }

    Ref<Camera> camera;
};

// At size 2 the 23 lines split by glyph: indices 0 to 3 are the A, 4 to 14 the B and 15 to 22 the
// C, which is why 4 and 15 are looked at. The A and the space together move the pen on by 1.2 * 2
// = 2.4. The C has no such advance in x, because the line feed took the pen back, and it sits one
// size, 2, higher.
TEST_F(DebugDrawingTest, TextMovesThePenOnForSpacesAndBackAndUpForALineFeed)
{
    const Vector3 start{1, 2, 0};
    DebugTools::DebugDrawText("a b\nc", start, Color::white, 2, 0);
    const std::vector<Vector3> starts = Starts();
    // The A of five points, the B of twelve and the C of nine, each a line fewer than its points.
    ASSERT_EQ(starts.size(), 4u + 11u + 8u);
    EXPECT_THAT(starts[0], IsNear(start + Vector3(0.317f, 0.041f, 0) * 2.0f));
    EXPECT_THAT(starts[4], IsNear(start + Vector3(1.2f * 2 + 0.3f * 2, 0.05f * 2, 0)));
    EXPECT_THAT(starts[15], IsNear(start + Vector3(0.73f * 2, 2 + 0.85f * 2, 0)));
}

TEST_F(DebugDrawingTest, UnknownCharactersAreDrawnAsAnA)
{
    DebugTools::DebugDrawChar(U'狼', {}, Color::white, 1, 0);
    const std::vector<Vector3> wolf = Starts();
    // Drops the lines of the first glyph, whose duration is 0. Without this step the second list
    // would hold both glyphs and could not equal the first.
    Step();
    DebugTools::DebugDrawChar(U'A', {}, Color::white, 1, 0);
    EXPECT_THAT(Starts(), testing::ElementsAreArray(wolf));
}

TEST_F(DebugDrawingTest, ACircleLiesFlatOnTheGroundThroughItsPoints)
{
    // A circle of no segments adds no lines at all.
    GizmosTools::DrawHorizontalCircle({1, 0, 1}, 2, Color::white, 0);
    EXPECT_TRUE(DebugLines::Lines().empty());
    // Four segments of radius 2 around (1, 0, 1) join the quarter points (3, 0, 1), (1, 0, 3),
    // (-1, 0, 1) and (1, 0, -1), with y unchanged throughout.
    GizmosTools::DrawHorizontalCircle({1, 0, 1}, 2, Color::white, 4);
    ASSERT_EQ(DebugLines::Lines().size(), 4u);
    EXPECT_THAT(DebugLines::Lines()[0].from, IsNear(Vector3(3, 0, 1)));
    EXPECT_THAT(DebugLines::Lines()[0].to, IsNear(Vector3(1, 0, 3)));
    // The last segment ends where the first began, so the circle is closed.
    EXPECT_THAT(DebugLines::Lines()[3].to, IsNear(Vector3(3, 0, 1)));
    // Lines of no duration last until the next frame begins.
    Step();
    EXPECT_TRUE(DebugLines::Lines().empty());
}

TEST_F(DebugDrawingTest, LinesAreDrawnOverTheWorldForTheirTime)
{
    // Taken before the line is added, as the reference for pixels the line must not touch and for
    // the centre once the line has expired.
    const Picture bare = Renderer::Capture();
    DebugLines::Add({-5, 0, 0}, {5, 0, 0}, {1, 0, 0, 1}, 0.5f);
    // The camera looks straight at the origin, so the middle of the line falls on the middle of
    // the screen. A pixel 20 away in y shows that the line stays thin.
    const Vector2Int centre = Screen::Size() / 2;
    EXPECT_EQ(Renderer::Capture().At(centre.x, centre.y), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Renderer::Capture().At(centre.x, centre.y + 20), bare.At(centre.x, centre.y + 20));
    // 0.6 s is past the line's 0.5 s, so the centre has to show the bare world again.
    StepSeconds(0.6f);
    EXPECT_EQ(Renderer::Capture().At(centre.x, centre.y), bare.At(centre.x, centre.y));
}

// The first call comes at once and the next two at intervals of 1 s. The end callback does not
// come with the third call: at 2.5 s there are three calls and no end, at 3.5 s still three calls
// and one end.
TEST_F(DebugDrawingTest, AnInvokeOfThreeCallsOncePerIntervalAndThenEnds)
{
    int calls = 0;
    int ends = 0;
    const Ref<Node> owner = Node::Create("Owner");
    BGizmos::singleton()->AddInvoke(0, 3, 1, {owner, [&] { ++calls; }}, {owner, [&] { ++ends; }});
    // The checkpoints lie halfway between the expected calls, so a frame that falls slightly early
    // or late does not change the counts.
    struct Case {
        float until;
        int calls;
        int ends;
    };
    for (const auto [until, expected, ended] : {Case{0.5f, 1, 0}, {1.5f, 2, 0}, {2.5f, 3, 0}, {3.5f, 3, 1}}) {
        // `until` is a point in game time, not a length, so only the remainder is stepped. The
        // cases must therefore stay in rising order.
        StepSeconds(until - Time::Now());
        EXPECT_EQ(calls, expected) << until;
        EXPECT_EQ(ends, ended) << until;
    }
    // A finished invoke takes itself off the list of running ones.
    EXPECT_TRUE(BGizmos::singleton()->animDArray.empty());
}

TEST_F(DebugDrawingTest, AFailingDrawingIsLoggedAndTheOthersGoOn)
{
    int progressed = 0;
    const Ref<Node> owner = Node::Create("Owner");
    // The failing drawing is added before the good one, so a loop that ran them in that order and
    // stopped at the exception would leave `progressed` at 0.
    BGizmos::singleton()->AddUA(0, 1, {owner, [](float) { throw Error("画不出"); }});
    BGizmos::singleton()->AddUA(0, 1, {owner, [&](float) { ++progressed; }});
    Step();
    ExpectError("画不出");
    EXPECT_EQ(progressed, 1);
}

TEST_F(DebugDrawingTest, ScreenshotsAndCapturesAreKeptInTheDataFolder)
{
    bool kept = false;
    std::string path;
    const Ref<Node> owner = Node::Create("Owner");
    ScreenshotManager::Instance()->Capture({owner, [&](bool ok, const std::string& where) {
                                                kept = ok;
                                                path = where;
                                            }});
    // The outcome arrives through the callback while the frame runs, so `kept` and `path` are
    // meaningful only after this step.
    Step();
    ASSERT_TRUE(kept);
    EXPECT_TRUE(path.starts_with(UserFolders::Data().string()));
    EXPECT_EQ(Picture::SizeOfFile(path), Screen::Size());
    EXPECT_TRUE(WasLogged("截图已保存：" + path));

    // This capture takes the size asked for, 64 by 32, whereas the screenshot above has the size
    // of the screen.
    const Path capture = CameraTools::SaveRenderTextureFile(CameraTools::Capture(camera, Vector2Int(64, 32)));
    EXPECT_EQ(capture.parent_path(), UserFolders::Data() / CameraTools::Folder);
    EXPECT_EQ(Picture::SizeOfFile(capture), Vector2Int(64, 32));

    // Kept in a named variable so that the faults last to the end of the test. The successful
    // saves have to come before it.
    const FileFaults faults({.mode = FileFaults::Mode::FromThenOn});
    ScreenshotManager::Instance()->Capture({owner, [&](bool ok, const std::string& where) {
                                                kept = ok;
                                                path = where;
                                            }});
    Step();
    ExpectError("截图保存出错");
    // Both variables still held the results of the successful capture, so false and the empty path
    // prove that the callback ran again for the failure.
    EXPECT_FALSE(kept);
    EXPECT_EQ(path, "");
}

} // namespace
} // namespace ringpath::game
