/*
 * Checks the sustain effects one event at a time rather than through a whole fight. The tests make
 * bodies, give them modifier strings with Wear, then raise a single trigger by hand, such as a
 * hit, the owner's action, a kill or the end of battle, and read the resulting health, attack or
 * label. The expected numbers start from attack 10 and defence 0, and new bodies have 100 health
 * unless a test asks for more.
 */
#include "game/effects/EffectBattle.h"
#include "game/effects/sustain/FrenzyEffect.h"
#include "game/effects/sustain/RegenEffect.h"

#include <gtest/gtest.h>

namespace ringpath::game {
namespace {

class SustainEffectsTest : public EffectBattle {};

TEST_F(SustainEffectsTest, HealthScaledAttackFollowsTheHealthLost)
{
    // Hit takes the struck body first and the attacker second. The blow of 10 brings health from
    // 80 to 70, and 30 lost holds one full step of 20, so attack is 10 * 1.06 = 10.6.
    const Ref<Body> enemy = Make("enemy", Character::EnemyCamp);
    const Ref<Body> berserk = Wear(Make("berserk", Character::PlayerCamp), "Berserk:20:6");
    SetHealth(berserk, 80);
    Hit(berserk, enemy, 10);
    EXPECT_FLOAT_EQ(Stat(berserk, PropertyType::Attack), 10.6f) << "30% lost: one step";
    SetHealth(berserk, 100);
    EXPECT_FLOAT_EQ(Stat(berserk, PropertyType::Attack), 10.6f) << "only a hit re-evaluates";

    // The Attack entry comes first to show that Bloodthirst finds its own entry in a longer list;
    // Wear leaves the attack at 10 here. Losing 30 of 100 health then gives 30 * 1% = 30%, hence
    // 13, and damage without an attacker is enough to bring it about.
    const Ref<Body> thirsty = Wear(Make("thirsty", Character::PlayerCamp), "Attack:+3,Bloodthirst:1");
    EXPECT_FLOAT_EQ(Stat(thirsty, PropertyType::Attack), 10);
    thirsty->character()->GetTrueDamage(nullptr, BuffID::none, 30, 真实伤害类型::普通伤害);
    EXPECT_FLOAT_EQ(Stat(thirsty, PropertyType::Attack), 13);
}

TEST_F(SustainEffectsTest, RegenReadsItsOwnEntryAndSkipsLongerNames)
{
    struct Case {
        std::string modifiers;
        bool made;
        int heal;
    };
    // "ShieldRegen" ends in "Regen", so a plain substring search would wrongly make the effect in
    // the last case.
    const Case cases[] = {
        {"Regen:5", true, 5},
        {"Attack:+12,Regen:3", true, 3},
        {"ShieldRegen:3", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modifiers);
        const Ref<Body> body = Wear(Make("wolf", Character::PlayerCamp), c.modifiers);
        const Ref<RegenEffect> regen = EquipmentEffectManager::Find<RegenEffect>(body);
        ASSERT_EQ(static_cast<bool>(regen), c.made);
        if (!regen)
            continue;
        // Half health leaves room for the whole heal, which the maximum would otherwise cut.
        SetHealth(body, 50);
        OwnerActs(body);
        EXPECT_FLOAT_EQ(Health(body), 50 + static_cast<float>(c.heal));
        EXPECT_EQ(Label(body, RegenEffect::BuffKey), "再生 每回合+" + std::to_string(c.heal) + "生命");
    }
}

TEST_F(SustainEffectsTest, LifeStealAndRegenStackFeedOnRealHeals)
{
    const Ref<Body> enemy = Make("enemy", Character::EnemyCamp, 1000);
    const Ref<Body> wolf = Wear(Make("wolf", Character::PlayerCamp), "LifeSteal:10");
    SetHealth(wolf, 50);
    const auto hit = Hit(enemy, wolf, 50);
    // The expected heal is taken from the damage the hit really dealt, so it doesn't depend on
    // what the pipeline makes of the 50.
    EXPECT_FLOAT_EQ(Health(wolf), 50 + hit->finalDamage * 0.1f);

    // Each of the three heals adds 1 attack and 2 defence: 10 + 3 = 13 and 0 + 6 = 6. The end of
    // battle takes the stacks away again.
    const Ref<Body> stacker = Wear(Make("stacker", Character::PlayerCamp), "Regen:5,RegenStack:1:2");
    for (int round = 0; round < 3; ++round)
        OwnerActs(stacker);
    EXPECT_FLOAT_EQ(Stat(stacker, PropertyType::Attack), 13) << "a heal at full health still stacks";
    EXPECT_FLOAT_EQ(Stat(stacker, PropertyType::Defense), 6);
    GameContent::Run(GameContent::battleContent().UOnEndBattle);
    EXPECT_FLOAT_EQ(Stat(stacker, PropertyType::Attack), 10);
}

TEST_F(SustainEffectsTest, FrenzyKeepsOneEntryPerItemWhileAnyCopyIsWornAndCapsItsStacks)
{
    const Ref<Body> wolf = Make("wolf", Character::PlayerCamp);
    const Ref<Body> prey = Make("prey", Character::EnemyCamp);
    const ItemPtr axe = Item(), claw = Item(), spareClaw = Item();
    Wear(wolf, "Frenzy:50", axe);
    Wear(wolf, "Frenzy:20", claw);
    Wear(wolf, "Frenzy:20", spareClaw);
    const Ref<FrenzyEffect> frenzy = EquipmentEffectManager::Find<FrenzyEffect>(wolf);
    ASSERT_TRUE(frenzy);
    // The axe gives 50% and the claw 20%, so one kill makes 10 * 1.7 = 17. Counting the spare claw
    // as well would make 19.
    wolf->character()->mOnMakeKill(wolf, prey);
    EXPECT_FLOAT_EQ(Stat(wolf, PropertyType::Attack), 17) << "two copies of the claw count once";
    // These bring the kills to four, one more than the cap: three stacks of 70% make 31, where a
    // fourth would make 38.
    for (int kill = 0; kill < 3; ++kill)
        wolf->character()->mOnMakeKill(wolf, prey);
    EXPECT_FLOAT_EQ(Stat(wolf, PropertyType::Attack), 10 * (1 + 3 * 0.7f)) << "three stacks at most";
    // The three stacks survive the axe's removal but are now worth only the claw's 20% each: 10 *
    // (1 + 0.6) = 16.
    EquipmentEffectManager::RemoveEffects(wolf, nullptr, "Frenzy:50", axe);
    EXPECT_FLOAT_EQ(Stat(wolf, PropertyType::Attack), 16) << "only the claw's stacks stay";
    EquipmentEffectManager::RemoveEffects(wolf, nullptr, "Frenzy:20", claw);
    EXPECT_FLOAT_EQ(Stat(wolf, PropertyType::Attack), 16) << "the copy still worn keeps the claw's entry";
    // No kill happens during these actions, so the stacks run out and only the base attack is
    // left, although the spare claw is still worn.
    for (int round = 0; round < FrenzyEffect::Duration; ++round)
        OwnerActs(wolf);
    EXPECT_FLOAT_EQ(Stat(wolf, PropertyType::Attack), 10);
    EquipmentEffectManager::RemoveEffects(wolf, nullptr, "Frenzy:20", spareClaw);
    wolf->character()->mOnMakeKill(wolf, prey);
    EXPECT_FLOAT_EQ(Stat(wolf, PropertyType::Attack), 10) << "with the last copy off, a kill gives nothing";
}

TEST_F(SustainEffectsTest, TheCharacterSheetRowsTellTheNumbersWorn)
{
    struct Case {
        std::string modifiers, name, value;
    };
    const Case cases[] = {
        {"Berserk:20:6", "狂暴(损血)", "每20%血+6%攻"},
        {"Bloodthirst:1", "嗜血", "+1.0%攻/1%血损"},
        {"LifeSteal:10", "吸血", "10%"},
        {"Regen:5", "再生", "+5/回合"},
        {"Frenzy:50", "狂暴", "+50%/击杀(最大3层×1)"},
        {"Doom:20:5", "厄运", "+20%攻/-5血/回合"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modifiers);
        const Ref<Body> body = Wear(Make("wolf", Character::PlayerCamp), c.modifiers);
        const std::vector<EffectValueInfo> rows = EquipmentEffectManager::GetEffectValues(body);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].Name, c.name);
        EXPECT_EQ(rows[0].Value, c.value);
    }
    // RegenStack has no row of its own, so a body wearing nothing else gives an empty list.
    EXPECT_TRUE(
        EquipmentEffectManager::GetEffectValues(Wear(Make("wolf", Character::PlayerCamp), "RegenStack:1:1")).empty());
}

} // namespace
} // namespace ringpath::game
