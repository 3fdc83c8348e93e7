/*
 * Checks the body itself: its scale and measuring points, steering, stiffness, healing after a
 * battle, death, revival and temporary effects. Make builds a body with Battle and Character
 * beside it and 100 health unless told otherwise. Much of the work concerns Death, which first
 * offers the death to the revive sources, then announces and records it, reports the kill and
 * removes the node over time. Those tests step game time to just before and just after each stage.
 */
#include "game/combat/Body.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "game/combat/Battle.h"
#include "game/combat/Character.h"
#include "game/combat/GameSpeedController.h"
#include "game/hero/Hero.h"
#include "support/EngineTest.h"
#include "support/fixtures/BodyStats.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;

class BodyTest : public EngineTest {
protected:
    /// A body with its siblings, at full health, on the map.
    Ref<Body> Make(const std::string& name, int camp, float maxHealth = 100)
    {
        const Ref<Node> node = Node::Create(name);
        const Ref<Body> body = node->Add<Body>();
        node->Add<Battle>();
        node->Add<Character>();
        CharacterData data = StatsOf(
            {std::pair{PropertyType::MaxHealth, maxHealth}, {PropertyType::Attack, 10.0f}, {PropertyType::Crit, 0.0f}});
        body->Init(camp, std::move(data));
        return body;
    }

    /// Accepts while it is told to, and counts the revivals it started.
    struct Source : IReviveSource {
        // The answer is fixed at construction, so a test can place a source that refuses ahead of
        // one that accepts.
        explicit Source(bool accepts) : accepts(accepts) {}
        bool CanRevive(Ref<Body>) override { return accepts; }
        void OnRevive(Ref<Body>) override { ++revived; }
        bool accepts;
        int revived = 0;
    };
};

TEST_F(BodyTest, InitGivesTheMapScaleAndForgetsWhatTheTemplateCarried)
{
    const Ref<Body> body = Make("狼", Character::PlayerCamp);
    body->isBoss = true;
    body->healOnBattleEndPercent = 20;
    body->RegisterTempEffect("AbsoluteDefense", "绝对防御", 3);
    // The second Init is given a copy of the stats the body has now, as if a template were being
    // reused.
    body->Init(Character::EnemyCamp, CharacterData(body->character()->data));
    EXPECT_FALSE(body->isBoss);
    EXPECT_EQ(body->healOnBattleEndPercent, 0);
    // The map scale is 1.3 for an ordinary body and 1.5 for a boss; in battle even a boss has
    // scale 1. Setting isBoss alone resizes nothing until a scale is applied.
    EXPECT_EQ(body->GetNode()->LocalScale(), Vector3(1.3f));
    EXPECT_EQ(body->Camp(), Character::EnemyCamp);
    EXPECT_TRUE(body->isFullHealth());
    EXPECT_EQ(body->GetTempEffects().size(), 1u) << "temporary effects belong to their owners";

    body->isBoss = true;
    body->ApplySceneScale();
    EXPECT_EQ(body->GetNode()->LocalScale(), Vector3(1.5f));
    body->ApplyBattleScale();
    EXPECT_EQ(body->GetNode()->LocalScale(), Vector3(1));
    body->ApplySceneScale();
    EXPECT_EQ(body->GetNode()->LocalScale(), Vector3(1.5f));
}

