#pragma once

#include "game/combat/skills/DefaultAnimSkill.h"

namespace ringpath::game {

/// A shield bash that weakens a body that survives it.
class ShieldBashSkill : public DefaultAnimSkill {
public:
    /// Rounds of the weakness.
    int stunDuration = 1;

protected:
    void OnStrikeBody(Ref<Body> body, float damage) override;

private:
    RINGPATH_FIELDS(ShieldBashSkill, DefaultAnimSkill, stunDuration)
};

} // namespace ringpath::game
