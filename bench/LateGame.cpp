/*
 * Drives a whole game from a late save for the benchmarks: it starts the engine on a copy of the
 * save, moves between play screen, base and map, and times single frames. Each move triggers a
 * scene change and then steps frames until a condition holds or the frame limit runs out, so
 * callers must look at the returned bool. EnterBase comes first, since it starts from the play
 * screen; KeepWalking is meant to be called before each frame on the map.
 */
#include "LateGame.h"

#include "app/GameOptions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "game/combat/BattleController.h"
#include "game/combat/GameSpeedController.h"
#include "game/exploration/blocks/screens/SubMapEntryCanvas.h"
#include "game/exploration/camp/screens/DefeatCanvas.h"
#include "game/exploration/camp/screens/EvacPointCanvas.h"
#include "game/exploration/map/GameProgress.h"
#include "game/exploration/map/Loop.h"
#include "game/exploration/map/MapController.h"
#include "game/exploration/screens/MysteriousMerchantCanvas.h"
#include "game/hub/GameContent.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/startup/Loading.h"
#include "game/startup/PlayGameCanvas.h"

#include <algorithm>

namespace ringpath {
namespace {

using namespace game;
using Clock = std::chrono::steady_clock;

// Gives the screen only while it is open; one that is loaded but closed counts as absent, like one
// not loaded.
template <class Screen>
Ref<Screen> OpenScreen()
{
    const Ref<Screen> screen = BaseCanvas::Loaded<Screen>();
    return screen && screen->IsOpen() ? screen : nullptr;
}

EngineOptions LateOptions(const std::filesystem::path& folder)
{
    EngineOptions options = app::GameOptions();
    options.dataFolder = folder;
    options.seed = 3;
    // A day after the save was written.
    options.wallClockStart = 1'750'086'400;
    return options;
}

} // namespace

void FrameTimes::Add(Clock::duration frame)
{
    milliseconds.push_back(std::chrono::duration<double, std::milli>(frame).count());
}

double FrameTimes::Quantile(double share)
{
    if (milliseconds.empty())
        return 0;
    // The index is cut to the last element. With four frames, a share of 0.5 gives index 2, the
    // upper of the two middle ones, and a share of 1 gives 4, cut to 3, the longest.
    const auto at =
        milliseconds.begin() + static_cast<std::ptrdiff_t>(std::min(share * static_cast<double>(milliseconds.size()),
                                                                    static_cast<double>(milliseconds.size() - 1)));
    // Partly reorders the stored times, so their frame order is lost after the first call.
    std::nth_element(milliseconds.begin(), at, milliseconds.end());
    return *at;
}

void FrameTimes::Report(benchmark::State& state, const std::string& prefix)
{
    // The prefix keeps two sets apart in one benchmark, as in battle_median_ms. Without frames the
    // times are reported as 0.
    state.counters[prefix + "frames"] = static_cast<double>(Count());
    state.counters[prefix + "median_ms"] = Quantile(0.5);
    state.counters[prefix + "p999_ms"] = Quantile(0.999);
    state.counters[prefix + "max_ms"] = Quantile(1);
}

LateGame::LateGame() : window(std::make_unique<Object>())
{
    // The copy must be complete before the engine starts on that folder; the stored save itself is
    // left as it was.
    std::filesystem::copy(lateSave, data.Path(), std::filesystem::copy_options::recursive);
    engine = std::make_unique<Engine>(LateOptions(data.Path()));
    // Keeps the address of the list, not a copy of it. The window object serves as the listener's
    // key.
    Renderer::OnFrame().Add(window.get(), [this](const DrawList& built) { list = &built; });
}

LateGame::~LateGame()
{
    // By member order the window would be destroyed before the engine; this ends the engine first,
    // while the window and the data folder still exist.
    engine.reset();
}

Clock::duration LateGame::Step()
{
    const Clock::time_point start = Clock::now();
    engine->Step(1.0f / 60);
    return Clock::now() - start;
}

void LateGame::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        Step();
}

