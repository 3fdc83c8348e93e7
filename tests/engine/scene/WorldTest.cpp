/*
 * Drives the world frame by frame and compares what components were told, and when, with an exact
 * expected text. A Witness appends "name:call " to the Diary in the Store, and Calls() takes the
 * text out, so each check covers only what happened since the last one. Further tests watch
 * references, pins, scene changes, placement and game time. Scene requests and delayed destruction
 * take effect during a later Step, so the place of each Step among the checks matters.
 */
#include "engine/scene/World.h"

#include "engine/async/Task.h"
#include "engine/core/Text.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

// It lives in the Store so that components and scene callbacks can reach it without knowing the
// test.
struct Diary {
    std::string text;
};

/// Writes each call into the diary, and runs a test's mischief in one of them.
struct Witness : Component {
    void Note(std::string_view call)
    {
        Store::Get<Diary>().text += fmt::format("{}:{} ", GetNode()->Name(), call);
        // The exchange empties `mischief` first, so it runs only once. It also moves the function
        // out of the witness, which the function may destroy while it is still running.
        if (call == mischiefAt && mischief)
            std::exchange(mischief, nullptr)(*this);
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("on"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }
    int ExecutionOrder() const override { return order; }

    int order = 0;
    std::string mischiefAt;
    std::function<void(Witness&)> mischief;
    // Only `order` can be set from YAML; the mischief is set in code.
    RINGPATH_FIELDS(Witness, Component, order)
};
RINGPATH_REGISTER(Witness)

class FullWitness : public Witness {
    // These calls come in every suitable frame and would lengthen each diary, so the plain Witness
    // leaves them out.
    void OnFixedUpdate() override { Note("fixed"); }
    void OnLateUpdate() override { Note("late"); }
    void OnEndOfFrame() override { Note("end"); }
};

// Not a component itself: it shows that a node can be searched, and a Ref held, by an interface.
struct Named {
    virtual ~Named() = default;
    virtual char Letter() const = 0;
};

struct Sign : Component, Named {
    char Letter() const override { return 's'; }
    void OnQuit() override { onQuit(); }

