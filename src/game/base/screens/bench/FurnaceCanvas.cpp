/*
 * Supplies what sets the furnace apart from the bench screen it derives from: its settings, its
 * recipe rows and its singleton access.
 */
#include "game/base/screens/bench/FurnaceCanvas.h"

#include "game/base/crafting/CraftingStationType.h"

namespace ringpath::game {

RINGPATH_REGISTER(FurnacePanel)
RINGPATH_REGISTER(FurnaceUnit)
RINGPATH_REGISTER(FurnaceCanvas)

const BenchSettings FurnaceCanvas::settings{
    .buildName = "熔炉",
    .station = CraftingStationType::Furnace,
    .entersLocked = false,
    .filter = BenchFilter::None,
    .dimsFrame = true,
    .countsSingleResult = true,
    .describe = DescribeNumbers::None,
    .burnsFuel = true,
    .fuelFormat = "燃料\n{0:F0}秒",
    .craftTime = BenchCraftTime::Building,
    .craftLabel = "冶炼",
    .missingActorWarning = "缺少英雄或熔炉实例，无法冶炼。",
    .badRequestWarning = "冶炼参数不足，无法开始冶炼。",
    .missingMaterialsWarning = "材料不足，无法冶炼 {0}",
    .startedLog = "🔥 开始冶炼 {0}，加入队列",
    .cancelLog = "取消冶炼: ",
    .missingProductWarning = "未找到物品数据：",
    .freshOpening = false,
    .hidesInventoryTooltip = false,
};

void FurnaceCanvas::GetSingleton(Callback<void(Ref<FurnaceCanvas>)> callback)
{
    // The base must be named here, because this class's own GetSingleton hides the base's
    // template.
    BaseCanvas::GetSingleton<FurnaceCanvas>(std::move(callback));
}

const std::vector<const CraftFormulaConfig*>& FurnaceCanvas::FurnaceFormulas()
{
    // Rows are requested by the building name in the settings, so changing that name also changes
    // which recipes are asked for.
    return RowsOnce<FurnaceCanvas>(settings.buildName);
}

} // namespace ringpath::game
