/*
 * Parses a percentage and a number of rounds from the ArmorBreak entry, then hands both to
 * GiveStatus whenever the base class reports a hit. Without a matching entry both fields keep
 * their initial 0.
 */
#include "game/effects/onhit/WeakenEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Body.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(WeakenEffect)

void WeakenEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    Begin(body, wearer, std::move(source));
    // Either number may carry a signed growth in brackets, so "ArmorBreak:20(+2):3" captures
    // "20(+2)" and "3".
    static const Regex pattern(WithNameBoundary(R"(ArmorBreak:(\d+(?:\([+\-]?\d+\))?):(\d+(?:\([+\-]?\d+\))?))"));
    if (const std::optional<Match> match = pattern.Search(modifiers)) {
        // Begin must have run by now, because item supplies the quality for the growth.
        reducePercent = ReadNumber(ParseValueWithQuality((*match)[1], item), 0, 100, 0, "ArmorBreak percent");
        duration = ReadCount(ParseValueWithQuality((*match)[2], item), MaxRounds, "ArmorBreak rounds");
    }
}

void WeakenEffect::OnHit(const SkillRelease& /*release*/, Ref<Body> target)
{
    // The armour break's level is its percentage, and it lasts its rounds.
    const int level = static_cast<int>(reducePercent);
    // For "ArmorBreak:20:3" the buff gets level 20 and lifetime 3. The level is cut to a whole
    // number, so 22.5 percent would give level 22.
    const auto rounds = static_cast<float>(duration);
    GiveStatus(owner, target, BuffID::破甲, level, rounds, 0);
    Log::Info("🔨 破甲之戒：{} 防御-{}%，持续{}回合", target->BodyName(), reducePercent, duration);
}

std::optional<EffectValueInfo> WeakenEffect::GetValueInfo() const
{
    return EffectValueInfo{"破甲", Format("-{0:F0}%防/{1}回合", reducePercent, duration), Color(0.7f, 0.5f, 0.2f, 1)};
}

} // namespace ringpath::game
