#include "framework/instruction/Args.h"

#include "engine/ui/PointerFixture.h"
#include "engine/ui/RectTransform.h"
#include "framework/instruction/ButtonInstructions.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

class ArgsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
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

TEST_F(ArgsTest, OnlyWithInChildrenDoesALookupReachTheDescendants)
{
    Args args(root);
    EXPECT_FALSE(args.ComponentFromSelf<RectTransform>());
    const Ref<RectTransform> below = args.ComponentFromSelf<RectTransform>(true);
    EXPECT_EQ(below, child->Get<RectTransform>());
    // Once found, either search is given it from the cache.
    EXPECT_EQ(args.ComponentFromSelf<RectTransform>(), below);

    child->SetActive(false);
    Args fresh(root);
    EXPECT_EQ(fresh.ComponentFromTarget<RectTransform>(true), root->Find("Other")->Get<RectTransform>())
        << "inactive descendants are skipped";
}

TEST_F(ArgsTest, ADestroyedEntryIsLookedForAgain)
{
    Args args(child);
    const Ref<RectTransform> first = args.ComponentFromTarget<RectTransform>();
    ASSERT_TRUE(first);
    first->DestroyComponentNow();
    Step();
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
    EXPECT_FALSE(args.ComponentFromSelf<RectTransform>()) << "the new object is searched";
    EXPECT_EQ(args.ComponentFromTarget<RectTransform>(), found);

    args.ChangeTarget(Ref<RectTransform>());
    EXPECT_FALSE(args.Target());
    EXPECT_FALSE(args.ComponentFromTarget<RectTransform>());

    const Args copy = Args(found).Clone();
    EXPECT_EQ(copy.Self(), child);
    EXPECT_EQ(copy.Target(), child);
    EXPECT_FALSE(Args(Ref<RectTransform>()).Self());
    EXPECT_FALSE(Args::EMPTY.Target());
}

class ButtonInstructionsTest : public PointerFixture {};

TEST_F(ButtonInstructionsTest, AClickRunsTheListOnTheButtonsOwnObject)
{
    const Ref<Node> node = Add("{name: Run, RectTransform: {size: 100}, Image: {}, ButtonInstructions: {}}");
    const Ref<ButtonInstructions> button = node->Get<ButtonInstructions>();
    Step();
    Object owner;
    int runs = 0;
    button->Instructions().EventOnComplete().Add(&owner, [&] { ++runs; });

    Tap(PlaceOf(node).Center());
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace ringpath
