/*
 * Checks easing, curves and tweens by stepping engine time by hand and comparing node positions,
 * scales and angles with values worked out on paper. The fixture makes one node per test and a
 * string that callbacks append letters to, so the string shows which callbacks ran and in what
 * order. Tweens do not move by themselves here: a test starts one, passes time in sixteenths of a
 * second, then reads the node. Several tests replace the fixture's node, and the helpers then act
 * on the new one.
 */
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

struct TweenTest : EngineTest {
    void SetUp() override
    {
        EngineTest::SetUp();
        node = Node::Create("mover");
    }

    /// In steps that floats hold exactly.
    void Pass(float seconds) { Step(static_cast<int>(seconds * 16), 1.0f / 16); }
    float X() const { return node->LocalPosition().x; }
    // Linear easing makes the expected positions plain proportions of the time passed. The target
    // is whatever node the fixture holds at the time of the call.
    Tween MoveX(float to, float seconds) const { return Tweens::LocalMoveX(node, to, seconds).SetEase(Ease::Linear); }
    // The letter is copied into the callback while the string is reached through the fixture, so
    // letters from several callbacks land in one string in the order they ran.
    auto Note(char letter)
    {
        return [this, letter] { notes += letter; };
    }

    Ref<Node> node;
    std::string notes;
};

TEST(EaseTest, EachEaseRunsFromZeroToOneThroughItsKnownMiddle)
{
    // Values at half time follow from the formulas: InQuart gives 0.5^4 = 0.0625, InExpo 2^-5 =
    // 0.03125 and OutCirc sqrt(1 - 0.25) = 0.866025. The Back pair leaves the range 0 to 1 by the
    // same 0.087698 at either side.
    const std::pair<Ease, float> middles[] = {
        {Ease::InQuad, 0.25f},      {Ease::OutQuad, 0.75f},     {Ease::InOutQuad, 0.5f},   {Ease::InCubic, 0.125f},
        {Ease::OutCubic, 0.875f},   {Ease::InQuart, 0.0625f},   {Ease::OutQuart, 0.9375f}, {Ease::InOutSine, 0.5f},
        {Ease::InExpo, 0.03125f},   {Ease::OutCirc, 0.866025f}, {Ease::InOutCirc, 0.5f},   {Ease::InBack, -0.087698f},
        {Ease::OutBack, 1.087698f},
    };
    for (auto [ease, middle] : middles)
        EXPECT_NEAR(Evaluate(ease, 0.5f), middle, 1e-5) << EnumName(ease);
    // Going through the enum covers eases that the table above leaves out. The tolerance has to
    // allow for steep ends: OutCirc at 1e-6 is already sqrt(2e-6), about 0.0014.
    for (Ease ease : EnumValues<Ease>()) {
        EXPECT_NEAR(Evaluate(ease, 1e-6f, 0.6f), 0, 0.002) << EnumName(ease);
        EXPECT_NEAR(Evaluate(ease, 1 - 1e-6f, 0.6f), 1, 0.002) << EnumName(ease);
    }
}

TEST(CurveTest, ACurvePassesThroughItsKeysWithoutOvershooting)
{
    // The flat stretch from 0.2 to 0.3 between a rise and a fall is where a smooth curve would
    // tend to swing above 1.
    const Curve hop({{0, 0}, {0.2f, 1}, {0.3f, 1}, {1, 0.5f}});
    for (Vector2 key : hop.Keys())
        EXPECT_FLOAT_EQ(hop.Evaluate(key.x), key.y);
    // Samples run from -0.1 to 1.09, so times before the first key and after the last must stay
    // within the keys' values too.
    for (int i = -10; i < 110; ++i)
        EXPECT_THAT(hop.Evaluate(static_cast<float>(i) / 100), testing::AllOf(testing::Ge(0), testing::Le(1)));
    // Two keys make a straight line: a quarter of the way from 0 to 4 is 1. Two keys at the same
    // time are refused with an Error.
    EXPECT_FLOAT_EQ(Curve({{0, 0}, {2, 4}}).Evaluate(0.5f), 1);
    EXPECT_THROW(Curve({{1, 0}, {1, 1}}), Error);
}

