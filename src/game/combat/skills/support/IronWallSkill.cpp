/*
 * Supplies a defence buff's length, effect and texts to the base class that runs it.
 */
#include "game/combat/skills/support/IronWallSkill.h"

namespace ringpath::game {

RINGPATH_REGISTER(IronWallSkill)

IronWallSkill::IronWallSkill()
{
    duration = 5;
    effectName = GraphicEffectName::hit_铁壁;
    effectScale = 1;
}

const RoundBuffSkill::Row& IronWallSkill::GetRow() const
{
    // Removal goes by key, so a key of its own keeps this buff apart from AbsoluteDefense.
    static const Row row{PropertyType::Defense, "IronWall", "铁壁 防御+{0}",
                         "🛡️ 铁壁触发：防御+{0}，持续{1}回合，冷却{2}回合", "🛡️ 铁壁效果结束"};
    return row;
}

} // namespace ringpath::game
