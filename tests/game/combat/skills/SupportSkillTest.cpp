/*
 * Checks two skills that do not strike: a heal limited by the health that is missing, and a
 * passive that answers hits taken by its holder. Health is set by hand in both tests. The heal is
 * then cast through the body, while the passive is reached by announcing a hit on the battle
 * component.
 */
#include "game/combat/skills/SkillFixture.h"
#include "game/combat/skills/support/InnocentSheepPassive.h"
#include "game/combat/skills/support/KaDongDongHealSkill.h"

namespace ringpath::game {
namespace {

class SupportSkillTest : public SkillFixture {
protected:
    void SetUp() override
    {
        SkillFixture::SetUp();
        Templates({{"Fixture治愈",
                    "KaDongDongHealSkill: {skillInfo: {useType: 任意友方即可施法, castTime: 0.8, cdInterval: 0}}"},
                   {"Fixture无辜", "InnocentSheepPassive: {skillInfo: {useType: 被动能力}}"}});
    }

    /// A hit's end as the battle component announces it, after health has changed.
    static void Hit(Ref<Body> body, float healthAfter)
    {
        // The health must change before the announcement, because the passive judges by the health
        // it finds when the hit is announced.
        body->character()->data.SetHealth(healthAfter);
        body->battle()->mOnGetDamage(nullptr, body->character(), std::make_shared<AttackDamageMessage>());
    }
};

TEST_F(SupportSkillTest, TheHealRestoresAShareButNeverMoreThanIsMissing)
{
    const Ref<Body> ka = Make("卡咚咚", {"Fixture治愈"}, 200);
    const Ref<KaDongDongHealSkill> heal = SkillOf<KaDongDongHealSkill>(ka);
    float hold = 0;
    // The refusal still reports the cast time of 0.8 as the hold, but it leaves the cooldown
    // untouched.
    EXPECT_FALSE(ka->SkillDown(0, {ka}, hold)) << "nothing to heal at full health";
    EXPECT_FLOAT_EQ(hold, 0.8f);
    EXPECT_TRUE(heal->cd.isCountdownOver());

    ka->character()->data.SetHealth(190);
    // A tenth of 200 is 20, yet only 10 is missing, so 10 is healed and reported. From 100 the
    // full 20 goes in and gives 120.
    EXPECT_TRUE(Cast(ka, 0, {ka}));
    EXPECT_EQ(ka->CurrentHealth(), 200);
    EXPECT_TRUE(WasLogged("回复10生命（10%最大生命）"));
    ka->character()->data.SetHealth(100);
    EXPECT_TRUE(Cast(ka, 0, {ka}));
    EXPECT_EQ(ka->CurrentHealth(), 120);
}

TEST_F(SupportSkillTest, TheSheepsAnswerFollowsTheLastHitTaken)
{
    const Ref<Body> sheep = Make("无辜羊", {"Fixture无辜"}, 100, 3);
    float hold = 1;
    EXPECT_FALSE(sheep->SkillDown(0, {sheep}, hold)) << "a passive never acts";
    EXPECT_EQ(hold, 0);

    // Of 100 health, 60 left gives nothing, while 40 raises the attack from 3 to 4. At 30 the
    // bonus is not added again.
    Hit(sheep, 60);
    EXPECT_EQ(Stat(sheep, PropertyType::Attack), 3);
    Hit(sheep, 40);
    EXPECT_EQ(Stat(sheep, PropertyType::Attack), 4);
    EXPECT_EQ(sheep->GetTempEffects().at(InnocentSheepPassive::BuffKey).description, "无辜羊被动 攻击+1");
    Hit(sheep, 30);
    EXPECT_EQ(Stat(sheep, PropertyType::Attack), 4) << "on once";
    // Healing announces no hit, so the bonus stays until the next one finds the health at 70 and
    // takes it off.
    sheep->character()->data.SetHealth(80);
    EXPECT_EQ(Stat(sheep, PropertyType::Attack), 4) << "a heal changes nothing until the next hit";
    Hit(sheep, 70);
    EXPECT_EQ(Stat(sheep, PropertyType::Attack), 3);
    EXPECT_TRUE(sheep->GetTempEffects().empty());
}

} // namespace
} // namespace ringpath::game
