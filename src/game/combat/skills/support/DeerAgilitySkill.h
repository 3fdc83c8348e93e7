#pragma once

#include "game/combat/skills/support/SelfAnimSkill.h"

namespace ringpath::game {

/// The deer's leap: once its animation is done, the holder gets the buff 鹿灵轻盈.
class DeerAgilitySkill : public SelfAnimSkill {
public:
    /// Rounds of the buff.
    int buffDuration = 5;

protected:
    void OnCastComplete() override;

private:
    RINGPATH_FIELDS(DeerAgilitySkill, SelfAnimSkill, buffDuration)
};

} // namespace ringpath::game
