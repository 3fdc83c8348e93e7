/*
 * Keeps a running experience total: starting an expedition zeroes it, gains raise it, settling
 * passes it to HeroLevelSystem and clearing discards it. ProcessSingleton hands out the live
 * instance between its creation and destruction.
 */
#include "game/hero/ExploreExpManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/hero/HeroLevelSystem.h"
#include "game/hero/ProcessSingleton.h"

namespace ringpath::game {
RINGPATH_REGISTER(ExploreExpManager)

ExploreExpManager* ExploreExpManager::Instance()
{
    return ProcessSingleton<ExploreExpManager>::Get();
}

void ExploreExpManager::OnCreate()
{
    ProcessSingleton<ExploreExpManager>::Claim(this);
}

void ExploreExpManager::OnDestroy()
{
    ProcessSingleton<ExploreExpManager>::Release(this);
}

void ExploreExpManager::SetPending(int amount)
{
    // Stored before the event is raised, so a listener that reads PendingExp() already sees the
    // new total.
    pendingExp = amount;
    OnPendingExpChanged(pendingExp);
}

void ExploreExpManager::StartExplore()
{
    SetPending(0);
    Log::Info("[ExploreExp] 开始探索，重置待结算经验");
}

void ExploreExpManager::AddPendingExp(int amount)
{
    if (amount <= 0)
        return;
    SetPending(pendingExp + amount);
    Log::Info("[ExploreExp] 累积经验 +{}，待结算: {}", amount, pendingExp);
}

void ExploreExpManager::SettleExp(std::function<void()> onComplete)
{
    if (pendingExp > 0) {
        // Copied out because the total is zeroed before AddExp runs: with 30 pending, AddExp gets
        // 30, and settling again straight away grants nothing.
        const int amount = pendingExp;
        pendingExp = 0;
        if (HeroLevelSystem* levels = HeroLevelSystem::Instance())
            levels->AddExp(amount);
        Log::Info("[ExploreExp] 结算经验 +{}", amount);
    }
    if (onComplete)
        onComplete();
}

void ExploreExpManager::ClearPendingExp()
{
    SetPending(0);
    Log::Info("[ExploreExp] 清空待结算经验");
}

} // namespace ringpath::game
