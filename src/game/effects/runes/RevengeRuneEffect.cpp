/*
 * Strengthens the owner's next attack after it has been hit. OnHit arms hasRevenge, and OnAttack
 * spends it on the first attack message that comes from the owner.
 */
#include "game/effects/runes/RevengeRuneEffect.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/combat/Battle.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/combat/skills/SkillRelease.h"
#include "game/effects/runes/RuneValues.h"

namespace ringpath::game {

void RevengeRuneEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string& modifiers, ItemPtr source)
{
    SetOwner(body, wearer, source);
    bonusPercent = ReadNumber(RuneValues(modifiers, "Revenge", item).first, 0, 10000, 0, "N") / 100;
    BindToOwnerBattle();
}

void RevengeRuneEffect::OnBindBattle(Battle& battle)
{
    battle.uOnGetAttack.Add(this, &RevengeRuneEffect::OnHit);
    battle.uOnMakeAttack.Add(this, &RevengeRuneEffect::OnAttack);
}

void RevengeRuneEffect::OnHit(const std::shared_ptr<AttackDamageMessage>&, Ref<SkillRelease>)
{
    // A flag, not a count: three hits taken before the next attack still give one bonus.
    hasRevenge = true;
}

void RevengeRuneEffect::OnAttack(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease> sender,
                                 Ref<Character>)
{
    if (!hasRevenge || !message || !sender || sender->fromBody != owner)
        return;
    // With a bonus of 0.5, 40 damage becomes 60. Clearing the flag afterwards leaves later
    // messages unchanged until another hit lands.
    message->damage *= 1 + bonusPercent;
    hasRevenge = false;
    Log::Info(Format("💢 复仇符文：伤害+{0:F0}%", bonusPercent * 100));
}

RINGPATH_EQUIPMENT_EFFECT(RevengeRuneEffect)

} // namespace ringpath::game
