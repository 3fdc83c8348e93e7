/*
 * Parses chance, damage and rounds once at Initialize, and OnHit uses them for each roll and for
 * the burning status it gives. GetValueInfo formats the same three fields for display.
 */
#include "game/effects/onhit/IgniteEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Body.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(IgniteEffect)

void IgniteEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr /*source*/)
{
    Begin(body, wearer, nullptr);
    // Increments behind the numbers are accepted and ignored.
    static const Regex pattern(
        WithNameBoundary(R"(Ignite:(\d+)(?:\(\+\d+\))?:(\d+)(?:\(\+\d+\))?:(\d+)(?:\(\+\d+\))?)"));
    // All three numbers must be present for a match; otherwise none of the fields is touched.
    if (const std::optional<Match> match = pattern.Search(modifiers)) {
        chance = ReadCount((*match)[1], 100, "Ignite chance");
        damagePerRound = ReadCount((*match)[2], MaxDamage, "Ignite damage");
        duration = ReadCount((*match)[3], MaxRounds, "Ignite rounds");
    }
}

void IgniteEffect::OnHit(const SkillRelease& /*release*/, Ref<Body> target)
{
    if (!Roll(chance))
        return;
    // The lifetime comes before the damage here, the reverse of the modifier text: Ignite:100:3:4
    // passes 4 and then 3.
    GiveStatus(owner, target, BuffID::点燃, 0, static_cast<float>(duration), static_cast<float>(damagePerRound));
    Log::Info("🔥 点燃：{} 点燃 {}点/回合，持续{}回合", target->BodyName(), damagePerRound, duration);
}

std::optional<EffectValueInfo> IgniteEffect::GetValueInfo() const
{
    return EffectValueInfo{"点燃", Format("{0}%/{1}伤害/{2}回合", chance, damagePerRound, duration),
                           Color(1, 0.4f, 0.1f, 1)};
}

} // namespace ringpath::game
