/*
 * Checks buffs that last a number of the caster's actions, both on the caster and on an enemy.
 * Unlike a buff that starts counting after its cast, these count the casting action as their first
 * round. The tests cast through the fixture, complete actions by hand and compare stats and rows,
 * and they also end the buffs early through the battle's end or the caster's destruction.
 */
#include "game/combat/skills/SkillFixture.h"
#include "game/combat/skills/support/MiDongDongChargeSkill.h"
#include "game/combat/skills/support/VillageChiefMajestySkill.h"
#include "game/combat/skills/support/VillageChiefRageSkill.h"

namespace ringpath::game {
namespace {

class TimedBuffSkillTest : public SkillFixture {
protected:
    void SetUp() override
    {
        SkillFixture::SetUp();
        Templates(
            {{"Fixture狂暴",
              "MiDongDongChargeSkill: {skillInfo: {useType: 冷却结束即可施法, cdInterval: 0}, duration: 3}"},
             {"Fixture愤怒",
              "VillageChiefRageSkill: {skillInfo: {useType: 冷却结束即可施法, cdInterval: 0}, duration: 1}"},
             {"Fixture威严", "VillageChiefMajestySkill: {skillInfo: {useType: 任意敌人即可施法, cdInterval: 0}}"},
             {"Fixture冷却威严", "VillageChiefMajestySkill: {skillInfo: {useType: 任意敌人即可施法, cdInterval: 4}}"}});
    }

    /// The press on the caster itself, as the AI makes it for these skills.
    static bool CastOnSelf(Ref<Body> body, int index = 0)
    {
        // Lets the skill name its own target from an empty offer, then passes that on to the
        // ordinary cast.
        std::vector<Ref<Body>> targets;
        body->AllSkills().at(index)->TryFindTarget({}, targets);
        return Cast(body, index, targets);
    }
};

TEST_F(TimedBuffSkillTest, TheCastingActionIsTheFirstRoundAndOnlyTheCastersActionsCount)
{
    const Ref<Body> mi = Make("米咚咚", {"Fixture狂暴"}, 100, 20);
    const Ref<Body> other = Make("苏咚咚", {});
    ASSERT_TRUE(CastOnSelf(mi));
    // Half of 20 is added to the attack, giving 30, and half of the base speed of 10 is taken
    // away, giving 5.
    EXPECT_EQ(Stat(mi, PropertyType::Attack), 30);
    EXPECT_EQ(Stat(mi, PropertyType::AttackSpeed), 5);
    EXPECT_EQ(mi->GetTempEffects().at("MiDongDongBuff").description, "狂暴 攻击+50% 攻速-50%");
    EXPECT_FALSE(CastOnSelf(mi)) << "refused while on";

    // Raises the attack after the cast. The buff gave a fixed 10, so its end must leave 20 plus
    // 100; a bonus worked out again from the new attack would leave another number.
    mi->character()->data.GetOrCreateAttribute(PropertyType::Attack).Add("Fixture", Vector3(100, 0, 0));
    ActionComplete(mi);
    ActionComplete(other);
    // Three rounds become 2 with the caster's own action, and the other body's action changes
    // nothing.
    EXPECT_EQ(RowRounds(mi, "MiDongDongBuff"), 2);
    ActionComplete(mi);
    EXPECT_EQ(RowRounds(mi, "MiDongDongBuff"), 1);
    ActionComplete(mi);
    EXPECT_EQ(Stat(mi, PropertyType::Attack), 120) << "the flat bonus of the cast, taken back whole";
    EXPECT_FALSE(mi->GetTempEffects().contains("MiDongDongBuff"));
    EXPECT_TRUE(WasLogged("⚔️ 米咚咚狂暴效果结束"));
}

TEST_F(TimedBuffSkillTest, ADurationOfOneEndsWithTheCastAndTheBattlesEndEndsAll)
{
    const Ref<Body> chief = Make("石溪村长", {"Fixture愤怒", "Fixture威严"}, 300, 20);
    const Ref<Body> hero = Make("岩牙", {}, 100, 10, Character::PlayerCamp);
    ASSERT_TRUE(CastOnSelf(chief, 0));
    EXPECT_EQ(Stat(chief, PropertyType::Attack), 30);
    // The action that cast the buff uses up its single round, so the attack is back at 20 at once.
    ActionComplete(chief);
    EXPECT_EQ(Stat(chief, PropertyType::Attack), 20);

    // Possible again because the first rage is over and the interval is 0; a cast while the buff
    // is on would be refused.
    ASSERT_TRUE(CastOnSelf(chief, 0));
    ASSERT_TRUE(Cast(chief, 1, {hero}));
    EXPECT_EQ(Stat(hero, PropertyType::Attack), 8);
    EXPECT_EQ(hero->GetTempEffects().at("VillageChiefMajesty").description, "村长威严 攻击-2");
    // The row stands on the hero but belongs to the chief's skill, so it stays at 3 when the hero
    // acts.
    ActionComplete(hero);
    EXPECT_EQ(RowRounds(hero, "VillageChiefMajesty"), 3) << "the chief's actions count, not the target's";
    // Takes off both at once, the rage on the chief and the majesty on the hero, although rounds
    // were left.
    EndBattle();
    EXPECT_EQ(Stat(chief, PropertyType::Attack), 20);
    EXPECT_EQ(Stat(hero, PropertyType::Attack), 10);
    EXPECT_TRUE(hero->GetTempEffects().empty());
}

TEST_F(TimedBuffSkillTest, TheMajestyIsTakenBackWhenTheChiefFalls)
{
    const Ref<Body> chief = Make("石溪村长", {"Fixture威严"}, 300, 20);
    const Ref<Body> hero = Make("岩牙", {}, 100, 10, Character::PlayerCamp);
    ASSERT_TRUE(Cast(chief, 0, {hero}));
    ASSERT_EQ(Stat(hero, PropertyType::Attack), 8);
    // The debuff lives on another body, so the dying skill has to reach over and give the hero his
    // 2 attack back.
    chief->GetNode()->DestroyNow();
    Step();
    EXPECT_EQ(Stat(hero, PropertyType::Attack), 10);
    EXPECT_TRUE(hero->GetTempEffects().empty());
    // Fires both hooks after the chief is gone, to show that nothing of his skill still answers
    // them.
    ActionComplete(hero);
    EndBattle();
}

TEST_F(TimedBuffSkillTest, AMajestyWithoutALivingTargetOrWhileCoolingDownIsRefused)
{
    const Ref<Body> chief = Make("石溪村长", {"Fixture冷却威严"}, 300, 20);
    const Ref<Body> hero = Make("岩牙", {}, 100, 10, Character::PlayerCamp);
    const Ref<VillageChiefMajestySkill> majesty = SkillOf<VillageChiefMajestySkill>(chief);
    EXPECT_FALSE(Cast(chief, 0, {})) << "no target";
    // Remembered so that the refusal below can be shown to leave the remaining time exactly as it
    // was. No frame is stepped in between.
    const float left = majesty->cd.timeLeft();
    EXPECT_FALSE(Cast(chief, 0, {hero})) << "half the cooldown is still to run";
    EXPECT_EQ(majesty->cd.timeLeft(), left) << "a refused cast does not restart the cooldown";
    // A cooldown of 4 begins with 2 seconds to run, and 2.1 seconds carry it just past its end.
    StepSeconds(2.1f);
    EXPECT_TRUE(Cast(chief, 0, {hero}));
    EXPECT_EQ(Stat(hero, PropertyType::Attack), 8);
}

} // namespace
} // namespace ringpath::game
