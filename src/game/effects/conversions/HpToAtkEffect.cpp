/*
 * Turns maximum health into flat attack. Initialize reads the ratio and subscribes to battle
 * starts, owner actions and health changes; these and the first computation end in ApplyBonus,
 * which rewrites the source only when the whole bonus differs.
 */
#include "game/effects/conversions/HpToAtkEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"

#include <cmath>

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(HpToAtkEffect)

void HpToAtkEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, std::move(source));
    // A growth part is ignored.
    static const Regex pattern(WithNameBoundary(R"(HpToAtk:(\d+)(?:\(\+\d+\))?)"));
    if (const std::optional<Match> match = pattern.Search(modifiers)) {
        const float read = static_cast<float>(ParseLong((*match)[1]).value_or(0));
        ratio = static_cast<int>(ReadNumber(read, 0, AttributeSet::MaxValue, 0, "HpToAtk"));
    }
    ListenToBattleStart();
    ListenToOwnerActions();
    if (owner && owner->character())
        owner->character()->mOnChangeHealth.Add(this, &HpToAtkEffect::OnHealthChanged);
    ComputeNextFrame();
}

// The event reports a health change but the bonus rests on the maximum, so plain damage ends at
// the Unchanged test.
void HpToAtkEffect::OnHealthChanged(Ref<Character> /*character*/, float /*health*/)
{
    ApplyBonus();
}

void HpToAtkEffect::ApplyBonus()
{
    const CharacterData* data = OwnerData();
    // A missing or unreadable entry leaves the ratio at 0, which must not reach the division.
    if (!data || ratio <= 0)
        return;
    const float maxHealth = data->MaxHealth();
    // Rounded down: 100 health at ratio 15 gives 6.
    const float next = std::floor(maxHealth / static_cast<float>(ratio));
    if (Unchanged(next, addedAttack))
        return;
    addedAttack = next;
    WriteBonus(PropertyType::Attack, BuffKey, next, "生机 攻击+{0:F0}");
    if (next > 0)
        Log::Info("💚 生机符文：生命{:.0f} → 攻击+{}", maxHealth, next);
}

std::optional<EffectValueInfo> HpToAtkEffect::GetValueInfo() const
{
    return EffectValueInfo{"生机", Format("每{0}血+1攻(+{1:F0})", ratio, addedAttack), Color(0.3f, 0.9f, 0.5f, 1)};
}

} // namespace ringpath::game
