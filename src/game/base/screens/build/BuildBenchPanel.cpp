/*
 * Keeps the bench's rows in a pool that is created on first use from the template and content
 * root. Show needs the template and does nothing without it; each row gets its own copy of the
 * click callback.
 */
#include "game/base/screens/build/BuildBenchPanel.h"

#include "framework/pools/SelfGrowthPrefab.h"
#include "game/base/screens/build/BuildBenchUnit.h"

namespace ringpath::game {

RINGPATH_REGISTER(BuildBenchPanel)

framework::SelfGrowthPrefab<BuildBenchUnit>& BuildBenchPanel::Units()
{
    if (!unitPool)
        unitPool = std::make_shared<framework::SelfGrowthPrefab<BuildBenchUnit>>(Ref<BuildBenchUnit>(unitTemplate),
                                                                                 contentRoot.WasSet());
    return *unitPool;
}

void BuildBenchPanel::Show(const std::vector<BuildBenchEntry>& entries, Callback<void(BuildBenchEntry)> onRequestBuild)
{
    if (!unitTemplate)
        return;
    Units().DestroyAllGC();
    for (const BuildBenchEntry& entry : entries)
        Units().GetNext(true)->Bind(entry, onRequestBuild);
}

void BuildBenchPanel::SetUnitsInteractable(bool interactable)
{
    // Tests the pool itself instead of calling Units(), which would create one; before the first
    // Show there are no rows to switch.
    if (unitPool)
        unitPool->Foreach([&](BuildBenchUnit& unit) { unit.SetInteraction(interactable); });
}

} // namespace ringpath::game
