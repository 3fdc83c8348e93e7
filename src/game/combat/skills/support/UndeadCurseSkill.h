#pragma once

#include "game/combat/skills/support/SelfAnimSkill.h"

namespace ringpath::game {

/// The undead's curse: once its animation is done, the holder gets the buff 亡灵刺骨.
class UndeadCurseSkill : public SelfAnimSkill {
public:
    /// Rounds of the buff.
    int buffDuration = 3;

protected:
    void OnCastComplete() override;

private:
    RINGPATH_FIELDS(UndeadCurseSkill, SelfAnimSkill, buffDuration)
};

} // namespace ringpath::game
