#include "check/Check.h"
#include "game/combat/stats/CharacterDataEx.h"
#include "game/config/BlueprintQuality.h"
#include "game/config/DataManager.h"
#include "game/config/MythicEffectManager.h"
#include "game/effects/EnchantEffectHelper.h"
#include "game/effects/EquipmentEffectManager.h"
#include "game/effects/itembuffs/ItemStatBuffs.h"
#include "game/effects/itembuffs/OnHitEffectBuff.h"
#include "game/hero/Hero.h"
#include "game/items/EnchantmentData.h"

#include <functional>
#include <set>

namespace ringpath::check {
namespace {

using namespace game;

/// A modifier string that a player can come to wear, and whether it is an item's own.
struct Carrier {
    std::string modifiers;
    bool isItemRow = false;
};

std::vector<Carrier> Carriers()
{
    std::vector<Carrier> carriers;
    for (const auto& [name, row] : DataManager::ItemConfigData())
        if (row && !row->modifiers.empty()) {
            const auto quality = static_cast<BlueprintQuality>(row->defaultQuality);
            // The hero hands the effects the string with its quality resolved.
            carriers.push_back({CharacterDataEx::ApplyQualityToModifiers(row->modifiers, quality, quality), true});
            carriers.push_back({row->modifiers, true});
        }
    for (const MythicEffectConfig& effect : MythicEffectManager::AllEffects())
        carriers.push_back({effect.GetModifierString()});
    for (const EnchantPropertyType type : EnumValues<EnchantPropertyType>())
        carriers.push_back({EnchantEffectHelper::ConvertToModifier(type, 1)});
    return carriers;
}

} // namespace

/// Each effect of the registry is on some item, enchantment or mythic effect, and each buff that the hero drives from
/// what it wears is on some item: else nobody can ever meet it.
RINGPATH_CHECK(EveryEffectIsOnSomething)
{
    DataManager::Init();
    MythicEffectManager::Init();
    const std::vector<Carrier> carriers = Carriers();
    // A class with two patterns is carried when either is.
    std::set<std::string_view> carried, missing;
    for (const EquipmentEffectManager::EffectType& type : EquipmentEffectManager::EffectTypes())
        if (std::ranges::any_of(carriers, [&](const Carrier& each) { return type.pattern.IsMatch(each.modifiers); }))
            carried.insert(type.effectClass->name);
    for (const EquipmentEffectManager::EffectType& type : EquipmentEffectManager::EffectTypes())
        if (!carried.contains(type.effectClass->name))
            missing.insert(type.effectClass->name);
    for (const std::string_view name : missing)
        Log::Error("{}: no item, enchantment or mythic effect carries it", name);

    const std::pair<std::string_view, std::function<bool(std::string_view)>> buffs[] = {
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
    for (const auto& [name, parses] : buffs)
        if (std::ranges::none_of(carriers,
                                 [&](const Carrier& each) { return each.isItemRow && parses(each.modifiers); }))
            Log::Error("{}: no item carries it", name);
}

} // namespace ringpath::check
