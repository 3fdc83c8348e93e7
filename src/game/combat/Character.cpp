/*
 * Carries health changes from hit, true damage or healing through to the listeners, the floating
 * texts and death. The `uOn` events run before health changes and can still alter the amount; the
 * `mOn` events report afterwards. Ordinary hits go through defence, critical factor and shield,
 * whereas true damage goes straight to health. When health ends at zero, both damage paths request
 * the `Death` state through the battle component, and the kill is reported to both sides by
 * `RaiseKill`.
 */
#include "game/combat/Character.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/screens/HealthCanvas.h"
#include "game/combat/screens/HealthUI.h"
#include "game/combat/screens/MsgFloatCanvas.h"
#include "game/hero/Hero.h"
#include "game/hero/WolfTalentSystem.h"

#include <algorithm>

namespace ringpath::game {
namespace {

const char* NameOf(const Ref<Body>& body)
{
    return body ? body->BodyName().c_str() : "未知";
}

} // namespace

RINGPATH_REGISTER(Character)

void Character::Init(int camp, CharacterData characterData)
{
    data = std::move(characterData);
    Camp = camp;
    data.Init(this);
}

float Character::HealthRatio() const
{
    return data.Health() / data.MaxHealth();
}

Ref<Body> Character::body() const
{
    return GetNode()->Get<Body>();
}

Ref<HealthUI> Character::healthUI()
{
    if (!keptHealthUI)
        if (const Ref<HealthCanvas> canvas = HealthCanvas::singleton())
            keptHealthUI = canvas->GetHealthUI(body());
    if (keptHealthUI)
        keptHealthUI->GetNode()->SetActive(true);
    return keptHealthUI;
}

void Character::ShowHealthUI()
{
    if (const Ref<HealthUI> bar = healthUI())
        bar->DamageHealth(body());
}

// Dropping the reference at the end makes the next `healthUI()` call ask the canvas for a bar
// again.
void Character::HideHealthUI()
{
    if (!keptHealthUI)
        return;
    keptHealthUI->Hide();
    if (const Ref<HealthCanvas> canvas = HealthCanvas::Existing())
        canvas->HideHealthUI(keptHealthUI);
    keptHealthUI = nullptr;
}

void Character::GetAttack(const std::shared_ptr<AttackDamageMessage>& message, bool)
{
    const float lost = GetDamage(message);
    // Listeners saw the computed damage during the hit; from here the message holds what was
    // really taken from health and shield. A hit of 70 on 5 health without a shield leaves 5.
    message->finalDamage = lost;
}

float Character::GetDamage(const std::shared_ptr<AttackDamageMessage>& damageMsg)
{
    const Ref<Body> target = body();
    if (lockHealth || (target && target->IsInvincible.Value()))
        return 0;
    MsgFloatCanvas* texts = MsgFloatCanvas::singleton();
    AttackDamageMessage& message = *damageMsg;
    // A dodge leaves before any damage event is raised, so listeners hear nothing of it.
    if (message.isDodged) {
        message.finalDamage = 0;
        if (texts)
            texts->ShowText(target, "闪避", Color(0, 1, 1, 1), 0.8f, 1, MsgAnimType::Bigger);
        return 0;
    }
    const float healthBefore = data.Health();
    const float shieldBefore = Shield.Value();

    const Ref<Body> attacker = message.fromBody;
    const Ref<Character> attackerCharacter = attacker ? attacker->character() : nullptr;
    const float defense = data.Defense();
    const float effectiveDefense = defense * (1 - message.armorPenetration);
    // With damage 50, defence 20 and penetration 0.25, the effective defence is 15 and 35 remains.
    // The minimum of 1 is applied before the critical factor, so a fully blocked critical hit with
    // factor 2 deals 2.
    message.finalDamage = std::max(message.damage - effectiveDefense, 1.0f);
    if (message.isCrit && attacker)
        message.finalDamage *= attackerCharacter ? attackerCharacter->data.CritDamageRatio() : 2;
    Log::Info("[伤害] {} → {} | 攻击:{:.1f} 防御:{:.1f}(有效:{:.1f}) 穿透:{:.0f}% = 伤害:{:.1f}", NameOf(attacker),
              NameOf(target), message.damage, defense, effectiveDefense, message.armorPenetration * 100,
              message.finalDamage);

    // These listeners share the message, and `finalDamage` is read again below, so a change made
    // here decides what shield and health lose.
    uOnGetDamage(damageMsg, target);
    uOnGetDamageAfter(damageMsg, target);
    if (attackerCharacter)
        attackerCharacter->uOnMakeDamage(damageMsg, target);

    // The shield pays first: with 30 shield and 70 damage it absorbs 30, and health loses the
    // other 40.
    const float absorbed = std::min(shieldBefore, message.finalDamage);
    Shield.GetDamage(absorbed);
    data.SetHealth(std::max(data.Health() - (message.finalDamage - absorbed), 0.0f));
    // The rescue must come before the health events and the death check: restored health is then
    // what listeners receive, and the branch that calls `Die` is skipped.
    if (data.Health() <= 0)
        TrySaveFromDeath();

    // What comes after the hit is others' business: an error there is logged and the hit goes on.
    Guarded(this, [&] {
        mOnGetDamage(damageMsg, target);
        mOnChangeHealth(this, data.Health());
        if (attackerCharacter)
            attackerCharacter->mOnMakeDamage(damageMsg, target);
        if (message.finalDamage >= 0)
            mOnGetHPDamage(message.finalDamage, data.Health(), target);
    });
    mOnGetDamageAfter(damageMsg, target);
    if (texts)
        texts->ShowDamage(target, message.finalDamage, message.isCrit, message.position);

    if (data.Health() <= 0) {
        // Has to be set before `Die`, because the body's death runs this callback. The attacker is
        // captured here since the callback is handed only the victim.
        if (target)
            target->mOnDeathCallMakeKill = {this, [this, attacker](Ref<Body> victim) { RaiseKill(attacker, victim); }};
        Die();
    }
    return (healthBefore - data.Health()) + (shieldBefore - Shield.Value());
}

// Defence, critical factor and shield play no part here. With `lockHealth` set, health stays put
// and the result is 0, yet the events and the text still go out. A target already at zero health
// returns early, so its death is not reported twice.
float Character::GetTrueDamage(Ref<Body> fromBody, BuffID buffType, float damage, 真实伤害类型 kind)
{
    if (data.Health() <= 0)
        return 0;
    const Ref<Body> target = body();
    const Ref<Character> source = fromBody ? fromBody->character() : nullptr;
    TrueDamageMessage message{damage, buffType, fromBody, target, kind};
    uOnGetTrueDamage(message);
    uOnGetTrueDamageAfter(message);
    if (source)
        source->uOnMakeTrueDamage(message);

    const float healthBefore = data.Health();
    // `message.damage` is read after the `uOn` events, so their changes count.
    if (!lockHealth)
        data.SetHealth(std::max(data.Health() - message.damage, 0.0f));
    if (MsgFloatCanvas* texts = MsgFloatCanvas::singleton())
        texts->ShowDotDamage(target, message.damage, message.buffID);

    mOnGetTrueDamage(message);
    mOnChangeHealth(this, data.Health());
    if (source)
        source->mOnMakeTrueDamage(message);
    if (message.damage > 0.0001f)
        mOnGetHPDamage(message.damage, data.Health(), target);
    mOnGetTrueDamageAfter(message);

    if (data.Health() <= 0) {
        // The kill is raised directly, before `Die`, and not through the body's death callback.
        // Without a source body no kill is reported, but the target still dies.
        if (fromBody)
            RaiseKill(fromBody, target);
        Die();
    }
    return healthBefore - data.Health();
}

void Character::RecoverHealth(float recoverHealth, bool showMsgFlat, Ref<Body> fromBody)
{
    const Ref<Body> healed = body();
    if (!healed || !healed->IsActiveLife())
        return;
    const Ref<Character> healer = fromBody ? fromBody->character() : nullptr;
    framework::RefFloat amount(std::max(0.0f, recoverHealth));
    uOnRecoverHealth(amount);
    if (healer)
        healer->uOnMakeRecoverHealth(amount, healed);

    const float asked = amount.Value();
    const float maxHealth = data.MaxHealth();
    // The gain is capped at the missing health. At 90 of 100 with 25 asked, health becomes 100 and
    // the text shows 10, while the recovery listeners still receive 25.
    const float gain = data.Health() + asked > maxHealth ? maxHealth - data.Health() : asked;
    data.SetHealth(std::min(data.Health() + asked, maxHealth));

    mOnRecoverHealth(asked);
    if (healer)
        healer->mOnMakeRecoverHealth(asked, healed);
    mOnChangeHealth(this, data.Health());
    if (MsgFloatCanvas* texts = MsgFloatCanvas::singleton(); texts && gain > 0 && showMsgFlat)
        texts->ShowHeal(healed, gain);
}

// Fills health without raising `mOnChangeHealth`; `TriggerHealthChanged` announces the value
// separately.
void Character::MaxHealth()
{
    data.SetHealth(data.MaxHealth());
}

void Character::TriggerHealthChanged()
{
    mOnChangeHealth(this, data.Health());
}

void Character::SetHealth(float health)
{
    data.SetHealth(health);
    mOnChangeHealth(this, data.Health());
}

// Only requests the state change, and does nothing without a body or battle component.
void Character::Die()
{
    if (const Ref<Body> dying = body())
        if (const Ref<Battle> battle = dying->battle())
            battle->TrySwitchState(HeroState::Death);
}

// Works once until `DeathSaveTriggeredThisBattle` is cleared, and only for the scene hero's own
// body with the `Unyielding` talent. With 200 maximum health it restores 100.
bool Character::TrySaveFromDeath()
{
    const WolfTalentSystem* talents = WolfTalentSystem::Instance();
    const Ref<Hero> hero = Hero::SceneHero();
    const Ref<Body> self = body();
    if (!talents || talents->CurrentTalent != WolfTalentType::Unyielding || DeathSaveTriggeredThisBattle || !hero ||
        !self || hero->selfBody != self)
        return false;
    // A fixed half; the talent's own percentage only feeds its description.
    DeathSaveTriggeredThisBattle = true;
    const float restored = data.MaxHealth() * 0.5f;
    data.SetHealth(restored);
    if (MsgFloatCanvas* floats = MsgFloatCanvas::singleton())
        floats->ShowText(self, "不屈!", Color(255 / 255.0f, 235 / 255.0f, 4 / 255.0f, 1), 1, 1.5f, MsgAnimType::Bigger);
    Log::Info("[不屈狼] 死亡保护触发! 回复 {} 生命 (50%最大生命值)", NumberText(restored, "F0"));
    return true;
}

// A killer without a `Character` skips its own event, but the victim's `mOnBeKill` is still
// raised.
void Character::RaiseKill(Ref<Body> killer, Ref<Body> victim)
{
    if (!killer)
        return;
    if (const Ref<Character> killerCharacter = killer->character())
        killerCharacter->mOnMakeKill(killer, victim);
    mOnBeKill(killer, victim);
}

} // namespace ringpath::game
