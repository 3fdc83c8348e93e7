/*
 * Tests Args, which carries a Self and a Target object and caches the components looked up on
 * each. Copies share their state, so changes made by one step of an instruction list reach later
 * steps and the caller, while Clone makes a separate one. The last test clicks a button and
 * follows the click to the completion of its instruction list.
 */
#include "framework/instruction/Args.h"

#include "engine/ui/PointerFixture.h"
#include "engine/ui/RectTransform.h"
#include "framework/instruction/ButtonInstructions.h"
#include "framework/instruction/InstructionTemplate.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

class ArgsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The root has no RectTransform but both children do, so a search on the object alone and
        // one through its descendants give different answers.
        root = Spawn(R"(
name: Root
children:
  - {name: Child, RectTransform: {}}
  - {name: Other, RectTransform: {}}
)");
        child = root->Find("Child");
    }

    Ref<Node> root;
    Ref<Node> child;
};

TEST_F(ArgsTest, TheDefaultLookupReachesTheDescendantsAndTrueKeepsToTheObject)
{
    Args args(root);
    // This must come before the default lookup, which fills the cache that this search also reads.
    // The miss itself is not remembered.
    EXPECT_FALSE(args.ComponentFromSelf<RectTransform>(true)) << "true looks on the object only";
    const Ref<RectTransform> below = args.ComponentFromSelf<RectTransform>();
    EXPECT_EQ(below, child->Get<RectTransform>());
    // Once found, either search is given it from the cache.
    EXPECT_EQ(args.ComponentFromSelf<RectTransform>(true), below);

    child->SetActive(false);
    // A new Args is needed, since the first still has the child's component cached.
    Args fresh(root);
    EXPECT_EQ(fresh.ComponentFromTarget<RectTransform>(), root->Find("Other")->Get<RectTransform>())
        << "inactive descendants are skipped";
}

TEST_F(ArgsTest, ADestroyedEntryIsLookedForAgain)
{
    Args args(child);
    const Ref<RectTransform> first = args.ComponentFromTarget<RectTransform>();
    ASSERT_TRUE(first);
    first->DestroyComponentNow();
    Step();
    // The cached reference no longer points to a living component, so the search runs again and
    // finds none. That miss is not kept either, which lets the component added next be found.
    EXPECT_FALSE(args.ComponentFromTarget<RectTransform>());
    const Ref<RectTransform> second = child->Add<RectTransform>();
    EXPECT_EQ(args.ComponentFromTarget<RectTransform>(), second);
}

TEST_F(ArgsTest, ChangingToAnotherObjectEmptiesItsCacheOnly)
{
    Args args(child, child);
    const Ref<RectTransform> found = args.ComponentFromSelf<RectTransform>();
    args.ChangeSelf(child);
    args.ComponentFromTarget<RectTransform>();

    args.ChangeSelf(root);
    EXPECT_EQ(args.Self(), root);
    // The root itself has no such component, so a hit here could only be a leftover from the
    // child's cache.
    EXPECT_FALSE(args.ComponentFromSelf<RectTransform>(true)) << "the new object is searched";
    EXPECT_EQ(args.ComponentFromTarget<RectTransform>(), found);

    // An empty component reference clears the target, and lookups on it then give an empty result.
    args.ChangeTarget(Ref<RectTransform>());
    EXPECT_FALSE(args.Target());
    EXPECT_FALSE(args.ComponentFromTarget<RectTransform>());

    // Built from a component, Args takes that component's node as both Self and Target.
    const Args copy = Args(found).Clone();
    EXPECT_EQ(copy.Self(), child);
    EXPECT_EQ(copy.Target(), child);
    EXPECT_FALSE(Args(Ref<RectTransform>()).Self());
    EXPECT_FALSE(Args::EMPTY.Target());
}

TEST_F(ArgsTest, TheStepsOfARunShareOneArgumentWhileACloneStandsApart)
{
    // Each step is handed a copy: what the first changes and finds, the second sees, and so does the caller.
    const Ref<Node> other = root->Find("Other");
    std::vector<Ref<Node>> seen;
    const auto retargets = std::make_shared<InstructionTemplate<Args>>([&](InstructionTemplate<Args>&, Args args) {
        args.ChangeTarget(other);
        args.ComponentFromSelf<RectTransform>();
        return Task::Completed();
    });
    const auto looks = std::make_shared<InstructionTemplate<Args>>([&](InstructionTemplate<Args>&, Args args) {
        seen.push_back(args.Target());
        return Task::Completed();
    });
    const Args args(root, child);
    // Cloned before the run, so the change of target made by the first step does not reach it.
    const Args apart = args.Clone();
    EXPECT_TRUE(std::make_shared<InstructionList<Args>>(retargets, looks)->Run(args).HasSucceeded());
    EXPECT_THAT(seen, testing::ElementsAre(other));
    EXPECT_EQ(args.Target(), other);
    EXPECT_EQ(apart.Target(), child);

    // The first step's search in the descendants filled the cache that the caller's lookup on `Self` alone reads.
    Args copy = args;
    EXPECT_EQ(copy.ComponentFromSelf<RectTransform>(true), child->Get<RectTransform>());
    // An Args made anew for the same root finds nothing, which shows that the hit above came from
    // the shared cache.
    EXPECT_FALSE(Args(root).ComponentFromSelf<RectTransform>(true));

    // EMPTY is the exception to sharing: changing a copy of it leaves the original untouched.
    Args empty = Args::EMPTY;
    empty.ChangeSelf(child);
    EXPECT_EQ(empty.Self(), child);
    EXPECT_FALSE(Args::EMPTY.Self()) << "the shared empty argument stays empty";
}

class ButtonInstructionsTest : public PointerFixture {};

TEST_F(ButtonInstructionsTest, AClickRunsTheListOnTheButtonsOwnObject)
{
    const Ref<Node> node = Add("{name: Run, RectTransform: {size: 100}, Image: {}, ButtonInstructions: {}}");
    const Ref<ButtonInstructions> button = node->Get<ButtonInstructions>();
    Step();
    Object owner;
    int runs = 0;
    // The list has no instructions of its own here, yet a run still completes, so this counts the
    // runs.
    button->Instructions().EventOnComplete().Add(&owner, [&] { ++runs; });

    Tap(PlaceOf(node).Center());
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace ringpath
