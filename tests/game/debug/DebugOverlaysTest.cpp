/*
 * Feeds log messages and frames of chosen lengths to two on-screen overlays and compares the text
 * they would show. The console is filled through the global `Log` and the counter through the
 * frame times given to `Step`.
 */
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/debug/DynamicConsole.h"
#include "game/debug/FPSDisplay.h"
#include "support/EngineTest.h"

#include <stdexcept>

namespace ringpath::game {
namespace {

using DebugOverlaysTest = EngineTest;

TEST_F(DebugOverlaysTest, TheConsoleListsTheLastThirtyLinesLogsFirstAndLeavesOutExceptions)
{
    const Ref<DynamicConsole> console = Node::Create("Console")->Add<DynamicConsole>();
    Step();
    for (int i = 0; i < 20; ++i)
        Log::Info("第{}行", i);
    for (int i = 0; i < 15; ++i)
        Log::Error("错{}", i);
    Log::Warning("小心");
    Log::Exception("场景", std::make_exception_ptr(std::runtime_error("炸了")));
    TakeErrors();

    const std::vector<std::string> all = console->VisibleLines("All");
    ASSERT_EQ(all.size(), 30u);
    EXPECT_EQ(all.front(), "[Log] 第6行");
    EXPECT_EQ(all[13], "[Log] 第19行");
    EXPECT_EQ(all[14], "[Warning] 小心");
    EXPECT_EQ(all.back(), "[Error] 错14");
    EXPECT_THAT(console->VisibleLines("Error"), testing::SizeIs(15));
    EXPECT_THAT(console->VisibleLines("Warning"), testing::ElementsAre("[Warning] 小心"));
    EXPECT_THAT(console->errorMessages, testing::Not(testing::Contains(testing::HasSubstr("炸了"))));

    // A console whose node is inactive takes in no new messages, and the old ones stay readable.
    console->GetNode()->SetActive(false);
    Log::Info("关着");
    EXPECT_EQ(console->VisibleLines("Log").back(), "[Log] 第19行");
}

// The rate is frames divided by the 2 s period: 7 + 2 frames give 4.5, shown as 4, while 5 + 6
// give 5.5, shown as 6. Quarters and eighths are exact in binary, so the sums reach 2 without
// rounding error.
TEST_F(DebugOverlaysTest, TheFrameCounterShowsTheRoundedRateOfEachPeriodWithHalvesToEven)
{
    const Ref<Node> node = Spawn("{FPSDisplay: {text: Text, pollingTime: 2}, children: [{name: Text, Label: {}}]}");
    const Ref<Label> text = node->Find("Text")->Get<Label>();
    struct Case {
        int quarters, eighths;
        const char* shown;
    };
    // Each period is exactly 2 s of frames of a quarter and an eighth of a second.
    for (const auto [quarters, eighths, shown] : {Case{7, 2, "4 FPS"}, {5, 6, "6 FPS"}, {8, 0, "4 FPS"}}) {
        Step(quarters, 0.25f);
        Step(eighths, 0.125f);
        EXPECT_EQ(text->GetText(), shown) << quarters << " + " << eighths;
    }
}

} // namespace
} // namespace ringpath::game