bool LateGame::StepUntil(const std::function<bool()>& condition, int frames)
{
    // The condition is tested before each step, so one that already holds costs no frame. It is
    // asked again after the loop and should have no side effects.
    for (int frame = 0; frame < frames && !condition(); ++frame)
        Step();
    return condition();
}

bool LateGame::ShowsPlayScreen()
{
    const Ref<PlayGameCanvas> screen = World::Find<PlayGameCanvas>();
    return screen && screen->存档槽Items.has_value();
}

bool LateGame::EnterBase()
{
    if (!StepUntil(ShowsPlayScreen))
        return false;
    // No frame runs between the successful test and this call, so the screen is still there to be
    // found.
    World::Find<PlayGameCanvas>()->开始游戏OnClick();
    return ArriveInBase();
}

bool LateGame::ReturnToBase()
{
    Loading::LoadScene("Building");
    return ArriveInBase();
}

bool LateGame::ArriveInBase()
{
    // The result is taken before the extra frames, which run even when the wait has failed.
    const bool entered = StepUntil(
        [] { return Scenes::ActiveName() == "Building" && !Loading::isLoading() && GameContent::Context().buildCtrl; });
    // The base's own arrival: its buildings rise and the heads-up slides in.
    Step(120);
    return entered;
}

bool LateGame::EnterMap()
{
    const Ref<MapConfig> map = MapController::LoadMapConfig("云杉原野");
    if (!map)
        return false;
    // The target is set before the load begins, so that it is in place when the map's scene
    // starts.
    MapController::SetTargetMap(map, PortalEntryType::FromStart, 0);
    Loading::LoadScene("Main");
    // Waits for the loop as well as the scene, since KeepWalking reads its pause state.
    const bool entered = StepUntil([] {
        const Ref<GameProgress> progress = GameContent::Context().gameProgress;
        return Scenes::ActiveName() == "Main" && !Loading::isLoading() && progress && progress->loop;
    });
    Step(60);
    return entered;
}

void LateGame::SetTopSpeed()
{
    if (const Ref<GameSpeedController> speeds = GameSpeedController::Instance()) {
        // Each is held to its own highest.
        speeds->SetBattleSpeed(100);
        speeds->SetExploreSpeed(100);
        speeds->SetManorSpeed(100);
    }
}

// Handles at most one screen per call, the first open one in this order. While a defeat's ad runs
// or an evacuation settles its experience, the call does nothing and the later branches are not
// tried.
void LateGame::KeepWalking()
{
    if (const Ref<DefeatCanvas> defeat = OpenScreen<DefeatCanvas>()) {
        if (!defeat->IsAdRunning())
            defeat->OnConfirmLoseClicked();
    } else if (const Ref<EvacPointCanvas> evac = OpenScreen<EvacPointCanvas>()) {
        if (!evac->IsSettlingExp())
            evac->继续探索OnClick();
    } else if (const Ref<SubMapEntryCanvas> entrance = OpenScreen<SubMapEntryCanvas>()) {
        entrance->关闭按钮OnClick();
    } else if (const Ref<MysteriousMerchantCanvas> merchant = OpenScreen<MysteriousMerchantCanvas>()) {
        merchant->Close(false);
    } else if (const Ref<InventoryCanvas> loot = OpenScreen<InventoryCanvas>()) {
        loot->OnBackClick();
    } else if (const Ref<GameProgress> progress = GameContent::Context().gameProgress;
               progress && progress->loop && progress->loop->IsPaused()) {
        const Ref<CanvasManager> canvases = CanvasManager::Singleton();
        // The call is a toggle, so it is made only when the loop is paused, and not while an open
        // panel may be what holds it.
        if (!canvases || !canvases->HasAnyPanelOpen())
            progress->TogglePauseWithUI();
    }
}

bool LateGame::IsInBattle()
{
    const Ref<BattleController> battles = GameContent::Context().battleCtrl;
    // The controller can exist without a battle, so both are tested.
    return battles && battles->battle();
}

} // namespace ringpath
