/*
 * Plays skills on bodies that have a skeleton, so that a hold lasts as long as its clip and blows
 * arrive through the clip's events and the release pool. Set-up writes the templates, lets the
 * pool's prefabs and the buffs load, and then adds the pool to the scene. Each test builds its
 * bodies with Figure, presses and releases a skill over stepped frames, and reads health, recorded
 * hits or announced buffs. The last test instead strikes through the pool directly and looks at
 * what the AI component was told to chain.
 */
#include "engine/animation/SkeletonAnimation.h"
#include "engine/async/Task.h"
#include "engine/scene/Time.h"
#include "game/combat/SpeedAutoAI.h"
#include "game/combat/buffs/BuffEx.h"
#include "game/combat/skills/SkillFixture.h"
#include "game/combat/skills/SkillReleasePool.h"
#include "support/fixtures/BodyStats.h"

namespace ringpath::game {
namespace {

/// Bodies with a real figure, whose skills play their clips and strike through the pool and the hit pipeline.
class AnimatedSkillTest : public SkillFixture {
protected:
    void SetUp() override
    {
        SkillFixture::SetUp();
        Templates({{"Fixture鹿角", "DeerChargeSkill: {skillInfo: {useType: 任意敌人即可施法}}"},
                   {"Fixture连斩", "ComboSlashSkill: {skillInfo: {useType: 任意敌人即可施法}}"},
                   {"Fixture轻盈", "DeerAgilitySkill: {skillInfo: {useType: 冷却结束即可施法}}"},
                   {"Fixture骨箭", "PrecisionShotSkill: {skillInfo: {useType: 任意敌人即可施法}}"},
                   {"Fixture火球", "FireballSkill: {skillInfo: {useType: 任意敌人即可施法}}"},
                   {"Fixture连击", "SuDongDongComboSkill: {skillInfo: {useType: 冷却结束即可施法}, animName: idle}"}});
        // Both loads are started first and share the two frames that follow; the pool joins the
        // scene after them.
        const Task loading = SkillReleasePool::LoadPrefabs();
        const Task buffs = BuffEx::Init();
        Step(2);
        Node::Create("Releases")->Add<SkillReleasePool>();
    }

