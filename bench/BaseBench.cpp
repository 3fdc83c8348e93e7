#include "BenchEngine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "game/base/BuildController.h"
#include "game/base/CardGridController.h"
#include "game/config/PrefabManager.h"
#include "game/hub/GameContent.h"

namespace ringpath {
namespace {

using game::BuildController;
using game::CardGridController;

/// A frame of a full base: twenty-seven cards on three pages, the grid, the heads-up screen and the backdrop, from
/// the frame's updates to the finished draw list.
void base_frame(benchmark::State& state)
{
    BenchEngine game;
    game::PrefabManager::LoadPrefabs();
    Scenes::Load("Building");
    game.Step();
    game.Step();
    const Ref<BuildController> builds = game::GameContent::Context().buildCtrl;
    const Ref<CardGridController> grid = CardGridController::Instance();
    if (!builds || !grid)
        return Check(state, false);
    const std::vector<std::string> names{"篝火", "熔炉", "工作台", "装备台", "仓库",   "信箱",  "研究台",
                                         "床",   "电视", "售货机", "附魔台", "维修台", "天赋台"};
    for (std::size_t next = 0; grid->BuildingCount() < grid->TotalGlobalSlots(); ++next)
        builds->CreateBuild(names[next % names.size()], -1, 1);
    const DrawList* list = nullptr;
    int frames = 0;
    const Object window;
    Renderer::OnFrame().Add(&window, [&](const DrawList& built) {
        list = &built;
        ++frames;
    });
    game.Step();
    for (auto _ : state)
        game.Step();
    if (!list)
        return Check(state, false);
    state.counters["cards"] = grid->BuildingCount();
    state.counters["draw_calls"] = list->DrawCalls();
    state.counters["vertices"] = static_cast<double>(list->Vertices().size());
    // Nine cards show, each a background, an icon and a name of two glyphs at least, four corners apiece.
    constexpr std::size_t leastVertices = 9 * (2 + 2) * 4;
    Check(state, grid->BuildingCount() == 27 && frames == static_cast<int>(state.iterations()) + 1 &&
                     list->Vertices().size() >= leastVertices);
}
BENCHMARK(base_frame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ringpath
