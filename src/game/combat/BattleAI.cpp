/*
 * Holds the battle and the body an action controller works on, and passes its camp queries to that
 * battle. Init has to come first; with no battle set, both queries find nobody.
 */
#include "game/combat/BattleAI.h"

#include "game/combat/BattleInstance.h"

namespace ringpath::game {

RINGPATH_REGISTER(BattleAI)

Ref<BattleAI> BattleAI::Init(Ref<BattleInstance> battle, Ref<Body> owner)
{
    battleInstance = battle;
    body = owner;
    return this;
}

std::vector<Pin<Body>> BattleAI::GetAllEnemy(int camp, bool includeDeath) const
{
    return battleInstance ? battleInstance->GetAllEnemy(camp, includeDeath) : std::vector<Pin<Body>>{};
}

std::vector<Pin<Body>> BattleAI::GetAllFriend(int camp, bool includeDeath) const
{
    return battleInstance ? battleInstance->GetAllFriend(camp, includeDeath) : std::vector<Pin<Body>>{};
}

} // namespace ringpath::game
