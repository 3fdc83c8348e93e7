/*
 * Runs thousands of frames in which components destroy, move, copy and create nodes at random,
 * often from within callbacks, and checks that the engine survives and that a run can be repeated.
 * Run drives the frames and feeds in new pranksters, events, scene loads and changes of time
 * scale. Each Prankster turns random numbers into calls of Act. Picture writes the resulting state
 * as text, so that two runs can be compared.
 */
#include "engine/async/CoroutineRunner.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

// All pranksters share this one event, so raising it reaches every listener, including those that
// change the tree while it is being raised.
Event<int>& Gong()
{
    return Store::Get<Event<int>>();
}

/// Does, at random, anything that a piece of game code may do to the tree, to itself or to others.
struct Prankster : Component {
    void OnCreate() override { Gong().Add(this, &Prankster::Hear); }
    void OnStart() override { StartRoutine(Wander()); }
    void OnUpdate() override
    {
        if (Rng::Range(0, 100) < 3)
            Act(Rng::Range(0, 12));
    }
    void OnDestroy() override
    {
        // Acting while being destroyed lets one destruction set off another.
        if (Rng::Range(0, 4) == 0)
            Act(Rng::Range(0, 12));
    }

    void Hear(int depth)
    {
        // A listener may raise the event again from inside its own call. The depth ends this: a
        // call at depth 3 passes nothing on.
        if (depth < 3 && Rng::Range(0, 20) == 0)
            Gong()(depth + 1);
        if (Rng::Range(0, 40) == 0)
            Act(Rng::Range(0, 12));
    }

    Routine Wander()
    {
        while (true) {
            co_await WaitSeconds(Rng::Range(0.0f, 0.3f));
            GetNode()->SetLocalPosition(GetNode()->LocalPosition() + Vector3(1, 0, 0));
            co_await NextFrame();
        }
    }

    Task Linger(Ref<Node> other)
    {
        co_await WaitFrames(Rng::Range(1, 30));
        const Ref<Node> parent = GetNode()->Parent();
        // The other node may have been destroyed during the wait, so it is tested again here. It
        // must not be the new parent or above it, or the tree would contain a loop.
        if (other && !(parent && parent->IsSelfOrBelow(*other)))
            other->SetParent(parent);
        ++lingered;
    }

    void Act(int what)
    {
        Node& node = *GetNode();
        std::vector<Ref<Node>> tops = World::TopNodes();
        // The keeper is never picked as a parent, so no prankster ends up beneath it.
        std::erase_if(tops, [](const Ref<Node>& top) { return top->Name() == "keeper"; });
        // The upper bound of Range is exclusive, as this index needs: with 5 nodes it gives 0 to
        // 4.
        const Ref<Node> someone = tops.empty() ? nullptr : tops[Rng::Range(0, static_cast<int>(tops.size()))];
        switch (what) {
        case 0: node.Destroy(); break;
        case 1: node.DestroyNow(); break;
        case 2: node.DestroyAfter(Rng::Range(0.0f, 0.5f)); break;
        case 3: node.SetActive(!node.IsActiveSelf()); break;
        case 4:
            // A node must not be moved beneath itself or its own descendants.
            if (someone && !someone->IsSelfOrBelow(node))
                node.SetParent(someone, Rng::Range(0, 2) ? Keep::World : Keep::Local);
            break;
        case 5:
            if (!node.IsDestroyed())
                Instantiate(Ref<Node>(&node), node.Parent());
            break;
        case 6: Node::Create("child", &node)->Add<Prankster>(); break;
        case 7:
            Tweens::LocalMove(&node, {5, 5, 0}, 0.4f).SetLoops(2, LoopType::Yoyo).OnComplete(this, [this] {
                GetNode()->SetLocalScale(1);
            });
            break;
        case 8:
            Sequence(&node).Append(Tweens::ScaleY(&node, 2, 0.2f)).AppendCallback(this, [this] {
                // The delayed prank is one of the first four, which destroy the node or switch it
                // on or off.
                Act(Rng::Range(0, 4));
            });
            break;
        case 9: Linger(someone); break;
        case 10: DestroyComponentNow(); break;
        case 11: throw Error("a prank that went wrong");
        }
    }

