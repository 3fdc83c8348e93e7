#include "check/Carriers.h"
#include "check/Check.h"
#include "game/config/DataManager.h"
#include "game/config/MythicEffectManager.h"
#include "game/effects/EquipmentEffectManager.h"

#include <set>

namespace ringpath::check {

using namespace game;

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

    for (const WornBuff& buff : WornBuffs())
        if (std::ranges::none_of(carriers, [&buff](const Carrier& each) {
                return each.source == Carrier::Source::Item && buff.second(each.modifiers);
            }))
            Log::Error("{}: no item carries it", buff.first);
}

} // namespace ringpath::check
