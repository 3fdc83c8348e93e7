/*
 * Turns the shared bench screen into a workbench through a constant settings table and three hooks
 * that tie it to the tutorial. The table is returned by Settings(), while AfterOpen, KeepsOpen and
 * AfterClose act only when the bench's name equals TutorialBench and a tutorial system exists. So
 * the named bench can start a tutorial on opening, refuse to close midway and start the backpack
 * part on closing.
 */
#include "game/base/screens/bench/CraftBenchCanvas.h"

#include "engine/core/Log.h"
#include "game/base/crafting/CraftingStationType.h"
#include "game/story/tutorial/TutorialSystem.h"

namespace ringpath::game {

RINGPATH_REGISTER(CraftBenchPanel)
RINGPATH_REGISTER(CraftBenchUnit)
RINGPATH_REGISTER(CraftBenchCanvas)

const BenchSettings CraftBenchCanvas::settings{
    .buildName = "",
    .station = CraftingStationType::Workbench,
    .entersLocked = true,
    .filter = BenchFilter::ItemType,
    .dimsFrame = false,
    .countsSingleResult = true,
    .describe = DescribeNumbers::Every,
    .describesQuality = true,
    .burnsFuel = false,
    .craftTime = BenchCraftTime::RecipeToken,
    .defaultCraftTime = DefaultCraftTime,
    .craftLabel = "制作",
    .missingActorWarning = "缺少英雄实例，无法制作物品。",
    .badRequestWarning = "制作参数不足，无法开始制作。",
    .missingMaterialsWarning = "材料不足，无法制作 {0}，需要：{1}。",
    .startedLog = "开始制作 {0}，制作时间 {1}秒",
    .cancelLog = "取消制作: ",
    .missingProductWarning = "未找到物品数据：",
    .unitClickPrefix = "CraftUnit_",
    .craftButtonClick = "CraftButton",
    .claimClick = "CompletedSlot",
    .freshOpening = true,
    .hidesInventoryTooltip = true,
};

void CraftBenchCanvas::GetSingleton(Callback<void(Ref<CraftBenchCanvas>)> callback)
{
    BaseCanvas::GetSingleton<CraftBenchCanvas>(std::move(callback));
}

// Compares the exact name text, so a bench whose name differs by one character takes no part in
// the tutorial.
bool CraftBenchCanvas::IsTutorialBench() const
{
    return BenchName() == TutorialBench;
}

void CraftBenchCanvas::AfterOpen()
{
    if (TutorialSystem* tutorial = TutorialSystem::Instance(); tutorial && IsTutorialBench())
        tutorial->TryStartWorkbenchTutorial();
}

bool CraftBenchCanvas::KeepsOpen() const
{
    const TutorialSystem* tutorial = TutorialSystem::Instance();
    // The close step is let through, because the tutorial could not move past it if closing were
    // still refused there.
    if (!IsTutorialBench() || !tutorial || !tutorial->IsInWorkbenchTutorial() ||
        tutorial->IsWorkbenchTutorialAtCloseStep())
        return false;
    Log::Info("[CraftBenchCanvas] 工作台教程进行中，阻止关闭");
    return true;
}

void CraftBenchCanvas::AfterClose()
{
    if (TutorialSystem* tutorial = TutorialSystem::Instance(); tutorial && IsTutorialBench())
        tutorial->TryStartWorkbenchBackpackTutorial();
}

} // namespace ringpath::game
