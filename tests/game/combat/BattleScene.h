/*
 * Builds a battle world small enough to follow by hand: strike skills added as content, a
 * controller with its root and points, and a map where bodies begin. A test makes its bodies,
 * hands them to Start and steps frames; the callbacks given to the battle then write the result
 * into the outcome list, which the test reads.
 */
#pragma once

#include "BattleFixtureSkill.h"
#include "engine/scene/Node.h"
#include "game/combat/Battle.h"
#include "game/combat/BattleAIEx.h"
#include "game/combat/BattleController.h"
#include "game/combat/BattleInstance.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/SpeedAutoAI.h"
#include "game/combat/buffs/BuffEx.h"
#include "game/config/PrefabManager.h"
#include "game/hero/Hero.h"
#include "game/hub/GameContent.h"
#include "support/EngineTest.h"
#include "support/fixtures/BodyStats.h"

namespace ringpath::game {

/// A scene with a battle controller, its root and two points a side, and bodies that strike with `FixtureStrike`
/// (or, through the whole hit pipeline, with the equipment effects' `FixtureHit`).
class BattleScene : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        AddContent("Skill/FixtureStrike.yaml",
                   "FixtureStrike: {skillInfo: {useType: 任意敌人即可施法, castTime: 1, cdInterval: 0}}");
        AddContent("Skill/FixtureSlowStrike.yaml",
                   "FixtureStrike: {skillInfo: {useType: 任意敌人即可施法, castTime: 3, cdInterval: 0}}");
        AddContent("Skill/FixtureHit.yaml",
                   "FixtureHit: {skillInfo: {useType: 任意敌人即可施法, castTime: 1, cdInterval: 0}}");
        // Same class as FixtureStrike, but accept is set to false from the content, so a press
        // raises tries and nothing else.
        AddContent("Skill/FixtureRefused.yaml",
                   "FixtureStrike: {accept: false, skillInfo: {useType: 任意敌人即可施法, castTime: 1}}");
        const Task loading = PrefabManager::LoadPrefabs();
        const Task buffs = BuffEx::Init();

        const Ref<Node> scene = Node::Create("scene");
        const Ref<Node> node = Node::Create("BattleController", scene);
        controller = node->Add<BattleController>();
        root = Node::Create("battleRoot", scene);
        controller->battleRoot = root;
        for (int i = 0; i < 2; ++i)
            controller->friendPoints.push_back(Node::Create("friend", scene));
        for (int i = 0; i < 2; ++i)
            controller->enemyPoints.push_back(Node::Create("enemy", scene));
        controller->friendPoints[0]->SetPosition(Vector3(-2, 0, 0));
        controller->friendPoints[1]->SetPosition(Vector3(-3, 0, 0));
        controller->enemyPoints[0]->SetPosition(Vector3(2, 0, 0));
        controller->enemyPoints[1]->SetPosition(Vector3(3, 0, 0));
        // The map stays outside the scene node, so a body's parent tells whether it is on the map
        // or in the battle.
        map = Node::Create("map");
    }

    // The components and the skill list are in place before Init takes the stats. Crit is 0 so
    // that critical hits cannot upset a test's numbers.
    Ref<Body> Make(const std::string& name, int camp, float health = 100, std::string skill = "FixtureStrike")
    {
        const Ref<Node> node = Node::Create(name, map);
        const Ref<Body> body = node->Add<Body>();
        node->Add<Battle>();
        node->Add<Character>();
        if (!skill.empty())
            body->defaultSkillList = {SkillData{std::move(skill)}};
        CharacterData data = StatsOf(
            {std::pair{PropertyType::MaxHealth, health}, {PropertyType::Attack, 10.0f}, {PropertyType::Crit, 0.0f}});
        body->Init(camp, std::move(data));
        return body;
    }

    // The Hero sits on the same node as its body, so moving one moves the other.
    Ref<Hero> MakeHero(float health = 100, std::string skill = "FixtureStrike")
    {
        const Ref<Body> body = Make("岩牙", Character::PlayerCamp, health, std::move(skill));
        const Ref<Hero> hero = body->GetNode()->Add<Hero>();
        hero->selfBody = body;
        return hero;
    }

    // The hero is passed apart from the team, which holds only companions and may stay empty.
    Ref<BattleInstance> Start(Ref<Hero> hero, std::vector<Ref<Body>> enemies, std::vector<Ref<Body>> team = {})
    {
        BattleCreateArgs args{hero,
                              std::move(team),
                              std::move(enemies),
                              {controller, [this] { outcome.push_back("win"); }},
                              {controller, [this] { outcome.push_back("lose"); }}};
        return GameContent::Run(GameContent::battleContent().CreateBattle, std::move(args),
                                BattleType::独立速度自动战斗);
    }

    // The AI lives on a named child of the body; null means that the body has none at the moment.
    static Ref<SpeedAutoAI> AIOf(Ref<Body> body)
    {
        const Ref<Node> child = body->GetNode()->Find(BattleAIEx::SpeedAutoAIName);
        return child ? child->Get<SpeedAutoAI>() : nullptr;
    }

    Ref<BattleController> controller;
    Ref<Node> root, map;
    // Results are appended in order, so a check for a single "win" also proves that the battle
    // reported no second result.
    std::vector<std::string> outcome;
};

} // namespace ringpath::game
