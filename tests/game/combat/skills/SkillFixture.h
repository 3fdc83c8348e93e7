/*
 * Gives skill tests small bodies without a figure, skills built from YAML that the test writes,
 * and shortcuts for presses and battle hooks. The order matters: templates are loaded first, then
 * Make lists the skills by name and initialises the body, and after that the casts and hooks act
 * on it. Time stands still unless a test steps it, so rounds and cooldowns move only when asked
 * to.
 */
#pragma once

#include "engine/scene/Node.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/skills/Skill.h"
#include "game/config/PrefabManager.h"
#include "game/hub/GameContent.h"
#include "support/EngineTest.h"
#include "support/fixtures/BodyStats.h"

#include <string>
#include <vector>

namespace ringpath::game {

/// Bodies made with skills from templates written by the test, and the battle hooks that count their rounds.
class SkillFixture : public EngineTest {
protected:
    /// Lays the skill templates over the content; call before the first `Make`.
    void Templates(std::vector<std::pair<std::string, std::string>> templates)
    {
        // The name given here becomes the file name under Skill, and is what Make refers to. An
        // empty list adds nothing and simply loads the content as it is.
        for (const auto& [name, yaml] : templates)
            AddContent("Skill/" + name + ".yaml", yaml);
        const Task loading = PrefabManager::LoadPrefabs();
    }

    // Crit and defence are 0, which keeps the damage and stat sums in the tests free of chance and
    // easy to work out.
    Ref<Body> Make(const std::string& name, std::vector<std::string> skills, float maxHealth = 100, float attack = 10,
                   int camp = Character::EnemyCamp)
    {
        const Ref<Node> node = Node::Create(name);
        const Ref<Body> body = node->Add<Body>();
        node->Add<Battle>();
        node->Add<Character>();
        for (const std::string& skill : skills)
            body->defaultSkillList.push_back({skill, 0});
        CharacterData data = StatsOf({std::pair{PropertyType::MaxHealth, maxHealth},
                                      {PropertyType::Attack, attack},
                                      {PropertyType::Crit, 0.0f},
                                      {PropertyType::Defense, 0.0f}});
        // The skill list has to be filled by now, since the body's skills are made from it here.
        body->Init(camp, std::move(data));
        return body;
    }

    template <class T>
    static Ref<T> SkillOf(Ref<Body> body, int index = 0)
    {
        // A skill of another class gives null, not an error, so the caller should ask for the
        // right index.
        return dynamic_cast<T*>(body->AllSkills().at(index).Get());
    }

    static float Stat(Ref<Body> body, PropertyType type) { return body->character()->data.Get(type); }

    /// The press as the AI makes it, with the release that follows a taken press.
    static bool Cast(Ref<Body> body, int index, std::vector<Ref<Body>> targets = {})
    {
        // No time passes between press and release, which suits skills that need no hold. A
        // refused press is not followed by a release.
        float hold = 0;
        const bool taken = body->SkillDown(index, targets, hold);
        if (taken)
            body->SkillUp(index);
        return taken;
    }

    static void ActionComplete(Ref<Body> body)
    {
        // The hook is shared by the whole battle and carries the body that acted; a skill that
        // counts its holder's rounds has to compare the two.
        GameContent::Run(GameContent::battleContent().UOnActionComplete, body);
    }
    static void EndBattle() { GameContent::Run(GameContent::battleContent().UOnEndBattle); }

    static int RowRounds(Ref<Body> body, const std::string& key)
    {
        const auto& rows = body->GetTempEffects();
        const auto found = rows.find(key);
        // A missing row reads as 0 rounds, so a test that must know whether the row is gone looks
        // for the key itself.
        return found == rows.end() ? 0 : found->second.remainingRounds;
    }
};

} // namespace ringpath::game
