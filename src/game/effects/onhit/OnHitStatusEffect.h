#pragma once

#include "game/combat/buffs/BuffID.h"
#include "game/effects/EquipmentEffect.h"

#include <memory>

namespace ringpath::game {

class Buff;
class SkillRelease;
struct AttackDamageMessage;

/// Base of the effects that leave a status on whatever their wearer has just hit. It listens to the wearer's finished
/// hits and passes on those made by the wearer on a target still alive: dodged, critical, extra and splash hits alike.
class OnHitStatusEffect : public EquipmentEffect {
public:
    /// Refreshes the target's buff of that kind, announcing the change, or adds a new one from `from`. None when the
    /// target takes no buff (dead, reviving, or a listener took it off).
    static Ref<Buff> GiveStatus(Ref<Body> from, Ref<Body> target, BuffID buffID, int level, float lifeTime,
                                float damage);

    /// More rounds than any battle lasts.
    static constexpr int MaxRounds = 1000;
    /// More damage than any body has health.
    static constexpr int MaxDamage = 1000000;

    RINGPATH_FIELDS(OnHitStatusEffect, EquipmentEffect)

protected:
    /// Sets owner, hero and item, and follows the owner's battle component.
    void Begin(Ref<Body> body, Ref<Hero> wearer, ItemPtr source);
    void OnBindBattle(Battle& battle) override;

    virtual void OnHit(const SkillRelease& release, Ref<Body> target) = 0;
    /// True with a chance of `percent` in a hundred: a draw of 0 to 99 below it.
    static bool Roll(int percent);
    /// A captured whole number held to [0, maximum], with a warning when it lies outside or does not read.
    int ReadCount(std::string_view text, int maximum, std::string_view what) const;
    /// The same for a number already read, truncated toward zero.
    int ReadCount(float value, int maximum, std::string_view what) const;

private:
    void OnMakeAttack(Ref<SkillRelease> release, Ref<Body> target, const std::shared_ptr<AttackDamageMessage>& message);
};

} // namespace ringpath::game