TEST_F(BodyTest, TheCentreAndHeadFollowTheCapsuleAndItsScale)
{
    const Ref<Body> body = Make("狼", Character::PlayerCamp);
    body->GetNode()->SetPosition(Vector3(2, 1, 0));
    const Ref<CapsuleCollider> capsule = body->GetNode()->Add<CapsuleCollider>();
    capsule->center = Vector3(0, 0.5f, 0);
    // The head lies above the centre by the larger of half the height and the radius, times the
    // scale. The centre is at 1 + 0.5 = 1.5, so the cases give 1.5 + 0.5 = 2, 1.5 + 0.5 * 1.3 =
    // 2.15, and, where the radius of 0.5 exceeds half of 0.4, 1.5 + 0.5 = 2.
    for (const auto [height, radius, scale, head] :
         {std::tuple{1.0f, 0.3f, 1.0f, 2.0f}, {1.0f, 0.3f, 1.3f, 2.15f}, {0.4f, 0.5f, 1.0f, 2.0f}}) {
        capsule->height = height;
        capsule->radius = radius;
        body->GetNode()->SetLocalScale(Vector3(scale));
        EXPECT_EQ(body->gravityCenterPosition(), Vector3(2, 1.5f, 0)) << "the centre is not scaled";
        EXPECT_NEAR(body->headPosition().y, head, 1e-5f) << height << " " << radius << " " << scale;
    }
}

TEST_F(BodyTest, FacingIsAnnouncedEvenWhenItStaysTheSame)
{
    const Ref<Body> body = Make("狼", Character::PlayerCamp);
    std::vector<bool> told;
    body->MOnSetFaceRight = {body, [&](bool right) { told.push_back(right); }};
    body->SetFaceRight(true);
    body->SetFaceRight(true);
    body->SetFaceRight(false);
    // The repeated call is passed on too, so a listener must cope with hearing the same side
    // twice.
    EXPECT_THAT(told, ElementsAre(true, true, false));
    EXPECT_FALSE(body->IsFaceRight());
}

TEST_F(BodyTest, SteeringEasesTowardsTheInputAndTurnsTheBodyToIt)
{
    // The y part is dropped and the rest cut to length 1, so a diagonal input is no faster than a
    // straight one: (1, 1) becomes about (0.707, 0.707).
    EXPECT_EQ(Body::EllipticalClamp(Vector3(1, 5, 1)), Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f)));
    EXPECT_EQ(Body::EllipticalClamp(Vector3(1, 0, 0)), Vector3(1, 0, 0));

    const Ref<Body> body = Make("岩牙", Character::PlayerCamp);
    const Ref<Rigidbody> rigidBody = body->GetNode()->Add<Rigidbody>();
    rigidBody->drag = 5;
    rigidBody->mass = 2;
    const Ref<ConstantForce> force = body->GetNode()->Add<ConstantForce>();
    std::vector<bool> facing;
    body->MOnSetFaceRight = {body, [&](bool right) { facing.push_back(right); }};

    body->OnMoveHold(Vector3(1, 0, 0));
    // One fixed step of 0.02 s out of 0.03 s covers two thirds of the way from 0 to 1.
    EXPECT_NEAR(body->smoothedMoveDir.x, 2.0f / 3, 1e-5f) << "a fixed step of the 0.03 s easing";
    // The force makes up for drag and mass: 0.667 * 2 / ((0.2 - 0.02) / 2) = 1.333 / 0.09, about
    // 14.8.
    EXPECT_NEAR(force->force.x, body->smoothedMoveDir.x * 2 / ((1 / 5.0f - 0.02f) / 2), 1e-4f);
    body->OnMoveHold(Vector3(-1, 0, 0));
    // The way from 0.667 to -1 is 1.667 long and a step covers 0.02 / 0.06 of it, a third, which
    // leaves 0.667 - 0.556 = 0.111.
    EXPECT_NEAR(body->smoothedMoveDir.x, 2.0f / 3 - (5.0f / 3) / 3, 1e-5f) << "turning round eases over 0.06 s";
    // The body already faces left while the eased direction still points right at 0.111, so the
    // facing follows the input and not the easing.
    EXPECT_THAT(facing, ElementsAre(true, false));
    body->OnMoveUp();
    EXPECT_EQ(force->force, Vector3(0));
}

