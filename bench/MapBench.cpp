#include "BenchEngine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/map/GameProgress.h"
#include "game/exploration/map/Loop.h"
#include "game/exploration/map/MapController.h"
#include "game/hub/GameContent.h"

namespace ringpath {
namespace {

using game::GameContent;
using game::MapController;

/// A frame of an expedition on the first map while the wolf walks its ring: the walk, the hops, the blocks that pop
/// in and sway, the heads-up, the inventory and the backdrop, from the frame's updates to the finished draw list.
void map_frame(benchmark::State& state)
{
    BenchEngine game;
    game::PrefabManager::LoadPrefabs();
    Scenes::Load("Main");
    game.Step();
    game.Step();
    const Ref<game::GameProgress> progress = GameContent::Context().gameProgress;
    if (!progress || !progress->loop)
        return Check(state, false);
    progress->loop->SetPause(false);
    const DrawList* list = nullptr;
    const Object window;
    Renderer::OnFrame().Add(&window, [&](const DrawList& built) { list = &built; });
    const Vector2Int start = progress->loop->currentCoordinate();
    int moved = 0;
    for (auto _ : state) {
        game.Step();
        if (progress->loop && progress->loop->currentCoordinate() != start)
            ++moved;
    }
    if (!list)
        return Check(state, false);
    state.counters["draw_calls"] = list->DrawCalls();
    state.counters["vertices"] = static_cast<double>(list->Vertices().size());
    // Thirty-six tiles show, four corners apiece.
    Check(state, list->Vertices().size() >= 36 * 4 && (state.iterations() < 120 || moved > 0));
}
BENCHMARK(map_frame)->Unit(benchmark::kMillisecond);

/// From the base to the first frame of the map chosen at the portal: the scene change, the grid, the first lap's
/// plan and blocks, the hero and the walk. The snapshot that the portal writes before is not part of it.
void enter_map(benchmark::State& state)
{
    BenchEngine game;
    game::PrefabManager::LoadPrefabs();
    const Ref<game::MapConfig> map = MapController::LoadMapConfig("云杉原野");
    bool entered = static_cast<bool>(map);
    for (auto _ : state) {
        state.PauseTiming();
        Scenes::Load("Building");
        game.Step();
        game.Step();
        state.ResumeTiming();
        MapController::SetTargetMap(map, game::PortalEntryType::FromStart, 0);
        Scenes::Load("Main");
        game.Step();
        const Ref<MapController> controller = GameContent::Context().mapCtrl;
        entered = entered && controller && controller->currentPreview() && GameContent::Context().gameProgress;
    }
    Check(state, entered);
}
BENCHMARK(enter_map)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ringpath
