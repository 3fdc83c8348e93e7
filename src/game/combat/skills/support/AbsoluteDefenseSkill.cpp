/*
 * Supplies the values and texts with which the base class runs a defence buff.
 */
#include "game/combat/skills/support/AbsoluteDefenseSkill.h"

namespace ringpath::game {

RINGPATH_REGISTER(AbsoluteDefenseSkill)

AbsoluteDefenseSkill::AbsoluteDefenseSkill()
{
    // Set in the body because these are the base's fields, which an initialiser list here cannot
    // name.
    duration = 5;
    effectName = GraphicEffectName::hit_铁壁;
    effectScale = 1;
}

const RoundBuffSkill::Row& AbsoluteDefenseSkill::GetRow() const
{
    static const Row row{PropertyType::Defense, "AbsoluteDefense", "绝对防御 防御+{0}",
                         "🛡️ 绝对防御触发：防御+{0}，持续{1}回合，冷却{2}回合", "🛡️ 绝对防御效果结束"};
    return row;
}

} // namespace ringpath::game
