/*
 * Performs the strike of `FixtureHit`: a short-lived inactive release under the attacker's node
 * carries the damage into the target's `GetAttack`, then is destroyed.
 */
#include "EffectBattle.h"

#include "engine/scene/Node.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"

namespace ringpath::game {

RINGPATH_REGISTER(FixtureHit)

bool FixtureHit::OnSkillDown(const BodyList& target, float& skillHoldTime)
{
    skillHoldTime = holdTime;
    cd.Flush();
    // With no target the press still returns true, its hold time already set, but nobody is
    // struck.
    if (target.empty() || !target.front())
        return true;
    const Ref<Node> node = Node::Create("release", self->GetNode());
    node->SetActive(false);
    const Ref<SkillRelease> release = node->Add<SkillRelease>();
    release->fromBody = self;
    release->fromSkill = this;
    release->fromCharacter = self->character();
    release->damage = self->character()->data.Attack();
    release->depth = depth;
    target.front()->GetAttack(release, nullptr, nullptr);
    node->Destroy();
    return true;
}

} // namespace ringpath::game
