#include "BenchEngine.h"
#include "app/GameOptions.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "game/startup/PlayGameCanvas.h"
#include "game/startup/TapTapSDKManager.h"

#include <optional>

namespace ringpath {
namespace {

using game::PlayGameCanvas;
using game::TapTapSDKManager;

/// The play screen has run its first frame: its slot list and language pools exist.
bool PlayScreenShown()
{
    const Ref<PlayGameCanvas> screen = World::Find<PlayGameCanvas>();
    return screen && screen->存档槽Items.has_value();
}

/// A later launch, as the player's second start of the game: from the engine's start, through the silent login, the
/// compliance pass and the one-time load, to the play screen's first frame. The agreements were accepted and the
/// account remembered by a first launch on the same data folder; shutting down is outside the timing.
void later_launch_to_play_screen(benchmark::State& state)
{
    const ScratchFolder data;
    EngineOptions options = app::GameOptions();
    options.dataFolder = data.Path();
    options.seed = 1;
    {
        const Engine first(options);
        TapTapSDKManager::SetAgreedUserAgreement();
        TapTapSDKManager::SetAgreedPrivacyPolicy();
        TapTapSDKManager::AutoCreate();
        TapTapSDKManager::Instance()->Login().Result();
        Preferences::Save();
    }
    bool reached = true;
    int frames = 0;
    std::optional<Engine> engine;
    for (auto _ : state) {
        engine.emplace(options);
        for (frames = 0; frames < 600 && !PlayScreenShown(); ++frames)
            engine->Step(1.0f / 60);
        state.PauseTiming();
        reached = reached && PlayScreenShown();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    Check(state, reached);
}
BENCHMARK(later_launch_to_play_screen)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ringpath
