/*
 * Checks a howl that the caster gives itself on release: when it completes, how long it lasts and
 * what cuts it off. Each test presses through a helper that first lets the skill choose its
 * target, then releases, and reads the attack and the effect row. The release counts only while
 * the body is alive and its special state still carries this skill's name.
 */
#include "game/combat/skills/SkillFixture.h"
#include "game/combat/skills/support/WolfHowlSkill.h"

namespace ringpath::game {
namespace {

class SelfBuffSkillTest : public SkillFixture {
protected:
    void SetUp() override
    {
        SkillFixture::SetUp();
        Templates({{"Fixture狼嚎", "WolfHowlSkill: {skillInfo: {useType: 冷却结束即可施法, cdInterval: 0}}"}});
    }

    static bool Press(Ref<Body> body, float& hold)
    {
        std::vector<Ref<Body>> targets;
        // The skill is offered no candidates and must answer with its own caster.
        body->AllSkills().at(0)->TryFindTarget({}, targets);
        EXPECT_EQ(targets, std::vector<Ref<Body>>{body});
        return body->SkillDown(0, targets, hold);
    }
};

TEST_F(SelfBuffSkillTest, AReleaseAfterTheFullHoldCompletesTheHowlOnce)
{
    const Ref<Body> wolf = Make("岩牙", {"Fixture狼嚎"}, 120, 12, Character::PlayerCamp);
    float hold = -1;
    ASSERT_TRUE(Press(wolf, hold));
    EXPECT_EQ(wolf->battle()->GetCurrentState(), HeroState::Special);
    EXPECT_EQ(wolf->battle()->GetCurrentStateSpecialFlag(), "Fixture狼嚎");
    StepSeconds(hold);
    wolf->SkillUp(0);
    EXPECT_EQ(wolf->battle()->GetCurrentState(), HeroState::Idle);
    EXPECT_EQ(wolf->battle()->GetCurrentStateSpecialFlag(), "");
    // The base attack of 12 gains 4, and the base attack speed of 10 gains 2.
    EXPECT_EQ(Stat(wolf, PropertyType::Attack), 16);
    EXPECT_EQ(Stat(wolf, PropertyType::AttackSpeed), 12);
    EXPECT_EQ(wolf->GetTempEffects().at("狼嚎").description, "狼嚎 攻击+4 攻速+2");
    EXPECT_EQ(RowRounds(wolf, "狼嚎"), 5);

    // A release with no press before it: the body is idle again, so there is no howl to complete.
    wolf->SkillUp(0);
    EXPECT_EQ(Stat(wolf, PropertyType::Attack), 16) << "once only";
    // An interval of 0 allows the next press at once, and no frame is needed before the release.
    ASSERT_TRUE(Press(wolf, hold));
    wolf->SkillUp(0);
    EXPECT_EQ(Stat(wolf, PropertyType::Attack), 16) << "a second howl replaces the first";
    EXPECT_EQ(RowRounds(wolf, "狼嚎"), 5);

    // Four actions take the row from 5 to 1. The battle's end leaves that round standing, and the
    // fifth action removes it together with the bonuses.
    for (int i = 0; i < 4; ++i)
        ActionComplete(wolf);
    EndBattle();
    EXPECT_EQ(RowRounds(wolf, "狼嚎"), 1) << "the howl outlives the battle";
    ActionComplete(wolf);
    EXPECT_EQ(Stat(wolf, PropertyType::Attack), 12);
    EXPECT_FALSE(wolf->GetTempEffects().contains("狼嚎"));
}

TEST_F(SelfBuffSkillTest, ACastCutShortGivesNothing)
{
    const Ref<Body> wolf = Make("岩牙", {"Fixture狼嚎"}, 120, 12, Character::PlayerCamp);
    float hold = 0;
    ASSERT_TRUE(Press(wolf, hold));
    // Puts another skill's name on the state, as if that skill had begun meanwhile. The release
    // must then neither give the buff nor end a state that is not its own.
    wolf->battle()->SetCurrentStateSpecialFlag("别的技能");
    wolf->SkillUp(0);
    EXPECT_EQ(Stat(wolf, PropertyType::Attack), 12) << "another skill took the action over";
    EXPECT_EQ(wolf->battle()->GetCurrentState(), HeroState::Special) << "and keeps it";
    // The foreign state has no skill here to end it, so the test returns the body to idle before
    // the next press.
    wolf->battle()->ForcedSwitchState(HeroState::Idle);

    ASSERT_TRUE(Press(wolf, hold));
    wolf->character()->data.SetHealth(0);
    wolf->death.MarkDead();
    wolf->SkillUp(0);
    EXPECT_EQ(Stat(wolf, PropertyType::Attack), 12) << "the dead do not howl";
}

TEST_F(SelfBuffSkillTest, TheHowlEndsWithItsSkill)
{
    const Ref<Body> wolf = Make("岩牙", {"Fixture狼嚎"}, 120, 12, Character::PlayerCamp);
    float hold = 0;
    ASSERT_TRUE(Press(wolf, hold));
    wolf->SkillUp(0);
    ASSERT_EQ(Stat(wolf, PropertyType::Attack), 16);
    // Four attack must go with the skill, long before its five rounds are over. The action
    // completed at the end checks that the rounds are no longer counted for it.
    wolf->RemoveSkill(0);
    Step();
    EXPECT_EQ(Stat(wolf, PropertyType::Attack), 12);
    EXPECT_TRUE(wolf->GetTempEffects().empty());
    ActionComplete(wolf);
}

} // namespace
} // namespace ringpath::game
