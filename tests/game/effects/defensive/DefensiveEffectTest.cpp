/*
 * Checks the effects that lessen incoming damage (block, damage reduction and curse), first with
 * single raw hits and then in a running battle. WearEach or Wear puts modifier strings on a body,
 * HitFor sends a hit through the pipeline and measures the lost health, and Row joins the values
 * that the effects report. The tests cover how several sources combine, how item quality raises
 * the numbers and what remains after one source is removed. The parameterized suite at the end
 * repeats the basic effects against an enemy's own strikes.
 */
#include "game/combat/BattleScene.h"
#include "game/combat/skills/SkillRelease.h"
#include "game/config/PrefabManager.h"
#include "game/effects/EffectBattle.h"
#include "game/effects/EquipmentEffectManager.h"
#include "game/effects/defensive/BlockEffect.h"
#include "game/effects/defensive/CurseEffect.h"
#include "game/effects/defensive/DamageReductionEffect.h"
#include "game/items/ItemInstance.h"

namespace ringpath::game {
namespace {

class DefensiveEffectTest : public EffectBattle {
protected:
    /// One hit of that raw damage through the real hit pipeline; the health the target lost.
    float HitFor(Ref<Body> target, Ref<Body> from, float damage)
    {
        const float before = target->CurrentHealth();
        Hit(target, from, damage);
        const float lost = before - target->CurrentHealth();
        // Refills the target so that the next call starts from full health. The loss is taken
        // beforehand, and it can't exceed the health the target had, which is why the bodies here
        // get 1000.
        target->character()->SetHealth(target->MaxHealth());
        return lost;
    }

    /// Puts each string on the body as the source of an item of its own.
    std::vector<ItemPtr> WearEach(Ref<Body> body, std::initializer_list<const char*> strings)
    {
        // The returned items are in the order of the strings. RemoveEffects needs the very item a
        // string came with, so a caller that takes sources off has to keep this vector.
        std::vector<ItemPtr> items;
        for (const char* modifiers : strings) {
            items.push_back(std::make_shared<ItemInstance>());
            EquipmentEffectManager::ApplyEffects(body, nullptr, modifiers, items.back());
        }
        return items;
    }

