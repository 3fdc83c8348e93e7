/*
 * Tests rune effects mostly without a running battle: a body is dressed, then single hits, heals,
 * kills or finished actions are fed to it by hand. Stats, labels and the damage left on the
 * returned release show what the effect did. Health is set directly wherever a threshold matters,
 * because every hit also lowers it. One test takes its modifiers from the item table to check
 * growth on real rows.
 */
#include "game/config/DataManager.h"
#include "game/config/PrefabManager.h"
#include "game/effects/EffectBattle.h"
#include "game/effects/runes/DoomEffect.h"
#include "game/effects/runes/RevengeRuneEffect.h"
#include "game/effects/runes/SoulDrainRuneEffect.h"
#include "game/effects/runes/TankingRuneEffect.h"

#include <gtest/gtest.h>

namespace ringpath::game {
namespace {

class RuneEffectsTest : public EffectBattle {};

TEST_F(RuneEffectsTest, PermanentTradeOffsReadTheirOwnEntryAndLeaveNothingWhenTakenOff)
{
    struct Case {
        std::string modifiers;
        // The stat read for this row. Berserker and Ironman appear twice, once for the stat they
        // raise and once for the one they lower: 10 * 1.3 = 13 against 20 * 0.9 = 18, and 20 * 1.4
        // = 28 against 10 * 0.75 = 7.5.
        PropertyType stat;
        float worn;
        std::string labelKey, label;
    };
    // Attack 10, defence 0 + 20 base for the percent sources to show on.
    const Case cases[] = {
        {"Berserker:30:10", PropertyType::Attack, 13, "BerserkerAtk", "狂战 攻击+30%"},
        {"Berserker:30:10", PropertyType::Defense, 18, "BerserkerAtk", "狂战 攻击+30%"},
        {"Ironman:40:25", PropertyType::Defense, 28, "IronmanDef", "铁人 防御+40%"},
        {"Ironman:40:25", PropertyType::Attack, 7.5f, "IronmanDef", "铁人 防御+40%"},
        {"Attack:+5,Doom:20:5", PropertyType::Attack, 12, "DoomEffect", "厄运 攻击+20%"},
        {"Gambler:50:0", PropertyType::CritDamageRatio, 2.5f, "GamblerCritDmg", "赌徒 暴击伤害+50%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modifiers);
        const Ref<Body> body = Make("wolf", Character::PlayerCamp);
        // A percentage of 0 would show nothing, so the defence gets a base to work on.
        body->character()->data.GetOrCreateAttribute(PropertyType::Defense).Add("base", Vector2(20, 0));
        // Read after the base is added and before the effect is worn, so it is the value that
        // taking off must restore.
        const float before = Stat(body, c.stat);
        // The same item goes into wearing and removing.
        const ItemPtr item = Item();
        Wear(body, c.modifiers, item);
        EXPECT_FLOAT_EQ(Stat(body, c.stat), c.worn);
        EXPECT_EQ(Label(body, c.labelKey), c.label);
        EquipmentEffectManager::RemoveEffects(body, nullptr, c.modifiers, item);
        EXPECT_FLOAT_EQ(Stat(body, c.stat), before);
        EXPECT_EQ(Label(body, c.labelKey), "");
    }
}

TEST_F(RuneEffectsTest, DoomHurtsAfterEachOwnActionAndAMissingNumberReadsZero)
{
    const Ref<Body> wolf = Wear(Make("wolf", Character::PlayerCamp), "Doom:20:5");
    const Ref<Body> other = Make("other", Character::EnemyCamp);
    // Less than the entry's 5, so the check also shows that health stops at 0 and does not go
    // below.
    SetHealth(wolf, 4);
    OwnerActs(other);
    EXPECT_EQ(Health(wolf), 4) << "another body's action costs nothing";
    OwnerActs(wolf);
    EXPECT_EQ(Health(wolf), 0);

    const Ref<Body> bare = Wear(Make("bare", Character::PlayerCamp), "Doom:20:");
    const Ref<DoomEffect> doom = EquipmentEffectManager::Find<DoomEffect>(bare);
    ASSERT_FALSE(doom) << "the pattern wants both numbers";
}

TEST_F(RuneEffectsTest, HitHandlersScaleTheRawDamage)
{
    const Ref<Body> enemy = Make("enemy", Character::EnemyCamp, 1000);
    const Ref<Body> tank = Wear(Make("tank", Character::PlayerCamp, 1000), "TankingRune:18:35");
    EXPECT_FLOAT_EQ(Hit(tank, enemy, 100)->damage, 82);
    EXPECT_EQ(Label(tank, TankingRuneEffect::EFFECT_KEY), "挨打符文 减伤18% 敌攻速+35%");

    const Ref<Body> stubborn = Wear(Make("stubborn", Character::PlayerCamp, 100), "Unyielding:30");
    // A fifth of 100 is 20. The effect works only under that: 10 is untouched at 20 and cut by 30%
    // to 7 at 19.
    SetHealth(stubborn, 20);
    EXPECT_FLOAT_EQ(Hit(stubborn, enemy, 10)->damage, 10) << "exactly a fifth is not below it";
    // Set again because the hit before has lowered the health.
    SetHealth(stubborn, 19);
    EXPECT_FLOAT_EQ(Hit(stubborn, enemy, 10)->damage, 7);

    const Ref<Body> avenger = Wear(Make("avenger", Character::PlayerCamp, 1000), "Attack:+5,Revenge:50");
    for (int hit = 0; hit < 3; ++hit)
        Hit(avenger, enemy, 1);
    // The bonus of 50% makes 10 into 15 and is used up by that one attack, so the next is plain
    // again.
    EXPECT_FLOAT_EQ(Hit(enemy, avenger, 10)->damage, 15) << "three hits taken give one bonus";
    EXPECT_FLOAT_EQ(Hit(enemy, avenger, 10)->damage, 10);

    const Ref<Body> priest = Wear(Make("priest", Character::PlayerCamp, 200), "Sacrifice:5:30");
    EXPECT_FLOAT_EQ(Hit(enemy, priest, 10)->damage, 13);
    // The cost is 5% of the maximum 200, which is 10, paid for an attack raised by 30%. With
    // exactly 10 left, neither the cost nor the bonus applies.
    EXPECT_FLOAT_EQ(Health(priest), 190);
    SetHealth(priest, 10);
    EXPECT_FLOAT_EQ(Hit(enemy, priest, 10)->damage, 10) << "at or below the cost the attack is plain";
    EXPECT_FLOAT_EQ(Health(priest), 10);
}

TEST_F(RuneEffectsTest, GrowthCountsTheQualitiesAboveTheRowsDefault)
{
    // Real items, whose rows hold the entries and a default quality of 0.
    struct Case {
        std::string item;
        BlueprintQuality quality;
        // Both numbers are checked for every item; 100 and 10 are the untouched values. The first
        // item cuts 15 at Normal and 24 at Rare, three grades up.
        float damageOf100, attackAfterOneHeal;
    };
    const Case cases[] = {
        {"挨打符文", BlueprintQuality::Normal, 85, 10},
        {"挨打符文", BlueprintQuality::Rare, 76, 10},
        {"苔藓护腿", BlueprintQuality::Normal, 100, 10.5f},
        {"苔藓护腿", BlueprintQuality::Fine, 100, 11},
    };
    // The rows must be loaded before they can be looked up below.
    DataManager::Init();
    const Ref<Body> enemy = Make("enemy", Character::EnemyCamp, 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.item, static_cast<int>(c.quality)));
        const ItemConfig* row = DataManager::Find(DataManager::ItemConfigData(), c.item);
        ASSERT_TRUE(row);
        auto item = std::make_shared<ItemInstance>(PrefabManager::GetItemData(c.item), 1);
        item->quality = c.quality;
        const Ref<Body> body = Wear(Make("wolf", Character::PlayerCamp, 1000), row->modifiers, item);
        EXPECT_FLOAT_EQ(Hit(body, enemy, 100)->damage, c.damageOf100);
        body->character()->RecoverHealth(1, false, body);
        EXPECT_FLOAT_EQ(Stat(body, PropertyType::Attack), c.attackAfterOneHeal);
    }
}

TEST_F(RuneEffectsTest, SoulDrainStacksPerKillAndCountsTheKillingActionAsTheFirstRound)
{
    const Ref<Body> wolf = Wear(Make("wolf", Character::PlayerCamp), "SoulDrain:5:3");
    const Ref<Body> prey = Make("prey", Character::EnemyCamp);
    for (int kill = 0; kill < 2; ++kill)
        wolf->character()->mOnMakeKill(wolf, prey);
    EXPECT_FLOAT_EQ(Stat(wolf, PropertyType::Attack), 20);
    // With 3 rounds on each stack the bonus outlasts two actions and drops with the third, the
    // first standing for the action that made the kill.
    OwnerActs(wolf);
    OwnerActs(wolf);
    EXPECT_FLOAT_EQ(Stat(wolf, PropertyType::Attack), 20);
    OwnerActs(wolf);
    EXPECT_FLOAT_EQ(Stat(wolf, PropertyType::Attack), 10);

    const Ref<SoulDrainRuneEffect> drain = EquipmentEffectManager::Find<SoulDrainRuneEffect>(wolf);
    ASSERT_TRUE(drain);
    // Fills the list to its limit, each stack with 9 rounds left; one more kill must not make it
    // longer.
    drain->stackRounds.assign(SoulDrainRuneEffect::MaxStacks, 9);
    wolf->character()->mOnMakeKill(wolf, prey);
    EXPECT_EQ(std::ssize(drain->stackRounds), SoulDrainRuneEffect::MaxStacks);
}

} // namespace
} // namespace ringpath::game