    Action onQuit;
    // A Pin keeps its target's memory, so a sign that pins itself forms a cycle.
    Pin<Sign> friendOf;
};

struct WorldTest : EngineTest {
    static std::string Calls() { return std::exchange(Store::Get<Diary>().text, {}); }
};

TEST_F(WorldTest, CallsComeInTheOrderOfTheLifeCycleAndThenByExecutionOrder)
{
    const Ref<Node> a = Spawn(R"(
name: a
Witness: {}
children:
  - {name: early, Witness: {order: -5}}
  - {name: asleep, active: false, Witness: {}}
)");
    // Execution order decides first (-5 before 0), then the order in the tree. A node that is
    // switched off is created but not enabled.
    EXPECT_EQ(Calls(), "early:create a:create asleep:create early:on a:on ");
    Step();
    EXPECT_EQ(Calls(), "early:start a:start early:update a:update ");

    a->SetActive(false);
    // Its parent is off, so this alone brings no call. It is enabled together with the parent
    // later.
    a->Find("asleep")->SetActive(true);
    Step();
    EXPECT_EQ(Calls(), "a:off early:off ");
    a->SetActive(true);
    Step();
    // Enabling a branch again goes down the tree and ignores the execution order. Only `asleep`
    // starts, since the others have had their one start.
    EXPECT_EQ(Calls(), "a:on early:on asleep:on asleep:start early:update a:update asleep:update ");

    a->Find("asleep")->Get<Witness>()->DestroyComponentNow();
    a->Destroy();
    // A second request changes nothing: the node still lives through this frame's updates and is
    // destroyed once, after them.
    a->Destroy();
    EXPECT_TRUE(a);
    Step();
    EXPECT_EQ(Calls(), "asleep:off asleep:destroy early:update a:update a:off early:off a:destroy early:destroy ");

    Node::Create("f")->Add<FullWitness>();
    // A frame exactly as long as the fixed step holds one fixed update, which comes before the
    // normal one.
    Step(1, Time::fixedStep);
    EXPECT_EQ(Calls(), "f:create f:on f:start f:fixed f:update f:late f:end ");
}

TEST_F(WorldTest, NoMischiefInACallStopsTheFrameOrTouchesFreedMemory)
{
    AddContent("Scenes/Empty.yaml", "children: []");
    const std::pair<const char*, std::function<void(Witness&)>> mischiefs[] = {
        {"throws", [](Witness&) { throw Error("mischief"); }},
        {"destroys itself", [](Witness& self) { self.DestroyComponentNow(); }},
        {"destroys its node", [](Witness& self) { self.GetNode()->DestroyNow(); }},
        {"destroys its parent", [](Witness& self) { self.GetNode()->Root()->DestroyNow(); }},
        {"switches off", [](Witness& self) { self.GetNode()->Root()->SetActive(false); }},
        {"moves out", [](Witness& self) { self.GetNode()->SetParent(nullptr); }},
        {"breeds", [](Witness& self) { Instantiate(Ref(&self), self.GetNode()->Parent()); }},
        {"changes scene", [](Witness&) { Scenes::Load("Empty"); }},
    };
    // Order 9 puts its update after those of the family, so it would be missing if any mischief
    // cut the frame short.
    const Ref<Node> bystander = Spawn("{name: bystander, Witness: {order: 9}}");
    bystander->KeepAcrossScenes();

    for (const char* call : {"on", "start", "update", "off", "destroy"}) {
        for (const auto& [name, mischief] : mischiefs) {
            SCOPED_TRACE(fmt::format("{} in {}", name, call));
            // Spawned inactive, so that the mischief can be planted before the first "on".
            const Ref<Node> parent = Spawn(
                "{name: p, active: false, Witness: {}, children: [{name: c, Witness: {}}, {name: d, Witness: {}}]}");
            const Ref<Witness> culprit = parent->Find("c")->Get<Witness>();
            culprit->mischiefAt = call;
            culprit->mischief = mischief;
            // Drops the three "create" entries of p, c and d, which is why the balance below adds
            // 3.
            Calls();

            parent->SetActive(true);
            Step();
            // The mischief may already have destroyed it.
            if (parent)
                parent->Destroy();
            Step();
            // Clears away what no longer hangs under p, such as a node that moved out.
            Scenes::Load("Empty");
            Step(2);

            const std::string calls = Calls();
            // Splitting gives one piece more than there are matches.
            const auto count = [&](const char* part) { return Text::Split(calls, part).size() - 1; };
            // One frame each from the first two steps and two from the last make four.
            EXPECT_EQ(count("bystander:update"), 4u);
            // However a call was disturbed, each enabling is matched by a disabling and each
            // creation by a destruction, and only the bystander remains.
            EXPECT_EQ(count(":on"), count(":off"));
            EXPECT_EQ(count(":destroy"), 3 + count(":create"));
            EXPECT_EQ(World::TopNodes().size(), 1u);
            if (name == std::string_view("throws"))
                ExpectError("Witness on p/c: mischief");
        }
    }
}

TEST_F(WorldTest, AHandleOutlivesItsTargetAndAPinKeepsItReadable)
{
    const Ref<Node> node = Node::Create("fallen", Node::Create("field"));
    node->Parent()->SetLocalPosition({3, 0, 0});
    const Ref<Named> named = node->Add<Sign>();
    Pin<Witness> pin = node->Add<Witness>();
    EXPECT_EQ(node->Get<Named>(), named);

    node->Parent()->DestroyAfter(0.5f);
    StepSeconds(0.48f);
    EXPECT_TRUE(named);
    Step(2);
    EXPECT_FALSE(named);
    EXPECT_TRUE(named.WasSet());
    // The pin holds another component of the same node, yet the whole node stays readable, its
    // sign included. Even the world position still counts the parent's offset of 3.
    EXPECT_EQ(named->Letter(), 's');
    EXPECT_EQ(pin->GetNode()->Position().x, 3);

    // Once the pin is gone the next frame may free the memory. New nodes may then take the same
    // slot, and the old handle must not come alive with them.
    pin = {};
    Step();
    for (int i = 0; i < 10; ++i)
        Node::Create("takes the slot");
    EXPECT_FALSE(node);
    EXPECT_THROW(named->Letter(), MissingReference);
    EXPECT_THROW(Ref<Node>()->Name(), MissingReference);
}

TEST_F(WorldTest, ARelaunchStartsAfreshAndReportsACycleOfPins)
{
    const Ref<Sign> a = Node::Create("a")->Add<Sign>();
    bool sawEverything = false;
    // Quitting is announced while the world is still whole: the sign exists and its node is
    // active.
    a->onQuit = {a, [&] { sawEverything = a && a->IsActive() && Application::IsQuitRequested(); }};
    a->friendOf = a;
    // A changed scale and some frames give the relaunch something to reset.
    Time::SetScale(3);
    Step(5);

    Relaunch();
    EXPECT_TRUE(sawEverything);
    ExpectError("a is still pinned");
    EXPECT_FALSE(a);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FrameCount(), 0);
}

TEST_F(WorldTest, TheOldSceneEndsBeforeTheNewOneBegins)
{
    AddContent("Scenes/One.yaml", "children: [{name: one, Witness: {}}, {name: kept, Witness: {}}]");
    AddContent("Scenes/Two.yaml", "children: [{name: two, Witness: {}}]");
    options.firstScene = "One";
    options.startupHooks = {[] { Node::Create("hook")->Add<Witness>(); }};
    Relaunch();
    // Startup hooks run before the first scene. All nodes of the scene are created before any is
    // enabled, and no start appears because no frame has run.
    EXPECT_EQ(Calls(), "hook:create hook:on one:create kept:create one:on kept:on ");
    World::FindNode("hook")->DestroyNow();
    const Ref<Node> kept = World::FindNode("kept");
    // Switched off, it adds no updates to the diary.
    kept->SetActive(false);
    kept->KeepAcrossScenes();
    Scenes::OnLoaded().Add([](const std::string& name) { Store::Get<Diary>().text += name + " "; });

    const auto load = Scenes::LoadAsync("Two");
    load->onComplete.Add([] { Store::Get<Diary>().text += "complete "; });
    Step();
    // After one frame the scene is ready but not yet shown, so progress rests at 0.9 and One is
    // still active.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_EQ(Scenes::ActiveName(), "One");
    Calls();
    Step();
    // The old scene is gone before the new one is created. OnLoaded comes next, then onComplete,
    // and the new nodes start and update within the same frame.
    EXPECT_EQ(Calls(), "one:off one:destroy two:create two:on Two complete two:start two:update ");
    EXPECT_TRUE(kept);

    // A failed load must leave the current scene standing.
    Scenes::Load("Nowhere");
    Step();
    ExpectError("There is no scene Nowhere");
    EXPECT_TRUE(World::FindNode("two"));
}