    // Joins the reported rows as Name:Value, each followed by a space, in the order the manager
    // lists them. The result is empty when no effect has anything to report.
    static std::string Row(Ref<Body> body)
    {
        std::string rows;
        for (const EffectValueInfo& row : EquipmentEffectManager::GetEffectValues(body))
            rows += row.Name + ":" + row.Value + " ";
        return rows;
    }
};

TEST_F(DefensiveEffectTest, EachReductionTakesItsShareOfARawHitOfAHundred)
{
    struct Case {
        // The braces in the table give each list a backing array that lives as long as the table.
        // A copied Case shares that array and must not outlive it.
        std::initializer_list<const char*> items;
        float lost;
        const char* rows;
    };
    // Block chances add up and stop at 100%, while the largest amount counts; without an amount,
    // nothing is blocked. Reductions multiply: 100 × 0.9 × 0.9 = 81. A curse is percent times the
    // second number, which is 1 when left out, and even 120% leaves 1 damage. The order worn
    // matters: block first gives (100 − 10) × 0.9 = 81, reduction first gives 100 × 0.9 − 10 = 80.
    const Case cases[] = {
        {{"Block:100:10"}, 90, "格挡:100%/10伤害 "},
        {{"Block:150:5"}, 95, "格挡:100%/5伤害 "},
        {{"Block:100"}, 100, "格挡:100% "},
        {{"Block:60:5", "Block:40"}, 95, "格挡:100%/5伤害 "},
        {{"DamageReduction:10"}, 90, "减伤:10.0% "},
        {{"DamageReduction:10", "DamageReduction:10"}, 81, "减伤:19.0% "},
        {{"DamageReduction:1.5"}, 98.5f, "减伤:1.5% "},
        {{"Curse:15:2"}, 70, "诅咒:敌人攻击-30% "},
        {{"Curse:15"}, 85, "诅咒:敌人攻击-15% "},
        {{"Curse:15,Attack:5"}, 85, "诅咒:敌人攻击-15% "},
        {{"Attack:5,Curse:15:2"}, 70, "诅咒:敌人攻击-30% "},
        {{"Curse:60:2"}, 1, "诅咒:敌人攻击-120% "},
        {{"Block:100:10", "DamageReduction:10"}, 81, "格挡:100%/10伤害 减伤:10.0% "},
        {{"DamageReduction:10", "Block:100:10"}, 80, "减伤:10.0% 格挡:100%/10伤害 "},
    };
    const Ref<Body> enemy = Make("野狼", Character::EnemyCamp);
    for (const Case& each : cases) {
        const Ref<Body> body = Make("岩牙", Character::PlayerCamp, 1000);
        WearEach(body, each.items);
        // Only the first string labels a failure, and reading it requires that no case has an
        // empty list.
        SCOPED_TRACE(*each.items.begin());
        EXPECT_FLOAT_EQ(HitFor(body, enemy, 100), each.lost);
        EXPECT_EQ(Row(body), each.rows);
    }
}

TEST_F(DefensiveEffectTest, EachReductionGrowsWithTheItemsQuality)
{
    // Each (+n) is added once per quality step, and Fine is two steps up: block becomes 50 + 2 ×
    // 25 = 100% for 10 + 2 × 5 = 20, so 80 is lost. The curse becomes (10 + 2 × 5) × 2 = 40%, so
    // 60 is lost. At Normal nothing is added and 10 × 2 = 20% leaves 80.
    struct Case {
        const char* modifiers;
        BlueprintQuality quality;
        float lost;
    };
    // The item's row states its modifiers at quality Normal.
    const Case cases[] = {
        {"Block:50(+25):10(+5)", BlueprintQuality::Fine, 80},
        {"DamageReduction:10(+5)", BlueprintQuality::Fine, 80},
        {"DamageReduction:1.5(+0.5)", BlueprintQuality::Excellent, 98},
        {"Curse:10(+5):2", BlueprintQuality::Fine, 60},
        {"Curse:10(+5):2", BlueprintQuality::Normal, 80},
    };
    const Ref<Body> enemy = Make("野狼", Character::EnemyCamp);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.modifiers);
        const Ref<Body> body = Make("岩牙", Character::PlayerCamp, 1000);
        Wear(body, each.modifiers,
             std::make_shared<ItemInstance>(PrefabManager::GetItemData("铁壁符文"), 1, false, each.quality));
        EXPECT_FLOAT_EQ(HitFor(body, enemy, 100), each.lost);
    }
}

TEST_F(DefensiveEffectTest, OwnSideHitsAreNotReducedButBlockTriesEveryHit)
{
    const Ref<Body> friendBody = Make("队友", Character::PlayerCamp);
    const Ref<Body> cursed = Make("岩牙", Character::PlayerCamp, 1000);
    // If these two also worked against their own camp, the hit would cost 100 × 0.8 × 0.5 = 40
    // instead of the full 100.
    WearEach(cursed, {"Curse:20:1", "DamageReduction:50"});
    EXPECT_FLOAT_EQ(HitFor(cursed, friendBody, 100), 100);
    const Ref<Body> blocker = Make("盾卫", Character::PlayerCamp, 1000);
    WearEach(blocker, {"Block:100:10"});
    EXPECT_FLOAT_EQ(HitFor(blocker, friendBody, 100), 90);
}

