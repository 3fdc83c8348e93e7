/*
 * Tests statuses and lightning that a worn item's modifiers give to the enemies its wearer hits.
 * The fixture dresses a hero, listens to the hero's attacks and to the enemy's true damage, and
 * steps a real battle until a wanted number of hits is reached. Tests then read the buffs on the
 * enemy or the effect objects on the hero. Where only parsing or a single special hit matters, a
 * separate wearer is used and no battle is started.
 */
#include "game/effects/onhit/OnHitStatusEffect.h"

#include "game/combat/BattleScene.h"
#include "game/combat/buffs/ArmorBreakBuff.h"
#include "game/combat/buffs/LightningDebuff.h"
#include "game/combat/buffs/PoisonBuff.h"
#include "game/combat/skills/SkillRelease.h"
#include "game/config/PrefabManager.h"
#include "game/effects/EffectBattle.h"
#include "game/effects/EquipmentEffectManager.h"
#include "game/effects/onhit/FreezeEffect.h"
#include "game/effects/onhit/LightningEffect.h"
#include "game/effects/onhit/PoisonEffect.h"
#include "game/effects/onhit/WeakenEffect.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;

/// A hero wearing one modifier string fights an enemy of plenty of health; the test counts the hero's hits.
class OnHitStatusEffectTest : public EffectBattle {
protected:
    // Makes a fresh hero and enemy on each call and hooks the counters to them. It does not reset
    // hits or strikes, so a test that calls it more than once has to do that itself.
    void Wear(const std::string& modifiers, BlueprintQuality quality = BlueprintQuality::Normal)
    {
        hero = MakeHero(1000, "FixtureHit");
        // A real item whose row states its modifiers at quality Normal: each quality above grows N(+G) by G.
        EquipmentEffectManager::ApplyEffects(
            hero->selfBody, hero, modifiers,
            std::make_shared<ItemInstance>(PrefabManager::GetItemData("毒牙戒指"), 1, false, quality));
        // The large health keeps the enemy alive through the counted hits, since a killing hit
        // gives no status.
        enemy = Make("石头人", Character::EnemyCamp, 100000, "");
        hero->selfBody->battle()->mOnMakeAttack.Add(
            controller, [this](Ref<SkillRelease>, Ref<Body>, const Battle::Message&) { ++hits; });
        // Only true damage of the lightning kind is recorded, in order of arrival, so other true
        // damage cannot disturb the expected list.
        enemy->character()->mOnGetTrueDamage.Add(controller, [this](TrueDamageMessage& message) {
            if (message.真实伤害类型 == 真实伤害类型::雷)
                strikes.push_back(static_cast<int>(message.damage));
        });
    }

    /// Starts the battle and steps until the hero has hit that often.
    void FightUntilHits(int count)
    {
        // A battle already running is carried on. The count is therefore a total since the counter
        // was last zero: asking for 9 and then 10 plays one more hit.
        if (!controller->battle())
            Start(hero, {enemy});
        // The limit of 3600 frames turns a hero who never hits into a failed check below instead
        // of an endless loop.
        for (int frame = 0; frame < 60 * 60 && hits < count; ++frame)
            Step();
        ASSERT_EQ(hits, count);
    }

    Ref<Hero> hero;
    Ref<Body> enemy;
    int hits = 0;
    std::vector<int> strikes;
};

// One row of the table: the modifiers worn and the status expected after the first hit. Rounds and
// level are compared only when given is true, so the rows without a status leave them at 0.
struct StatusCase {
    const char* modifiers;
    BuffID buff;
    bool given;
    int rounds;
    int level;
    BlueprintQuality quality = BlueprintQuality::Normal;
};

// GoogleTest finds this overload by argument lookup and shows the modifiers in place of the
// struct's raw bytes when a row fails.
void PrintTo(const StatusCase& each, std::ostream* os)
{
    *os << each.modifiers;
}

// The fixture is already a GoogleTest test class, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class StatusOnFirstHitTest : public OnHitStatusEffectTest, public testing::WithParamInterface<StatusCase> {};

TEST_P(StatusOnFirstHitTest, LandsWithTheEntrysNumbers)
{
    const StatusCase& each = GetParam();
    Wear(each.modifiers, each.quality);
    FightUntilHits(1);
    const Ref<Buff> buff = enemy->GetBuff(each.buff);
    // Compares presence with expectation both ways, so an unwanted buff fails too, and a missing
    // one stops the test before it is read.
    ASSERT_EQ(static_cast<bool>(buff), each.given);
    if (buff) {
        EXPECT_EQ(buff->remainingRounds, each.rounds);
        EXPECT_EQ(buff->level, each.level);
    }
}

