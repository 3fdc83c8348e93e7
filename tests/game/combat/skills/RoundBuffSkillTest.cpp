/*
 * Checks skills whose cooldown and buff are counted in the holder's completed actions instead of
 * seconds. The tests make bodies, fire the action and battle-end hooks by hand through the
 * fixture, and compare the skill's counters with the body's stats and effect rows. A cast is
 * accepted only once the skill's own waiting rounds have run out, so several tests complete
 * actions before they cast.
 */
#include "game/combat/skills/SkillFixture.h"
#include "game/combat/skills/support/AbsoluteDefenseSkill.h"
#include "game/combat/skills/support/AlertWhistleSkill.h"
#include "game/combat/skills/support/IronWallSkill.h"

namespace ringpath::game {
namespace {

class RoundBuffSkillTest : public SkillFixture {
protected:
    void SetUp() override
    {
        SkillFixture::SetUp();
        Templates({{"Fixture铁壁", "IronWallSkill: {skillInfo: {useType: 任意敌人即可施法, cdInterval: 4}}"},
                   {"Fixture绝对防御", "AbsoluteDefenseSkill: {skillInfo: {useType: 任意敌人即可施法, cdInterval: 0}}"},
                   {"Fixture警戒", "AlertWhistleSkill: {skillInfo: {useType: 任意敌人即可施法, cdInterval: 2}}"},
                   {"Fixture半冷却", "IronWallSkill: {skillInfo: {useType: 任意敌人即可施法, cdInterval: 2.5}}"},
                   {"Fixture长冷却", "IronWallSkill: {skillInfo: {useType: 任意敌人即可施法, cdInterval: 3.5}}"}});
    }
};

TEST_F(RoundBuffSkillTest, CooldownAndDurationCountTheHoldersOwnActions)
{
    const Ref<Body> sheep = Make("铁甲羊", {"Fixture铁壁"});
    const Ref<Body> other = Make("鹿", {});
    const Ref<IronWallSkill> wall = SkillOf<IronWallSkill>(sheep);
    EXPECT_EQ(wall->cooldownRounds, 2) << "a fresh skill waits half its cooldown";
    EXPECT_FALSE(Cast(sheep, 0));
    // Of these three completed actions two are the sheep's, so the wait goes 2, 1, 0. The refusal
    // in between shows that the other body's action took nothing off.
    ActionComplete(other);
    ActionComplete(sheep);
    EXPECT_FALSE(Cast(sheep, 0)) << "another body's action counts nothing";
    ActionComplete(sheep);

    ASSERT_TRUE(Cast(sheep, 0));
    EXPECT_EQ(wall->cooldownRounds, 4);
    EXPECT_EQ(Stat(sheep, PropertyType::Defense), 5);
    // The buff lasts 5 actions and the cooldown 4, so after four actions the skill is ready while
    // one round of the buff remains.
    EXPECT_EQ(RowRounds(sheep, "IronWall"), 5);
    ActionComplete(sheep);
    EXPECT_EQ(wall->cooldownRounds, 3);
    EXPECT_EQ(RowRounds(sheep, "IronWall"), 4);
    for (int i = 0; i < 3; ++i)
        ActionComplete(sheep);
    EXPECT_FALSE(wall->isOnCooldown);
    EXPECT_EQ(RowRounds(sheep, "IronWall"), 1);
    ASSERT_TRUE(Cast(sheep, 0)) << "ready again while the buff still has a round";
    EXPECT_EQ(RowRounds(sheep, "IronWall"), 5);
    // The second cast sets the rounds back to 5, but the defence stays at 5 instead of adding up
    // to 10.
    EXPECT_EQ(Stat(sheep, PropertyType::Defense), 5) << "a renewed buff replaces its own source";

    for (int i = 0; i < 5; ++i)
        ActionComplete(sheep);
    EXPECT_EQ(Stat(sheep, PropertyType::Defense), 0);
    EXPECT_FALSE(sheep->GetTempEffects().contains("IronWall"));
    EXPECT_TRUE(WasLogged("🛡️ 铁壁效果结束"));
}

TEST_F(RoundBuffSkillTest, CooldownRoundsAreRoundedAtTheStartAndAtTheCast)
{
    // The numbers fit a start that rounds half the interval up, 1.25 and 1.75 both to 2, and a
    // cast that rounds to the nearest whole with ties to the even one, 2.5 to 2 and 3.5 to 4.
    const struct {
        const char* skill;
        int atStart, atCast;
    } cases[] = {{"Fixture半冷却", 2, 2}, {"Fixture长冷却", 2, 4}, {"Fixture绝对防御", 0, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.skill);
        const Ref<Body> body = Make("铁甲羊", {each.skill});
        const Ref<RoundBuffSkill> skill = SkillOf<RoundBuffSkill>(body);
        EXPECT_EQ(skill->cooldownRounds, each.atStart);
        // Ends the starting wait by hand, so that the cast's own rounding is measured alone.
        skill->cooldownRounds = 0;
        skill->isOnCooldown = false;
        ASSERT_TRUE(Cast(body, 0));
        EXPECT_EQ(skill->cooldownRounds, each.atCast);
        EXPECT_EQ(skill->isOnCooldown, each.atCast > 0) << "a skill without a cooldown is ready again at once";
    }
}

TEST_F(RoundBuffSkillTest, TwoClassesAddSideBySideAndTheBattlesEndTakesBothOff)
{
    const Ref<Body> body = Make("防咚咚", {"Fixture铁壁", "Fixture绝对防御", "Fixture警戒"});
    // Two actions are enough for the longest starting wait here, half of the first skill's 4.
    for (int i = 0; i < 2; ++i)
        ActionComplete(body);
    ASSERT_TRUE(Cast(body, 0));
    ASSERT_TRUE(Cast(body, 1));
    ASSERT_TRUE(Cast(body, 2));
    // Each defence skill adds 5 under its own source, so the two add up where a repeated cast of
    // one would not. The attack speed goes from 10 to 12.
    EXPECT_EQ(Stat(body, PropertyType::Defense), 10);
    EXPECT_EQ(Stat(body, PropertyType::AttackSpeed), 12);
    EXPECT_EQ(body->GetTempEffects().at("AlertWhistle").description, "警戒 攻速+2");

    EndBattle();
    EXPECT_EQ(Stat(body, PropertyType::Defense), 0);
    EXPECT_EQ(Stat(body, PropertyType::AttackSpeed), 10);
    EXPECT_TRUE(body->GetTempEffects().empty());
    EXPECT_TRUE(Cast(body, 0)) << "the next battle begins with the skill ready";
}

TEST_F(RoundBuffSkillTest, ADestroyedSkillCountsNoMoreRounds)
{
    // Held by reference so that later counts see the handlers that are added and removed; a copy
    // would stay at the first number.
    auto& hook = GameContent::battleContent().UOnActionComplete;
    const int before = hook.Count();
    const Ref<Body> body = Make("铁甲羊", {"Fixture铁壁"});
    EXPECT_EQ(hook.Count(), before + 1);
    body->GetNode()->DestroyNow();
    Step();
    EXPECT_EQ(hook.Count(), before);
    // Fires the hook once more with the destroyed holder's body, which must pass without a handler
    // of the dead skill being run.
    ActionComplete(body);
}

} // namespace
} // namespace ringpath::game
