/*
 * A successful press lays the effect through the subclass's Apply and starts a countdown that the
 * battle's action-complete event drives. Expiry, battle end, removal and destruction all leave
 * through RemoveBuff. The isActive flag guards that exit, so these paths may overlap and Unapply
 * still runs at most once per cast.
 */
#include "game/combat/skills/support/TimedBuffSkill.h"

#include "engine/core/Log.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/hub/GameContent.h"

namespace ringpath::game {

RINGPATH_REGISTER(TimedBuffSkill)

void TimedBuffSkill::OnAdd(int index, Ref<Body> body)
{
    DefaultAnimSkill::OnAdd(index, body);
    BattleContent& battle = GameContent::battleContent();
    battle.UOnActionComplete.Add(this, &TimedBuffSkill::OnActionComplete);
    battle.UOnEndBattle.Add(this, &TimedBuffSkill::OnBattleEnd);
}

void TimedBuffSkill::OnRemove()
{
    BattleContent& battle = GameContent::battleContent();
    battle.UOnActionComplete.Remove(this, &TimedBuffSkill::OnActionComplete);
    battle.UOnEndBattle.Remove(this, &TimedBuffSkill::OnBattleEnd);
    RemoveBuff();
}

bool TimedBuffSkill::OnSkillDown(const BodyList& target, float& skillHoldTime)
{
    skillHoldTime = 0;
    if (!CanCast(target) || !cd.isCountdownOver())
        return false;
    if (!DefaultAnimSkill::OnSkillDown(target, skillHoldTime))
        return false;
    Apply(target);
    // Set after Apply, because an override may call RemoveBuff to replace a running effect, and
    // that clears the flag.
    isActive = true;
    remainingRounds = duration;
    if (const Ref<Body> affected = Affected())
        affected->RegisterTempEffect(BuffKey(), Description(), remainingRounds);
    Log::Info(CastLog());
    return true;
}

bool TimedBuffSkill::TryFindTarget(const BodyList&, BodyList& retTargets)
{
    retTargets = {self};
    return true;
}

void TimedBuffSkill::OnActionComplete(GameContext&, Ref<Body> actionBody)
{
    if (!self || actionBody != self || !isActive)
        return;
    // With a duration of 3 the count goes to 2, then 1, and the caster's third completed action
    // takes the effect back.
    if (--remainingRounds > 0) {
        if (const Ref<Body> affected = Affected())
            affected->UpdateTempEffectRounds(BuffKey(), remainingRounds);
        return;
    }
    RemoveBuff();
    Log::Info(EndLog());
}

void TimedBuffSkill::OnBattleEnd(GameContext&)
{
    RemoveBuff();
}

void TimedBuffSkill::RemoveBuff()
{
    if (!isActive)
        return;
    isActive = false;
    // Held in a local because Unapply may clear the very target that Affected returns, while the
    // temporary effect must still be unregistered from that body.
    const Ref<Body> affected = Affected();
    if (!affected || !affected->character())
        return;
    Unapply(affected);
    affected->UnregisterTempEffect(BuffKey());
}

void TimedBuffSkill::OnDestroy()
{
    // An effect on another body, such as the chief's majesty on the hero, must not outlive its caster.
    RemoveBuff();
    DefaultAnimSkill::OnDestroy();
}

} // namespace ringpath::game
