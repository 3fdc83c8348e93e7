/*
 * Gives the wearer a timed stack of flat defence at each battle start, for a duration that the
 * buff itself keeps. Initialize only reads the numbers and subscribes; OnBattleStart does the
 * rest.
 */
#include "game/effects/rounds/BattleStartDefenseEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Regex.h"
#include "game/combat/buffs/DefenseBuff.h"
#include "game/effects/rounds/BattleStartStack.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(BattleStartDefenseEffect)

void BattleStartDefenseEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers,
                                          ItemPtr source)
{
    // The plus sign is optional, so "BattleDefense:3@3" reads the same as "BattleDefense:+3@3".
    static const Regex pattern(WithNameBoundary(R"(BattleDefense:\+?(\d+(?:\([+\-]?\d+\))?)@(\d+))"));
    SetOwner(body, wearer, std::move(source));
    if (const std::optional<Match> found = pattern.Search(modifiers)) {
        defenseBonus = static_cast<int>(ReadNumber(ParseValueWithQuality((*found)[1], item), 0, 100000, 0, "防御"));
        duration = static_cast<int>(ReadNumber(ParseValueWithQuality((*found)[2], item), 0, 1000, 0, "持续回合"));
    }
    ListenToBattleStart();
}

void BattleStartDefenseEffect::OnBattleStart()
{
    if (!owner || !owner->IsActiveLife())
        return;
    // The bonus goes in twice: as the value for a buff already held, and as the level for a new
    // one. Change both together.
    GiveBattleStack<DefenseBuff>(*owner, BuffID::防御加成, static_cast<float>(defenseBonus), defenseBonus, duration);
    Log::Info(Format("🛡️ 防羊护腿效果触发：防御+{0}，持续{1}回合", defenseBonus, duration));
}

} // namespace ringpath::game
