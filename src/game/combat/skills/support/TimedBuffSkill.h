#pragma once

#include "game/combat/skills/DefaultAnimSkill.h"

#include <string>

namespace ringpath::game {

class GameContext;
struct AttackDamageMessage;

/// An animated cast that puts a temporary effect under a fixed key on a body for a number of the caster's completed
/// actions, and takes it back when they run out, when the battle ends, when the skill leaves its body or when the
/// skill is destroyed. Subclasses say what the effect changes.
class TimedBuffSkill : public DefaultAnimSkill {
public:
    void OnAdd(int index, Ref<Body> body) override;
    void OnRemove() override;
    bool OnSkillDown(const BodyList& target, float& skillHoldTime) override;
    /// The caster alone, whatever is offered.
    bool TryFindTarget(const BodyList& targets, BodyList& retTargets) override;
    void OnActionComplete(GameContext& ctx, Ref<Body> actionBody);
    void OnBattleEnd(GameContext& ctx);
    /// Takes the effect back; nothing while it is off.
    void RemoveBuff();

    int duration = 3;
    int remainingRounds = 0;
    bool isActive = false;

protected:
    void OnDestroy() override;

    /// The body that carries the effect.
    virtual Ref<Body> Affected() const { return self; }
    /// False refuses the cast before the base press.
    virtual bool CanCast(const BodyList&) const { return !isActive; }
    /// Applies the stat change; the cast's targets are given.
    virtual void Apply(const BodyList& targets) = 0;
    /// Takes the stat change back from the affected body.
    virtual void Unapply(Ref<Body>) {}
    virtual std::string BuffKey() const = 0;
    virtual std::string Description() const = 0;
    virtual std::string CastLog() const = 0;
    virtual std::string EndLog() const = 0;

private:
    RINGPATH_FIELDS(TimedBuffSkill, DefaultAnimSkill, duration)
};

} // namespace ringpath::game