TEST_F(DefensiveEffectTest, TakingASourceOffLeavesExactlyTheOthers)
{
    const Ref<Body> enemy = Make("野狼", Character::EnemyCamp);
    const Ref<Body> body = Make("岩牙", Character::PlayerCamp, 1000);
    const std::vector<ItemPtr> items =
        WearEach(body, {"Block:50:50", "Block:50:5", "DamageReduction:10", "DamageReduction:20"});

    // The chance falls from 100% to 50%, and the amount has to be found again among the remaining
    // sources: the 50 goes and the 5 stays.
    EquipmentEffectManager::RemoveEffects(body, nullptr, "Block:50:50", items[0]);
    EXPECT_FLOAT_EQ(EquipmentEffectManager::Find<BlockEffect>(body)->Chance(), 0.5f);
    EXPECT_FLOAT_EQ(EquipmentEffectManager::Find<BlockEffect>(body)->Amount(), 5) << "the largest amount still worn";
    EquipmentEffectManager::RemoveEffects(body, nullptr, "DamageReduction:20", items[3]);
    EXPECT_EQ(Row(body), "格挡:50%/5伤害 减伤:10.0% ");

    EquipmentEffectManager::RemoveEffects(body, nullptr, "Block:50:5", items[1]);
    EquipmentEffectManager::RemoveEffects(body, nullptr, "DamageReduction:10", items[2]);
    // With its last source gone the effect remains on the body but reports no row and blocks
    // nothing. Wearing a new block string fills it again, so 100 − 7 = 93 is lost.
    ASSERT_TRUE(EquipmentEffectManager::Find<BlockEffect>(body)) << "stays, waiting for a new source";
    EXPECT_EQ(Row(body), "");
    EXPECT_FLOAT_EQ(HitFor(body, enemy, 100), 100);

    WearEach(body, {"Block:100:7"});
    EXPECT_FLOAT_EQ(HitFor(body, enemy, 100), 93);
}

TEST_F(DefensiveEffectTest, ASecondCurseAddsNothingAndTakingEitherOffEndsIt)
{
    const Ref<Body> body = Make("岩牙", Character::PlayerCamp, 1000);
    const std::vector<ItemPtr> items = WearEach(body, {"Curse:10:1", "Curse:30:1"});
    // Curses do not add up: the first one worn sets 0.1, not 0.4. Once it is taken off, the value
    // comes from the other one, 0.3.
    EXPECT_FLOAT_EQ(EquipmentEffectManager::Find<CurseEffect>(body)->reducePercent, 0.1f);
    EquipmentEffectManager::RemoveEffects(body, nullptr, "Curse:10:1", items[0]);
    EXPECT_FLOAT_EQ(EquipmentEffectManager::Find<CurseEffect>(body)->reducePercent, 0.3f)
        << "the curse still worn holds";
}

struct BattleCase {
    const char* modifiers;
    float taken;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in BattleCase's namespace.
// Without it, a failing parameter would be printed as raw bytes.
void PrintTo(const BattleCase& each, std::ostream* os)
{
    *os << '"' << each.modifiers << '"';
}

// The base fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test.
class DefenceInBattleTest : public DefensiveEffectTest, public testing::WithParamInterface<BattleCase> {};

// The enemy strikes with its attack of 10 through the hit pipeline; the hero has no defence and does not strike back.
TEST_P(DefenceInBattleTest, TheEnemysHitsLoseWhatTheEffectTakes)
{
    const Ref<Hero> hero = MakeHero(1000, "");
    EquipmentEffectManager::ApplyEffects(hero->selfBody, hero, GetParam().modifiers, nullptr);
    const Ref<Body> enemy = Make("野狼", Character::EnemyCamp, 1000, "FixtureHit");
    std::vector<float> taken;
    hero->selfBody->character()->mOnGetHPDamage.Add(controller,
                                                    [&](float damage, float, Ref<Body>) { taken.push_back(damage); });
    Start(hero, {enemy});
    // Stops at the third hit or after 1800 frames. With fewer hits by then, the exact
    // three-element match below fails.
    for (int frame = 0; frame < 60 * 30 && taken.size() < 3; ++frame)
        Step();
    EXPECT_THAT(taken, testing::ElementsAre(GetParam().taken, GetParam().taken, GetParam().taken));
}

// In the last entry the block comes first although the curse is written first: (10 − 3) × 0.5 =
// 3.5, where the other order would leave 10 × 0.5 − 3 = 2. The empty string is the baseline of 10
// without an effect.
INSTANTIATE_TEST_SUITE_P(Entries, DefenceInBattleTest,
                         testing::Values(BattleCase{"", 10}, BattleCase{"Block:100:3", 7},
                                         BattleCase{"DamageReduction:50", 5}, BattleCase{"Curse:25:2", 5},
                                         BattleCase{"Curse:25:2,Block:100:3", 3.5f}));

} // namespace
} // namespace ringpath::game
