/*
 * Supplies an attack speed buff, its length and its texts to the base class that runs it.
 */
#include "game/combat/skills/support/AlertWhistleSkill.h"

namespace ringpath::game {

RINGPATH_REGISTER(AlertWhistleSkill)

AlertWhistleSkill::AlertWhistleSkill()
{
    duration = 3;
    effectName = GraphicEffectName::hit_刺耳哨声;
    effectScale = 0.8f;
}

const RoundBuffSkill::Row& AlertWhistleSkill::GetRow() const
{
    // The cast text has no {2}, so the cooldown is not shown.
    static const Row row{PropertyType::AttackSpeed, "AlertWhistle", "警戒 攻速+{0}",
                         "📢 警戒哨声触发：攻速+{0}，持续{1}回合", "📢 警戒哨声效果结束"};
    return row;
}

} // namespace ringpath::game
