#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace ringpath::game {

/// The names by which item modifier strings call on equipment effects, one per effect pattern in the effects'
/// registry order (two effects answer to two names each). The stat parser leaves entries of these names to the
/// effects; the names are compared exactly, letter case included.
/// TODO(#14): a stand-in while the families' classes are still being declared; once the registry holds all 58 patterns
/// `EquipmentEffectManager::IsSpecialEffect` answers alone and this file goes.
inline constexpr std::array<std::string_view, 58> equipmentEffectNames{
    "ArmorPen",    "ArrowSave",      "AtkToDef",        "AtkSpdToHealth", "BattleAttack",    "BattleShield",
    "ShieldRegen", "BattleArmorPen", "BattleBowAttack", "BattleDefense",  "BattleSlowEnemy", "Berserk",
    "Berserker",   "Block",          "Bloodthirst",     "Bounce",         "BowArmorPen",     "BowAttackInterval",
    "BowShoot",    "Chain",          "Charge",          "ClayShield",     "ComboAttack",     "Combo",
    "CritChance",  "CritCombo",      "CritDmg",         "CritOnNth",      "Curse",           "DamageReduction",
    "DefToAtk",    "Doom",           "FirstCrit",       "FirstStrike",    "Freeze",          "Frenzy",
    "Gambler",     "Greed",          "HpToAtk",         "Ignite",         "Ironman",         "LifeSteal",
    "Lightning",   "Lucky",          "Poison",          "Rage",           "Regen",           "RegenStack",
    "Revenge",     "Sacrifice",      "Shield",          "ShieldToAtk",    "SoulDrain",       "Splash",
    "TankingRune", "TripleCombo",    "Unyielding",      "ArmorBreak",
};

constexpr bool IsEquipmentEffectName(std::string_view name)
{
    return std::ranges::find(equipmentEffectNames, name) != equipmentEffectNames.end();
}

} // namespace ringpath::game
