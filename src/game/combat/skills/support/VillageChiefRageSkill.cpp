/*
 * Raises the caster's own attack by a share of its current value, written as a flat source under
 * BuffKey, and takes out that same key when the timed base ends the effect.
 */
#include "game/combat/skills/support/VillageChiefRageSkill.h"

#include "engine/core/Format.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"

namespace ringpath::game {

RINGPATH_REGISTER(VillageChiefRageSkill)

VillageChiefRageSkill::VillageChiefRageSkill()
{
    duration = 3;
}

void VillageChiefRageSkill::Apply(const BodyList&)
{
    CharacterData& data = self->character()->data;
    // Fixed at cast time: an attack of 40 with a bonus of 0.5 adds a flat 20, whatever the attack
    // becomes later.
    addedAttack = data.Attack() * attackBonus;
    data.GetOrCreateAttribute(PropertyType::Attack).Add(BuffKey(), Vector3(addedAttack, 0, 0));
}

void VillageChiefRageSkill::Unapply(Ref<Body> body)
{
    body->character()->data.SafeRemoveAttribute(PropertyType::Attack, BuffKey());
}

std::string VillageChiefRageSkill::Description() const
{
    return Format("愤怒 攻击+{0:F0}%", attackBonus * 100);
}

std::string VillageChiefRageSkill::CastLog() const
{
    return Format("🔥 石溪村长释放愤怒一击！攻击+{0:F0}，持续{1}回合", addedAttack, duration);
}

std::string VillageChiefRageSkill::EndLog() const
{
    return "🔥 愤怒一击效果结束";
}

} // namespace ringpath::game