TEST_F(TweenTest, TheStartIsReadWhenTheDelayEndsAndOnlyUnscaledTweensIgnoreAPause)
{
    const Tween tween = MoveX(10, 1).SetDelay(0.5f).OnComplete(node, Note('c'));
    Pass(0.25f);
    // The node moves while the delay still runs. After 1 s in all, the tween has run for 0.5 s, so
    // X is halfway from 6 to 10, which is 8; a start read at creation would give 5. The inactive
    // node is tweened all the same.
    node->SetLocalPosition({6, 0, 0});
    node->SetActive(false);
    Pass(0.75f);
    EXPECT_FLOAT_EQ(X(), 8);

    Time::SetScale(0);
    int count = 0;
    // Takes 0.5 s of real time, so it finishes during the pause while the move stays at 8.
    Tweens::Value(node, 0, 7, 0.5f, [&](int value) { count = value; }).Unscaled();
    Pass(1);
    EXPECT_FLOAT_EQ(X(), 8);
    EXPECT_EQ(count, 7);

    Time::SetScale(2);
    // At double speed 0.25 s counts as 0.5 s, exactly what the move has left.
    Pass(0.25f);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(notes, "c");
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, LoopsRestartOrRunBack)
{
    struct Case {
        int loops;
        LoopType type;
        // X after 1.25 s, and then after 4.5 s in all.
        float afterOneAndAQuarter, atLast;
    };
    // At 1.25 s a restarted loop is a quarter into its second run, 8 * 0.25 = 2, while a yoyo is a
    // quarter of the way back, 8 * 0.75 = 6. At 4.5 s the endless yoyo is in its fifth run, going
    // forward again, and halfway at 4.
    for (auto [loops, type, during, atLast] :
         {Case{2, LoopType::Restart, 2, 8}, {2, LoopType::Yoyo, 6, 0}, {Tween::endless, LoopType::Yoyo, 6, 4}}) {
        // A fresh node starts each case from 0, wherever the last case ended.
        node = Node::Create("looper");
        MoveX(8, 1).SetLoops(loops, type);
        Pass(1.25f);
        EXPECT_FLOAT_EQ(X(), during);
        Pass(3.25f);
        EXPECT_FLOAT_EQ(X(), atLast);
    }
}

TEST_F(TweenTest, KillingSkipsTheEndAndCompletingRunsIt)
{
    const Ref<Node> other = Node::Create("other");
    const Ref<Node> grown = Node::Create("grown");
    MoveX(8, 1).OnComplete(node, Note('k'));
    Tweens::Scale(grown, 3, 1).OnComplete(grown, Note('c'));
    Tweens::DelayedCall(other, 1, Note('d')).SetId("call");
    Pass(0.5f);

    Tweens::Kill(node);
    // Completing takes effect within the call: the scale is 3 before any more time passes, and the
    // callback has its letter noted. The killed move stays at 4, halfway to 8.
    Tweens::Complete(grown);
    EXPECT_EQ(grown->LocalScale(), Vector3(3));
    Tweens::KillById("call");
    Pass(1);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(notes, "c");

    // The callback belongs to a node that lives on, but the tween's own target is destroyed, so
    // the tween ends without its callback.
    MoveX(1, 1).OnComplete(other, Note('x'));
    node->DestroyNow();
    Pass(2);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, ASequenceRunsItsStepsInOrderHoweverLongTheFrame)
{
    // The node must be replaced before the steps are built, because MoveX takes the fixture's
    // current node. Timeline: 'a' at 0, X to 4 by 0.5 s, the joined scale until 1 s, then 'b', a
    // wait until 1.5 s, X to 12 by 2 s, and last 'c' and '!'.
    const auto start = [&] {
        notes.clear();
        node = Node::Create("walker");
        return Sequence(node)
            .AppendCallback(node, Note('a'))
            .Append(MoveX(4, 0.5f))
            .Join(Tweens::ScaleY(node, 3, 1).SetEase(Ease::Linear))
            .AppendCallback(node, Note('b'))
            .AppendInterval(0.5f)
            .Append(MoveX(12, 0.5f))
            .AppendCallback(node, Note('c'))
            .OnComplete(node, Note('!'));
    };

    start();
    // The joined scale outlasts the move it starts with: X has arrived at 4 while Y is at 1 + 2 *
    // 0.75 = 2.5. What is appended next waits for the longer of the two.
    Pass(0.75f);
    EXPECT_EQ(X(), 4);
    EXPECT_FLOAT_EQ(node->LocalScale().y, 2.5f);
    Pass(1);
    EXPECT_FLOAT_EQ(X(), 8);
    Pass(0.25f);
    EXPECT_EQ(notes, "abc!");

    // Jumps to the end with no time passed, yet the callbacks in between still run, each once and
    // in order.
    start().Complete();
    EXPECT_EQ(X(), 12);
    EXPECT_EQ(notes, "abc!");

    // A quarter second into the second run, X has started again from 0 and is at 2. An endless
    // sequence does not complete, so there is no '!'.
    start().SetLoops(Tween::endless);
    Pass(2.25f);
    EXPECT_FLOAT_EQ(X(), 2);
    EXPECT_EQ(notes, "abca");

    // 1.75 s into the way back is the same place as 0.25 s into the way out, so X is 2.
    start().SetLoops(2, LoopType::Yoyo);
    Pass(3.75f);
    EXPECT_FLOAT_EQ(X(), 2);
}

