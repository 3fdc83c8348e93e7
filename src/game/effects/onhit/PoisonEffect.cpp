/*
 * Reads a stack count from the item's modifier text once, then adds that many poison stacks
 * through GiveStatus on each hit the base class lets through.
 */
#include "game/effects/onhit/PoisonEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Body.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(PoisonEffect)

void PoisonEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    // The source is moved away here, so the quality growth below has to use item, which Begin has
    // set.
    Begin(body, wearer, std::move(source));
    // Only a growing increment is read; "Poison:2(-1)" stays 2. Three numbers are the hero's poison on hit.
    static const Regex pattern(
        WithNameBoundary(R"(Poison:(\d+(?:\(\+\d+\))?)(?!\d|(?:\(\+\d+\))?:\d+(?:\(\+\d+\))?:\d))"));
    // "Poison:30:2:3" finds nothing: the lookahead rejects 30 for the two numbers after it, and
    // rejects a shortened 3 because a digit follows.
    if (const std::optional<Match> match = pattern.Search(modifiers))
        poisonStacks = ReadCount(ParseValueWithQuality((*match)[1], item), MaxDamage, "Poison stacks");
}

void PoisonEffect::OnHit(const SkillRelease& /*release*/, Ref<Body> target)
{
    // The stacks travel in the damage argument; level and lifetime stay 0.
    GiveStatus(owner, target, BuffID::中毒, 0, 0, static_cast<float>(poisonStacks));
    Log::Info("☠️ 中毒：{} 中毒 +{}层", target->BodyName(), poisonStacks);
}

std::optional<EffectValueInfo> PoisonEffect::GetValueInfo() const
{
    return EffectValueInfo{"中毒", Format("+{0}层", poisonStacks), Color(0.4f, 0.9f, 0.3f, 1)};
}

} // namespace ringpath::game