TEST_F(BodyTest, AStiffnessBreaksOffTheSpecialActionOfALivingBodyOnly)
{
    const Ref<Body> body = Make("野山羊", Character::EnemyCamp);
    int told = 0;
    body->OnAddStiff.Add(body, [&](IStiffFrom*) { ++told; });
    // The living case has to run first, because the same body is then marked dead for the second.
    for (const bool dead : {false, true}) {
        if (dead)
            body->death.MarkDead();
        body->battle()->ForcedSwitchState(HeroState::Special);
        body->battle()->SetCurrentStateSpecialFlag("冲锋");
        body->AddStiff(nullptr);
        EXPECT_EQ(body->battle()->currentState(), dead ? HeroState::Special : HeroState::Idle);
        EXPECT_EQ(body->battle()->GetCurrentStateSpecialFlag(), dead ? "冲锋" : "");
    }
    // The event is raised for the dead body as well; only the return to Idle and the clearing of
    // the flag depend on its being alive.
    EXPECT_EQ(told, 2);
}

TEST_F(BodyTest, AHitNeedsTheBattleComponentsPipeline)
{
    const Ref<Body> body = Make("狼", Character::EnemyCamp);
    body->battle()->DestroyComponentNow();
    EXPECT_EQ(body->GetAttack(nullptr, nullptr, nullptr), nullptr) << "the battle component takes its pipeline away";
    const auto message = std::make_shared<AttackDamageMessage>();
    // A handler set by hand is enough for GetAttack to work again, and its message is returned
    // unchanged.
    body->OnGetAttack = {body, [&](Ref<SkillRelease>, Body::GraphicEffect, Body::SoundEffect) { return message; }};
    EXPECT_EQ(body->GetAttack(nullptr, nullptr, nullptr), message);
}

TEST_F(BodyTest, AWonBattleHealsAShareOfMaximumHealthQuietly)
{
    struct Case {
        float health, percent, expected;
        bool logged;
    };
    // The share is taken of the maximum, not of what is left: 50 + 20% of 100 = 70. From 95 the
    // heal is cut at 100, and the log names the 5 really gained. At full health or with 0 percent
    // nothing is logged.
    for (const Case& each :
         {Case{50, 20, 70, true}, Case{95, 20, 100, true}, Case{100, 20, 100, false}, Case{50, 0, 50, false}}) {
        const Ref<Body> body = Make("岩牙", Character::PlayerCamp);
        body->character()->SetHealth(each.health);
        body->healOnBattleEndPercent = each.percent;
        int changes = 0;
        body->character()->mOnChangeHealth.Add(body, [&](Ref<Character>, float) { ++changes; });
        body->OnBattleEnd();
        EXPECT_EQ(body->CurrentHealth(), each.expected) << each.health;
        // This heal does not raise mOnChangeHealth, so a listener that mirrors health is not told
        // of it.
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(WasLogged("恢复：" + std::to_string(static_cast<int>(each.expected - each.health)) + " 生命（20%"),
                  each.logged);
    }

    const Ref<Body> dead = Make("岩牙", Character::PlayerCamp);
    dead->character()->SetHealth(50);
    dead->healOnBattleEndPercent = 20;
    // Death is marked with 50 health left, so the unchanged 50 shows that the check is for death
    // and not for health of 0.
    dead->death.MarkDead();
    dead->OnBattleEnd();
    EXPECT_EQ(dead->CurrentHealth(), 50);
}

