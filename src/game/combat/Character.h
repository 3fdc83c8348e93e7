#pragma once

#include "engine/core/Event.h"
#include "framework/component/QorBehaviour.h"
#include "framework/values/RefValue.h"
#include "game/combat/Shield.h"
#include "game/combat/buffs/BuffID.h"
#include "game/combat/messages/AttackDamageMessage.h"
#include "game/combat/messages/TrueDamageMessage.h"
#include "game/combat/stats/CharacterData.h"

#include <memory>

namespace ringpath::game {

class Body;
class HealthUI;

/// A body's stats, shield and health, and the three pipelines that change health: a hit, damage that ignores
/// defence, and healing. Each raises "u" events before the change, whose listeners may alter it, and "m" events after
/// it; "Get" events are raised on the body that receives, "Make" events on the one that causes. At health 0 it sends
/// its body's battle component to death.
class Character : public framework::QorBehaviour {
public:
    static constexpr int PlayerCamp = 0;
    static constexpr int EnemyCamp = 1;

    using HitEvent = Event<const std::shared_ptr<AttackDamageMessage>&, Ref<Body>>;
    using TrueDamageEvent = Event<TrueDamageMessage&>;

    /// Stores the data and fills health.
    void Init(int camp, CharacterData characterData);
    float HealthRatio() const;
    float Health() const { return data.Health(); }

    /// The entry of every hit: afterwards the message's `finalDamage` holds what the body lost, shield included.
    void GetAttack(const std::shared_ptr<AttackDamageMessage>& message, bool cmd = false);
    /// Returns health and shield lost.
    virtual float GetDamage(const std::shared_ptr<AttackDamageMessage>& damageMsg);
    /// Passes by defence, shield, dodge, critical hits and the death save. Returns health lost.
    float GetTrueDamage(Ref<Body> fromBody, BuffID buffType, float damage, 真实伤害类型 kind);
    /// Only a body in active life heals.
    void RecoverHealth(float recoverHealth, bool showMsgFlat, Ref<Body> fromBody);

    /// Fills health without an event.
    void MaxHealth();
    void TriggerHealthChanged();
    void SetHealth(float health);

    /// The body on the same node.
    Ref<Body> body() const;

    /// The bar over the body, taken from the health-bar overlay on first use and shown; none without an overlay.
    Ref<HealthUI> healthUI();
    /// Shows the bar, up to date; a body that joins a battle calls it.
    void ShowHealthUI();
    /// Gives the bar back to the overlay; a body that leaves a battle or is destroyed calls it.
    void HideHealthUI();

    int Camp = PlayerCamp;
    CharacterData data;
    game::Shield Shield;
    /// Hits and true damage leave health as it is.
    bool lockHealth = false;
    /// The hero's death save has been used in this battle.
    bool DeathSaveTriggeredThisBattle = false;

    HitEvent uOnGetDamage, uOnGetDamageAfter, uOnMakeDamage;
    HitEvent mOnGetDamage, mOnMakeDamage, mOnGetDamageAfter;
    TrueDamageEvent uOnGetTrueDamage, uOnGetTrueDamageAfter, uOnMakeTrueDamage;
    TrueDamageEvent mOnGetTrueDamage, mOnGetTrueDamageAfter, mOnMakeTrueDamage;
    /// Listeners may change the amount.
    Event<framework::RefFloat&> uOnRecoverHealth;
    Event<framework::RefFloat&, Ref<Body>> uOnMakeRecoverHealth;
    /// With the amount asked for, not the gain.
    Event<float> mOnRecoverHealth;
    Event<float, Ref<Body>> mOnMakeRecoverHealth;
    Event<Ref<Character>, float> mOnChangeHealth;
    /// Damage, new health, damaged body.
    Event<float, float, Ref<Body>> mOnGetHPDamage;
    /// Killer, victim.
    Event<Ref<Body>, Ref<Body>> mOnMakeKill, mOnBeKill;

private:
    void Die();

    Ref<HealthUI> keptHealthUI;
    /// The hero's once-a-battle save from a lethal hit.
    bool TrySaveFromDeath();
    void RaiseKill(Ref<Body> killer, Ref<Body> victim);

    RINGPATH_FIELDS(Character, QorBehaviour, data)
};

} // namespace ringpath::game
