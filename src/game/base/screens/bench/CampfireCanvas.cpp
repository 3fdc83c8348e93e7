/*
 * Sets up the shared bench screen as the campfire: one constant record supplies its texts, filter,
 * fuel and click names, while the overrides tie opening and closing to the tutorial. Opening tries
 * to start the campfire tutorial, a running one can hold the screen open, and closing tries to
 * start the quickbar tutorial. Without a tutorial system these steps do nothing.
 */
#include "game/base/screens/bench/CampfireCanvas.h"

#include "engine/core/Log.h"
#include "game/base/crafting/CraftingStationType.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {

RINGPATH_REGISTER(CampfirePanel)
RINGPATH_REGISTER(CampfireUnit)
RINGPATH_REGISTER(CampfireCanvas)

const BenchSettings CampfireCanvas::settings{
    .buildName = "篝火",
    .station = CraftingStationType::Campfire,
    .entersLocked = true,
    .filter = BenchFilter::MeatTag,
    .filterLabelPrefix = "food_filter_",
    .dimsFrame = true,
    .countsSingleResult = false,
    .describe = DescribeNumbers::Every,
    .describesQuality = false,
    .burnsFuel = true,
    .fuelFormat = "燃料: {0:F0}秒",
    .craftTime = BenchCraftTime::Building,
    .craftLabel = "烹饪",
    .missingActorWarning = "缺少英雄或篝火实例，无法制作食物。",
    .badRequestWarning = "制作参数不足，无法开始制作。",
    .missingMaterialsWarning = "材料不足，无法制作 {0}",
    .startedLog = "🔥 开始制作 {0}，加入队列",
    .cancelLog = "取消制作: ",
    .missingProductWarning = "未找到食物数据：",
    .unitClickPrefix = "CampfireUnit_",
    .craftButtonClick = "CookButton",
    .fuelButtonClick = "AddFuelButton",
    .fuelSlotClick = "FuelSlot",
    .claimClick = "CompletedSlot",
    .freshOpening = true,
    .hidesInventoryTooltip = true,
};

void CampfireCanvas::GetSingleton(Callback<void(Ref<CampfireCanvas>)> callback)
{
    // The base is named because this function hides the template of the same name.
    BaseCanvas::GetSingleton<CampfireCanvas>(std::move(callback));
}

const std::vector<const CraftFormulaConfig*>& CampfireCanvas::CampfireFormulas()
{
    return RowsOnce<CampfireCanvas>(settings.buildName);
}

void CampfireCanvas::AfterOpen()
{
    if (TutorialSystem* tutorial = TutorialSystem::Instance())
        tutorial->TryStartCampfireTutorial();
}

bool CampfireCanvas::KeepsOpen() const
{
    const TutorialSystem* tutorial = TutorialSystem::Instance();
    // The screen is held open in just one case: a tutorial system exists, the campfire tutorial is
    // running and it is not at its close step. The null test stays first, since the others call
    // through the pointer.
    if (!tutorial || !tutorial->IsInCampfireTutorial() || tutorial->IsCampfireTutorialAtCloseStep())
        return false;
    Log::Info("[CampfireCanvas] 篝火教程进行中，阻止关闭");
    return true;
}

void CampfireCanvas::AfterClose()
{
    if (TutorialSystem* tutorial = TutorialSystem::Instance())
        tutorial->TryStartCampfireQuickbarTutorial();
}

} // namespace ringpath::game
