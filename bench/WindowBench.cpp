#include "BenchEngine.h"
#include "LateGame.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Painter.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

namespace ringpath {
namespace {

using Clock = std::chrono::steady_clock;

/// A window of 540 x 960 with the game's OpenGL ES 3 context, and a painter that shows each frame's list in it as the
/// game's window does, without waiting for the display.
class PaintedWindow {
public:
    PaintedWindow()
    {
        // Without a display SDL would fall back on a driver that shows nothing, which measures no window.
        if (!std::getenv("DISPLAY") || SDL_Init(SDL_INIT_VIDEO) != 0)
            return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window.reset(
            SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, SDL_WINDOW_OPENGL));
        context = window ? SDL_GL_CreateContext(window.get()) : nullptr;
        if (context)
            SDL_GL_SetSwapInterval(0);
    }
    PaintedWindow(const PaintedWindow&) = delete;
    PaintedWindow& operator=(const PaintedWindow&) = delete;
    ~PaintedWindow()
    {
        if (context)
            SDL_GL_DeleteContext(context);
        window.reset();
        SDL_Quit();
    }

    bool IsOpen() const { return context != nullptr; }
    /// The painter must live within the launch whose atlas it mirrors.
    void Show(const Object& owner)
    {
        painter = std::make_unique<Painter>();
        Renderer::OnFrame().Add(&owner, [this](const DrawList& list) {
            SDL_PumpEvents();
            painter->Paint(list);
            SDL_GL_SwapWindow(window.get());
        });
    }
    void Hide() { painter.reset(); }

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, &SDL_DestroyWindow};
    SDL_GLContext context = nullptr;
    std::unique_ptr<Painter> painter;
};

/// Frames of the late game in a 540 x 960 window, each stepped, built, painted and swapped: the base at its top speed,
/// then an expedition at its top speed. Run it under Xvfb with LIBGL_ALWAYS_SOFTWARE=1 for Mesa's llvmpipe.
void window_540x960_llvmpipe(benchmark::State& state)
{
    PaintedWindow window;
    if (!window.IsOpen())
        return state.SkipWithError("no window with OpenGL ES 3: run it on a display, such as Xvfb's");
    FrameTimes base, expedition;
    {
        LateGame game;
        const Object owner;
        window.Show(owner);
        if (!game.EnterBase())
            return Check(state, false);
        LateGame::SetTopSpeed();
        bool inMap = false;
        std::int64_t frame = 0;
        for (auto _ : state) {
            // The first half in the base, the rest on the map.
            if (!inMap && frame++ == state.max_iterations / 2) {
                state.PauseTiming();
                inMap = game.EnterMap();
                LateGame::SetTopSpeed();
                state.ResumeTiming();
            }
            if (inMap)
                LateGame::KeepWalking();
            (inMap ? expedition : base).Add(game.Step());
        }
        window.Hide();
    }
    base.Report(state, "base_");
    expedition.Report(state, "map_");
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    Check(state, !expedition.IsEmpty());
}
BENCHMARK(window_540x960_llvmpipe)->Unit(benchmark::kMillisecond)->Iterations(2400)->UseRealTime();

} // namespace
} // namespace ringpath
