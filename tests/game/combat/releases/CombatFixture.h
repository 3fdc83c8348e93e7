#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/skills/SkillRelease.h"
#include "support/EngineTest.h"
#include "support/fixtures/BodyStats.h"

namespace ringpath::game {

/// Bodies on the "Body" layer with a capsule, whose hits go straight to their character: the battle component's
/// own pipeline is left out, so that these tests see only what a release or a bar does.
class CombatFixture : public EngineTest {
protected:
    Ref<Body> MakeBody(const std::string& name, int camp, float maxHealth = 100, Vector3 position = Vector3(0))
    {
        const Ref<Node> node = Node::Create(name);
        node->SetLayer(Layer::Body);
        const Ref<Body> body = node->Add<Body>();
        node->Add<Battle>();
        node->Add<Character>();
        node->Add<CapsuleCollider>();
        CharacterData data = StatsOf(
            {std::pair{PropertyType::MaxHealth, maxHealth}, {PropertyType::Attack, 10.0f}, {PropertyType::Crit, 0.0f}});
        body->Init(camp, std::move(data));
        node->SetLocalScale(Vector3(1));
        node->SetPosition(position);
        body->OnGetAttack = {
            body, [body, this](Ref<SkillRelease> sender, Body::GraphicEffect graphic, Body::SoundEffect sound) {
                auto message = std::make_shared<AttackDamageMessage>();
                message->damage = sender->damage;
                message->fromBody = sender->fromBody;
                message->depth = sender->depth;
                message->armorPenetration = sender->armorPenetration;
                body->character()->GetAttack(message);
                graphic(body, sender);
                sound(body);
                ++strikes;
                return message;
            }};
        return body;
    }

    static float Health(const Ref<Body>& body) { return body->character()->Health(); }

    /// Every hit that reached a body's pipeline.
    int strikes = 0;
};

} // namespace ringpath::game