// With two freeze entries the status lasts 3 rounds, neither the later entry's 1 nor the sum 4. A
// growth bracket on the armour break's first number yields no status at all, while one on its
// rounds is accepted: 3 at Normal, 3 + 1 = 4 at Excellent.
INSTANTIATE_TEST_SUITE_P(
    Entries, StatusOnFirstHitTest,
    testing::Values(StatusCase{"Freeze:100:2", BuffID::冰冻, true, 2, 0},
                    StatusCase{"Freeze:100:3,Freeze:100:1", BuffID::冰冻, true, 3, 0},
                    StatusCase{"Freeze:100:2(+1)", BuffID::冰冻, true, 2, 0},
                    StatusCase{"Freeze:0:2", BuffID::冰冻, false, 0, 0},
                    StatusCase{"Ignite:100:3:4", BuffID::点燃, true, 4, 0},
                    StatusCase{"Ignite:0:3:4", BuffID::点燃, false, 0, 0},
                    StatusCase{"ArmorBreak:20:3", BuffID::破甲, true, 3, 20},
                    StatusCase{"ArmorBreak:20:3(+1)", BuffID::破甲, true, 3, 20},
                    StatusCase{"ArmorBreak:20(+5):3", BuffID::破甲, false, 0, 0},
                    // Growth, one grade above the row: the armour break's rounds grow, the
                    // freeze's do not.
                    StatusCase{"ArmorBreak:20:3(+1)", BuffID::破甲, true, 4, 20, BlueprintQuality::Excellent},
                    StatusCase{"Freeze:100:2(+1)", BuffID::冰冻, true, 2, 0, BlueprintQuality::Excellent}));

TEST_F(OnHitStatusEffectTest, PoisonAndLightningGrowWithTheItemsQuality)
{
    struct Case {
        const char* modifiers;
        BlueprintQuality quality;
        // Growth counts twice at Fine: 2 + 2 * 1 = 4 stacks and a first strike of 10 + 2 * 2 = 14.
        // The row with (-1) keeps its 2 stacks instead of falling to 0.
        int stacks;
        int firstStrike;
    };
    // Two grades above the row.
    const Case cases[] = {
        {"Poison:2(+1),Lightning:1:10(+2)", BlueprintQuality::Fine, 4, 14},
        {"Poison:2(-1),Lightning:1:10", BlueprintQuality::Fine, 2, 10},
        {"Poison:2(+1),Lightning:1:10(+2)", BlueprintQuality::Normal, 2, 10},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.modifiers);
        Wear(each.modifiers, each.quality);
        // Clears what the previous row left; otherwise the hit count would already be met and no
        // battle would be started for this hero.
        strikes.clear();
        hits = 0;
        FightUntilHits(1);
        const Ref<PoisonBuff> poison = enemy->GetBuff(BuffID::中毒).As<PoisonBuff>();
        ASSERT_TRUE(poison);
        EXPECT_EQ(poison->poisonStacks, each.stacks);
        EXPECT_THAT(strikes, ElementsAre(each.firstStrike));
        // Without this the next row would find a battle still running and step that one, and its
        // new hero would never enter it.
        controller->EndBattle(true);
    }
}

TEST_F(OnHitStatusEffectTest, PoisonAddsItsStacksOnEveryHitAndThreeNumbersAreNotThisEffect)
{
    Wear("Poison:2");
    FightUntilHits(1);
    const Ref<PoisonBuff> poison = enemy->GetBuff(BuffID::中毒).As<PoisonBuff>();
    ASSERT_TRUE(poison);
    EXPECT_EQ(poison->poisonStacks, 2);
    EXPECT_EQ(EquipmentEffectManager::Find<PoisonEffect>(hero->selfBody)->poisonStacks, 2);

    // This hero never fights; the loop only asks whether an entry creates the effect. The last
    // string shows that a three-number entry in front does not hide the one-number entry behind
    // it.
    const Ref<Hero> other = MakeHero();
    for (const char* modifiers : {"Poison:50:2:3", "Poison:50(+1):2:3", "PoisonOnHit:50:2:3"}) {
        EquipmentEffectManager::ApplyEffects(other->selfBody, other, modifiers, nullptr);
        EXPECT_FALSE(EquipmentEffectManager::Find<PoisonEffect>(other->selfBody)) << modifiers;
    }
    EquipmentEffectManager::ApplyEffects(other->selfBody, other, "Poison:50:2:3,Poison:3", nullptr);
    ASSERT_TRUE(EquipmentEffectManager::Find<PoisonEffect>(other->selfBody));
    EXPECT_EQ(EquipmentEffectManager::Find<PoisonEffect>(other->selfBody)->poisonStacks, 3);
}

