/*
 * Runs one use of a pooled hit object, from the take to the return. Leap puts the node and the
 * strike memory back to a fresh state and starts the countdown; the frame step ends the use
 * through Down when that countdown is over.
 */
#include "game/combat/skills/SkillRelease.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Node.h"
#include "game/combat/Body.h"
#include "game/combat/skills/SkillReleasePool.h"

namespace ringpath::game {

RINGPATH_REGISTER(SkillRelease)

void SkillRelease::Leap(float timeLength)
{
    if (leaping)
        Down();
    const Ref<Node> node = GetNode();
    if (const Ref<SkillReleasePool> pool = SkillReleasePool::singleton())
        node->SetParent(pool->skillReleasePoolRoot(), Keep::Local);
    node->SetLocalPosition(Vector3(0));
    node->SetLocalScale(Vector3(1));
    node->SetLocalEuler(Vector3(0));
    timeCountdown.SetInterval(timeLength);
    timeCountdown.Flush();
    repeatCheck.Clear();
    leaping = true;
}

void SkillRelease::Down()
{
    onDown();
    leaping = false;
    GetNode()->SetActive(false);
    repeatCheck.Clear();
    // Cleared because the next take reuses this object, and a leftover TriggerOnly would stop it
    // from striking.
    damagePropertyTypes = {};
    for (const Ref<Collider2D>& collider : GetNode()->GetAllInChildren<Collider2D>(Search::IncludeInactive))
        collider->SetEnabled(false);
}

void SkillRelease::OnUpdate()
{
    StepLife();
}

void SkillRelease::StepLife()
{
    const Vector3 position = GetNode()->Position();
    delta = position - _lastPosition;
    _lastPosition = position;
    if (leaping && timeCountdown.isCountdownOver())
        Down();
}

} // namespace ringpath::game
