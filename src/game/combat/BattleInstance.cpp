#include "game/combat/BattleInstance.h"

namespace ringpath::game {

void BattleInstance::OnAdd(Ref<Body>) {}
void BattleInstance::OnRemove(Ref<Body>) {}
void BattleInstance::EndBattle(Ref<BattleController>) {}

std::vector<Ref<Body>> BattleInstance::GetAllEnemy(int, bool) const
{
    return {};
}

std::vector<Ref<Body>> BattleInstance::GetAllFriend(int, bool) const
{
    return {};
}

} // namespace ringpath::game
