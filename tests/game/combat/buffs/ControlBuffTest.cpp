/*
 * Puts control and debuff kinds of buff on bodies and checks how they combine, how they show
 * themselves and what ends them. A buff goes on through AddBuff, whose last three numbers are
 * level, lifetime and damage; Act then plays out the holder's actions, while Step and EndBattle
 * stand for frames and the end of a battle. The lifetime is read by kind: freeze layers, stun
 * seconds or rounds. Stats are read back afterwards, so a buff must also undo its change when it
 * leaves.
 */
#include "game/combat/buffs/ArmorBreakBuff.h"
#include "game/combat/buffs/BuffFixture.h"
#include "game/combat/buffs/FreezeBuff.h"
#include "game/combat/buffs/OverweightBuff.h"
#include "game/combat/buffs/StunBuff.h"
#include "game/combat/buffs/UndeadCurseBuff.h"

namespace ringpath::game {
namespace {

using ControlBuffTest = BuffFixture;

TEST_F(ControlBuffTest, FreezeLayersAreSpentByBarLoadsOnly)
{
    const Ref<Body> hero = Make("岩牙");
    hero->AddBuff(nullptr, BuffID::冰冻, 0, 2, 0);
    const Ref<FreezeBuff> freeze = Get<FreezeBuff>(hero, BuffID::冰冻);
    ASSERT_TRUE(freeze);
    EXPECT_EQ(freeze->BuffDescription(), "冰冻 (2层)") << "a first freeze counts once";
    Act(hero, 3);
    EXPECT_EQ(freeze->remainingRounds, 2) << "actions do not thaw it";
    freeze->ConsumeOneStack();
    // One layer is left of the first two, and a second application adds its lifetime on top: 1 + 2
    // = 3.
    hero->AddBuff(nullptr, BuffID::冰冻, 0, 2, 0);
    EXPECT_EQ(freeze->BuffDescription(), "冰冻 (3层)");
    for (int load = 0; load < 3; ++load)
        Get<FreezeBuff>(hero, BuffID::冰冻)->ConsumeOneStack();
    EXPECT_FALSE(hero->GetBuff(BuffID::冰冻));
}

TEST_F(ControlBuffTest, AStunLastsAtLeastASecondAndEndsWhenItCompletes)
{
    const Ref<Body> hero = Make("岩牙");
    // Half a second is below the minimum, so the stun is stored as 1.
    const Ref<StunBuff> stun = hero->AddBuff(nullptr, BuffID::眩晕, 0, 0.5f, 0).As<StunBuff>();
    ASSERT_TRUE(stun);
    EXPECT_FLOAT_EQ(stun->stunDuration, 1);
    EXPECT_TRUE(stun->负面Buff && stun->控制Buff);
    hero->AddBuff(nullptr, BuffID::眩晕, 0, 2.5f, 0);
    EXPECT_FLOAT_EQ(stun->stunDuration, 2.5f) << "replaced by the latest";
    stun->OnStunComplete();
    EXPECT_FALSE(hero->GetBuff(BuffID::眩晕));
}

TEST_F(ControlBuffTest, ArmourBreakKeepsTheStrongerAndLongerApplication)
{
    const Ref<Body> hero = Make("岩牙", {{PropertyType::Defense, 50}});
    hero->AddBuff(nullptr, BuffID::破甲, 30, 3, 0);
    hero->AddBuff(nullptr, BuffID::破甲, 20, 5, 0);
    EXPECT_EQ(hero->GetBuff(BuffID::破甲)->BuffDescription(), "破甲 -30%防御 (5回合)");
    // The two applications merge field by field: 30 percent from the first, 5 rounds from the
    // second. Defence is 50 - 30% of 50 = 35.
    EXPECT_FLOAT_EQ(Stat(hero, PropertyType::Defense), 35);
    Act(hero, 5);
    EXPECT_FALSE(hero->GetBuff(BuffID::破甲));
    EXPECT_FLOAT_EQ(Stat(hero, PropertyType::Defense), 50);

    const Ref<Body> bare = Make("鹿");
    bare->AddBuff(nullptr, BuffID::破甲, 30, 3, 0);
    EXPECT_EQ(bare->character()->data.Find(PropertyType::Defense), nullptr) << "no defence set, nothing to break";
}

TEST_F(ControlBuffTest, DeerAgilityIsNotLengthenedByAnotherUse)
{
    const Ref<Body> deer = Make("赤血灵鹿");
    deer->AddBuff(deer, BuffID::鹿灵轻盈, 1, 3, 0);
    EXPECT_EQ(deer->GetBuff(BuffID::鹿灵轻盈)->BuffDescription(), "攻速+10 (3回合)");
    Act(deer);
    deer->AddBuff(deer, BuffID::鹿灵轻盈, 1, 3, 0);
    // One of three rounds was spent before the second use. Had that use refreshed the count, the
    // buff would survive these two actions.
    Act(deer, 2);
    EXPECT_FALSE(deer->GetBuff(BuffID::鹿灵轻盈)) << "gone after the third action";
}

TEST_F(ControlBuffTest, TheUndeadCursePiercesArmourForItsRounds)
{
    const Ref<Body> wolf = Make("骷狼怪");
    const Ref<UndeadCurseBuff> curse = wolf->AddBuff(wolf, BuffID::亡灵刺骨, 1, 2, 0).As<UndeadCurseBuff>();
    ASSERT_TRUE(curse);
    EXPECT_FLOAT_EQ(curse->armorPenetrationBonus, 0.2f) << "from its template";
    EXPECT_EQ(curse->BuffDescription(), "护甲穿透+20% (2回合)");
    EXPECT_FLOAT_EQ(OutgoingPenetration(wolf), 0.2f);
    Act(wolf);
    EXPECT_FLOAT_EQ(OutgoingPenetration(wolf), 0.2f) << "the hits of the action that completes its last round";
    Act(wolf);
    EXPECT_FALSE(wolf->GetBuff(BuffID::亡灵刺骨));
    EXPECT_FLOAT_EQ(OutgoingPenetration(wolf), 0);
    // The curse has already run out, so ending the battle must cope with its absence.
    EndBattle();
    EXPECT_FALSE(wolf->GetBuff(BuffID::亡灵刺骨));
}

TEST_F(ControlBuffTest, OverweightHalvesAttackSpeedUntilTheWeightCheckTakesItOff)
{
    const Ref<Body> hero = Make("岩牙", {{PropertyType::AttackSpeed, 10}});
    // The lifetime is 0, yet the buff stays: it does not count rounds.
    const Ref<Buff> heavy = hero->AddBuff(nullptr, BuffID::超重, 1, 0, 0);
    ASSERT_TRUE(heavy.As<OverweightBuff>());
    EXPECT_EQ(heavy->GetNode()->Name(), "OverweightBuff");
    EXPECT_FLOAT_EQ(Stat(hero, PropertyType::AttackSpeed), 5);
    // Battle end, death and a passing frame each leave it in place; RemoveBuff is what gives back
    // the 10.
    EndBattle();
    hero->death.MarkDead();
    Step();
    EXPECT_TRUE(hero->GetBuff(BuffID::超重));
    hero->RemoveBuff(BuffID::超重);
    EXPECT_FLOAT_EQ(Stat(hero, PropertyType::AttackSpeed), 10);
}

} // namespace
} // namespace ringpath::game
