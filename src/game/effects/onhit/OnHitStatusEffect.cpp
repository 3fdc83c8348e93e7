/*
 * Turns a wearer's finished hits into calls of OnHit, which a derived effect uses to put a buff on
 * the target. Begin stores the owner and binds to its battle, OnBindBattle subscribes to finished
 * attacks, and OnMakeAttack filters them. GiveStatus and the ReadCount pair are the shared tools
 * for applying a buff and for reading its numbers.
 */
#include "game/effects/onhit/OnHitStatusEffect.h"

#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/buffs/Buff.h"
#include "game/combat/skills/SkillRelease.h"

#include <cstdint>
#include <limits>

namespace ringpath::game {

RINGPATH_REGISTER(OnHitStatusEffect)

Ref<Buff> OnHitStatusEffect::GiveStatus(Ref<Body> from, Ref<Body> target, BuffID buffID, int level, float lifeTime,
                                        float damage)
{
    // A held buff is refreshed in place and never reaches AddBuff, so the add event has to be
    // raised by hand.
    if (const Ref<Buff> buff = target->HasBuff(buffID)) {
        buff->ReFlush(from, level, lifeTime, damage);
        target->InvokeAddBuff(buffID, buff);
        return buff;
    }
    return target->AddBuff(from, buffID, level, lifeTime, damage, nullptr, true, true, -1, nullptr);
}

void OnHitStatusEffect::Begin(Ref<Body> body, Ref<Hero> wearer, ItemPtr source)
{
    // The owner comes first, because the binding goes through the owner's battle.
    SetOwner(body, wearer, std::move(source));
    BindToOwnerBattle();
}

void OnHitStatusEffect::OnBindBattle(Battle& battle)
{
    battle.mOnMakeAttack.Add(this, &OnHitStatusEffect::OnMakeAttack);
}

void OnHitStatusEffect::OnMakeAttack(Ref<SkillRelease> release, Ref<Body> target,
                                     const std::shared_ptr<AttackDamageMessage>& /*message*/)
{
    // OnHit takes the release by reference, so a null one must stop here.
    if (release && release->fromBody == owner && target && target->IsActiveLife())
        OnHit(*release, target);
}

bool OnHitStatusEffect::Roll(int percent)
{
    return Rng::Range(0, 100) < percent;
}

int OnHitStatusEffect::ReadCount(std::string_view text, int maximum, std::string_view what) const
{
    const std::optional<std::int64_t> read = ParseLong(text);
    // Unreadable text becomes infinity, which exceeds every maximum, so it is handled as out of
    // range instead of passing for a valid 0.
    const float value = read ? static_cast<float>(*read) : std::numeric_limits<float>::infinity();
    return ReadCount(value, maximum, what);
}

int OnHitStatusEffect::ReadCount(float value, int maximum, std::string_view what) const
{
    // The range is applied before the cast, since converting a float beyond int's range is
    // undefined.
    return static_cast<int>(ReadNumber(value, 0, static_cast<float>(maximum), 0, what));
}

} // namespace ringpath::game
