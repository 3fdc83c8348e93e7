/*
 * Gives the wearer a timed stack of armour penetration at each battle start. Nothing here counts
 * rounds or takes the stack back: the duration goes along with the stack, and the buff keeps it.
 */
#include "game/effects/rounds/BattleStartArmorPenEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Regex.h"
#include "game/combat/buffs/ArmorPenBuff.h"
#include "game/combat/buffs/Buff.h"
#include "game/effects/rounds/BattleStartStack.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(BattleStartArmorPenEffect)

void BattleStartArmorPenEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers,
                                           ItemPtr source)
{
    static const Regex pattern(WithNameBoundary(R"(BattleArmorPen:\+?(\d+(?:\([+\-]?\d+\))?)@(\d+))"));
    SetOwner(body, wearer, std::move(source));
    if (const std::optional<Match> found = pattern.Search(modifiers)) {
        // Held as a fraction: "BattleArmorPen:+20@5" gives 0.2 for 5 rounds.
        armorPenPercent = ReadNumber(ParseValueWithQuality((*found)[1], item), 0, 100, 0, "护甲穿透") / 100;
        duration = static_cast<int>(ReadNumber(ParseValueWithQuality((*found)[2], item), 0, 1000, 0, "持续回合"));
    }
    ListenToBattleStart();
}

void BattleStartArmorPenEffect::OnBattleStart()
{
    if (!owner || !owner->IsActiveLife())
        return;
    // A buff already held takes the fraction and a new one takes the level, so both must state the
    // same amount, here 0.2 and 20. Rounding keeps a product just below 20 from being cut to 19.
    GiveBattleStack<ArmorPenBuff>(*owner, BuffID::护甲穿透, armorPenPercent, Buff::RoundHalfEven(armorPenPercent * 100),
                                  duration);
    Log::Info(Format("🦴 骨绳鞋效果触发：护甲穿透+{0}%，持续{1}回合", armorPenPercent * 100, duration));
}

} // namespace ringpath::game