TEST_F(OnHitStatusEffectTest, AnIncrementOnTheFirstNumberMakesNoEffectAndNamesMatchOnlyWhole)
{
    // All four entries go onto one wearer, so a single lookup for each effect covers them.
    // IceFreeze ends in Freeze and must not be taken for it.
    const Ref<Hero> wearer = MakeHero();
    for (const char* modifiers : {"Freeze:15(+5):2", "ArmorBreak:20(+5):3", "Lightning:3(+1):15", "IceFreeze:100:2"})
        EquipmentEffectManager::ApplyEffects(wearer->selfBody, wearer, modifiers, nullptr);
    EXPECT_FALSE(EquipmentEffectManager::Find<FreezeEffect>(wearer->selfBody));
    EXPECT_FALSE(EquipmentEffectManager::Find<WeakenEffect>(wearer->selfBody));
    EXPECT_FALSE(EquipmentEffectManager::Find<LightningEffect>(wearer->selfBody));
}

TEST_F(OnHitStatusEffectTest, LightningStrikesEveryThirdHitForMoreEachTimeAndKeepsCountingAcrossBattles)
{
    Wear("Lightning:3:15");
    // Strikes fall on hits 3, 6 and 9, each 15 stronger than the one before.
    FightUntilHits(9);
    EXPECT_THAT(strikes, ElementsAre(15, 30, 45));
    EXPECT_EQ(enemy->GetBuff(BuffID::雷电).As<LightningDebuff>()->LightningValue(), 45);

    // The ninth hit struck and set the count back, so the tenth leaves it at 1.
    FightUntilHits(10);
    EXPECT_EQ(EquipmentEffectManager::Find<LightningEffect>(hero->selfBody)->attackCount, 1);
}

TEST_F(OnHitStatusEffectTest, SplashHitsGiveStatusesButLightningIgnoresThemAndDeadTargetsGetNothing)
{
    const Ref<Hero> wearer = MakeHero();
    EquipmentEffectManager::ApplyEffects(wearer->selfBody, wearer, "Poison:2,Lightning:1:10", nullptr);
    const Ref<Body> target = Make("野狼", Character::EnemyCamp, 1000);
    const Ref<Node> node = Node::Create("release");
    node->SetActive(false);
    const Ref<SkillRelease> splash = node->Add<SkillRelease>();
    // The release is filled in by hand and handed straight to the target, which gives control over
    // depth and damage without a battle.
    splash->fromBody = wearer->selfBody;
    splash->fromCharacter = wearer->selfBody->character();
    splash->damage = 1;
    // A depth above 0 marks a splash hit. Poison still lands, but lightning neither strikes nor
    // counts it.
    splash->depth = 1;
    target->GetAttack(splash, nullptr, nullptr);
    EXPECT_TRUE(target->GetBuff(BuffID::中毒));
    EXPECT_FALSE(target->GetBuff(BuffID::雷电));
    EXPECT_EQ(EquipmentEffectManager::Find<LightningEffect>(wearer->selfBody)->attackCount, 0);

    const Ref<Body> weak = Make("野兔", Character::EnemyCamp, 1);
    // Back to an ordinary hit, so that the unchanged lightning count below is due to the target's
    // death and not to the depth. Damage 50 against health 1 makes sure of the kill.
    splash->depth = 0;
    splash->damage = 50;
    weak->GetAttack(splash, nullptr, nullptr);
    EXPECT_TRUE(weak->IsDead());
    EXPECT_FALSE(weak->GetBuff(BuffID::中毒)) << "a killing hit gives no status";
    EXPECT_EQ(EquipmentEffectManager::Find<LightningEffect>(wearer->selfBody)->attackCount, 0);
}

TEST_F(OnHitStatusEffectTest, AbsurdNumbersAreHeldWithAWarning)
{
    const Ref<Hero> wearer = MakeHero();
    // The first number does not fit in 32 bits. It is brought down to 100 like the armour break's
    // 500, and the 5000 rounds to MaxRounds.
    EquipmentEffectManager::ApplyEffects(wearer->selfBody, wearer, "Freeze:99999999999:5000,ArmorBreak:500:3", nullptr);
    const Ref<FreezeEffect> freeze = EquipmentEffectManager::Find<FreezeEffect>(wearer->selfBody);
    ASSERT_TRUE(freeze);
    EXPECT_EQ(freeze->freezeChance, 100);
    EXPECT_EQ(freeze->duration, OnHitStatusEffect::MaxRounds);
    EXPECT_FLOAT_EQ(EquipmentEffectManager::Find<WeakenEffect>(wearer->selfBody)->reducePercent, 100);
    EXPECT_TRUE(WasLogged("超出范围"));
    // Holding a number back is reported as a warning only; an error in the log would fail here.
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace ringpath::game
