#pragma once

#include "game/combat/skills/CustomSkillRelease.h"

namespace ringpath::game {

/// A release that strikes one named body within the call that releases it, then stays on it until its life ends.
class TargetSkillRelease : public CustomSkillRelease {
public:
    /// The aim flag is for the kinds that fly.
    virtual void AttackBody(Ref<Node> target, bool 瞄准敌人中心);

    RINGPATH_FIELDS(TargetSkillRelease, CustomSkillRelease)
};

} // namespace ringpath::game
