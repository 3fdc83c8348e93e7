#include "game/combat/SpeedAutoBattleInstance.h"

namespace ringpath::game {

void SpeedAutoBattleInstance::Update() {}
void SpeedAutoBattleInstance::OnAdd(Ref<Body> body)
{
    BattleInstance::OnAdd(body);
}
void SpeedAutoBattleInstance::OnRemove(Ref<Body> body)
{
    BattleInstance::OnRemove(body);
}
MonsterType SpeedAutoBattleInstance::Classify(const Body&)
{
    return MonsterType::Normal;
}
float SpeedAutoBattleInstance::GetChapterExpMultiplier(std::string_view)
{
    return 1;
}
int SpeedAutoBattleInstance::CalculateEquipmentBonusExp(const Body&)
{
    return 0;
}
int SpeedAutoBattleInstance::CalculateKillExp(const Body&, MonsterType)
{
    return 0;
}
void SpeedAutoBattleInstance::OnEnemyDeath(Ref<Body>) {}

} // namespace ringpath::game
