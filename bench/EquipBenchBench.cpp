/*
 * Times re-showing an equipment bench screen that is already open, together with the layout pass
 * that follows. Data, prefabs, the base scene, the bench and the opening of its screen are
 * prepared before the timed loop, so their cost stays out of the figure. After the loop the rows
 * are counted, and the run is reported as an error unless all two hundred are there and an entry
 * is selected.
 */
#include "BenchEngine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Layouts.h"
#include "game/base/Build.h"
#include "game/base/BuildController.h"
#include "game/base/crafting/CraftingManager.h"
#include "game/base/screens/bench/EquipBenchCanvas.h"
#include "game/base/screens/bench/EquipBenchUnit.h"
#include "game/config/DataManager.h"
#include "game/config/PrefabManager.h"
#include "game/hero/Hero.h"
#include "game/hub/GameContent.h"

namespace ringpath {
namespace {

using game::BaseCanvas;
using game::EquipBenchCanvas;
using game::EquipBenchUnit;

/// The equipment bench with two hundred recipes of the overlay, open in the base: one show, from the entries and
/// their costs to the laid-out list and detail, with a recipe selected.
void bench_open(benchmark::State& state)
{
    BenchEngine game;
    game::DataManager::Init();
    game::CraftingManager::AutoCreate();
    game::PrefabManager::LoadPrefabs();
    Scenes::Load("Building");
    game.Step();
    game.Step();
    const Ref<game::BuildController> builds = game::GameContent::Context().buildCtrl;
    const Ref<game::Build> bench = builds ? builds->CreateBuild("装备台", -1, 5) : nullptr;
    if (!bench)
        return Check(state, false);
    bench->Interact(nullptr);
    // Half a second of game time at the engine's step of 1/60, before the screen is expected to be
    // open.
    for (int frame = 0; frame < 30; ++frame)
        game.Step();
    const Ref<EquipBenchCanvas> screen = BaseCanvas::Loaded<EquipBenchCanvas>();
    if (!screen || !screen->IsOpen())
        return Check(state, false);
    const Ref<EquipBenchUnit> first = screen->equipPanel->contentRoot->GetInChildren<EquipBenchUnit>();
    // A missing first row is not reported here; the run then fails on the checks after the loop.
    if (first)
        first->button->Click();
    // No frame is stepped inside the loop, so the layout is rebuilt by an explicit call and counts
    // towards the time.
    for (auto _ : state) {
        screen->ShowBench(game::Hero::SceneHero(), bench);
        Layouts::RebuildAll();
    }
    int rows = 0;
    // Inactive children are skipped, and an entry whose ID has no item data adds nothing to the
    // count.
    for (const Ref<Node>& child : screen->equipPanel->contentRoot->Children())
        if (const Ref<EquipBenchUnit> unit = child->Get<EquipBenchUnit>(); unit && child->IsActiveSelf())
            rows += game::PrefabManager::GetItemData(unit->Entry().ID()) ? 1 : 0;
    state.counters["rows"] = rows;
    Check(state, rows == 200 && screen->equipPanel->SelectedEntry().has_value());
}
BENCHMARK(bench_open)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ringpath
