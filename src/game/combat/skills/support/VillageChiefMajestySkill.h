#pragma once

#include "game/combat/skills/support/TimedBuffSkill.h"

namespace ringpath::game {

/// The majesty of the village chief: the struck enemy loses a share of its attack for a few of the chief's actions.
class VillageChiefMajestySkill : public TimedBuffSkill {
public:
    VillageChiefMajestySkill();

    /// Takes the debuff back from the target.
    void RemoveDebuff() { RemoveBuff(); }
    /// Keeps the base choice: the enemy that the AI offers first.
    bool TryFindTarget(const BodyList& targets, BodyList& retTargets) override;

    float attackReduction = 0.2f;
    Ref<Body> targetBody;
    float reducedAmount = 0;

protected:
    void Apply(const BodyList& targets) override;
    Ref<Body> Affected() const override { return targetBody; }
    bool CanCast(const BodyList& targets) const override;
    void Unapply(Ref<Body> body) override;
    std::string BuffKey() const override { return "VillageChiefMajesty"; }
    std::string Description() const override;
    std::string CastLog() const override;
    std::string EndLog() const override;

private:
    RINGPATH_FIELDS(VillageChiefMajestySkill, TimedBuffSkill, attackReduction)
};

} // namespace ringpath::game
