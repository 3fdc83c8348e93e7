/*
 * Drives skill releases through their pool: strikes on a target, arrows in flight, volumes that
 * hit what they touch, and a piercing bullet. From fills in the data of a release, the pool takes
 * an instance and sends it out, and the release strikes bodies of the other camp until its life
 * ends and it goes down. The fixture's strikes counter is shared by a whole test, so tests set it
 * back to 0 between cases. Time passes only through Step and StepSeconds, which makes a strike
 * within the call distinguishable from a later one.
 */
#include "game/combat/skills/SkillRelease.h"

#include "engine/async/Task.h"
#include "game/combat/releases/CombatFixture.h"
#include "game/combat/skills/ArrowSkillRelease.h"
#include "game/combat/skills/BulletSkillRelease.h"
#include "game/combat/skills/SkillReleasePool.h"
#include "game/hub/GameContent.h"

#include <limits>

namespace ringpath::game {
namespace {

// As a repeat interval this is longer than any life used here, so a body is struck at most once
// per release.
constexpr float forever = std::numeric_limits<float>::max();

class SkillReleaseTest : public CombatFixture {
protected:
    void SetUp() override
    {
        CombatFixture::SetUp();
        // The prefabs are loaded first, with two steps for the task to advance, because the pool
        // makes its releases from them.
        Task load = SkillReleasePool::LoadPrefabs();
        Step(2);
        pool = Node::Create("Releases")->Add<SkillReleasePool>();
        hero = MakeBody("hero", Character::PlayerCamp);
        // Four units away on x, so that a flight from the hero at the origin has positions that
        // are easy to check.
        enemy = MakeBody("enemy", Character::EnemyCamp, 100, Vector3(4, 0, 0));
    }

    // Leaves the prefab name and the onDown callback at their defaults; a test that needs others
    // sets them on the returned copy.
    CustomSkillReleaseData From(const Ref<Body>& attacker, float damage, float lifeTime)
    {
        CustomSkillReleaseData data;
        data.camp = attacker->Camp();
        data.fromBody = attacker;
        data.damage = damage;
        data.lifeTime = lifeTime;
        data.triggerInterval = forever;
        data.scale = Vector3(1);
        return data;
    }

