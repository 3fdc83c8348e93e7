/*
 * Gathers the modifier strings that the checks test, and the parsers that recognise a worn buff in
 * such a string. Carriers() builds its list afresh from the item table, the mythic effects and the
 * enchantment types, in that order, while WornBuffs() hands out one fixed table. The two meet in a
 * check that runs a carrier's text through each parser.
 */
#include "check/Carriers.h"

#include "engine/core/Enum.h"
#include "game/combat/stats/CharacterDataEx.h"
#include "game/config/BlueprintQuality.h"
#include "game/config/DataManager.h"
#include "game/config/MythicEffectManager.h"
#include "game/effects/EnchantEffectHelper.h"
#include "game/effects/itembuffs/ItemStatBuffs.h"
#include "game/effects/itembuffs/OnHitEffectBuff.h"
#include "game/hero/Hero.h"
#include "game/items/EnchantmentData.h"

namespace ringpath::check {

using namespace game;

std::vector<Carrier> Carriers()
{
    std::vector<Carrier> carriers;
    for (const auto& [name, row] : DataManager::ItemConfigData())
        if (row && !row->modifiers.empty()) {
            // The row's default quality serves as both quality arguments, so the string is
            // resolved as for a piece at its usual quality.
            const auto quality = static_cast<BlueprintQuality>(row->defaultQuality);
            // The hero hands the effects the string with its quality resolved.
            carriers.push_back({CharacterDataEx::ApplyQualityToModifiers(row->modifiers, quality, quality),
                                Carrier::Source::Item, name});
            // A row with modifiers thus gives two carriers under one name, the resolved string
            // first and the written one second. Whoever counts carriers per item must expect both.
            carriers.push_back({row->modifiers, Carrier::Source::Item, name});
        }
    for (const MythicEffectConfig& effect : MythicEffectManager::AllEffects())
        carriers.push_back({effect.GetModifierString(), Carrier::Source::Mythic, {}});
    // Each type is converted at value 1, so these carriers show the form of an enchantment's
    // string, not the range of its strengths. The item name stays empty, as it does for mythic
    // effects.
    for (const EnchantPropertyType type : EnumValues<EnchantPropertyType>())
        carriers.push_back({EnchantEffectHelper::ConvertToModifier(type, 1), Carrier::Source::Enchantment, {}});
    return carriers;
}

const std::vector<WornBuff>& WornBuffs()
{
    // Built on the first call and shared from then on, so the returned reference stays good until
    // the program ends. A parser's result is reduced to whether it has a value; the parsed numbers
    // are dropped.
    static const std::vector<WornBuff> buffs{
        {"BurnOnHit", [](std::string_view text) { return OnHitEffectBuff::ParseBurnOnHit(text).has_value(); }},
        {"WeakenOnHit", [](std::string_view text) { return OnHitEffectBuff::ParseWeakenOnHit(text).has_value(); }},
        {"HasteOnHit", [](std::string_view text) { return OnHitEffectBuff::ParseHasteOnHit(text).has_value(); }},
        {"SlowOnTakeDamage",
         [](std::string_view text) { return OnHitEffectBuff::ParseSlowOnTakeDamage(text).has_value(); }},
        {"SlowOnHit", [](std::string_view text) { return OnHitEffectBuff::ParseSlowOnHit(text).has_value(); }},
        {"PoisonOnHit", [](std::string_view text) { return OnHitEffectBuff::ParsePoisonOnHit(text).has_value(); }},
        {"CritEveryN", [](std::string_view text) { return CritEveryNBuff::Parse(text).has_value(); }},
        {"LowHpAttack", [](std::string_view text) { return LowHpAttackBuff::Parse(text).has_value(); }},
        {"StatConvert",
         [](std::string_view text) { return StatConvertBuff::Parse(text, BlueprintQuality::Normal).has_value(); }},
        {"HealOnBattleEnd", [](std::string_view text) { return Hero::ParseHealOnBattleEnd(text).has_value(); }},
    };
    return buffs;
}

} // namespace ringpath::check
