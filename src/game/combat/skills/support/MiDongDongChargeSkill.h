#pragma once

#include "game/combat/skills/support/TimedBuffSkill.h"

namespace ringpath::game {

/// The rage of 米咚咚: more attack and less attack speed for a few of its actions.
class MiDongDongChargeSkill : public TimedBuffSkill {
public:
    MiDongDongChargeSkill();

    float attackBonus = 0.5f;
    float speedReduction = 0.5f;
    float addedAttack = 0;

protected:
    void Apply(const BodyList& targets) override;
    void Unapply(Ref<Body> body) override;
    std::string BuffKey() const override { return "MiDongDongBuff"; }
    std::string Description() const override;
    std::string CastLog() const override;
    std::string EndLog() const override;

private:
    RINGPATH_FIELDS(MiDongDongChargeSkill, TimedBuffSkill, attackBonus, speedReduction)
};

} // namespace ringpath::game
