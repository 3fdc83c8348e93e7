#pragma once

#include "game/combat/skills/support/TimedBuffSkill.h"

namespace ringpath::game {

/// The rage of the village chief: more attack for a few of its actions.
class VillageChiefRageSkill : public TimedBuffSkill {
public:
    VillageChiefRageSkill();

    float attackBonus = 0.5f;
    float addedAttack = 0;

protected:
    void Apply(const BodyList& targets) override;
    void Unapply(Ref<Body> body) override;
    std::string BuffKey() const override { return "VillageChiefRage"; }
    std::string Description() const override;
    std::string CastLog() const override;
    std::string EndLog() const override;

private:
    RINGPATH_FIELDS(VillageChiefRageSkill, TimedBuffSkill, attackBonus)
};

} // namespace ringpath::game
