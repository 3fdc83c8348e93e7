/*
 * Makes the wearer's opening hit of a battle land as a crit. hasTriggered carries the state:
 * OnMakeAttack sets it on the first hit that qualifies, and both battle start and battle end clear
 * it.
 */
#include "game/effects/strikes/FirstStrikeCritEffect.h"

#include "engine/core/Log.h"
#include "game/combat/Battle.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/combat/skills/SkillRelease.h"

namespace ringpath::game {

RINGPATH_EQUIPMENT_EFFECT(FirstStrikeCritEffect)

void FirstStrikeCritEffect::Initialize(Ref<Body> body, Ref<Hero> wearer, const std::string&, ItemPtr)
{
    SetOwner(body, wearer, nullptr);
    ListenToBattleStart();
    ListenToBattleEnd();
    BindToOwnerBattle();
    if (owner)
        ShowLabel(LabelKey, "一拳必中暴击");
    Log::Info("[FirstStrikeCritEffect] 初始化: 第一次攻击必定命中并暴击");
}

void FirstStrikeCritEffect::OnBattleStart()
{
    hasTriggered = false;
}

void FirstStrikeCritEffect::OnBattleEnd()
{
    hasTriggered = false;
}

void FirstStrikeCritEffect::OnBindBattle(Battle& battle)
{
    battle.uOnMakeAttack.Add(this, &FirstStrikeCritEffect::OnMakeAttack);
}

void FirstStrikeCritEffect::OnMakeAttack(const std::shared_ptr<AttackDamageMessage>& hit, Ref<SkillRelease> sender,
                                         Ref<Character>)
{
    if (!hit || !sender || !(sender->fromBody == owner) || hasTriggered)
        return;
    // The flag is spent even if the hit was already critical and not dodged, so the second hit
    // gains nothing.
    hasTriggered = true;
    hit->isCrit = true;
    hit->isDodged = false;
    ShowFloatText("一拳!", Color(1, 0.5f, 0, 1), 1, 1.5f);
    Log::Info("[FirstStrikeCritEffect] 第一次攻击必定命中并暴击触发!");
}

} // namespace ringpath::game
