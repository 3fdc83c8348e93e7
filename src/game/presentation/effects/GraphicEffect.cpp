/*
 * Leap resets the node under the manager's root and starts the countdown; OnUpdate then runs the
 * per-frame action and calls Down once the countdown is over.
 */
#include "game/presentation/effects/GraphicEffect.h"

#include "engine/scene/Node.h"
#include "game/presentation/effects/GraphicEffectManager.h"

namespace ringpath::game {

RINGPATH_REGISTER(GraphicEffect)

void GraphicEffect::Leap(float timeLength)
{
    Down();
    // A reused instance keeps the action of its last showing until here, so a caller has to set
    // its own after Leap returns.
    updateAction = nullptr;
    GetNode()->SetActive(true);
    ReturnToRoot();
    GetNode()->SetLocalPosition(Vector3(0));
    GetNode()->SetLocalScale(1);
    GetNode()->SetLocalEuler(Vector3(0));
    timeCountdown.SetInterval(timeLength);
    timeCountdown.Flush();
    isLeap = true;
}

void GraphicEffect::Down()
{
    isLeap = false;
    ReturnToRoot();
    GetNode()->SetActive(false);
}

void GraphicEffect::ReturnToRoot()
{
    if (const Ref<GraphicEffectManager> manager = GraphicEffectManager::singleton())
        GetNode()->SetParent(manager->graphicEffectRoot(), Keep::Local);
}

void GraphicEffect::OnUpdate()
{
    if (isLeap && updateAction)
        updateAction(this);
    if (timeCountdown.isCountdownOver())
        Down();
}

} // namespace ringpath::game
