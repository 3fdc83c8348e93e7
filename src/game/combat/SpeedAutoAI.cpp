#include "game/combat/SpeedAutoAI.h"

namespace ringpath::game {

RINGPATH_REGISTER(SpeedAutoAI)

Ref<BattleAI> SpeedAutoAI::Init(Ref<BattleInstance> battle, Ref<Body> owner)
{
    return BattleAI::Init(battle, owner);
}
void SpeedAutoAI::RequestUseItem(std::shared_ptr<ItemInstance>, int, Callback<void(bool)>) {}
void SpeedAutoAI::TriggerCombo(Ref<Skill>, std::vector<Ref<Body>>) {}
float SpeedAutoAI::GetSpeedProgress() const
{
    return -1;
}
float SpeedAutoAI::MaxSpeed() const
{
    return -1;
}
std::string SpeedAutoAI::SpeedName() const
{
    return {};
}
float SpeedAutoAI::ItemUseTime(const ItemInstance&)
{
    return DefaultItemUseTime;
}
float SpeedAutoAI::ChargeTime(float castTime, float)
{
    return castTime;
}
void SpeedAutoAI::OnUpdate() {}
void SpeedAutoAI::OnDestroy() {}

} // namespace ringpath::game
