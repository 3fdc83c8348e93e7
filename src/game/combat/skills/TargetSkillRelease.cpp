#include "game/combat/skills/TargetSkillRelease.h"

#include "engine/scene/Node.h"

namespace ringpath::game {

RINGPATH_REGISTER(TargetSkillRelease)

void TargetSkillRelease::AttackBody(Ref<Node> target, bool)
{
    SetCanMove(true);
    TriggerEnterTransform(target);
    // The strike may have ended this release's use, or taken the target away.
    if (target && isLeap())
        GetNode()->SetPosition(target->Position());
}

} // namespace ringpath::game