TEST_F(TweenTest, PunchesShakesAndJumpsLeaveTheirLineAndEndOnIt)
{
    node->SetLocalPosition({1, 2, 3});
    // The punch reaches its full 0.5 at a quarter of its time. At half time it has swung to the
    // other side and weakened: 1 - 0.1875 = 0.8125.
    Tweens::PunchScale(node, Vector3(0.5f), 1, 4, 0.5f);
    Tweens::ShakePosition(node, Vector3(1), 1);
    Pass(0.25f);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 1.5f);
    EXPECT_NE(node->LocalPosition(), Vector3(1, 2, 3));
    Pass(0.25f);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 1 - 0.5f * 0.5f * 0.75f);
    Pass(0.5f);
    EXPECT_EQ(node->LocalScale(), Vector3(1));
    EXPECT_EQ(node->LocalPosition(), Vector3(1, 2, 3));

    node->SetLocalEuler({0, 0, 10});
    // From 10 to -30 degrees, halfway is -10, which reads back as 350. The jump meanwhile goes
    // from x 1 to 5 and peaks 0.5 above its line at half time.
    Tweens::LocalRotate(node, {0, 0, -30}, 1).SetEase(Ease::Linear);
    Tweens::Jump(node, {5, 2, 3}, 0.5f, 1, 1);
    Pass(0.5f);
    EXPECT_NEAR(node->LocalEuler().z, 350, 1e-3);
    EXPECT_EQ(node->Position(), Vector3(3, 2.5f, 3));
    Pass(0.5f);
    EXPECT_EQ(node->Position(), Vector3(5, 2, 3));
}

