/*
 * Times showing one confirmation dialog over and over, up to its finished layout. The dialog is
 * obtained once before the loop, and each round must leave it closed for the next.
 */
#include "BenchEngine.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layouts.h"
#include "game/presentation/screens/ConfirmCanvas.h"

namespace ringpath {
namespace {

using game::BaseCanvas;
using game::ConfirmCanvas;

/// The confirmation, once loaded: asked, opened and laid out, then closed outside the timing.
void open_screen(benchmark::State& state)
{
    BenchEngine game;
    ConfirmCanvas::GetSingleton(nullptr);
    game.Step();
    const Ref<ConfirmCanvas> dialog = BaseCanvas::Loaded<ConfirmCanvas>();
    bool laidOut = dialog.WasSet();
    for (auto _ : state) {
        ConfirmCanvas::Show("拆除", "拆掉这座篝火吗？", nullptr, nullptr);
        Layouts::RebuildAll();
        state.PauseTiming();
        laidOut = laidOut && dialog->GetNode()->IsActive() && dialog->contentText->GetText() == "拆掉这座篝火吗？" &&
                  dialog->contentText->GetRectTransform()->Width() > 0;
        dialog->Close(false);
        // The dialog has 15 frames to become inactive. One that is still active after them turns
        // laidOut false for good, as later rounds only combine with it.
        for (int frame = 0; frame < 15; ++frame)
            game.Step();
        laidOut = laidOut && !dialog->GetNode()->IsActive();
        state.ResumeTiming();
    }
    Check(state, laidOut);
}
BENCHMARK(open_screen)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ringpath
