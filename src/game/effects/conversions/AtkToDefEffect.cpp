/*
 * Describes the attack-to-defence direction and hands it to the shared base class, which does the
 * parsing, computing and writing.
 */
#include "game/effects/conversions/AtkToDefEffect.h"

#include "game/effects/conversions/DefToAtkEffect.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(AtkToDefEffect)

namespace {

const AttackDefenseConversionEffect::Direction& AtkToDef()
{
    // Static because the base keeps only a pointer to it, so it must outlive each effect.
    static const AttackDefenseConversionEffect::Direction direction{
        "AtkToDef",
        Regex(EquipmentEffect::WithNameBoundary(R"(AtkToDef:[+]?([\d.]+))")),
        PropertyType::Attack,
        PropertyType::Defense,
        AtkToDefEffect::BuffKey,
        DefToAtkEffect::BuffKey,
        "坚毅 防御+{0:F0}",
    };
    return direction;
}

} // namespace

AtkToDefEffect::AtkToDefEffect() : AttackDefenseConversionEffect(AtkToDef()) {}

} // namespace ringpath::game
