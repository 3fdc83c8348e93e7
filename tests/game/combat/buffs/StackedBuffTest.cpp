/*
 * Exercises buffs made of several stacks or layers, where each carries its own rounds and expires
 * alone. Haste, slow and weaken turn a level into that many one-point layers, while defence and
 * armour penetration hold stacks of any size, added through AddBuff or AddStack. The buff's level,
 * remaining rounds, description and effect must follow from the stacks still present, so the tests
 * compare these after each action. Ending the battle takes the whole buff off, with its stat
 * source and hit listener.
 */
#include "game/combat/buffs/ArmorPenBuff.h"
#include "game/combat/buffs/BuffFixture.h"
#include "game/combat/buffs/DefenseBuff.h"
#include "game/combat/buffs/HasteBuff.h"
#include "game/combat/buffs/SlowBuff.h"
#include "game/combat/buffs/WeakenBuff.h"

namespace ringpath::game {
namespace {

class StackedBuffTest : public BuffFixture {
protected:
    // Both helpers use the buff without checking for it, so call them only while the body has it.
    static std::string Description(const Ref<Body>& body, BuffID id) { return body->GetBuff(id)->BuffDescription(); }
    static int Rounds(const Ref<Body>& body, BuffID id) { return body->GetBuff(id)->remainingRounds; }
};

TEST_F(StackedBuffTest, LayersAddUpEachWithItsOwnRounds)
{
    const Ref<Body> hero = Make("岩牙");
    // Level 3 means three layers of 2 rounds, each worth one point: 10 + 3 = 13.
    hero->AddBuff(nullptr, BuffID::加速, 3, 2, 0);
    EXPECT_EQ(Description(hero, BuffID::加速), "加速3 (2/2/2回合)");
    EXPECT_FLOAT_EQ(Stat(hero, PropertyType::AttackSpeed), 13);
    hero->AddBuff(nullptr, BuffID::加速, 1, 4, 0);
    EXPECT_EQ(Description(hero, BuffID::加速), "加速4 (2/2/2/4回合)");
    EXPECT_EQ(Rounds(hero, BuffID::加速), 4) << "the longest layer, not the first application's 2";
    EXPECT_FLOAT_EQ(Stat(hero, PropertyType::AttackSpeed), 14);

    Act(hero, 2);
    // Two actions finish the three short layers and bring the fourth from 4 rounds to 2.
    EXPECT_EQ(Description(hero, BuffID::加速), "加速1 (2回合)");
    EXPECT_EQ(Rounds(hero, BuffID::加速), 2);
    EXPECT_FLOAT_EQ(Stat(hero, PropertyType::AttackSpeed), 11) << "exactly one point per layer left";
    Act(hero, 2);
    EXPECT_FALSE(hero->GetBuff(BuffID::加速));
    EXPECT_FLOAT_EQ(Stat(hero, PropertyType::AttackSpeed), 10);
}

TEST_F(StackedBuffTest, EachLayeredKindWritesItsOwnStat)
{
    struct Case {
        BuffID id;
        PropertyType stat;
        float changed;
        bool harmful;
        const char* description;
    };
    for (const auto& [id, stat, changed, harmful, description] :
         {Case{BuffID::加速, PropertyType::AttackSpeed, 12, false, "加速2 (3/3回合)"},
          {BuffID::减速, PropertyType::AttackSpeed, 8, true, "减速2 (3/3回合)"},
          {BuffID::虚弱, PropertyType::Attack, 8, true, "虚弱2 (3/3回合)"}}) {
        const Ref<Body> body = Make("野山羊");
        const Ref<Buff> buff = body->AddBuff(nullptr, id, 2, 3, 0);
        EXPECT_FLOAT_EQ(Stat(body, stat), changed) << description;
        EXPECT_EQ(buff->负面Buff, harmful) << description;
        EXPECT_EQ(buff->BuffDescription(), description);
        // The rounds have not run out, so it is the end of the battle that must restore the 10.
        EndBattle();
        EXPECT_FLOAT_EQ(Stat(body, stat), 10) << description;
    }
}

TEST_F(StackedBuffTest, ALayeredKindAppliedAtLevelZeroLeavesAtTheFirstAction)
{
    const Ref<Body> hero = Make("岩牙");
    const Ref<Buff> slow = hero->AddBuff(nullptr, BuffID::减速, 0, 3, 0);
    ASSERT_TRUE(slow);
    // With no layers there is no list of rounds in the text. The buff still exists until the
    // holder acts, which is when empty buffs are cleared.
    EXPECT_EQ(slow->BuffDescription(), "减速0");
    EXPECT_EQ(slow->remainingRounds, 0);
    Act(hero);
    EXPECT_FALSE(hero->GetBuff(BuffID::减速));
}

TEST_F(StackedBuffTest, DefenceStacksRebuildTheirSourceAsTheyExpire)
{
    const Ref<Body> hero = Make("岩牙", {{PropertyType::Defense, 2}});
    hero->AddBuff(nullptr, BuffID::防御加成, 5, 3, 0);
    // Adds a second stack to the same buff: level is the sum, 5 + 5 = 10, and the remaining rounds
    // are those of the longest stack, 3.
    Get<DefenseBuff>(hero, BuffID::防御加成)->AddStack(5, 1);
    EXPECT_EQ(Description(hero, BuffID::防御加成), "防御+10 (3/1回合)");
    EXPECT_FLOAT_EQ(Stat(hero, PropertyType::Defense), 12);
    EXPECT_EQ(hero->GetBuff(BuffID::防御加成)->level, 10);
    EXPECT_EQ(Rounds(hero, BuffID::防御加成), 3);

    Act(hero);
    EXPECT_EQ(Description(hero, BuffID::防御加成), "防御+5 (2回合)");
    // The one-round stack is gone and the other has 2 rounds left, so defence is the base 2 plus
    // 5.
    EXPECT_FLOAT_EQ(Stat(hero, PropertyType::Defense), 7);
    EXPECT_EQ(Rounds(hero, BuffID::防御加成), 2);

    hero->death.MarkDead();
    Step();
    EXPECT_TRUE(hero->GetBuff(BuffID::防御加成)) << "a dead holder keeps it until the battle ends";
    EndBattle();
    EXPECT_FALSE(hero->GetBuff(BuffID::防御加成));
    // The base value keeps the property itself in place, so Find returns it; just the buff's own
    // entry must be gone.
    EXPECT_FALSE(hero->character()->data.Find(PropertyType::Defense)->Contains("DefenseBuff"));
}

TEST_F(StackedBuffTest, ArmourPenetrationStacksInFractions)
{
    const Ref<Body> hero = Make("岩牙");
    const Ref<ArmorPenBuff> pen = hero->AddBuff(nullptr, BuffID::护甲穿透, 20, 1, 0).As<ArmorPenBuff>();
    ASSERT_TRUE(pen);
    // AddBuff takes the level in percent, so 20 becomes 0.2, whereas AddStack takes the fraction
    // itself.
    EXPECT_FLOAT_EQ(pen->CurrentArmorPenetration(), 0.2f);
    EXPECT_FLOAT_EQ(OutgoingPenetration(hero), 0.2f);
    EXPECT_EQ(pen->BuffDescription(), "护甲穿透20% (1回合)");
    pen->AddStack(0.15f, 4);
    // Level is kept in percent over both stacks: 20 + 15 = 35.
    EXPECT_EQ(pen->level, 35);
    EXPECT_EQ(pen->remainingRounds, 4);
    Act(hero);
    EXPECT_FLOAT_EQ(pen->CurrentArmorPenetration(), 0.15f) << "the one-round stack left after one action";
    EXPECT_FLOAT_EQ(OutgoingPenetration(hero), 0.15f);
    // Emptying the stacks by hand leaves the buff and its listener in place. The next hit must
    // then gain nothing, so the bonus has to come from the current stacks.
    pen->stacks.clear();
    EXPECT_EQ(pen->BuffDescription(), "护甲穿透0%");
    EXPECT_FLOAT_EQ(OutgoingPenetration(hero), 0);
    EndBattle();
    EXPECT_EQ(hero->battle()->uOnMakeAttack.Count(), 0) << "its hit listener left with it";
    // A body that never had the buff yields null from Get.
    EXPECT_EQ(Get<DefenseBuff>(Make("鹿"), BuffID::防御加成), nullptr);
}

TEST_F(StackedBuffTest, AnEmptyDefenceBuffDescribesItselfAsNothing)
{
    const Ref<Body> hero = Make("岩牙");
    const Ref<DefenseBuff> defence = hero->AddBuff(nullptr, BuffID::防御加成, 3, 2, 0).As<DefenseBuff>();
    // Reaches the empty state directly, without an action that would also remove the buff.
    defence->stacks.clear();
    EXPECT_EQ(defence->BuffDescription(), "防御0");
}

} // namespace
} // namespace ringpath::game
