/*
 * Checks that what happens to a body shows on its skeleton. SetUp puts Body, Battle, Character and
 * BodyAnimator on one node and the skeleton with its SkeletonAnimator on a child, then initialises
 * the body. The tests act through the body, its battle or PlayAnim, and read back the clip on
 * track 0, the time scale, the tint and the callbacks of an event record.
 */
#include "game/combat/animation/BodyAnimator.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/TrackEntry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"
#include "game/combat/Battle.h"
#include "game/combat/Body.h"
#include "game/combat/Character.h"
#include "game/combat/animation/AnimEventData.h"
#include "game/combat/animation/SkeletonAnimator.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;

class BodyAnimatorTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        const Ref<Node> node = Node::Create("狼");
        body = node->Add<Body>();
        node->Add<Battle>();
        node->Add<Character>();
        animator = node->Add<BodyAnimator>();
        const Ref<Node> view = Node::Create("view", node);
        view->SetActive(false);
        skeleton = view->Add<SkeletonAnimation>();
        skeleton->data = Resources::Load<SkeletonData>("Skeletons/狼");
        animator->anim = view->Add<SkeletonAnimator>();
        // The view stays off until its skeleton data is set and its animator added, so both
        // components first become active with the data in place.
        view->SetActive(true);
        CharacterData data;
        for (const PropertyType type : {PropertyType::MaxHealth, PropertyType::Attack, PropertyType::Crit})
            data.attributes.Set(type, std::make_shared<AttributeSet>(AttributeCalcType::BasePlusPercent, 100.0f));
        body->Init(Character::EnemyCamp, std::move(data));
    }

    // An empty track gives an empty name, so a comparison fails cleanly instead of reading a null
    // entry.
    std::string Playing() const { return skeleton->State().Current(0) ? skeleton->State().Current(0)->Name() : ""; }

    Ref<Body> body;
    Ref<BodyAnimator> animator;
    Ref<SkeletonAnimation> skeleton;
};

TEST_F(BodyAnimatorTest, TheBodysMovesStatesAndFacingDriveTheSkeleton)
{
    body->OnMoveDown(Vector3(1, 0, 0));
    EXPECT_EQ(Playing(), "run");
    body->OnMoveUp();
    EXPECT_EQ(Playing(), "idle");

    float life = 0;
    animator->PlayAnim("act", false, life);
    EXPECT_EQ(Playing(), "act");
    body->battle()->ForcedSwitchState(HeroState::Special);
    // Going through Special first makes the step to Idle a real change of state, which is what
    // replaces the one-shot clip.
    body->battle()->ForcedSwitchState(HeroState::Idle);
    EXPECT_EQ(Playing(), "idle") << "the return to Idle plays idle";

    // Facing right is the mirrored side, with a negative x scale. The absolute width makes the
    // check independent of the side the body starts on.
    const float width = std::abs(skeleton->GetNode()->LocalScale().x);
    body->SetFaceRight(true);
    EXPECT_EQ(skeleton->GetNode()->LocalScale().x, -width);
    body->SetFaceRight(false);
    EXPECT_EQ(skeleton->GetNode()->LocalScale().x, width);
}

TEST_F(BodyAnimatorTest, AClipIsSpedUpToFitItsIntervalAndNotReplayedUnlessAsked)
{
    float life = 0;
    ASSERT_TRUE(animator->PlayAnim("act", false, life, 1, true, 0.2f));
    // The clip lasts 0.45 s and has to fit 0.2 s with a tenth to spare: 0.45 * 1.1 / 0.2 = 2.475
    // times the speed, which leaves 0.45 / 2.475 = 0.182 s of life.
    EXPECT_NEAR(skeleton->timeScale, 0.45f * 1.1f / 0.2f, 1e-4f);
    EXPECT_NEAR(life, 0.2f / 1.1f, 1e-4f);
    ASSERT_TRUE(animator->PlayAnim("attack", false, life, 1));
    EXPECT_NEAR(life, 0.9f, 1e-5f) << "with no interval nothing changes";
    // The false asks for no replay. As attack is already playing, the call is refused and life is
    // set to 0 rather than left at 0.9.
    EXPECT_FALSE(animator->PlayAnim("attack", false, life, 1, false));
    EXPECT_EQ(life, 0);

    // A speed of 0 is reported as an error and the time scale reads 1 afterwards, so the skeleton
    // does not freeze.
    animator->anim->SetAnimSpeed(0);
    ExpectError("错误数值： 0");
    EXPECT_EQ(skeleton->timeScale, 1);
    EXPECT_FALSE(animator->PlayAnim("无此动作", false, life));
    ExpectError("无此动作");
}

TEST_F(BodyAnimatorTest, AOneShotRecordStartsNextFrameFiresItsFractionsInOrderAndEndsWithItsFirstLoop)
{
    std::vector<std::string> log;
    auto record = std::make_shared<AnimEventData>();
    record->start = {animator, [&] { log.push_back("start"); }};
    record->complete = {animator, [&](int loops) { log.push_back("complete " + std::to_string(loops)); }};
    record->interrupt = {animator, [&] { log.push_back("interrupt"); }};
    // The later fraction is added first, so the log shows that firing follows the clip's progress
    // and not the order of this list. In a clip of 0.9 s they fall at 0.54 s and 0.27 s.
    record->rateUpdateActions.emplace_back(0.6f, Action{animator, [&] { log.push_back("0.6"); }});
    record->rateUpdateActions.emplace_back(0.3f, Action{animator, [&] { log.push_back("0.3"); }});
    float life = 0;
    animator->PlayAnim("attack", false, life, 1, true, BodyAnimator::NoInterval, record);
    EXPECT_TRUE(log.empty());
    StepSeconds(1.2f);
    EXPECT_THAT(log, ElementsAre("start", "0.3", "0.6", "complete 1"));
    // The record is let go after the first loop, so later loops cannot fire it again.
    EXPECT_FALSE(animator->anim->tempEvents);

    // Replaced before its first loop ends, a record hears of it once.
    log.clear();
    auto cut = std::make_shared<AnimEventData>();
    cut->interrupt = {animator, [&] { log.push_back("interrupt"); }};
    animator->PlayAnim("attack", false, life, 1, true, BodyAnimator::NoInterval, cut);
    // This frame lets the record start. The act clip then interrupts it, and idle, coming after,
    // finds no record left to tell.
    Step();
    animator->PlayAnim("act", false, life);
    animator->PlayAnim("idle", true, life);
    EXPECT_THAT(log, ElementsAre("interrupt"));
}

TEST_F(BodyAnimatorTest, AHitTintsTheBodyOnceForATenthOfASecond)
{
    const auto hit = [&] {
        auto message = std::make_shared<AttackDamageMessage>();
        message->damage = 1;
        body->character()->GetAttack(message, true);
    };
    hit();
    EXPECT_TRUE(animator->changingColor);
    EXPECT_NEAR(skeleton->color.g, 160.0f / 255, 1e-5f);
    StepSeconds(0.05f);
    hit();
    // By now 0.117 s have passed since the first hit, beyond the tenth. Had the second hit at 0.05
    // s restarted the tint, it would last until 0.15 s and still be on.
    StepSeconds(0.067f);
    EXPECT_FALSE(animator->changingColor) << "the second hit neither restarts nor lengthens the tint";
    EXPECT_EQ(skeleton->color, Color::white);
    EXPECT_EQ(skeleton->dark, Color::black);
}

} // namespace
} // namespace ringpath::game
