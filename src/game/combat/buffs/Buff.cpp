/*
 * Carries a buff from its making to its end. `OnInit` stores the holder and rounds, `OnAdd` then
 * applies the traits and attaches listeners to the battle hooks, and the Hear methods pass events
 * on to the virtual methods that kinds override. Running out of rounds, the end of the battle and
 * a holder out of active life all lead to the body being asked to remove the buff by its id. An
 * override of `OnAdd` or `OnRemove` must call the base, which attaches and detaches the listeners.
 */
#include "game/combat/buffs/Buff.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/hub/GameContent.h"

#include <cmath>

namespace ringpath::game {

RINGPATH_REGISTER(Buff)

namespace {

/// A removed buff's object lingers, inactive, for this much game time.
constexpr float destroyDelay = 2;

} // namespace

int Buff::RoundHalfEven(float value)
{
    // NaN and infinity count as 0 rounds.
    if (!std::isfinite(value))
        return 0;
    // Follows the current rounding mode, by default halves to even: 2.5 gives 2 and 3.5 gives 4.
    const float rounded = std::nearbyint(value);
    // The largest float below 2^31. The int maximum itself would become 2147483648 as a float and
    // overflow the cast.
    constexpr float limit = 2147483520.0f;
    return static_cast<int>(std::clamp(rounded, -limit, limit));
}

std::string Buff::BuffDescription() const
{
    return buffDescription.empty() ? GetNode()->Name() : buffDescription;
}

void Buff::OnInit(Ref<Body> body, BuffID buffID, float lifetime, float)
{
    selfBody = body;
    selfBuffID = buffID;
    remainingRounds = RoundHalfEven(lifetime);
    isFreshlyMade = true;
}

void Buff::OnAdd()
{
    level = 0;
    // Emptied before the call, so the callback runs once even if it leads back here.
    if (const TempOnce once = std::exchange(mOnAddTempOnce, nullptr))
        once(this, selfBody);
    if (traits.harmful)
        负面Buff = *traits.harmful;
    if (traits.control)
        控制Buff = true;
    if (traits.damageKind)
        真实伤害类型 = *traits.damageKind;
    if (traits.watchesAttacks)
        ListenToAttacks();
    if (traits.countsRounds)
        ListenToRounds();
    if (traits.endsWithBattle)
        ListenToBattleEnd();
}

void Buff::ReFlush(Ref<Body> from, int addLevel, float, float)
{
    fromBody = from;
    level += addLevel;
    isFreshlyMade = false;
}

void Buff::OnRemove()
{
    DetachAll();
    if (const TempOnce once = std::exchange(mOnRemoveTempOnce, nullptr))
        once(this, selfBody);
}

void Buff::DestroySelf()
{
    if (std::exchange(isDestroyed, true))
        return;
    GetNode()->SetActive(false);
    GetNode()->DestroyAfter(destroyDelay);
}

void Buff::OnUpdate()
{
    // A buff that never had a holder is left alone. One whose holder has gone has nobody to take
    // it off, so it destroys itself.
    if (!selfBody.WasSet())
        return;
    if (!selfBody) {
        DestroySelf();
        return;
    }
    if (!selfBody->IsActiveLife())
        selfBody->RemoveBuff(selfBuffID);
}

void Buff::OnDestroy()
{
    DetachAll();
}

bool Buff::HolderIsActive() const
{
    return selfBody && selfBody->IsActiveLife();
}

void Buff::RemoveFromHolder()
{
    if (selfBody)
        selfBody->RemoveBuff(selfBuffID);
}

void Buff::AnnounceChange()
{
    if (selfBody)
        selfBody->InvokeAddBuff(selfBuffID, this);
}

void Buff::DealTickDamage(float damage)
{
    selfBody->character()->GetTrueDamage(fromBody, selfBuffID, damage, 真实伤害类型);
    Log::Info("[{}] {} 受到 {} 点伤害", selfBuffID, selfBody->BodyName(), damage);
}

CharacterData* Buff::HolderData() const
{
    if (!selfBody)
        return nullptr;
    const Ref<Character> character = selfBody->character();
    return character ? &character->data : nullptr;
}

void Buff::ListenToRounds()
{
    GameContent::battleContent().UOnActionComplete.Add(this, &Buff::HearAction);
}

void Buff::CountDownRound(bool announce)
{
    // Three rounds go to 2, 1 and 0; at 0 the buff leaves, and no change is announced from here.
    if (--remainingRounds <= 0)
        RemoveFromHolder();
    else if (announce)
        AnnounceChange();
}

void Buff::ListenToBattleEnd()
{
    GameContent::battleContent().UOnEndBattle.Add(this, &Buff::HearBattleEnd);
}

void Buff::ListenToAttacks()
{
    if (const Ref<Battle> battle = selfBody ? selfBody->battle() : nullptr) {
        battle->uOnMakeAttack.Add(this, &Buff::HearAttack);
        // Remembers the battle it attached to, so that `DetachAll` reaches the same one even when
        // the holder is gone by then.
        attackSource = battle;
    }
}

void Buff::DetachAll()
{
    BattleContent& hooks = GameContent::battleContent();
    hooks.UOnActionComplete.RemoveAll(this);
    hooks.UOnEndBattle.RemoveAll(this);
    if (const Ref<Battle> battle = std::exchange(attackSource, nullptr))
        battle->uOnMakeAttack.RemoveAll(this);
}

void Buff::OnBattleEnd()
{
    if (!isDestroyed)
        RemoveFromHolder();
}

void Buff::HearAction(GameContext&, Ref<Body> actionBody)
{
    if (selfBody && actionBody == selfBody)
        OnHolderAction();
}

void Buff::HearAttack(const std::shared_ptr<AttackDamageMessage>& message, Ref<SkillRelease>, Ref<Character>)
{
    if (message)
        OnMakeAttack(*message);
}

void Buff::HearBattleEnd(GameContext&)
{
    OnBattleEnd();
}

} // namespace ringpath::game
