/*
 * Gives a body its controller on a child node of a fixed name; removal finds that child again by
 * the name alone.
 */
#include "game/combat/BattleAIEx.h"

#include "engine/scene/Node.h"
#include "game/combat/Body.h"
#include "game/combat/SpeedAutoAI.h"

namespace ringpath::game {

Ref<SpeedAutoAI> BattleAIEx::AddBattleAI(Ref<Body> body, Ref<BattleInstance> battleInstance)
{
    // Has to come before the new child exists, or the search by name would take that one too.
    RemoveBattleAI(body);
    // At the body's own place.
    const Ref<Node> child = Node::Create(std::string(SpeedAutoAIName), body->GetNode());
    const Ref<SpeedAutoAI> ai = child->Add<SpeedAutoAI>();
    ai->Init(battleInstance, body);
    return ai;
}

void BattleAIEx::RemoveBattleAI(Ref<Body> body)
{
    const std::vector<Ref<Node>> children = body->GetNode()->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (*child && (*child)->Name() == SpeedAutoAIName)
            (*child)->Destroy();
}

} // namespace ringpath::game