TEST_F(WorldTest, ReloadingTheActiveSceneMakesItAnew)
{
    AddContent("Scenes/One.yaml", "children: [{name: one, Witness: {}}]");
    options.firstScene = "One";
    Relaunch();
    const Ref<Node> first = World::FindNode("one");
    Step();
    Calls();

    Scenes::Load("One");
    Step();
    // The same name is no shortcut: the old node is destroyed and a different one takes its place.
    EXPECT_EQ(Calls(), "one:off one:destroy one:create one:on one:start one:update ");
    EXPECT_FALSE(first);
    EXPECT_TRUE(World::FindNode("one"));
    EXPECT_EQ(Scenes::ActiveName(), "One");
}

// A check that runs each frame, and one that waits as long as the delay, both see the body in the frame that ends it.
TEST_F(WorldTest, ADelayedDestructionFollowsGameTimeAndLastsItsWholeFrame)
{
    struct Referee : Component {
        void OnUpdate() override
        {
            if (Time::Now() >= 1 && !sawAtTheEnd)
                sawAtTheEnd = static_cast<bool>(hero);
        }
        Ref<Node> hero;
        // Empty means that the moment has not come yet, which differs from having looked and found
        // no hero.
        std::optional<bool> sawAtTheEnd;
    };
    const Ref<Node> hero = Node::Create("hero", Node::Create("camp"));
    const Ref<Referee> referee = Node::Create("referee")->Add<Referee>();
    referee->hero = hero;
    std::optional<bool> waiterSaw;
    RunTask([&]() -> Task {
        co_await WaitSeconds(1);
        waiterSaw = static_cast<bool>(hero);
    });
    hero->Parent()->DestroyAfter(1);
    Time::SetScale(2);

    // At scale 2 a frame of 1/60 s is 1/30 s of game time, so 29 frames reach about 0.97 and the
    // thirtieth reaches 1.
    Step(29, 1.0f / 60);
    EXPECT_TRUE(hero);
    EXPECT_FALSE(referee->sawAtTheEnd.has_value());
    Step(1, 1.0f / 60);
    EXPECT_EQ(referee->sawAtTheEnd, true);
    EXPECT_EQ(waiterSaw, true);
    EXPECT_FALSE(hero);
    EXPECT_TRUE(hero.WasSet());
}

TEST_F(WorldTest, ANewParentKeepsTheWorldOrTheLocalPlacement)
{
    const auto expectNear = [](Vector3 actual, Vector3 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-3f); };
    const Ref<Node> turned = Spawn("{position: [10, 0, 0], rotation: 90, scale: 2}");
    const Ref<Node> node = Spawn("{position: [10, 4, 0], children: [{name: tip, position: [1, 0, 0]}]}");

    node->SetParent(turned);
    // The offset (0, 4, 0) turned back by 90 degrees is (4, 0, 0), and halved by the scale it is
    // (2, 0, 0).
    expectNear(node->LocalPosition(), {2, 0, 0});
    expectNear(node->LocalEuler(), {0, 0, 270});
    expectNear(node->Find("tip")->Position(), {11, 4, 0});
    node->SetParent(nullptr, Keep::Local);
    // With the local values kept, the tip's (1, 0, 0) is halved and turned by 270 degrees to (0,
    // -0.5, 0), then added to (2, 0, 0).
    expectNear(node->Find("tip")->Position(), {2, -0.5f, 0});
    EXPECT_THROW(node->SetParent(node->Find("tip")), Error);

    // A scale of 0 cannot be undone, so the world position cannot be kept; the child falls onto
    // its parent.
    turned->SetLocalScale(0);
    node->SetParent(turned);
    expectNear(node->Position(), {10, 0, 0});

    node->SetLocalEuler({30, 200, 75});
    expectNear(node->LocalEuler(), {30, 200, 75});
}

TEST_F(WorldTest, AFrameIsNeverLongerThanAThirdOfASecond)
{
    Time::SetScale(3);
    Step(1, 600);
    // The limit applies to real time before scaling: 600 s become 1/3 s, and scale 3 makes that 1
    // s of game time.
    EXPECT_FLOAT_EQ(Time::UnscaledNow(), 1.0f / 3);
    EXPECT_FLOAT_EQ(Time::Now(), 1);
}

} // namespace
} // namespace ringpath
