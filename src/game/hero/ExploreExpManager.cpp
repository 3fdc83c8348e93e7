#include "game/hero/ExploreExpManager.h"

#include "engine/core/Log.h"
#include "engine/core/Store.h"
#include "engine/scene/Node.h"
#include "game/hero/HeroLevelSystem.h"

namespace ringpath::game {
namespace {

struct Process {
    Ref<ExploreExpManager> singleton;
};

} // namespace

RINGPATH_REGISTER(ExploreExpManager)

ExploreExpManager* ExploreExpManager::Instance()
{
    const Process* state = Store::Find<Process>();
    return state && state->singleton ? state->singleton.Get() : nullptr;
}

void ExploreExpManager::OnCreate()
{
    Process& state = Store::Get<Process>();
    if (state.singleton && state.singleton != this) {
        GetNode()->Destroy();
        return;
    }
    state.singleton = this;
}

void ExploreExpManager::OnDestroy()
{
    if (Process* state = Store::Find<Process>(); state && state->singleton == this)
        state->singleton = nullptr;
}

void ExploreExpManager::SetPending(int amount)
{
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
