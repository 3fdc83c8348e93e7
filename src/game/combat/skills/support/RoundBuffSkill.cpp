#include "game/combat/skills/support/RoundBuffSkill.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/skills/DefaultAnimSkill.h"
#include "game/hub/GameContent.h"

#include <cmath>

namespace ringpath::game {

RINGPATH_REGISTER(RoundBuffSkill)

void RoundBuffSkill::OnAdd(int index, Ref<Body> body)
{
    Skill::OnAdd(index, body);
    BattleContent& battle = GameContent::battleContent();
    battle.UOnActionComplete.Add(this, &RoundBuffSkill::OnActionComplete);
    battle.UOnEndBattle.Add(this, &RoundBuffSkill::OnBattleEnd);
    cooldownRounds = static_cast<int>(std::ceil(skillInfo.cdInterval * 0.5f));
    isOnCooldown = cooldownRounds > 0;
}

void RoundBuffSkill::OnRemove()
{
    BattleContent& battle = GameContent::battleContent();
    battle.UOnActionComplete.Remove(this, &RoundBuffSkill::OnActionComplete);
    battle.UOnEndBattle.Remove(this, &RoundBuffSkill::OnBattleEnd);
    RemoveBuff();
}

bool RoundBuffSkill::OnSkillDown(const BodyList&, float& skillHoldTime)
{
    skillHoldTime = 0;
    if (isOnCooldown || !self)
        return false;
    const Row& row = GetRow();
    cooldownRounds = static_cast<int>(std::nearbyint(skillInfo.cdInterval));
    // A cooldown that rounds to nothing leaves the skill ready, as at the start.
    isOnCooldown = cooldownRounds > 0;
    remainingRounds = duration;
    isActive = true;
    if (const Ref<Character> character = self->character())
        character->data.GetOrCreateAttribute(row.stat).Add(row.buffKey, Vector3(static_cast<float>(Bonus()), 0, 0));
    DefaultAnimSkill::PlayEffectAtSelf(self, effectName, effectScale, true);
    self->RegisterTempEffect(row.buffKey, Format(row.description, Bonus()), remainingRounds);
    Log::Info(Format(row.castLog, Bonus(), duration, cooldownRounds));
    return true;
}

void RoundBuffSkill::OnActionComplete(GameContext&, Ref<Body> actionBody)
{
    if (!self || actionBody != self)
        return;
    if (isOnCooldown && cooldownRounds > 0 && --cooldownRounds == 0)
        isOnCooldown = false;
    if (!isActive)
        return;
    if (--remainingRounds > 0) {
        self->UpdateTempEffectRounds(GetRow().buffKey, remainingRounds);
        return;
    }
    RemoveBuff();
    Log::Info(GetRow().endLog);
}

void RoundBuffSkill::OnBattleEnd(GameContext&)
{
    RemoveBuff();
    cooldownRounds = 0;
    isOnCooldown = false;
}

void RoundBuffSkill::RemoveBuff()
{
    if (!isActive)
        return;
    isActive = false;
    if (!self)
        return;
    if (const Ref<Character> character = self->character()) {
        character->data.SafeRemoveAttribute(GetRow().stat, GetRow().buffKey);
        self->UnregisterTempEffect(GetRow().buffKey);
    }
}

} // namespace ringpath::game
