#include "game/combat/BattleAIEx.h"

#include "game/combat/SpeedAutoAI.h"

namespace ringpath::game {

Ref<SpeedAutoAI> BattleAIEx::AddBattleAI(Ref<Body>, Ref<BattleInstance>)
{
    return nullptr;
}

void BattleAIEx::RemoveBattleAI(Ref<Body>) {}

} // namespace ringpath::game
