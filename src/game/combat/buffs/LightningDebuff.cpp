#include "game/combat/buffs/LightningDebuff.h"

#include "engine/core/Format.h"

namespace ringpath::game {

RINGPATH_REGISTER(LightningDebuff)

std::string LightningDebuff::BuffDescription() const
{
    return Format("雷电({0})", lightningValue);
}

void LightningDebuff::OnInit(Ref<Body> body, BuffID buffID, float lifetime, float damage)
{
    Buff::OnInit(body, buffID, lifetime, damage);
    lightningValue = 0;
}

void LightningDebuff::OnAdd()
{
    Buff::OnAdd();
    负面Buff = true;
    ListenToBattleEnd();
}

void LightningDebuff::ReFlush(Ref<Body> from, int addLevel, float lifeTime, float damage)
{
    Buff::ReFlush(from, addLevel, lifeTime, damage);
    lightningValue += RoundHalfEven(damage);
    level = lightningValue;
    AnnounceChange();
}

void LightningDebuff::OnRemove()
{
    DetachAll();
    Buff::OnRemove();
}

} // namespace ringpath::game
