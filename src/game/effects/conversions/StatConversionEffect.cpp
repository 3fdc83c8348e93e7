/*
 * Holds what the conversions share: a first computation put off by one frame, the writing of a
 * bonus with its label, and the whole course of the two attack and defence conversions. For those,
 * ApplyBonus rebuilds the source stat, divides it by the ratio and hands the result to WriteBonus,
 * with the lock held so that conversions raised by the write return at once.
 */
#include "game/effects/conversions/StatConversionEffect.h"

#include "engine/async/Wait.h"
#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "game/combat/stats/CharacterData.h"
#include "game/effects/conversions/AttributeConversionLock.h"
#include "game/hub/GameContent.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ringpath::game {

RINGPATH_REGISTER(StatConversionEffect)
RINGPATH_REGISTER(AttackDefenseConversionEffect)

void StatConversionEffect::ComputeNextFrame()
{
    if (owner)
        StartRoutine(FirstComputation());
}

Routine StatConversionEffect::FirstComputation()
{
    co_await NextFrame();
    ComputeFirst();
}

void StatConversionEffect::WriteBonus(PropertyType type, const std::string& key, float bonus,
                                      std::string_view labelFormat)
{
    // Removed even when nothing is added, so a bonus that fell to 0 leaves no old source.
    RemoveStat(type, key);
    if (bonus > 0) {
        AddStat(type, key, Vector2(bonus, 0));
        ShowLabel(key, Format(labelFormat, bonus));
    } else {
        HideLabel(key);
    }
}

bool StatConversionEffect::Unchanged(float next, float kept)
{
    // The tiny absolute floor lets two zeros compare equal, since the test below is a strict
    // less-than.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(next), std::abs(kept)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(next - kept) < tolerance;
}

void AttackDefenseConversionEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers,
                                               ItemPtr source)
{
    SetOwner(body, wearer, std::move(source));
    // A text such as "1.2.3" does not read and leaves the conversion off.
    if (const std::optional<Match> match = direction->valuePattern.Search(modifiers))
        ratio = ReadNumber(ParseFloat((*match)[1]).value_or(0), 0, AttributeSet::MaxValue, 0, direction->entryName);
    ListenToBattleStart();
    ListenToAllActions();
    ComputeNextFrame();
}

float AttackDefenseConversionEffect::GetBaseValue() const
{
    const CharacterData* data = OwnerData();
    const AttributeSet* set = data ? data->Find(direction->from) : nullptr;
    if (!set)
        return 0;
    Vector3 sum(0);
    for (const auto& [key, source] : set->GetSources())
        if (key != direction->otherKey)
            sum += source;
    // Flat 100, percent 0.5 and final 0.25 give 100 × 1.5 × 1.25 = 187.5; at ratio 3 that makes a
    // bonus of 62.
    const float value = sum.x * (1 + sum.y) * (1 + sum.z);
    return value > 0 ? value : 0;
}

void AttackDefenseConversionEffect::ApplyBonus()
{
    CharacterData* data = OwnerData();
    if (!data || ratio <= 0 || AttributeConversionLock::IsLocked())
        return;
    data->GetOrCreateAttribute(direction->to);
    const float next = std::floor(GetBaseValue() / ratio);
    if (Unchanged(next, addedValue))
        return;
    // Taken only past the early returns, since its end clears the flag even if an outer call had
    // set it.
    const AttributeConversionLock::Scope lock;
    addedValue = next;
    WriteBonus(direction->to, std::string(direction->key), next, direction->labelFormat);
}

} // namespace ringpath::game
