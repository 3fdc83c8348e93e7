/*
 * Tests effects that live by the battle's rounds: attack bonuses that run out or build up, and
 * buffs handed out when a battle starts. A hero is dressed first and then sent into battle, since
 * the start of the battle sets off the bonuses, and the wearer's own actions move them on. Attack,
 * buffs and the text on the health bar are read between actions. Some tests also take the effects
 * off or end the battle early to see that the attack returns to its base.
 */
#include "game/combat/buffs/ArmorPenBuff.h"
#include "game/combat/buffs/DefenseBuff.h"
#include "game/config/PrefabManager.h"
#include "game/effects/EffectBattle.h"
#include "game/effects/rounds/BattleAttackEffect.h"
#include "game/effects/rounds/RageEffect.h"
#include "game/effects/strikes/ArmorPenEffect.h"

namespace ringpath::game {
namespace {

class RoundEffectsTest : public EffectBattle {
protected:
    /// A real item whose row states its modifiers at quality Normal: each quality above grows N(+G) by G.
    static ItemPtr Graded(BlueprintQuality quality)
    {
        return std::make_shared<ItemInstance>(PrefabManager::GetItemData("战吼符文"), 1, false, quality);
    }
};

TEST_F(RoundEffectsTest, AttackAfterEachOfTheWearersActionsFollowsTheEntry)
{
    struct Case {
        std::string modifiers;
        // Attack right after the battle starts, before anyone has acted.
        float atStart;
        // Attack after each action; the length sets how many are played. BattleAttack:3@2 holds
        // through the first action and is gone after the second. With @0 the bonus still shows at
        // the start and goes with the first action.
        std::vector<float> afterActions;
        BlueprintQuality quality = BlueprintQuality::Normal;
        /// The rage's text on the health bar after the last action.
        std::string rage = {};
    };
    // Base attack 10: a flat bonus adds, a percentage multiplies the base.
    const Case cases[] = {
        {"BattleAttack:3@2", 13, {13, 10, 10}},
        {"BattleAttack:3@1", 13, {10, 10}},
        {"BattleAttack:3@0", 13, {10}},
        {"Rage:5", 10, {10.5f, 11, 11.5f, 12}, BlueprintQuality::Normal, "狂怒 攻击+20%(4/10层)"},
        {"Attack:+12,Rage:5", 10, {10.5f, 11}, BlueprintQuality::Normal, "狂怒 攻击+10%(2/10层)"},
        {"Rage:5",
         10,
         {10.5f, 11, 11.5f, 12, 12.5f, 13, 13.5f, 14, 14.5f, 15, 15, 15},
         BlueprintQuality::Normal,
         "狂怒 攻击+50%(10/10层)"},
        // Growth with the item's quality: the rage grows; a growth on the bonus stops the entry from being one, and
        // one on the rounds is ignored.
        {"BattleAttack:3(+1)@2", 10, {10, 10}, BlueprintQuality::Fine},
        {"BattleAttack:3@2(+1)", 13, {13, 10}, BlueprintQuality::Fine},
        {"Rage:4(+1)", 10, {10.5f, 11}, BlueprintQuality::Excellent, "狂怒 攻击+10%(2/10层)"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.modifiers);
        const Ref<Hero> hero = Wolf(10);
        Wear(hero->selfBody, each.modifiers, Graded(each.quality));
        const Ref<Body> enemy = Fighter("鹿", Character::EnemyCamp, 100000, 0);
        Fight(hero, {enemy});
        EXPECT_FLOAT_EQ(hero->selfBody->character()->data.Attack(), each.atStart);
        std::vector<float> seen;
        PlayActions(hero->selfBody, static_cast<int>(each.afterActions.size()),
                    [&](int) { seen.push_back(hero->selfBody->character()->data.Attack()); });
        EXPECT_EQ(seen, each.afterActions);
        EXPECT_EQ(Label(hero->selfBody, RageEffect::BuffKey), each.rage);
        // Done while the battle is still on, so the attack has to come back through the removal
        // itself and not through the end of the battle.
        EquipmentEffectManager::ClearEffects(hero->selfBody);
        EXPECT_FLOAT_EQ(hero->selfBody->character()->data.Attack(), 10) << "taking it off leaves nothing behind";
        EXPECT_TRUE(hero->selfBody->GetTempEffects().empty()) << "nor a text";
        controller->EndBattle(true);
    }
}

TEST_F(RoundEffectsTest, ABattleThatEndsEarlyTakesTheBattleAttackAwayAndTheNextStartsItAfresh)
{
    const Ref<Hero> hero = Wolf(10);
    Wear(hero->selfBody, "BattleAttack:3@5");
    const Ref<BattleAttackEffect> effect = EquipmentEffectManager::Find<BattleAttackEffect>(hero->selfBody);
    ASSERT_TRUE(effect);
    Fight(hero, {Fighter("鹿", Character::EnemyCamp, 100000, 0)});
    PlayActions(hero->selfBody, 2);
    // Five rounds less two actions. The same effect object is kept into the second battle, where
    // it must start at 5 again and not carry on from 3.
    EXPECT_EQ(effect->remainingRounds.remaining, 3);
    controller->EndBattle(true);
    EXPECT_FLOAT_EQ(hero->selfBody->character()->data.Attack(), 10);
    EXPECT_FALSE(effect->isActive);
    Fight(hero, {Fighter("狼", Character::EnemyCamp, 100000, 0)});
    EXPECT_FLOAT_EQ(hero->selfBody->character()->data.Attack(), 13);
    EXPECT_EQ(effect->remainingRounds.remaining, 5);
}

TEST_F(RoundEffectsTest, BattleStartStacksLandOnTheOneBuffAndSlowReachesOnlyLivingEnemies)
{
    const Ref<Hero> hero = Wolf();
    Wear(hero->selfBody, "BattleArmorPen:20@5,BattleDefense:+3@3,BattleSlowEnemy:+3@3");
    // Placed before the battle, so the armour penetration given at the start meets a buff that
    // already exists: 10 and 20 add up to 0.1 + 0.2.
    hero->selfBody->AddBuff(nullptr, BuffID::护甲穿透, 10, 5, 0, nullptr, true, true, -1);
    const Ref<Body> first = Fighter("鹿", Character::EnemyCamp, 100000, 0);
    const Ref<Body> second = Fighter("狼", Character::EnemyCamp, 100000, 0);
    Fight(hero, {first, second});
    EXPECT_FALSE(EquipmentEffectManager::Find<ArmorPenEffect>(hero->selfBody)) << "BattleArmorPen is no ArmorPen";
    const Ref<ArmorPenBuff> pen = hero->selfBody->GetBuff(BuffID::护甲穿透).As<ArmorPenBuff>();
    ASSERT_TRUE(pen);
    EXPECT_NEAR(pen->CurrentArmorPenetration(), 0.1f + 0.2f, 1e-5f) << "one more stack on the buff already there";
    const Ref<DefenseBuff> defense = hero->selfBody->GetBuff(BuffID::防御加成).As<DefenseBuff>();
    ASSERT_TRUE(defense);
    EXPECT_FLOAT_EQ(defense->TotalValue(), 3);
    EXPECT_FALSE(first->GetBuff(BuffID::减速)) << "the slow waits a frame for the battle's bodies";
    // One frame lets the slow find the enemies; the two buffs on the hero are there without it.
    Step();
    for (const Ref<Body>& enemy : {first, second}) {
        const Ref<Buff> slow = enemy->GetBuff(BuffID::减速);
        ASSERT_TRUE(slow) << enemy->BodyName();
        EXPECT_EQ(slow->level, 3);
    }
}

TEST_F(RoundEffectsTest, AGrowthOnTheFirstNumberMakesNoBattleStartEffectAndOneOnTheRoundsIsIgnored)
{
    const Ref<Hero> hero = Wolf();
    // The first two entries carry growth on their first number and yield nothing. The slow carries
    // it on the rounds, so it lands with level 2 and 3 rounds, not 3 + 2 * 1 = 5.
    Wear(hero->selfBody, "BattleArmorPen:+20(+5)@5,BattleDefense:+3(+1)@3,BattleSlowEnemy:+2@3(+1)",
         Graded(BlueprintQuality::Fine));
    const Ref<Body> enemy = Fighter("鹿", Character::EnemyCamp, 100000, 0);
    Fight(hero, {enemy});
    // Needed for the slow, which arrives a frame after the start; it also gives the two absent
    // buffs time to show up.
    Step();
    EXPECT_FALSE(hero->selfBody->GetBuff(BuffID::护甲穿透));
    EXPECT_FALSE(hero->selfBody->GetBuff(BuffID::防御加成));
    const Ref<Buff> slow = enemy->GetBuff(BuffID::减速);
    ASSERT_TRUE(slow);
    EXPECT_EQ(slow->level, 2);
    EXPECT_EQ(slow->remainingRounds, 3);
}

TEST_F(RoundEffectsTest, TheRageEntryIsReadFromItsOwnNumbersAndShownOnTheSheet)
{
    const Ref<Hero> hero = Wolf();
    Wear(hero->selfBody, "Attack:+12,Rage:5");
    const Ref<RageEffect> rage = EquipmentEffectManager::Find<RageEffect>(hero->selfBody);
    ASSERT_TRUE(rage);
    // The entry's 5 becomes a fraction of the base attack; reading the neighbouring 12 would give
    // 0.12.
    EXPECT_FLOAT_EQ(rage->stackPercent, 0.05f);
    ASSERT_TRUE(rage->GetValueInfo());
    EXPECT_EQ(rage->GetValueInfo()->Value, "+5%/回合(最大10层)");
    Wear(hero->selfBody, "BattleAttack:99999999999@3");
    const Ref<BattleAttackEffect> attack = EquipmentEffectManager::Find<BattleAttackEffect>(hero->selfBody);
    ASSERT_TRUE(attack);
    EXPECT_TRUE(WasLogged("超出范围")) << "an absurd number is a warning, not a crash";
}

} // namespace
} // namespace ringpath::game
