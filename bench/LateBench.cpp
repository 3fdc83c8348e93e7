// The game's speed as a player of a late save meets it: each benchmark measures one figure that the player feels, on
// the whole content and the late save that the campaign bot left.
#include "BenchEngine.h"
#include "LateGame.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "game/base/Build.h"
#include "game/base/screens/BuildSceneCanvas.h"
#include "game/presentation/screens/BaseCanvas.h"
#include "game/save/SaveManager.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <fstream>
#include <map>

extern char** environ;

namespace ringpath {
namespace {

using namespace game;
using Clock = std::chrono::steady_clock;

/// The worst draw calls of the frames seen.
struct DrawCalls {
    int most = 0;

    void See(const LateGame& game)
    {
        if (const DrawList* list = game.LastList())
            most = std::max(most, list->DrawCalls());
    }
};

/// Every building of the base, and the quest, backpack, hero and settings buttons of its heads-up, opened in turn: the
/// frames from the tap until the screen is open, and those of its close. Gives how many screens opened.
int OpenEveryScreen(LateGame& game, const std::function<void(Clock::duration)>& onFrame,
                    const std::function<void(const std::string& screen)>& onOpened = {})
{
    const auto settle = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame)
            onFrame(game.Step());
    };
    const Ref<CanvasManager> canvases = CanvasManager::Singleton();
    const auto closeAll = [&] {
        canvases->CloseAllUI();
        settle(30);
    };
    std::vector<std::function<void()>> openers;
    for (const Ref<Node>& top : World::TopNodes())
        for (const Ref<Build>& build : top->GetAllInChildren<Build>(Search::IncludeInactive))
            openers.emplace_back([build] {
                if (build)
                    build->Interact(nullptr);
            });
    for (void (BuildSceneCanvas::*click)() :
         {&BuildSceneCanvas::OnQuestButtonClick, &BuildSceneCanvas::OnBackpackButtonClick,
          &BuildSceneCanvas::OnHeroButtonClick, &BuildSceneCanvas::OnSetupButtonClick})
        openers.emplace_back([click] {
            if (const Ref<BuildSceneCanvas> hud = World::Find<BuildSceneCanvas>())
                (hud.Get()->*click)();
        });
    int opened = 0;
    for (const auto& open : openers) {
        open();
        for (int frame = 0; frame < 60 && !canvases->HasAnyPanelOpen(); ++frame)
            onFrame(game.Step());
        settle(30);
        std::string screen;
        if (canvases->HasAnyPanelOpen()) {
            ++opened;
            const auto& top = canvases->PopupPanels().empty() ? canvases->FullPanels() : canvases->PopupPanels();
            screen = top.back() ? top.back()->GetNode()->Name() : "";
        }
        closeAll();
        if (onOpened && !screen.empty())
            onOpened(screen);
    }
    return opened;
}

/// Walks the first chapter's map at top speed for that many frames, as a player who taps on past each of its screens.
void Walk(LateGame& game, int frames, const std::function<void(Clock::duration, bool inBattle)>& onFrame)
{
    for (int frame = 0; frame < frames; ++frame) {
        LateGame::KeepWalking();
        const Clock::duration took = game.Step();
        onFrame(took, LateGame::IsInBattle());
    }
}

