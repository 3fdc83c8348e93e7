/*
 * Measures the health that poison, burn, bleed and the lightning mark take from their holder,
 * action by action. Ticks drives the holder's actions and records the losses, so that a test can
 * state a whole course of damage as one list, with a trailing 0 to prove that the effect has
 * stopped. The table test covers how repeated applications merge, by reading the description
 * before any action has ticked. Bodies start at 100 health, so losses in a test must stay below
 * that to be seen in full.
 */
#include "game/combat/buffs/BleedBuff.h"
#include "game/combat/buffs/BuffFixture.h"
#include "game/combat/buffs/BurnBuff.h"
#include "game/combat/buffs/LightningDebuff.h"
#include "game/combat/buffs/PoisonBuff.h"

namespace ringpath::game {
namespace {

class DamageOverTimeTest : public BuffFixture {
protected:
    /// The health that each of the holder's next actions takes.
    std::vector<float> Ticks(const Ref<Body>& body, int actions)
    {
        std::vector<float> lost;
        for (int i = 0; i < actions; ++i) {
            // Health is compared around a single action, so a listed value is the net change from
            // all that acted on the body, and 0 once nothing ticks.
            const float before = body->CurrentHealth();
            Act(body);
            lost.push_back(before - body->CurrentHealth());
        }
        return lost;
    }
};

using testing::ElementsAre;

TEST_F(DamageOverTimeTest, PoisonDealsItsStacksAndHalvesThem)
{
    const Ref<Body> hero = Make("岩牙", {{PropertyType::Defense, 50}});
    const Ref<Body> snake = Make("骷髅怪");
    int credited = 0;
    // Listens on the giver's character, not the holder's, to see whom the damage is credited to.
    snake->character()->mOnMakeTrueDamage.Add(snake, [&](TrueDamageMessage&) { ++credited; });
    hero->AddBuff(snake, BuffID::中毒, 0, 0, 5);
    EXPECT_EQ(hero->GetBuff(BuffID::中毒)->BuffDescription(), "中毒 5层") << "a first poison counts once";
    // The stack count is dealt first and then halved, rounding down: 5, 2, 1, then 0, which
    // removes the buff. The fourth action therefore deals nothing and credits nobody, hence 3
    // credits.
    EXPECT_THAT(Ticks(hero, 4), ElementsAre(5, 2, 1, 0)) << "true damage passes by defence";
    EXPECT_FALSE(hero->GetBuff(BuffID::中毒));
    EXPECT_EQ(credited, 3) << "the damage is the giver's";
}

TEST_F(DamageOverTimeTest, ApplicationsAddUpByEachKindsRule)
{
    struct Application {
        float lifeTime, damage;
    };
    struct Case {
        BuffID id;
        std::vector<Application> applications;
        const char* description;
    };
    // Poison adds stacks, and 0.2 still counts as one: 3 + 3 + 1 = 7. Burn adds both numbers: 4 +
    // 4 damage, 3 + 3 rounds. Bleed keeps the larger damage but takes the newest rounds, even when
    // fewer: 4 becomes 2.
    for (const auto& [id, applications, description] : {
             Case{BuffID::中毒, {{0, 3}}, "中毒 3层"},
             {BuffID::中毒, {{0, 3}, {0, 3}}, "中毒 6层"},
             {BuffID::中毒, {{0, 3}, {0, 3}, {0, 0.2f}}, "中毒 7层"},
             {BuffID::点燃, {{3, 4}}, "点燃 4点/回合 (3回合)"},
             {BuffID::点燃, {{3, 4}, {3, 4}}, "点燃 8点/回合 (6回合)"},
             {BuffID::流血, {{4, 20}}, "流血 6/回合 (4回合)"},
             {BuffID::流血, {{4, 20}, {2, 2}}, "流血 6/回合 (2回合)"},
             {BuffID::雷电, {{0, 5}, {0, 5}, {0, 5}}, "雷电(15)"},
         }) {
        // A new body for each case, since a leftover buff would merge with the next one.
        const Ref<Body> body = Make("野山羊");
        for (const auto [lifeTime, damage] : applications)
            body->AddBuff(nullptr, id, 0, lifeTime, damage);
        EXPECT_EQ(body->GetBuff(id)->BuffDescription(), description);
    }
}

TEST_F(DamageOverTimeTest, BurnAddsRoundsAndDamage)
{
    const Ref<Body> hero = Make("岩牙");
    hero->AddBuff(nullptr, BuffID::点燃, 0, 3, 4);
    EXPECT_THAT(Ticks(hero, 1), ElementsAre(4));
    hero->AddBuff(nullptr, BuffID::点燃, 0, 3, 4);
    // The first tick left 2 of 3 rounds, so the second application gives 2 + 3 = 5 rounds at 4 + 4
    // damage.
    EXPECT_EQ(hero->GetBuff(BuffID::点燃)->BuffDescription(), "点燃 8点/回合 (5回合)");
    EXPECT_THAT(Ticks(hero, 6), ElementsAre(8, 8, 8, 8, 8, 0));
    EXPECT_FALSE(hero->GetBuff(BuffID::点燃));

    const Ref<Body> goat = Make("野山羊");
    goat->AddBuff(nullptr, BuffID::点燃, 0, 2, 0);
    EXPECT_THAT(Ticks(goat, 2), ElementsAre(1, 1)) << "a burn of no damage still deals 1";
}

TEST_F(DamageOverTimeTest, BleedKeepsTheLargerDamageAndTheLatestRounds)
{
    const Ref<Body> hero = Make("岩牙");
    hero->AddBuff(nullptr, BuffID::流血, 0, 4, 20);
    hero->AddBuff(nullptr, BuffID::流血, 0, 2, 2);
    EndBattle();
    // The second, weaker application cut the rounds from 4 to 2 but left the tick at 6.
    EXPECT_THAT(Ticks(hero, 3), ElementsAre(6, 6, 0)) << "it outlives the battle";

    const Ref<Body> goat = Make("野山羊");
    goat->AddBuff(nullptr, BuffID::流血, 0, 1, 2);
    EXPECT_THAT(Ticks(goat, 1), ElementsAre(1));
}

TEST_F(DamageOverTimeTest, TheLightningMarkAddsUpUntilTheBattleEnds)
{
    const Ref<Body> hero = Make("岩牙");
    for (int i = 0; i < 3; ++i)
        hero->AddBuff(nullptr, BuffID::雷电, 0, 0, 5);
    const Ref<LightningDebuff> mark = Get<LightningDebuff>(hero, BuffID::雷电);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->GetNode()->Name(), "LightningDebuff");
    EXPECT_EQ(mark->LightningValue(), 15);
    // The mark only stores its value; it takes no health on the holder's action.
    EXPECT_THAT(Ticks(hero, 1), ElementsAre(0));
    EndBattle();
    hero->AddBuff(nullptr, BuffID::雷电, 0, 0, 5);
    // A mark that survived the battle would read 15 + 5 = 20 here.
    EXPECT_EQ(Get<LightningDebuff>(hero, BuffID::雷电)->LightningValue(), 5);
}

TEST_F(DamageOverTimeTest, OtherBodiesActionsNeverTick)
{
    const Ref<Body> hero = Make("岩牙");
    const Ref<Body> wolf = Make("骷狼怪");
    hero->AddBuff(nullptr, BuffID::中毒, 0, 0, 5);
    hero->AddBuff(nullptr, BuffID::点燃, 0, 3, 4);
    hero->AddBuff(nullptr, BuffID::流血, 0, 3, 20);
    // Four foreign actions are more than the 3 rounds of burn and bleed, so a wrong tick would
    // show.
    Act(wolf, 4);
    EXPECT_FLOAT_EQ(hero->CurrentHealth(), 100);
}

} // namespace
} // namespace ringpath::game
