#include "BenchEngine.h"
#include "engine/scene/Resources.h"
#include "game/config/DataManager.h"
#include "game/config/MapConfig.h"
#include "game/config/PrefabManager.h"
#include "game/exploration/preview/MapPreviewGenerator.h"

namespace ringpath {
namespace {

using game::MapConfig;
using game::MapPreviewGenerator;

/// Planning one lap of the first chapter's map with its own tuning, its camps, boxes and drops, as the map controller
/// does after every lap; the depth runs through the map's thirty floors.
void plan_lap(benchmark::State& state)
{
    BenchEngine game;
    game::DataManager::Init();
    game::PrefabManager::LoadPrefabs();
    game.Step();
    const Ref<MapConfig> map = Resources::Load<MapConfig>("ScriptableObjects/MapConfig/云杉原野");
    if (!map)
        return Check(state, false);
    int depth = 0, cells = 0;
    for (auto _ : state) {
        const auto result = MapPreviewGenerator::Generate(map.Get(), depth, 20261229, map->tuningConfig.Get());
        cells += static_cast<int>(result->tiles.size());
        depth = (depth + 1) % map->maxDepth;
    }
    Check(state, cells == static_cast<int>(state.iterations()) * map->Size * map->Size);
}
BENCHMARK(plan_lap)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ringpath
