#include "check/Check.h"
#include "game/config/DataManager.h"
#include "game/config/MythicEffectManager.h"
#include "game/effects/EnchantEffectHelper.h"
#include "game/effects/EquipmentEffectManager.h"
#include "game/effects/itembuffs/ItemStatBuffs.h"
#include "game/effects/itembuffs/OnHitEffectBuff.h"
#include "game/items/EnchantmentData.h"

#include <set>

namespace ringpath::check {

namespace {

using namespace game;

/// The buffs that the hero builds itself from a worn item's own row, each with the test of whether a row makes it.
struct HeroBuff {
    std::string_view name;
    bool (*madeBy)(std::string_view modifiers);
};

constexpr HeroBuff heroBuffs[] = {
    {"OnHitEffectBuff",
     [](std::string_view modifiers) {
         return OnHitEffectBuff::ParseBurnOnHit(modifiers) || OnHitEffectBuff::ParseWeakenOnHit(modifiers) ||
                OnHitEffectBuff::ParseHasteOnHit(modifiers) || OnHitEffectBuff::ParseSlowOnTakeDamage(modifiers) ||
                OnHitEffectBuff::ParseSlowOnHit(modifiers) || OnHitEffectBuff::ParsePoisonOnHit(modifiers);
     }},
    {"CritEveryNBuff", [](std::string_view modifiers) { return CritEveryNBuff::Parse(modifiers).has_value(); }},
    {"LowHpAttackBuff", [](std::string_view modifiers) { return LowHpAttackBuff::Parse(modifiers).has_value(); }},
    {"StatConvertBuff",
     [](std::string_view modifiers) {
         return StatConvertBuff::Parse(modifiers, BlueprintQuality::Normal).has_value();
     }},
};

} // namespace

/// Every effect class, and every buff that the hero builds from an item, is on some item, enchantment or mythic
/// effect: one on none could never be met in play. The hero's buffs read only the item's own row.
RINGPATH_CHECK(EveryEffectIsWornSomewhere)
{
    DataManager::Init();
    std::vector<std::string> rows;
    for (const auto& [id, item] : DataManager::ItemConfigData())
        if (item && !item->modifiers.empty())
            rows.push_back(item->modifiers);
    std::vector<std::string> sources = rows;
    for (int type = 0; type < EnchantPropertyCount; ++type)
        sources.push_back(EnchantEffectHelper::ConvertToModifier(static_cast<EnchantPropertyType>(type), 10));
    for (const MythicEffectConfig& effect : MythicEffectManager::GetAllEffects())
        sources.push_back(effect.GetModifierString());

    std::set<std::string_view> classes, worn;
    for (const EquipmentEffectManager::EffectType& type : EquipmentEffectManager::EffectTypes()) {
        classes.insert(type.effectClass->name);
        if (std::ranges::any_of(sources, [&](const std::string& each) { return type.pattern.IsMatch(each); }))
            worn.insert(type.effectClass->name);
    }
    for (const std::string_view name : classes)
        if (!worn.contains(name))
            Log::Error("equipment effect {}: it is on no item, enchantment or mythic effect", name);
    for (const HeroBuff& buff : heroBuffs)
        if (std::ranges::none_of(rows, [&](const std::string& each) { return buff.madeBy(each); }))
            Log::Error("hero buff {}: it is on no item", buff.name);
}

} // namespace ringpath::check
