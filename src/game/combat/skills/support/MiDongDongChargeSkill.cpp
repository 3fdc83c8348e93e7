/*
 * Trades attack speed for attack while the timed buff lasts. Apply adds both changes under one
 * key, and Unapply takes both off by that key.
 */
#include "game/combat/skills/support/MiDongDongChargeSkill.h"

#include "engine/core/Format.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"

namespace ringpath::game {

RINGPATH_REGISTER(MiDongDongChargeSkill)

MiDongDongChargeSkill::MiDongDongChargeSkill()
{
    duration = 5;
}

void MiDongDongChargeSkill::Apply(const BodyList&)
{
    CharacterData& data = self->character()->data;
    // Taken before the bonus is added and kept as a flat amount: attack 20 gives 10, and later
    // changes of attack do not alter it. CastLog reads this field, so its text is right only after
    // Apply.
    addedAttack = data.Attack() * attackBonus;
    data.GetOrCreateAttribute(PropertyType::Attack).Add(BuffKey(), Vector3(addedAttack, 0, 0));
    // The speed change goes in y, unlike the attack bonus in x; 0.5 is a share, shown as 50%.
    data.GetOrCreateAttribute(PropertyType::AttackSpeed).Add(BuffKey(), Vector3(0, -speedReduction, 0));
}

void MiDongDongChargeSkill::Unapply(Ref<Body> body)
{
    body->character()->data.SafeRemoveAttribute(PropertyType::Attack, BuffKey());
    body->character()->data.SafeRemoveAttribute(PropertyType::AttackSpeed, BuffKey());
}

std::string MiDongDongChargeSkill::Description() const
{
    return Format("狂暴 攻击+{0:F0}% 攻速-{1:F0}%", attackBonus * 100, speedReduction * 100);
}

std::string MiDongDongChargeSkill::CastLog() const
{
    return Format("⚔️ 米咚咚释放狂暴强化！攻击+{0:F0}，攻速-{1}%，持续{2}回合", addedAttack, speedReduction * 100,
                  duration);
}

std::string MiDongDongChargeSkill::EndLog() const
{
    return "⚔️ 米咚咚狂暴效果结束";
}

} // namespace ringpath::game
