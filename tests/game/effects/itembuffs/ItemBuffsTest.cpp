/*
 * Covers buffs that items put on a body, at two levels. The battle tests add a buff component to a
 * body's node, initialise it and then drive it with single hits, reading crits, attack or statuses
 * after them. The parsing test feeds modifier strings to the static parsers, which give an empty
 * result when an entry does not fit. In the calls to Hit the body struck comes first and the
 * attacker second.
 */
#include "game/combat/buffs/Buff.h"
#include "game/combat/skills/SkillRelease.h"
#include "game/effects/EffectBattle.h"
#include "game/effects/itembuffs/ItemStatBuffs.h"
#include "game/effects/itembuffs/OnHitEffectBuff.h"

#include <gtest/gtest.h>

namespace ringpath::game {
namespace {

using ItemBuffsTest = EffectBattle;

TEST_F(ItemBuffsTest, CritEveryNCritsEachNthAttackOfItsOwnerOnly)
{
    const Ref<Body> wolf = Make("wolf", Character::PlayerCamp), other = Make("other", Character::PlayerCamp);
    const Ref<Body> deer = Make("deer", Character::EnemyCamp, 10000);
    const Ref<CritEveryNBuff> buff = wolf->GetNode()->Add<CritEveryNBuff>();
    buff->Initialize(wolf, nullptr, "Attack:+1,CritEveryN:+3", nullptr);
    std::string crits;
    for (int hit = 0; hit < 6; ++hit) {
        // This check is what tells the owner's count from a shared one. Over all twelve hits a
        // shared count would crit on the 3rd and 9th, both struck by other, and on the 6th and
        // 12th, which are the wolf's third and sixth, so the string below would look the same.
        EXPECT_FALSE(Hit(deer, other, 1)->isCrit);
        crits += Hit(deer, wolf, 1)->isCrit ? 'C' : '.';
    }
    EXPECT_EQ(crits, "..C..C");
}

TEST_F(ItemBuffsTest, LowHpAttackHoldsFromBelowHalfUntilAHitFindsHalfOrMore)
{
    const Ref<Body> wolf = Make("wolf", Character::PlayerCamp), deer = Make("deer", Character::EnemyCamp);
    const Ref<LowHpAttackBuff> buff = wolf->GetNode()->Add<LowHpAttackBuff>();
    buff->Initialize(wolf, 5);
    const auto attack = [&] { return wolf->character()->data.Attack(); };
    struct Step {
        // The attack is the value expected once the step is done: 10 plain, 10 + 5 with the bonus.
        // The third step stays at 15, so a second hit at low health does not stack it.
        float damage, heal, attack;
    };
    // Health 100: 50 left is exactly half (no bonus), 49 is below; healing alone keeps it; the next hit judges.
    for (const Step& step : {Step{50, 0, 10}, Step{1, 0, 15}, Step{1, 0, 15}, Step{0, 40, 15}, Step{1, 0, 10}}) {
        // A heal step must make no hit at all, because a hit is what makes the buff judge the
        // health again.
        if (step.damage > 0)
            Hit(wolf, deer, step.damage);
        if (step.heal > 0)
            wolf->character()->data.SetHealth(wolf->CurrentHealth() + step.heal);
        EXPECT_EQ(attack(), step.attack) << "at health " << wolf->CurrentHealth();
    }
    // The last hit has already taken the bonus off, so destroying the buff must not subtract it a
    // second time.
    buff->DestroyComponentNow();
    EXPECT_EQ(attack(), 10);
}

TEST_F(ItemBuffsTest, OnHitSourcesActAfterEachAttackAndSlowTheAttacker)
{
    const Ref<Body> wolf = Make("wolf", Character::PlayerCamp), deer = Make("deer", Character::EnemyCamp, 10000);
    const Ref<OnHitEffectBuff> buff = wolf->GetNode()->Add<OnHitEffectBuff>();
    buff->Initialize(wolf, nullptr);
    buff->AddBurnEffect(100, 5);
    buff->AddWeakenOnHitEffect(2, 3);
    buff->AddHasteOnHitEffect(1, 2);
    buff->AddSlowOnTakeDamageEffect(1, 4);
    // The wolf's own attack sets off burn, weaken and haste; the slow answers only the deer's blow
    // two lines on.
    Hit(deer, wolf, 1);
    EXPECT_FALSE(deer->HasBuff(BuffID::减速));
    Hit(wolf, deer, 1);

    struct Case {
        Ref<Body> holder;
        BuffID id;
        int level, rounds;
    };
    // Weaken and haste carry (stacks, rounds); the burn's damage rides on a level 0 for three rounds.
    for (const Case& each : {Case{deer, BuffID::虚弱, 2, 3}, Case{wolf, BuffID::加速, 1, 2},
                             Case{deer, BuffID::减速, 1, 4}, Case{deer, BuffID::点燃, 0, 3}}) {
        const Ref<Buff> status = each.holder->GetBuff(each.id);
        ASSERT_TRUE(status) << EnumName(each.id);
        EXPECT_EQ(status->level, each.level) << EnumName(each.id);
        EXPECT_EQ(status->remainingRounds, each.rounds) << EnumName(each.id);
    }

    // Each removal repeats the numbers of its addition. The buff still reports an effect after
    // three of them, because the slow is left.
    buff->RemoveBurnEffect(100, 5);
    buff->RemoveWeakenOnHitEffect(2, 3);
    buff->RemoveHasteOnHitEffect(1, 2);
    EXPECT_TRUE(buff->HasAnyEffect());
    buff->RemoveSlowOnTakeDamageEffect(1, 4);
    EXPECT_FALSE(buff->HasAnyEffect());
}

TEST(ItemBuffParsing, EntriesAndTheirNumbers)
{
    EXPECT_EQ(OnHitEffectBuff::ParseBurnOnHit("BurnOnHit:+30+5"), (OnHitEffectBuff::Pair{30, 5}));
    // The entry is found behind another one, and with no quality given both growth brackets are
    // passed over.
    EXPECT_EQ(OnHitEffectBuff::ParseWeakenOnHit("Attack:+1,WeakenOnHit:2(+1)@3(+1)"), (OnHitEffectBuff::Pair{2, 3}));
    EXPECT_EQ(OnHitEffectBuff::ParsePoisonOnHit("Poison:50:2:3"), (OnHitEffectBuff::Triple{50, 2, 3}));
    EXPECT_FALSE(OnHitEffectBuff::ParsePoisonOnHit("PoisonOnHit:50:2"));
    EXPECT_FALSE(OnHitEffectBuff::ParseSlowOnHit(""));
    EXPECT_EQ(CritEveryNBuff::Parse("CritEveryN:+3"), 3);
    EXPECT_FALSE(LowHpAttackBuff::Parse("LowHpAttack:5"));
    // Rare is three grades above Normal, so the ratio is 4 - 3 * 1 = 1. Property names match in
    // lower case too.
    const auto convert = StatConvertBuff::Parse("StatConvert:defense:attack:4(-1)", BlueprintQuality::Rare);
    ASSERT_TRUE(convert);
    EXPECT_EQ(convert->SourceProperty, PropertyType::Defense);
    EXPECT_EQ(convert->TargetProperty, PropertyType::Attack);
    EXPECT_EQ(convert->ConvertRatio, 1);
    EXPECT_FALSE(StatConvertBuff::Parse("StatConvert:Armor:Attack:2", BlueprintQuality::Normal));
}

} // namespace
} // namespace ringpath::game