    // Health is 300, while crit and defence are 0, so the health lost is simply the attack times
    // the skill's share. The skeleton sits on a child node, which is why the tests look for it
    // among the children.
    Ref<Body> Figure(const std::string& name, const std::string& skill, int camp, float attack, float x)
    {
        const Ref<Node> node = Spawn("name: " + name + R"(
layer: Body
Body: {defaultSkillList: [{skillName: )" +
                                     skill + R"(}]}
Battle: {}
Character: {}
BodyAnimator: {anim: view}
CapsuleCollider: {center: [0, 0.5, 0], radius: 0.4, height: 1}
children:
  - name: view
    SkeletonAnimation: {data: Skeletons/鹿, animation: idle}
    SkeletonAnimator: {}
)");
        const Ref<Body> body = node->Get<Body>();
        CharacterData data = StatsOf({std::pair{PropertyType::MaxHealth, 300.0f},
                                      {PropertyType::Attack, attack},
                                      {PropertyType::Crit, 0.0f},
                                      {PropertyType::Defense, 0.0f}});
        body->Init(camp, std::move(data));
        node->SetPosition(Vector3(x, 0, 0));
        return body;
    }

    /// Holds the press as the AI does, for the time that it reported, then releases it.
    float HoldAndRelease(Ref<Body> body, std::vector<Ref<Body>> targets, float share = 1)
    {
        // SkillDown overwrites this with the seconds that the press should last. A share of 0.5
        // lets go halfway through them.
        float hold = 0;
        EXPECT_TRUE(body->SkillDown(0, targets, hold));
        StepSeconds(hold * share);
        body->SkillUp(0);
        return hold;
    }

    /// Every hit that the body takes from now on.
    void Follow(Ref<Body> body)
    {
        // Hits go into one list for the whole test, so a test that looks at several fights must
        // clear it between them.
        body->battle()->mOnGetDamage.Add(
            body, [this](Ref<Character>, Ref<Character>, const Battle::Message& hit) { hits.push_back(hit); });
    }

    std::vector<Battle::Message> hits;
};

TEST_F(AnimatedSkillTest, TheActEventStrikesTheFirstTargetWithTheSkillsDamage)
{
    const Ref<Body> deer = Figure("成年鹿", "Fixture鹿角", Character::EnemyCamp, 30, 2);
    const Ref<Body> hero = Figure("岩牙", "Fixture连斩", Character::PlayerCamp, 100, -2);
    EXPECT_GT(HoldAndRelease(deer, {hero}), 0.2f) << "the clip's length";
    // 300 health less twice the deer's attack of 30.
    EXPECT_EQ(hero->CurrentHealth(), 240);
    EXPECT_EQ(deer->battle()->GetCurrentState(), HeroState::Idle);

    Follow(deer);
    HoldAndRelease(hero, {deer});
    EXPECT_EQ(deer->CurrentHealth(), 160) << "two slashes of 70";
    ASSERT_EQ(hits.size(), 2u);
    // Both slashes come from one cast; their depth tells them apart, counting from 0.
    EXPECT_EQ(hits[0]->depth, 0);
    EXPECT_EQ(hits[1]->depth, 1);
}

TEST_F(AnimatedSkillTest, ArrowsAndFireballsLandAfterTheirFlightAndPierceTheirShareOfDefence)
{
    const struct {
        const char* skill;
        float penetration;
    } cases[] = {{"Fixture骨箭", 0.02f}, {"Fixture火球", 0.5f}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.skill);
        // Both rounds write to the same list, so without this the second would find the first
        // one's hit as well.
        hits.clear();
        const Ref<Body> archer = Figure("骷髅弓箭手", each.skill, Character::EnemyCamp, 20, 2);
        const Ref<Body> hero = Figure("岩牙", "Fixture连斩", Character::PlayerCamp, 10, -2);
        Follow(hero);
        HoldAndRelease(archer, {hero});
        // The release does not wait for the projectile, which still has to cross the four units
        // between the two bodies.
        StepSeconds(0.6f);
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_FLOAT_EQ(hits[0]->armorPenetration, each.penetration);
        // With a defence of 0 the penetration cannot change the damage, so it is read from the
        // message and the health falls by the plain attack of 20.
        EXPECT_EQ(hero->CurrentHealth(), 280);
    }
}

TEST_F(AnimatedSkillTest, ATargetThatFallsBeforeTheBlowIsMissed)
{
    const Ref<Body> deer = Figure("成年鹿", "Fixture鹿角", Character::EnemyCamp, 30, 2);
    const Ref<Body> hero = Figure("岩牙", "Fixture连斩", Character::PlayerCamp, 100, -2);
    float hold = 0;
    ASSERT_TRUE(deer->SkillDown(0, {hero}, hold));
    // Falls between the press and the blow. Marking the death leaves the health at 300, so any
    // damage from the late blow would show.
    hero->death.MarkDead();
    StepSeconds(hold);
    deer->SkillUp(0);
    EXPECT_TRUE(WasLogged("攻击落空"));
    EXPECT_EQ(hero->CurrentHealth(), 300);
}

TEST_F(AnimatedSkillTest, TheLeapIsGivenOnceWhenTheHoldIsFullAndNotWhenItIsCutShort)
{
    const Ref<Body> deer = Figure("赤血灵鹿", "Fixture轻盈", Character::EnemyCamp, 10, 2);
    int given = 0;
    // Adds one for the leap's buff and zero for any other, so the count also exposes a second
    // grant.
    deer->mOnAddBuff.Add(deer, [&](BuffID id, Ref<Buff>) { given += id == BuffID::鹿灵轻盈; });

    HoldAndRelease(deer, {deer}, 0.5f);
    EXPECT_EQ(given, 0) << "released halfway through";
    EXPECT_EQ(deer->battle()->GetCurrentState(), HeroState::Idle);
    StepSeconds(1);
    EXPECT_EQ(given, 0) << "the clip's end after a release gives nothing";

    HoldAndRelease(deer, {deer});
    EXPECT_EQ(given, 1) << "released on the frame the hold ran out";
    StepSeconds(1);
    EXPECT_EQ(given, 1) << "the clip's end after it gives nothing more";

    float hold = 0;
    ASSERT_TRUE(deer->SkillDown(0, {deer}, hold));
    // The extra 0.2 seconds let the clip finish while the skill is still held. The clip's end
    // gives the buff, and the release after it must not add a third.
    StepSeconds(hold + 0.2f);
    deer->SkillUp(0);
    EXPECT_EQ(given, 2) << "the clip ended first";
}

TEST_F(AnimatedSkillTest, AReleaseOnTheFrameTheHoldRunsOutGivesTheLeapAfterAnHourOfPlay)
{
    const Ref<Body> deer = Figure("赤血灵鹿", "Fixture轻盈", Character::EnemyCamp, 10, 2);
    int given = 0;
    deer->mOnAddBuff.Add(deer, [&](BuffID id, Ref<Buff>) { given += id == BuffID::鹿灵轻盈; });
    // Runs the clock past 5000 seconds quickly. A 32-bit float of that size moves in steps of
    // about 0.0005, so a hold compared in such numbers could seem a hair too short.
    Time::SetScale(100);
    while (Time::Now() < 5000)
        Step(1, Time::longestStep);
    Time::SetScale(1);
    Step();

    int cast = 0;
    // Three frame lengths with eight casts each make 24 casts, and the running count requires one
    // leap from each.
    for (const float frame : {1.0f / 30, 1.0f / 60, 1.0f / 144})
        for (int i = 0; i < 8; ++i) {
            float acting = 0;
            ASSERT_TRUE(deer->SkillDown(0, {deer}, acting));
            // The clip's own end never comes: only the release can complete the cast.
            deer->GetNode()->GetInChildren<engine::SkeletonAnimation>()->timeScale = 0;
            // Counts the hold down by the frame time and stops on the first frame that brings it
            // to zero or below, which is the tightest moment for the release.
            while (acting > 0) {
                deer->SkillHold(0, {deer});
                Step(1, frame);
                acting -= Time::Delta();
            }
            deer->SkillUp(0);
            EXPECT_EQ(given, ++cast) << "at game time " << Time::PreciseNow() << " with frames of " << frame;
            deer->GetNode()->GetInChildren<engine::SkeletonAnimation>()->timeScale = 1;
            // The pause grows by a frame with each cast, so the casts begin at differing points of
            // the clock and meet different roundings.
            Step(1 + i, frame);
        }
}

TEST_F(AnimatedSkillTest, WhileTheDrumBeatsEachHitOnALivingBodyChainsAnotherUpToTheLimit)
{
    const Ref<Body> su = Figure("苏咚咚", "Fixture连击", Character::EnemyCamp, 10, 2);
    const Ref<Body> hero = Figure("岩牙", "Fixture连斩", Character::PlayerCamp, 10, -2);
    const Ref<SpeedAutoAI> ai = su->GetNode()->Add<SpeedAutoAI>();
    const Ref<Skill> punch = hero->AllSkills().at(0);
    const auto hit = [&](Ref<Body> target) {
        // Strikes with su as the attacker but with the hero's skill, so that the skill remembered
        // for the chain can be told from su's own.
        SkillReleasePool::singleton()->SimpleTargetAttack(su, punch, target, 1, 0, GraphicEffectName::hitDefault, 0);
    };
    hit(hero);
    EXPECT_FALSE(ai->pendingCombo) << "not before the cast";

    std::vector<Ref<Body>> self;
    // Offered no candidates, the search still fills the list that the cast needs, since this skill
    // is aimed at its caster.
    su->AllSkills().at(0)->TryFindTarget({}, self);
    ASSERT_TRUE(Cast(su, 0, self));
    EXPECT_EQ(su->GetTempEffects().at("SuDongDongCombo").description, "连击强化 必定连击3次");
    hit(hero);
    EXPECT_TRUE(ai->pendingCombo);
    EXPECT_EQ(ai->comboSkill, punch);
    EXPECT_EQ(ai->comboTargets, std::vector<Ref<Body>>{hero});

    // No frame is stepped between the hits, so the test clears the request itself. A depth of 3
    // then meets the limit that the description names.
    ai->pendingCombo = false;
    ai->ComboDepth = 3;
    hit(hero);
    EXPECT_FALSE(ai->pendingCombo) << "the chain is as long as it may be";
    ai->ComboDepth = 0;
    // The depth is back at 0 and the drum still beats, so the killing blow, 10 damage against 1
    // health, is the one thing left to stop the chain.
    hero->character()->data.SetHealth(1);
    hit(hero);
    EXPECT_FALSE(ai->pendingCombo) << "a hit that kills chains nothing";
}

} // namespace
} // namespace ringpath::game
