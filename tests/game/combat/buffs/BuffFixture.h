#pragma once

#include "engine/scene/Node.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/buffs/Buff.h"
#include "game/combat/buffs/BuffEx.h"
#include "game/hub/GameContent.h"
#include "support/EngineTest.h"
#include "support/fixtures/BodyStats.h"

#include <utility>

namespace ringpath::game {

/// Bodies with stats on the real buff templates, and the two battle hooks that buffs count by.
class BuffFixture : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        const Task loading = BuffEx::Init();
    }

    /// A body at full health with these flat stats besides health 100, attack 10, crit 0.
    Ref<Body> Make(const std::string& name, std::vector<std::pair<PropertyType, float>> stats = {})
    {
        const Ref<Node> node = Node::Create(name);
        const Ref<Body> body = node->Add<Body>();
        node->Add<Battle>();
        node->Add<Character>();
        stats.insert(stats.begin(),
                     {{PropertyType::MaxHealth, 100.0f}, {PropertyType::Attack, 10.0f}, {PropertyType::Crit, 0.0f}});
        body->Init(Character::EnemyCamp, StatsOf(stats));
        return body;
    }

    /// One completed action of that body.
    static void Act(const Ref<Body>& body, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            GameContent::Run(GameContent::battleContent().UOnActionComplete, body);
    }

    /// The armour penetration that an outgoing hit of that body carries once its listeners have seen it.
    static float OutgoingPenetration(const Ref<Body>& body)
    {
        const auto hit = std::make_shared<AttackDamageMessage>();
        body->battle()->uOnMakeAttack(hit, nullptr, nullptr);
        return hit->armorPenetration;
    }

    static void EndBattle() { GameContent::Run(GameContent::battleContent().UOnEndBattle); }

    template <class T>
    static Ref<T> Get(const Ref<Body>& body, BuffID id)
    {
        const Ref<Buff> buff = body->GetBuff(id);
        return buff ? buff.template As<T>() : nullptr;
    }

    static float Stat(const Ref<Body>& body, PropertyType type) { return body->character()->data.Get(type); }

    static int Listeners()
    {
        const BattleContent& hooks = GameContent::battleContent();
        return hooks.UOnActionComplete.Count() + hooks.UOnEndBattle.Count();
    }
};

} // namespace ringpath::game
