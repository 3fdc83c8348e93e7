#pragma once

#include "engine/async/Task.h"
#include "game/combat/BattleScene.h"
#include "game/combat/skills/SkillReleasePool.h"
#include "game/effects/EquipmentEffectManager.h"
#include "game/hub/GameContent.h"

#include <functional>

namespace ringpath::game {

/// A plain hit for the effect tests: pressed, it makes one ordinary hit of the holder's attack on its first target,
/// through the whole hit pipeline, so that the holder's equipment effects hear it.
class FixtureHit : public Skill {
public:
    bool OnSkillDown(const BodyList& target, float& skillHoldTime) override;
    void OnSkillHold(const BodyList&) override {}
    void OnSkillUp() override {}
    void CreateSkillRelease(float, Vector3) override {}

private:
    RINGPATH_FIELDS(FixtureHit, Skill)
};

/// A battle scene whose bodies strike with `FixtureHit` once a second, with the release pool loaded.
class EffectBattle : public BattleScene {
protected:
    void SetUp() override
    {
        BattleScene::SetUp();
        const Task releases = SkillReleasePool::LoadPrefabs();
        Step(2);
        pool = Node::Create("Releases")->Add<SkillReleasePool>();
    }

    Ref<Body> Fighter(const std::string& name, int camp, float health = 1000, float attack = 10)
    {
        return Armed(Make(name, camp, health, "FixtureHit"), attack);
    }

    /// The hero, who acts first, striking with that attack.
    Ref<Hero> Wolf(float attack = 10)
    {
        const Ref<Hero> hero = MakeHero(100000, "FixtureHit");
        Armed(hero->selfBody, attack);
        return hero;
    }

    /// A battle as an expedition starts one, with the hooks on either side of its making.
    Ref<BattleInstance> Fight(Ref<Hero> hero, std::vector<Ref<Body>> enemies)
    {
        GameContent::Run(GameContent::battleContent().UOnCreateBattle);
        const Ref<BattleInstance> battle = Start(hero, std::move(enemies));
        GameContent::Run(GameContent::battleContent().MOnCreateBattle);
        return battle;
    }

    /// Steps the battle until the body has completed that many more actions, calling `after` with each count.
    void PlayActions(Ref<Body> body, int actions, const std::function<void(int)>& after = {})
    {
        int done = 0;
        auto& completed = GameContent::battleContent().UOnActionComplete;
        const Ref<Node> listener = Node::Create("listener");
        completed.Add(listener, [&](GameContext&, Ref<Body> acting) {
            if (acting == body && ++done <= actions && after)
                after(done);
        });
        for (int frame = 0; frame < 10000 && done < actions; ++frame)
            Step();
        completed.RemoveAll(listener);
        listener->Destroy();
        ASSERT_GE(done, actions) << "the body stopped acting";
    }

    static void Wear(Ref<Body> body, const std::string& modifiers)
    {
        EquipmentEffectManager::ApplyEffects(body, nullptr, modifiers, nullptr);
    }

    /// Hits find only bodies on their layer.
    static Ref<Body> Armed(Ref<Body> body, float attack)
    {
        body->GetNode()->SetLayer(Layer::Body);
        body->character()->data.GetOrCreateAttribute(PropertyType::Attack).SetBase(attack);
        return body;
    }

    static float Health(Ref<Body> body) { return body->character()->Health(); }

    Ref<SkillReleasePool> pool;
};

} // namespace ringpath::game
