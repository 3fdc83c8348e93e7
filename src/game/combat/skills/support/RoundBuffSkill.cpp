/*
 * Runs a stat buff and its cooldown by counting completed actions instead of seconds. OnSkillDown
 * sets both counters and adds the bonus, OnActionComplete lowers them after the holder's own
 * actions, and RemoveBuff takes the bonus off at expiry, battle end or removal. The stat, key and
 * texts come from GetRow and the amount from Bonus, so the add and the removal have to see the
 * same row. OnAdd has to run first, since it subscribes both handlers.
 */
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

const RoundBuffSkill::Row RoundBuffSkill::AbsoluteDefense{PropertyType::Defense,
                                                          "AbsoluteDefense",
                                                          5,
                                                          GraphicEffectName::hit_铁壁,
                                                          1,
                                                          "绝对防御 防御+{0}",
                                                          "🛡️ 绝对防御触发：防御+{0}，持续{1}回合，冷却{2}回合",
                                                          "🛡️ 绝对防御效果结束"};
const RoundBuffSkill::Row RoundBuffSkill::AlertWhistle{PropertyType::AttackSpeed,
                                                       "AlertWhistle",
                                                       3,
                                                       GraphicEffectName::hit_刺耳哨声,
                                                       0.8f,
                                                       "警戒 攻速+{0}",
                                                       "📢 警戒哨声触发：攻速+{0}，持续{1}回合",
                                                       "📢 警戒哨声效果结束"};
const RoundBuffSkill::Row RoundBuffSkill::IronWall{PropertyType::Defense,
                                                   "IronWall",
                                                   5,
                                                   GraphicEffectName::hit_铁壁,
                                                   1,
                                                   "铁壁 防御+{0}",
                                                   "🛡️ 铁壁触发：防御+{0}，持续{1}回合，冷却{2}回合",
                                                   "🛡️ 铁壁效果结束"};

RoundBuffSkill::RoundBuffSkill(const Row& row)
    : duration(row.duration), effectName(row.effectName), effectScale(row.effectScale), row(&row)
{}

void RoundBuffSkill::OnAdd(int index, Ref<Body> body)
{
    Skill::OnAdd(index, body);
    BattleContent& battle = GameContent::battleContent();
    battle.UOnActionComplete.Add(this, &RoundBuffSkill::OnActionComplete);
    battle.UOnEndBattle.Add(this, &RoundBuffSkill::OnBattleEnd);
    // Starts at half the cooldown, rounded up: an interval of 5 gives 2.5, so 3 rounds, and 0
    // leaves the skill ready.
    cooldownRounds = static_cast<int>(std::ceil(skillInfo.cdInterval * 0.5f));
    isOnCooldown = cooldownRounds > 0;
}

void RoundBuffSkill::OnRemove()
{
    BattleContent& battle = GameContent::battleContent();
    battle.UOnActionComplete.Remove(this, &RoundBuffSkill::OnActionComplete);
    battle.UOnEndBattle.Remove(this, &RoundBuffSkill::OnBattleEnd);
    // Needs self to be still set, or the bonus stays on the character.
    RemoveBuff();
}

bool RoundBuffSkill::OnSkillDown(const BodyList&, float& skillHoldTime)
{
    skillHoldTime = 0;
    if (isOnCooldown || !self)
        return false;
    const Row& row = GetRow();
    // Rounds to the nearest whole number; in the default mode halves go to the even one, so 2.5
    // gives 2 and 3.5 gives 4.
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
    // Cooldown and buff are counted separately, so the cooldown goes on falling after the buff has
    // ended.
    if (isOnCooldown && cooldownRounds > 0) {
        --cooldownRounds;
        isOnCooldown = cooldownRounds > 0;
    }
    if (!isActive)
        return;
    // With a duration of 3 the count goes 2, 1, 0, and the third action removes the buff.
    if (--remainingRounds > 0) {
        self->UpdateTempEffectRounds(GetRow().buffKey, remainingRounds);
        return;
    }
    RemoveBuff();
    Log::Info(GetRow().endLog);
}

// Ends the buff without the end text and drops the cooldown, so the half cooldown from OnAdd holds
// only until the first battle ends.
void RoundBuffSkill::OnBattleEnd(GameContext&)
{
    RemoveBuff();
    cooldownRounds = 0;
    isOnCooldown = false;
}

void RoundBuffSkill::RemoveBuff()
{
    // The flag makes a repeated call do nothing, so expiry, battle end and OnRemove can call this
    // without checking first.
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
