/*
 * Describes the defence-to-attack direction for the shared base class, which reads the entry and
 * keeps the bonus.
 */
#include "game/effects/conversions/DefToAtkEffect.h"

#include "game/effects/conversions/AtkToDefEffect.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(DefToAtkEffect)

namespace {

const AttackDefenseConversionEffect::Direction& DefToAtk()
{
    // The effect's own key comes before the one to leave out; swapped, the base value would count
    // the other conversion's bonus.
    static const AttackDefenseConversionEffect::Direction direction{
        "DefToAtk",
        Regex(EquipmentEffect::WithNameBoundary(R"(DefToAtk:[+]?([\d.]+))")),
        PropertyType::Defense,
        PropertyType::Attack,
        DefToAtkEffect::BuffKey,
        AtkToDefEffect::BuffKey,
        "铁壁 攻击+{0:F0}",
    };
    return direction;
}

} // namespace

DefToAtkEffect::DefToAtkEffect() : AttackDefenseConversionEffect(DefToAtk()) {}

} // namespace ringpath::game