/// From the spawn of the game's process without a window to its play screen, on a copy of the late save; the
/// driver's script ends the game there, and its shutdown is counted too.
void late_process_start_to_play_screen(benchmark::State& state)
{
    const std::filesystem::path driver =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ringpath-drive";
    const ScratchFolder scripts;
    scripts.Write("play-screen.play", fmt::format("saves \"{}\"\nwait-for \"开始游戏\" 10\n", lateSave.string()));
    const std::string script = (scripts.Path() / "play-screen.play").string();
    bool reached = true;
    for (auto _ : state) {
        std::vector<char*> arguments{const_cast<char*>(driver.c_str()), const_cast<char*>(script.c_str()), nullptr};
        pid_t child = 0;
        int status = -1;
        if (posix_spawn(&child, driver.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
            waitpid(child, &status, 0) != child)
            return Check(state, false);
        reached = reached && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    Check(state, reached);
}
BENCHMARK(late_process_start_to_play_screen)->Unit(benchmark::kMillisecond)->Iterations(20);

/// From the engine's start on the late save to the play screen's first frame, within this process.
void late_launch_to_play_screen(benchmark::State& state)
{
    bool reached = true;
    for (auto _ : state) {
        auto game = std::make_unique<LateGame>();
        reached = reached && game->StepUntil(LateGame::ShowsPlayScreen);
        // The shutdown is outside the timing.
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    Check(state, reached);
}
BENCHMARK(late_launch_to_play_screen)->Unit(benchmark::kMillisecond)->Iterations(10);

/// Frames of the late base at its top speed, up to the finished draw list: each frame's time, its median and its
/// 99.9th percentile.
void late_frame_base_top_speed(benchmark::State& state)
{
    LateGame game;
    if (!game.EnterBase())
        return Check(state, false);
    LateGame::SetTopSpeed();
    game.Step(60);
    FrameTimes times;
    DrawCalls calls;
    for (auto _ : state) {
        times.Add(game.Step());
        calls.See(game);
    }
    times.Report(state);
    state.counters["draw_calls_max"] = calls.most;
    state.counters["vertices"] = game.LastList() ? static_cast<double>(game.LastList()->Vertices().size()) : 0;
    Check(state, game.LastList() && game.LastList()->Vertices().size() > 100);
}
BENCHMARK(late_frame_base_top_speed)->Unit(benchmark::kMillisecond)->Iterations(3000);

/// Frames of an expedition on the first chapter's map at top speed from the late save, walk and battles alike, up
/// to the finished draw list; those of the battles also on their own.
void late_frame_expedition_top_speed(benchmark::State& state)
{
    LateGame game;
    if (!game.EnterBase() || !game.EnterMap())
        return Check(state, false);
    LateGame::SetTopSpeed();
    FrameTimes all, battles;
    DrawCalls calls;
    for (auto _ : state) {
        LateGame::KeepWalking();
        const Clock::duration took = game.Step();
        all.Add(took);
        if (LateGame::IsInBattle())
            battles.Add(took);
        calls.See(game);
    }
    all.Report(state);
    battles.Report(state, "battle_");
    state.counters["draw_calls_max"] = calls.most;
    Check(state, battles.Count() > 100);
}
BENCHMARK(late_frame_expedition_top_speed)->Unit(benchmark::kMillisecond)->Iterations(12000);

/// The first opening of each screen that the late base offers, in a fresh launch each time: the longest frame from
/// the tap until the screen stands open and closed again.
void late_first_open_screens(benchmark::State& state)
{
    FrameTimes times;
    int opened = 0;
    // Per screen, the longest of its frames in any launch.
    std::map<std::string, double> worst;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<LateGame>();
        const bool inBase = game->EnterBase();
        state.ResumeTiming();
        double longest = 0;
        const auto onFrame = [&](Clock::duration frame) {
            times.Add(frame);
            longest = std::max(longest, std::chrono::duration<double, std::milli>(frame).count());
        };
        const auto onOpened = [&](const std::string& screen) {
            worst[screen] = std::max(worst[screen], std::exchange(longest, 0));
        };
        opened = inBase ? OpenEveryScreen(*game, onFrame, onOpened) : 0;
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    times.Report(state);
    state.counters["screens"] = opened;
    state.counters["screens_over_16ms"] =
        static_cast<double>(std::ranges::count_if(worst, [](const auto& screen) { return screen.second > 16; }));
    if (state.thread_index() == 0)
        for (const auto& [screen, milliseconds] : worst)
            fmt::print(stderr, "  {:<24} {:6.2f} ms\n", screen, milliseconds);
    Check(state, opened >= 12);
}
BENCHMARK(late_first_open_screens)->Unit(benchmark::kMillisecond)->Iterations(3);

/// A snapshot of the late game in the base, as the bed or a portal writes it: captured, written, flushed and renamed.
void late_snapshot(benchmark::State& state)
{
    LateGame game;
    if (!game.EnterBase())
        return Check(state, false);
    const Ref<SaveManager> saves = SaveManager::Instance();
    bool saved = true;
    for (auto _ : state) {
        const Task save = saves->SaveSnapshotAsync();
        saved = saved && save.IsDone() && save.HasSucceeded();
        state.PauseTiming();
        game.Step();
        state.ResumeTiming();
    }
    Check(state, saved && !saves->GetSnapshots(0).empty());
}
BENCHMARK(late_snapshot)->Unit(benchmark::kMillisecond)->Iterations(30);

/// The draw calls of the most costly frame of the late base, each of its screens open, and an expedition.
void late_draw_calls_per_frame(benchmark::State& state)
{
    DrawCalls calls;
    for (auto _ : state) {
        LateGame game;
        if (!game.EnterBase())
            return Check(state, false);
        OpenEveryScreen(game, [&](Clock::duration) { calls.See(game); });
        if (!game.EnterMap())
            return Check(state, false);
        LateGame::SetTopSpeed();
        Walk(game, 3000, [&](Clock::duration, bool) { calls.See(game); });
    }
    state.counters["draw_calls_max"] = calls.most;
    Check(state, calls.most > 0);
}
BENCHMARK(late_draw_calls_per_frame)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The resident memory of this process without a window.
double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// The megabytes of the pictures and glyphs that the atlas keeps.
double AtlasMegabytes()
{
    std::size_t bytes = 0;
    for (const Atlas::Patch& patch : Atlas::Instance().Patches())
        bytes += patch.pixels.Pixels().size_bytes();
    return static_cast<double>(bytes) / (1024 * 1024);
}

/// The late game's memory over a hundred expeditions and returns home at top speed, without a window: resident, and
/// what the atlas keeps of it, after the first, the tenth, the thirtieth and the hundredth.
void late_resident_memory(benchmark::State& state)
{
    constexpr std::array sampledTrips{1, 10, 30, 100};
    std::array<double, sampledTrips.size()> resident{};
    std::array<double, sampledTrips.size()> atlas{};
    bool walked = true;
    for (auto _ : state) {
        LateGame game;
        walked = game.EnterBase();
        for (int trip = 1; trip <= sampledTrips.back() && walked; ++trip) {
            walked = game.EnterMap();
            LateGame::SetTopSpeed();
            Walk(game, 2400, [](Clock::duration, bool) {});
            walked = walked && game.ReturnToBase();
            if (const auto sampled = std::ranges::find(sampledTrips, trip); sampled != sampledTrips.end()) {
                const auto slot = static_cast<std::size_t>(sampled - sampledTrips.begin());
                resident[slot] = ResidentMegabytes();
                atlas[slot] = AtlasMegabytes();
            }
        }
    }
    for (std::size_t slot = 0; slot < sampledTrips.size(); ++slot) {
        state.counters[fmt::format("resident_{}_mb", sampledTrips[slot])] = resident[slot];
        state.counters[fmt::format("atlas_{}_mb", sampledTrips[slot])] = atlas[slot];
    }
    Check(state, walked && resident.back() > 0);
}
BENCHMARK(late_resident_memory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace ringpath
