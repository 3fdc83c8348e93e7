/*
 * Checks attack skills without a skeleton or a release pool: how much damage each class asks for,
 * how the ambush bonus is spent and renewed, and what a press does when it cannot act. Set-up
 * writes one template per skill; the bodies come from the shared fixture, and presses go through
 * the body as they would in play.
 */
#include "game/combat/skills/DefaultAnimSkill.h"
#include "game/combat/skills/SkillFixture.h"
#include "game/combat/skills/attacks/ShadowStrikeSkill.h"

namespace ringpath::game {
namespace {

class AttackSkillTest : public SkillFixture {
protected:
    void SetUp() override
    {
        SkillFixture::SetUp();
        Templates({{"Fixture挥砍", "DefaultAnimSkill: {skillInfo: {useType: 任意敌人即可施法, cdInterval: 4}}"},
                   {"Fixture鹿角", "DeerChargeSkill: {skillInfo: {useType: 任意敌人即可施法}}"},
                   {"Fixture骨爪", "BoneClawTearSkill: {skillInfo: {useType: 任意敌人即可施法}}"},
                   {"Fixture连斩", "ComboSlashSkill: {skillInfo: {useType: 任意敌人即可施法}}"},
                   {"Fixture哨声", "PiercingWhistleSkill: {skillInfo: {useType: 任意敌人即可施法}}"},
                   {"Fixture冲锋", "UndeadChargeSkill: {skillInfo: {useType: 任意敌人即可施法}}"},
                   {"Fixture暗影", "ShadowStrikeSkill: {skillInfo: {useType: 任意敌人即可施法}}"}});
    }
};

TEST_F(AttackSkillTest, EachAttackDealsItsShareOfTheAttack)
{
    // The shares follow from the pairs: 30 to 60 is double, 20 to 30 is one and a half, 100 to 70
    // is 0.7, 10 to 12 is 1.2, and 12 to 12 is the plain attack. The 70 is for a single slash.
    const struct {
        const char* skill;
        float attack, damage;
    } cases[] = {{"Fixture鹿角", 30, 60}, {"Fixture骨爪", 20, 30}, {"Fixture连斩", 100, 70},
                 {"Fixture哨声", 10, 12}, {"Fixture冲锋", 15, 30}, {"Fixture挥砍", 12, 12}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.skill);
        const Ref<Body> body = Make("骷狼怪", {each.skill}, 100, each.attack);
        EXPECT_FLOAT_EQ(SkillOf<DefaultAnimSkill>(body)->GetDamage(), each.damage);
    }
}

TEST_F(AttackSkillTest, TheAmbushDoublesTheFirstAttackOfEachBattle)
{
    const Ref<Body> wolf = Make("骷狼怪", {"Fixture暗影"}, 100, 10);
    const Ref<ShadowStrikeSkill> strike = SkillOf<ShadowStrikeSkill>(wolf);
    EXPECT_EQ(strike->GetDamage(), 20);
    // Called without a press, so there is no target to hit. Reading the damage twice before this
    // leaves the bonus whole; making the release is what spends it.
    strike->CreateSkillRelease(strike->GetDamage(), Vector3(0));
    EXPECT_TRUE(WasLogged("攻击落空")) << "its target died before the blow";
    EXPECT_EQ(strike->GetDamage(), 10) << "a miss still spends the bonus";
    EndBattle();
    EXPECT_EQ(strike->GetDamage(), 20);
}

TEST_F(AttackSkillTest, APressThatCannotActIsTakenAndDoesNothing)
{
    const Ref<Body> body = Make("骷髅怪", {"Fixture挥砍"});
    const Ref<Body> target = Make("岩牙", {}, 100, 10, Character::PlayerCamp);
    // Starts at 9 so that the 0 below proves that a refused press writes the hold too.
    float hold = 9;
    EXPECT_FALSE(body->SkillDown(0, {}, hold)) << "nobody to strike";
    EXPECT_EQ(hold, 0);

    hold = 9;
    // A cooldown of 4 starts with 2 seconds to run. The press is still accepted, but with no hold
    // and without leaving the idle state, unlike the refusal above.
    EXPECT_TRUE(body->SkillDown(0, {target}, hold)) << "half the cooldown is still to run";
    EXPECT_EQ(hold, 0);
    EXPECT_EQ(body->battle()->GetCurrentState(), HeroState::Idle);
    body->SkillUp(0);

    // Just past the 2 seconds left, so this press really begins the cast and marks the state with
    // the template's name.
    StepSeconds(2.1f);
    EXPECT_TRUE(body->SkillDown(0, {target}, hold));
    EXPECT_EQ(body->battle()->GetCurrentState(), HeroState::Special);
    EXPECT_EQ(body->battle()->GetCurrentStateSpecialFlag(), "Fixture挥砍");
    body->SkillUp(0);
    EXPECT_EQ(body->battle()->GetCurrentState(), HeroState::Idle);
    EXPECT_FALSE(SkillOf<DefaultAnimSkill>(body)->cd.isCountdownOver()) << "the cast restarted the cooldown";
}

} // namespace
} // namespace ringpath::game