TEST_F(BodyTest, TheDeathIsAnnouncedBeforeAndAfterItIsRecordedThenTheKillIsReported)
{
    const Ref<Body> body = Make("野山羊", Character::EnemyCamp);
    std::vector<std::string> log;
    // IsDead is read while the event runs, which places the recording of the death between the two
    // announcements.
    body->uOnDeath.Add(body, [&](Ref<Body> dying) { log.push_back(dying->IsDead() ? "u dead" : "u alive"); });
    body->mOnDeath.Add(body, [&](Ref<Body> dying) { log.push_back(dying->IsDead() ? "m dead" : "m alive"); });
    body->mOnDeathCallMakeKill = {body, [&](Ref<Body>) { log.push_back("kill"); }};
    body->OnDestroySelf.Add(body, [&] { log.push_back("gone"); });
    body->battle()->SetCurrentStateSpecialFlag("鹿灵轻盈");
    body->Death();
    EXPECT_THAT(log, ElementsAre("u alive", "m dead", "kill", "gone"));
    EXPECT_EQ(body->battle()->GetCurrentStateSpecialFlag(), "");

    body->Death();
    EXPECT_TRUE(WasLogged("Already dead"));
    // The second call only logs; listeners that count deaths or kills hear of each death once.
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(BodyTest, AnEnemysDeathHoldsTheGameBrieflyButNotTheChiefsOrTheHeros)
{
    GameSpeedController::AutoCreate();
    Step();
    const Ref<GameSpeedController> speeds = GameSpeedController::Instance();
    struct Case {
        std::string name;
        int camp;
        bool isBoss;
        bool stopping, stillAfterAnOrdinaryStop;
    };
    // The second flag tells a boss's longer stop from an ordinary one: it is read 0.05 s after the
    // ordinary length has run out. The third case is a boss by its flag and still gets no stop.
    for (const Case& each : {Case{"野山羊", Character::EnemyCamp, false, true, false},
                             Case{"疯猪", Character::EnemyCamp, true, true, true},
                             Case{"石溪村长", Character::EnemyCamp, true, false, false},
                             Case{"岩牙", Character::PlayerCamp, false, false, false}}) {
        // Needed between cases, because the boss's stop is still running when its turn ends and
        // would be taken for the next body's.
        speeds->ForceResumeSpeed();
        const Ref<Body> body = Make(each.name, each.camp);
        body->isBoss = each.isBoss;
        body->Death();
        EXPECT_EQ(speeds->IsHitStopping(), each.stopping) << each.name;
        StepSeconds(GameSpeedController::NORMAL_KILL_HITSTOP + 0.05f);
        EXPECT_EQ(speeds->IsHitStopping(), each.stillAfterAnOrdinaryStop) << each.name;
    }
}

TEST_F(BodyTest, AnEnemyFliesAwayForAMomentAndStaysReadableAfterItIsGone)
{
    // The Pin keeps the body's data readable after its node is destroyed; the two last checks rely
    // on it.
    const Pin<Body> body = Make("野山羊", Character::EnemyCamp);
    const Ref<Node> node = body->GetNode();
    const Vector3 start = node->Position();
    body->Death();
    // The stages are read at 0.4 s, still flying; at 0.9 s, switched off but present; and at 1.5
    // s, destroyed.
    StepSeconds(0.4f);
    ASSERT_TRUE(node);
    EXPECT_TRUE(node->IsActiveSelf());
    EXPECT_GT(node->Position().y, start.y + 1) << "with no hero it flies straight up";
    EXPECT_NEAR(node->Position().x, start.x, 1e-4f);
    StepSeconds(0.5f);
    ASSERT_TRUE(node);
    EXPECT_FALSE(node->IsActiveSelf());
    StepSeconds(0.6f);
    EXPECT_FALSE(node);
    EXPECT_EQ(body->BodyName(), "野山羊");
    EXPECT_TRUE(body->IsDead());
}

TEST_F(BodyTest, AnEnemyFliesAwayFromTheHero)
{
    const Ref<Body> hero = Make("岩牙", Character::PlayerCamp);
    hero->GetNode()->Add<Hero>();
    // The hero stands to the left of the enemy at the origin, so flying away means a growing x as
    // well as a growing y.
    hero->GetNode()->SetPosition(Vector3(-4, 0, 0));
    const Ref<Body> enemy = Make("野山羊", Character::EnemyCamp);
    enemy->Death();
    StepSeconds(0.5f);
    EXPECT_GT(enemy->GetNode()->Position().x, 0.5f);
    EXPECT_GT(enemy->GetNode()->Position().y, 1);
}

TEST_F(BodyTest, ABodyOfTheHerosSideVanishesAtOnceAndIsDestroyedASecondLater)
{
    const Ref<Body> body = Make("岩牙", Character::PlayerCamp);
    const Ref<Node> node = body->GetNode();
    body->Death();
    // There is no flight for this camp: the node is off on return from Death, still exists at 0.8
    // s and is gone by 1.2 s.
    EXPECT_FALSE(node->IsActiveSelf());
    StepSeconds(0.8f);
    EXPECT_TRUE(node);
    StepSeconds(0.4f);
    EXPECT_FALSE(node);
}

TEST_F(BodyTest, ARevivalCatchesOneDeathAndTheFirstAcceptingSourceIsSpent)
{
    const Ref<Body> body = Make("野山羊", Character::EnemyCamp);
    const auto refusing = std::make_shared<Source>(false);
    const auto accepting = std::make_shared<Source>(true);
    body->death.AddReviveSource(refusing);
    body->death.AddReviveSource(accepting);
    // A source added twice is kept once and a null is ignored. Otherwise a second entry would
    // remain after the revival and catch the next death too.
    body->death.AddReviveSource(accepting);
    body->death.AddReviveSource(nullptr);
    int deaths = 0;
    body->mOnDeath.Add(body, [&](Ref<Body>) { ++deaths; });

    body->Death();
    EXPECT_TRUE(WasLogged("复活"));
    EXPECT_EQ(accepting->revived, 1);
    EXPECT_EQ(deaths, 0);
    EXPECT_TRUE(body->GetNode()->IsActiveSelf());
    EXPECT_FALSE(body->IsDead());
    // Between the revival's start and CompleteRevive the body is neither dead nor in active life,
    // so code must not treat one as the opposite of the other.
    EXPECT_FALSE(body->IsActiveLife());
    ASSERT_EQ(body->death.reviveSources.size(), 1u);
    EXPECT_EQ(body->death.reviveSources[0], refusing);

    // The state is forced to Death so that the return to Idle can be credited to CompleteRevive.
    body->battle()->ForcedSwitchState(HeroState::Death);
    body->death.CompleteRevive();
    EXPECT_TRUE(body->IsActiveLife());
    EXPECT_EQ(body->battle()->currentState(), HeroState::Idle);

    // Only the refusing source is left, so this death goes through.
    body->Death();
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(body->IsDead());
}

TEST_F(BodyTest, TheSimpleSourceRaisesTheBodyAtFullHealthThreeSecondsLater)
{
    const Ref<Body> body = Make("野山羊", Character::EnemyCamp);
    // With the health at 0 beforehand, the 100 read at the end can come only from the revival.
    body->character()->SetHealth(0);
    body->death.AddReviveSource(std::make_shared<SimpleReviveSource>());
    body->Death();
    StepSeconds(2.9f);
    EXPECT_FALSE(body->IsActiveLife());
    StepSeconds(0.2f);
    EXPECT_TRUE(body->IsActiveLife());
    EXPECT_EQ(body->CurrentHealth(), 100);
}

TEST_F(BodyTest, ATemporaryEffectIsReplacedByKeyAndCountedByItsOwner)
{
    const Ref<Body> body = Make("岩牙", Character::PlayerCamp);
    body->RegisterTempEffect("AbsoluteDefense", "绝对防御", 3);
    body->RegisterTempEffect("AbsoluteDefense", "绝对防御 +", 5);
    // Updating an unknown key adds no entry, so the size stays at 1.
    body->UpdateTempEffectRounds("Missing", 9);
    ASSERT_EQ(body->GetTempEffects().size(), 1u);
    EXPECT_EQ(body->GetTempEffects().at("AbsoluteDefense").description, "绝对防御 +");
    body->UpdateTempEffectRounds("AbsoluteDefense", 4);
    EXPECT_EQ(body->GetTempEffects().at("AbsoluteDefense").remainingRounds, 4);
    body->UnregisterTempEffect("AbsoluteDefense");
    // Removing the effect a second time does nothing, so an owner may clean up without checking
    // first.
    body->UnregisterTempEffect("AbsoluteDefense");
    EXPECT_TRUE(body->GetTempEffects().empty());
}

} // namespace
} // namespace ringpath::game
