#pragma once

#include "game/combat/skills/support/TimedBuffSkill.h"

namespace ringpath::game {

/// The combo of 苏咚咚: while on, each hit it makes chains an extra attack on the same body, up to a limit.
class SuDongDongComboSkill : public TimedBuffSkill {
public:
    SuDongDongComboSkill();

    void OnAdd(int index, Ref<Body> body) override;
    void OnRemove() override;
    void OnMakeAttack(Ref<SkillRelease> sender, Ref<Body> target,
                      const std::shared_ptr<AttackDamageMessage>& damageMsg);

    int maxComboCount = 3;

protected:
    void Apply(const BodyList& targets) override;
    std::string BuffKey() const override { return "SuDongDongCombo"; }
    std::string Description() const override;
    std::string CastLog() const override;
    std::string EndLog() const override;

private:
    RINGPATH_FIELDS(SuDongDongComboSkill, TimedBuffSkill, maxComboCount)
};

} // namespace ringpath::game