// Under a parent that is moved and scaled, so that world and local paths differ.
TEST_F(TweenTest, EachKindMovesItsOwnPartHalfwayAndThenAllTheWay)
{
    struct Case {
        const char* kind;
        std::function<Tween(Ref<Node>)> start;
        std::function<Vector3(const Node&)> read;
        /// None for those that only swing out and back.
        std::optional<Vector3> halfway;
        Vector3 end;
    };
    const auto position = [](const Node& each) { return each.Position(); };
    const auto local = [](const Node& each) { return each.LocalPosition(); };
    const auto scale = [](const Node& each) { return each.LocalScale(); };
    const auto euler = [](const Node& each) { return each.LocalEuler(); };
    // The local start (1, 1, 0) is (12, 2, 0) in the world, so Move passes (16, 3, 0) on its way
    // to (20, 4, 0). A turn to 270 goes the short way, 90 degrees backwards, and reads 315 at half
    // time.
    const Case cases[] = {
        {"Move", [](auto n) { return Tweens::Move(n, {20, 4, 0}, 1); }, position, Vector3(16, 3, 0), {20, 4, 0}},
        {"LocalMove", [](auto n) { return Tweens::LocalMove(n, {3, 3, 2}, 1); }, local, Vector3(2, 2, 1), {3, 3, 2}},
        {"LocalMoveX", [](auto n) { return Tweens::LocalMoveX(n, -1, 1); }, local, Vector3(0, 1, 0), {-1, 1, 0}},
        {"LocalMoveY", [](auto n) { return Tweens::LocalMoveY(n, 5, 1); }, local, Vector3(1, 3, 0), {1, 5, 0}},
        {"Scale", [](auto n) { return Tweens::Scale(n, 3, 1); }, scale, Vector3(2, 2, 2), {3, 3, 3}},
        {"ScaleY", [](auto n) { return Tweens::ScaleY(n, 0, 1); }, scale, Vector3(1, 0.5f, 1), {1, 0, 1}},
        {"LocalRotate",
         [](auto n) { return Tweens::LocalRotate(n, {0, 0, 270}, 1); },
         euler,
         Vector3(0, 0, 315),
         {0, 0, 270}},
        {"PunchRotation", [](auto n) { return Tweens::PunchRotation(n, {0, 0, 30}, 1, 2); }, euler, {}, {}},
        {"ShakeRotation", [](auto n) { return Tweens::ShakeRotation(n, {0, 0, 30}, 1); }, euler, {}, {}},
    };
    for (const auto& [kind, start, read, halfway, end] : cases) {
        SCOPED_TRACE(kind);
        const Ref<Node> parent = Node::Create("parent");
        parent->SetLocalPosition({10, 0, 0});
        parent->SetLocalScale(2);
        node = Node::Create("mover", parent);
        node->SetLocalPosition({1, 1, 0});
        const Tween tween = start(node).SetEase(Ease::Linear);
        float farthest = 0;
        // Eight steps of a sixteenth reach half time. The largest distance from the end is kept
        // because a swing may be passing through its rest at the moment of the halfway check.
        for (int step = 0; step < 8; ++step) {
            Pass(1.0f / 16);
            // Angles count the short way round.
            Vector3 away = read(*node) - end;
            // Turns a reading such as 359 into -1, so that a small swing below zero does not count
            // as a large one.
            for (int axis = 0; axis < 3; ++axis)
                away[axis] = std::remainder(away[axis], 360.0f);
            farthest = std::max(farthest, glm::length(away));
        }
        const Vector3 atHalf = read(*node);
        if (halfway)
            EXPECT_LT(glm::distance(atHalf, *halfway), 1e-3f) << atHalf.x << " " << atHalf.y << " " << atHalf.z;
        else
            EXPECT_GT(farthest, 1) << "it swung out";
        Pass(0.5f);
        const Vector3 atEnd = read(*node);
        EXPECT_LT(glm::distance(atEnd, end), 1e-3f) << atEnd.x << " " << atEnd.y << " " << atEnd.z;
        EXPECT_FALSE(tween.IsPlaying());
        parent->DestroyNow();
    }
}

TEST_F(TweenTest, AnAwaiterGoesOnHoweverTheTweenEnds)
{
    const auto await = [](Tween tween) { return RunTask([tween]() -> Task { co_await tween; }); };
    const Tween doomed = MoveX(1, 9);
    const Ref<Node> other = Node::Create("other");
    // Four ways to end: running out, being killed, losing the target, and a callback that throws
    // once the notes are no longer empty.
    const std::array tasks{await(MoveX(1, 0.5f)), await(doomed), await(Tweens::Scale(other, 2, 9)),
                           await(Tweens::Value(node, 0.0f, 1, 9, [this](float) { Require(notes.empty(), "broke"); }))};
    Pass(0.25f);
    EXPECT_TRUE(std::ranges::none_of(tasks, &Task::IsDone));

    doomed.Kill();
    other->Destroy();
    notes = "break";
    Pass(0.25f);
    // The callback's failure does not reach the awaiting task, which succeeds like the others. It
    // is reported as an engine error instead, under the name of the tween's node.
    EXPECT_TRUE(std::ranges::all_of(tasks, &Task::HasSucceeded));
    ExpectError("a tween of mover: broke");
}

} // namespace
} // namespace ringpath