    int lingered = 0;
    RINGPATH_FIELDS(Prankster, Component, lingered)
};
RINGPATH_REGISTER(Prankster)

struct SoakTest : EngineTest {
    void SetUp() override
    {
        // The scene is written before the engine is set up, and Run loads it by this name.
        AddContent("Scenes/Field.yaml", "children: [{name: camp, Prankster: {}}]");
        EngineTest::SetUp();
    }

    /// Runs the mischief, and gives how many pranks went wrong.
    int Run(int frames)
    {
        int pranksThatWentWrong = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // New wanderers come only while there are fewer than 60 top nodes, but pranks can add
            // more. The limit of 2000 below catches runaway growth.
            if (World::TopNodes().size() < 60 && Rng::Range(0, 4) == 0)
                Node::Create("wanderer")->Add<Prankster>();
            // Raised guarded because a listener may throw the prank's error here, outside the
            // engine's own step.
            if (Rng::Range(0, 10) == 0)
                Gong().RaiseGuarded(0);
            if (Rng::Range(0, 500) == 0)
                Scenes::Load("Field");
            // The scale is a whole number from 0 to 4, and at 0 scaled time stands still.
            if (Rng::Range(0, 300) == 0)
                Time::SetScale(static_cast<float>(Rng::Range(0, 5)));
            Step();
            // Errors are taken after every frame, so one that is not a prank's is reported close
            // to its cause.
            for (const std::string& error : TakeErrors()) {
                EXPECT_THAT(error, testing::HasSubstr("a prank that went wrong"));
                ++pranksThatWentWrong;
            }
            EXPECT_LT(World::TopNodes().size(), 2000u) << "at frame " << frame;
        }
        return pranksThatWentWrong;
    }

    /// Everything that a run leaves, as text.
    static std::string Picture()
    {
        std::string picture;
        for (const Ref<Node>& top : World::TopNodes())
            top->VisitTree(Search::IncludeInactive, [&](const Node& node) {
                const Vector3 at = node.Position();
                picture += fmt::format("{}#{}@{},{} {}\n", node.Path(), node.InstanceId(), at.x, at.y,
                                       node.IsActive() ? "on" : "off");
                return true;
            });
        // The id of a freshly made node shows how many were made before, even if they are gone.
        // Taking a picture therefore adds a node.
        return picture + fmt::format("t={} next={}", Time::PreciseNow(), Node::Create("next")->InstanceId());
    }
};

// Its length is a parameter: RINGPATH_RUN_LENGTH frames, or a short run under the sanitizers.
TEST_F(SoakTest, ThousandsOfFramesOfMischiefLeaveTheEngineWhole)
{
    const Ref<Node> keeper = Node::Create("keeper");
    keeper->KeepAcrossScenes();
    EXPECT_GT(Run(RunLength(20000)), 0) << "the pranks did happen";
    EXPECT_TRUE(keeper);

    Scenes::Load("Field");
    // The run may have stopped at scale 0, where timed waits would never end.
    Time::SetScale(1);
    // Forty frames outlast the longest Linger, 29 frames, and the longest delayed destruction,
    // half a second or 30 frames.
    Step(40);
    TakeErrors();
    for (const Ref<Node>& top : World::TopNodes())
        if (top != keeper)
            top->DestroyNow();
    // Destroying the pranksters can set off last pranks, so one more frame runs and its errors are
    // taken before the tree is checked.
    Step();
    TakeErrors();
    EXPECT_THAT(World::TopNodes(), testing::ElementsAre(keeper));
    EXPECT_EQ(Store::Get<CoroutineRunner>().Count(), 0) << "no coroutine outlives its host or its scene";
}

// With the same seed and step, nothing that depends on addresses or on the clock of the machine shows.
TEST_F(SoakTest, ARunWithTheSameSeedRepeatsExactly)
{
    const int frames = RunLength(3000);
    const int wrong = Run(frames);
    const std::string picture = Picture();
    // The second run must start from a fresh engine, as the picture includes ids and the time.
    Relaunch();
    EXPECT_EQ(Run(frames), wrong);
    EXPECT_EQ(Picture(), picture);
    // Two empty pictures would be equal as well, so the first must list more than ten nodes.
    EXPECT_GT(std::ranges::count(picture, '\n'), 10);
}

} // namespace
} // namespace ringpath
