#pragma once

#include "engine/async/Task.h"
#include "game/combat/BattleScene.h"
#include "game/combat/skills/SkillRelease.h"
#include "game/combat/skills/SkillReleasePool.h"
#include "game/effects/EquipmentEffectManager.h"
#include "game/hub/GameContent.h"
#include "game/items/ItemInstance.h"

#include <functional>
#include <string>

namespace ringpath::game {

/// A plain blow for the effects' battle tests: when pressed it strikes its first target through the whole hit
/// pipeline (crit, dodge, the effects' hooks, defence), with the attacker's attack as the release's damage.
class FixtureHit : public Skill {
public:
    bool OnSkillDown(const BodyList& target, float& skillHoldTime) override;
    void OnSkillHold(const BodyList&) override {}
    void OnSkillUp() override {}
    void CreateSkillRelease(float, Vector3) override {}

    float holdTime = 0.2f;
    /// Marks splash and thorn hits when above 0.
    int depth = 0;

private:
    RINGPATH_FIELDS(FixtureHit, Skill, holdTime, depth)
};

/// The battle as the equipment effects hear it: bodies that wear a modifier string, strike with `FixtureHit`, get
/// hit and count their actions, in battles started as an expedition starts them, with the release pool loaded.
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
    Ref<BattleInstance> Fight(Ref<Hero> hero, std::vector<Ref<Body>> enemies, std::vector<Ref<Body>> team = {})
    {
        GameContent::Run(GameContent::battleContent().UOnCreateBattle);
        const Ref<BattleInstance> battle = Start(hero, std::move(enemies), std::move(team));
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

    /// Tells the effects that the body completed an action, without a battle stepping.
    static void OwnerActs(Ref<Body> body, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            GameContent::Run(GameContent::battleContent().UOnActionComplete, body);
    }

    static ItemPtr Item(BlueprintQuality quality = BlueprintQuality::Normal)
    {
        auto item = std::make_shared<ItemInstance>();
        item->quality = quality;
        return item;
    }

    static Ref<Body> Wear(Ref<Body> body, const std::string& modifiers, const ItemPtr& item = Item())
    {
        EquipmentEffectManager::ApplyEffects(body, nullptr, modifiers, item);
        return body;
    }

    /// A hit of that raw damage, carried by a switched-off release.
    static std::shared_ptr<AttackDamageMessage> Hit(Ref<Body> target, Ref<Body> from, float damage)
    {
        const Ref<Node> node = Node::Create("release");
        node->SetActive(false);
        const Ref<SkillRelease> release = node->Add<SkillRelease>();
        release->fromBody = from;
        release->fromCharacter = from ? from->character() : nullptr;
        release->damage = damage;
        return target->GetAttack(release, nullptr, nullptr);
    }

    /// Hits find only bodies on their layer.
    static Ref<Body> Armed(Ref<Body> body, float attack)
    {
        body->GetNode()->SetLayer(Layer::Body);
        body->character()->data.GetOrCreateAttribute(PropertyType::Attack).SetBase(attack);
        return body;
    }

    static float Stat(Ref<Body> body, PropertyType type) { return body->character()->data.Get(type); }
    static float Health(Ref<Body> body) { return body->character()->data.Health(); }
    static void SetHealth(Ref<Body> body, float health) { body->character()->data.SetHealth(health); }

    static std::string Label(Ref<Body> body, const std::string& key)
    {
        const auto& effects = body->GetTempEffects();
        const auto found = effects.find(key);
        return found == effects.end() ? std::string() : found->second.description;
    }

    Ref<SkillReleasePool> pool;
};

} // namespace ringpath::game