    Ref<SkillReleasePool> pool;
    Ref<Body> hero, enemy;
};

TEST_F(SkillReleaseTest, ASimpleAttackStrikesWithinTheCallAndItsReleaseGoesBackAfterATenth)
{
    pool->SimpleTargetAttack(hero, nullptr, enemy, 30, 1, GraphicEffectName::hitDefault, 0);
    // No step has run yet, so the 30 damage was dealt inside the call.
    EXPECT_EQ(Health(enemy), 70);
    EXPECT_EQ(strikes, 1);

    // The first release taken from a new pool is the first child of its root.
    const Ref<SkillRelease> release = pool->skillReleasePoolRoot()->Child(0)->Get<SkillRelease>();
    ASSERT_TRUE(release);
    EXPECT_TRUE(release->isLeap());
    EXPECT_EQ(release->depth, 1);
    EXPECT_EQ(release->GetNode()->Position(), enemy->GetNode()->Position()) << "it stays on its target";
    StepSeconds(0.15f);
    EXPECT_FALSE(release->isLeap());
    EXPECT_FALSE(release->GetNode()->IsActiveSelf());
    EXPECT_EQ(strikes, 1);

    // A body of its own camp is offered but never struck.
    const Ref<TargetSkillRelease> friendly =
        pool->ReleaseTargetSkillRelease(From(hero, 30, 1), MakeBody("ally", Character::PlayerCamp)->GetNode(), true);
    EXPECT_EQ(strikes, 1);
    // The hero shares the attacker's camp as well, so offering it by hand is refused too.
    EXPECT_FALSE(friendly->TriggerEnterTransform(hero->GetNode()));
}

TEST_F(SkillReleaseTest, ABodyIsStruckAgainOnlyOnceItsRepeatIntervalHasPassed)
{
    struct Case {
        float interval;
        int strikesAfterAWhile;
    };
    // An interval of 0.1 has passed after 0.15 seconds, which gives a second strike. An interval
    // of 0 does not mean striking without pause: it counts as no repeat, the same as forever.
    for (const Case each : {Case{forever, 1}, {0.1f, 2}, {0, 1}}) {
        strikes = 0;
        // Each case gets a new target, as the damage and the record of earlier strikes must not
        // carry over.
        const Ref<Body> target = MakeBody("target", Character::EnemyCamp);
        CustomSkillReleaseData data = From(hero, 1, 5);
        data.triggerInterval = each.interval;
        const Ref<TargetSkillRelease> release = pool->ReleaseTargetSkillRelease(data, target->GetNode(), true);
        EXPECT_EQ(strikes, 1) << each.interval;
        EXPECT_FALSE(release->TriggerEnterTransform(target->GetNode())) << "at once it is a repeat";
        StepSeconds(0.15f);
        release->TriggerEnterTransform(target->GetNode());
        EXPECT_EQ(strikes, each.strikesAfterAWhile) << each.interval;
    }

    // What is not a living body on the "Body" layer is never struck.
    const Ref<TargetSkillRelease> release = pool->ReleaseTargetSkillRelease(From(hero, 1, 5), nullptr, true);
    const Ref<Body> elsewhere = MakeBody("elsewhere", Character::EnemyCamp);
    elsewhere->GetNode()->SetLayer(Layer::Default);
    EXPECT_FALSE(release->TriggerEnterTransform(elsewhere->GetNode()));
    EXPECT_FALSE(release->TriggerEnterTransform(Node::Create("rock")));
}

TEST_F(SkillReleaseTest, TheNinthTakeWithinOneLifeReusesTheFirstAfterItWentDown)
{
    std::vector<int> downs(9, 0);
    std::vector<Ref<TargetSkillRelease>> taken;
    for (int i = 0; i < 9; ++i) {
        CustomSkillReleaseData data = From(hero, 0, 5);
        // Each take has a callback with its own index, which shows whose life was ended when an
        // instance is used again.
        data.onDown = {pool, [&downs, i] { ++downs[i]; }};
        taken.push_back(pool->ReleaseTargetSkillRelease(data, nullptr, false));
    }
    // Eight instances are in use by then, so the ninth take gets the oldest one back. It must go
    // down first, or the first caller would never hear of its end; the other seven are left alone.
    EXPECT_EQ(taken[8], taken[0]);
    EXPECT_NE(taken[7], taken[0]);
    EXPECT_EQ(downs[0], 1) << "cut short, with its own callback";
    EXPECT_EQ(downs[1], 0);
    EXPECT_TRUE(taken[8]->isLeap());

    // A release that ran out on its own is not sent down a second time when it is taken again.
    StepSeconds(5.1f);
    for (int i = 1; i < 9; ++i)
        EXPECT_EQ(downs[i], 1) << i;
    // The new takes carry no callback of their own. A count of 2 would mean that a stale callback
    // from the earlier life was called again.
    for (int i = 0; i < 8; ++i)
        pool->ReleaseTargetSkillRelease(From(hero, 0, 5), nullptr, false);
    for (int i = 1; i < 9; ++i)
        EXPECT_EQ(downs[i], 1) << i;
}

TEST_F(SkillReleaseTest, EachOperationFallsBackToItsOwnTemplate)
{
    const CustomSkillReleaseData data = From(hero, 0, 1);
    // The default name fits neither call below, so each operation replaces it with its own
    // template.
    ASSERT_EQ(data.skillReleasePrefabName, SkillReleasePrefabName::customSkillRelease);
    const Ref<TargetSkillRelease> target = pool->ReleaseTargetSkillRelease(data, nullptr, false);
    EXPECT_FALSE(target.As<ArrowSkillRelease>()) << "the plain target release";
    EXPECT_TRUE(WasLogged(" hero 攻击目标为空"));

    const Ref<ArrowSkillRelease> arrow = pool->ReleaseArrowSkillRelease(data, nullptr, false, 0.4f, 1.5f);
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(WasLogged(" hero 箭矢攻击目标为空"));
    EXPECT_FALSE(arrow->isFlying()) << "without a target it lies still";
    EXPECT_EQ(arrow->hitEffect, GraphicEffectName::hit_箭);

    CustomSkillReleaseData fireball = data;
    // A name set on purpose is kept when it belongs to an arrow, as the different hit effect
    // shows.
    fireball.skillReleasePrefabName = SkillReleasePrefabName::fireballSkillRelease;
    const Ref<ArrowSkillRelease> flame = pool->ReleaseArrowSkillRelease(fireball, enemy->GetNode(), false, 0.4f, 1);
    ASSERT_TRUE(flame);
    EXPECT_EQ(flame->hitEffect, GraphicEffectName::hit_火球);

    CustomSkillReleaseData plain = data;
    plain.skillReleasePrefabName = SkillReleasePrefabName::targetSkillRelease;
    // A template without an arrow component gives null and an error in the log, so callers must
    // check the result.
    EXPECT_FALSE(pool->ReleaseArrowSkillRelease(plain, enemy->GetNode(), false, 0.4f, 1));
    ExpectError("无法创建ArrowSkillRelease，检查预制体配置");
}

TEST_F(SkillReleaseTest, AnArrowFliesOnItsArcAndStrikesOnLanding)
{
    struct Case {
        float arcHeight;
        float heightAtHalf;
    };
    // Without an arc the arrow flies level; with one, it is at its full height of 1.5 halfway.
    for (const Case each : {Case{0, 0}, {1.5f, 1.5f}}) {
        strikes = 0;
        const Ref<Body> target = MakeBody("target", Character::EnemyCamp, 100, Vector3(4, 0, 0));
        const Ref<ArrowSkillRelease> arrow =
            pool->ReleaseArrowSkillRelease(From(hero, 25, 2), target->GetNode(), false, 0.4f, each.arcHeight);
        // Half of the 0.4 second flight: x has gone from 0 to 2 on its way to 4.
        Step(12);
        const Vector3 half = arrow->GetNode()->Position();
        EXPECT_NEAR(half.x, 2, 0.01f) << each.arcHeight;
        EXPECT_NEAR(half.y, each.heightAtHalf, 0.01f) << each.arcHeight;
        EXPECT_EQ(strikes, 0) << "nothing is struck in the air";
        // One step more than the 24 of the full flight, so that the landing is surely included.
        Step(13);
        EXPECT_EQ(strikes, 1);
        EXPECT_EQ(Health(target), 75);
        EXPECT_FALSE(arrow->isLeap()) << "it goes down once it has landed";
    }

    // An arrow whose life is shorter than its flight falls in the air.
    strikes = 0;
    const Ref<ArrowSkillRelease> short_ =
        pool->ReleaseArrowSkillRelease(From(hero, 25, 0.2f), enemy->GetNode(), false, 0.4f, 1);
    // Longer than the whole flight of 0.4 seconds, so a strike that was merely late would be seen.
    StepSeconds(0.5f);
    EXPECT_FALSE(short_->isLeap());
    EXPECT_EQ(strikes, 0);
}

TEST_F(SkillReleaseTest, TheBattleEndSendsEveryReleaseInFlightDownWithoutStriking)
{
    const Ref<ArrowSkillRelease> arrow =
        pool->ReleaseArrowSkillRelease(From(enemy, 40, 3), hero->GetNode(), true, 1.0f, 1.5f);
    int downs = 0;
    const Ref<TargetSkillRelease> lingering = pool->ReleaseTargetSkillRelease(From(enemy, 0, 3), nullptr, false);
    // The callback is set on the live release rather than in its data, and must still run when the
    // battle ends.
    lingering->onDown = {pool, [&downs] { ++downs; }};
    Step(10);
    ASSERT_TRUE(arrow->isFlying());

    // Runs the battle's end event by hand; the releases must listen to it, since both still have
    // life left.
    GameContent::Run(GameContent::battleContent().UOnEndBattle);
    EXPECT_FALSE(arrow->isLeap());
    EXPECT_FALSE(lingering->isLeap());
    EXPECT_EQ(downs, 1);
    // Well past the 1 second flight, to show that the landing was cancelled and not just delayed.
    StepSeconds(1.5f);
    EXPECT_EQ(strikes, 0);
    EXPECT_EQ(Health(hero), 100) << "a shot of the last battle never lands after it";
}

TEST_F(SkillReleaseTest, ACustomReleaseStrikesWhatEntersItsVolumeAndABulletStopsAtItsLastPierce)
{
    // The volume is placed on the enemy, and the strike comes from physics contact during the
    // steps, not within the call. The hero stands outside it and is of the same camp.
    const Ref<CustomSkillRelease> blow = pool->SimpleCustomSkillRelease(
        15, enemy->GetNode()->Position(), hero->Camp(), 0.5f, hero, nullptr, Vector3(1), nullptr, forever, 0);
    ASSERT_TRUE(blow);
    Step(3);
    EXPECT_EQ(strikes, 1) << "touching over several steps, struck once";
    EXPECT_EQ(Health(enemy), 85);
    EXPECT_EQ(Health(hero), 100);

    strikes = 0;
    const Ref<Body> second = MakeBody("second", Character::EnemyCamp, 100, Vector3(8, 0, 0));
    const Ref<Node> bulletNode = Node::Create("bullet");
    const Ref<BulletSkillRelease> bullet = bulletNode->Add<BulletSkillRelease>();
    // Built without the pool, so the test makes the calls itself: Leap starts its life of 5
    // seconds, Init gives it its data, and InitMovement sets its direction and a pierce of 2.
    bullet->Leap(5);
    bullet->Init(From(hero, 5, 5));
    bullet->InitMovement(Vector3(1, 0, 0), 0, 2, true);
    // Contacts are handed over directly, so the outcome does not depend on the bullet's movement.
    // The first body leaves one pierce and the bullet stays up; the second takes the last.
    EXPECT_TRUE(bullet->TriggerEnter(enemy->GetNode()->Get<Collider>()));
    EXPECT_TRUE(bullet->isLeap());
    EXPECT_TRUE(bullet->TriggerEnter(second->GetNode()->Get<Collider>()));
    EXPECT_FALSE(bullet->isLeap()) << "the second body used up its pierce";
    EXPECT_EQ(strikes, 2);
}

} // namespace
} // namespace ringpath::game
