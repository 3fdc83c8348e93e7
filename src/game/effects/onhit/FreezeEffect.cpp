/*
 * Reads a chance and a number of rounds from the modifier text, then rolls on each hit passed to
 * OnHit and gives the frozen status on success.
 */
#include "game/effects/onhit/FreezeEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Body.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(FreezeEffect)

void FreezeEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr /*source*/)
{
    Begin(body, wearer, nullptr);
    // Increments behind either number are accepted and ignored.
    static const Regex pattern(WithNameBoundary(R"(Freeze:(\d+)(?:\(\+\d+\))?:(\d+)(?:\(\+\d+\))?)"));
    // Freeze:15(+5):1 gives a chance of 15 and 1 round. Without a match both fields keep their
    // earlier values, 0 on a new effect.
    if (const std::optional<Match> match = pattern.Search(modifiers)) {
        freezeChance = ReadCount((*match)[1], 100, "Freeze chance");
        duration = ReadCount((*match)[2], MaxRounds, "Freeze rounds");
    }
}

void FreezeEffect::OnHit(const SkillRelease& /*release*/, Ref<Body> target)
{
    if (!Roll(freezeChance))
        return;
    // Level and damage are 0, so the duration alone shapes the status.
    GiveStatus(owner, target, BuffID::冰冻, 0, static_cast<float>(duration), 0);
    Log::Info("❄️ 冰冻：{} 被冻结{}回合", target->BodyName(), duration);
}

std::optional<EffectValueInfo> FreezeEffect::GetValueInfo() const
{
    return EffectValueInfo{"冰冻", Format("{0}%/{1}回合", freezeChance, duration), Color(0.4f, 0.8f, 1, 1)};
}

} // namespace ringpath::game
