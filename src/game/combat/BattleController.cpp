#include "game/combat/BattleController.h"

#include "engine/scene/Node.h"
#include "game/combat/BattleInstance.h"

namespace ringpath::game {

RINGPATH_REGISTER(BattleController)

Ref<BattleInstance> BattleController::CreateBattle(GameContext&, BattleCreateArgs, BattleType)
{
    return nullptr;
}
void BattleController::EndBattle(bool) {}
bool BattleController::TogglePause()
{
    return false;
}
void BattleController::SetPause(bool) {}
std::vector<Ref<Body>> BattleController::GetAllEnemy(int, bool) const
{
    return {};
}
std::vector<Ref<Body>> BattleController::GetAllFriend(int, bool) const
{
    return {};
}
void BattleController::OnCreate() {}
void BattleController::OnUpdate() {}
void BattleController::OnDestroy() {}
void BattleController::CacheAndMoveToBattleRoot(Ref<Body>) {}
void BattleController::Place(Ref<Body>, const std::vector<Ref<Node>>&, std::size_t) {}
void BattleController::RestoreBattleParents() {}
Routine BattleController::DelayedBattleTutorial()
{
    co_return;
}

} // namespace ringpath::game
