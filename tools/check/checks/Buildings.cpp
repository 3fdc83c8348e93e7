#include "check/Check.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "game/base/Build.h"
#include "game/config/DataManager.h"
#include "game/config/PrefabManager.h"

namespace ringpath::check {

namespace {

using namespace game;

} // namespace

/// Every building template carries one kind, named as the template, with its icon; every building but the founding
/// ones has a first-level row, and every row's building has a template.
RINGPATH_CHECK(EveryBuildingIsComplete)
{
    DataManager::Init();
    PrefabManager::LoadPrefabs();
    const PrefabManager::Templates& templates = PrefabManager::builds();
    for (const auto& [name, original] : templates) {
        const std::string place = "Build/" + name;
        const std::vector<Ref<Build>> kinds = original->GetAll<Build>();
        if (kinds.size() != 1) {
            Log::Error("{}: it must carry exactly one building kind", place);
            continue;
        }
        if (kinds.front()->BuildName() != name)
            Log::Error("{}: its buildName is \"{}\"", place, kinds.front()->BuildName());
        if (!kinds.front()->icon)
            Log::Error("{}: it has no icon", place);
        if (!std::ranges::count(FoundingBuildings, name) && !DataManager::BuildFormulaConfigData().contains(name))
            Log::Error("{}: configData/BuildFormulaConfig has no row for it", place);
    }
    for (const auto& [id, building] : DataManager::BuildFormulaConfigData())
        if (!templates.contains(id.substr(0, id.rfind('_'))))
            Log::Error("configData/BuildFormulaConfig {}: no building template has its name", id);
}

} // namespace ringpath::check
