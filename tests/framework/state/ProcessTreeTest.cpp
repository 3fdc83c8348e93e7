/*
 * Checks a tree of named steps parsed from nested brackets, and the cursor that moves over it.
 * Parsing is judged by listing the names depth first; movement by callbacks that record each
 * step's name and the call made. The cursor keeps a history, so going back retraces the jumps
 * made, whatever the parents are.
 */
#include "framework/state/ProcessTree.h"

#include "support/EngineTest.h"

namespace ringpath {
namespace {

using testing::ElementsAre;

// Foreach visits a parent before its children, so the list follows the order of the opening
// brackets.
std::vector<std::string> Names(const ProcessTree& tree)
{
    std::vector<std::string> names;
    ProcessTreeNode::Foreach(tree.root(), [&](const ProcessTreeNode& node) { names.push_back(node.name); });
    return names;
}

class ProcessTreeTest : public EngineTest {
protected:
    /// Every step of the tree writes its calls down.
    void Watch(ProcessTree& tree)
    {
        // Call this after the tree is built: it sets the callbacks on the steps that exist now.
        // The callbacks refer to the fixture, which outlives a tree local to a test.
        ProcessTreeNode::Foreach(tree.root(), [&](ProcessTreeNode& node) {
            const auto note = [this, name = node.name](std::string_view call) {
                return Action::Unowned([this, text = fmt::format("{} {}", name, call)] { calls.push_back(text); });
            };
            node.onForwardIn = note("forward in");
            node.onBackIn = note("back in");
            node.onMoveForward = note("move forward");
            node.onMoveBack = note("move back");
        });
    }

    std::vector<std::string> calls;
};

TEST_F(ProcessTreeTest, ReadsTheBracketsDepthFirstIgnoringWhiteSpaceAndWhatFollowsTheRoot)
{
    const ProcessTree tree(" [Shop\n  [Bu y [Pay]]\t[Sell] ] [Ignored]");
    // White space is dropped even inside a name, so "Bu y" becomes "Buy". Reading ends at the
    // root's closing bracket.
    EXPECT_THAT(Names(tree), ElementsAre("Shop", "Buy", "Pay", "Sell"));
    const ProcessTreeNode* pay = tree.Find("Pay");
    // Stops the test before the pointer is used.
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->parent, tree.Find("Buy"));
    EXPECT_EQ(pay->manager, &tree);
    EXPECT_EQ(tree.root().parent, nullptr);
    EXPECT_EQ(&tree.current(), &tree.root());
    EXPECT_EQ(tree.Find("Ignored"), nullptr);
}

TEST_F(ProcessTreeTest, ACharacterAfterAChildClosesItsParentAndNamesMayBeEmpty)
{
    // After [B] closes, the x ends A, so [C] is no longer read as its child.
    EXPECT_THAT(Names(ProcessTree("[A[B]x[C]]")), ElementsAre("A", "B"));
    EXPECT_THAT(Names(ProcessTree("[A[]]")), ElementsAre("A", ""));
}

TEST_F(ProcessTreeTest, TextThatIsNotWellFormedOrRepeatsANameIsRefused)
{
    // The first five texts break the bracket form. The last two are well formed but repeat a name,
    // and the empty name counts as a name here.
    for (const char* text : {"", " ", "A[B]", "[A", "[A[B]", "[A[B][B]]", "[[][]]"})
        EXPECT_THROW(ProcessTree{text}, FormatError) << text;
}

TEST_F(ProcessTreeTest, TheCursorGoesForwardAnywhereAndBackTheWayItCame)
{
    ProcessTree tree("[Shop[Buy[Pay]][Sell]]");
    Watch(tree);
    // A jump need not follow the tree: Pay is reached from Shop without calling Buy. The step
    // being left is called before the one being entered.
    tree.MoveForward("Pay");
    tree.MoveForward("Sell");
    EXPECT_THAT(calls, ElementsAre("Shop move forward", "Pay forward in", "Pay move forward", "Sell forward in"));
    calls.clear();

    // Back from Sell leads to Pay, the step visited before it, not to its parent Shop.
    tree.MoveBack();
    EXPECT_EQ(tree.current().name, "Pay");
    tree.MoveBack();
    EXPECT_EQ(tree.current().name, "Shop");
    EXPECT_THAT(calls, ElementsAre("Sell move back", "Pay back in", "Pay move back", "Shop back in"));
    calls.clear();

    // The history began with the root, so one more move back stays there and empties it.
    tree.MoveBack();
    EXPECT_THAT(calls, ElementsAre("Shop move back", "Shop back in"));
    EXPECT_EQ(tree.HistoryCount(), 0);
    calls.clear();

    // With the history empty the move is logged as an error, and no callback runs. An unknown name
    // below is treated the same way.
    tree.MoveBack();
    ExpectError("ProcessTree");
    tree.MoveForward("Nowhere");
    ExpectError("Nowhere");
    EXPECT_THAT(calls, testing::IsEmpty());
    EXPECT_EQ(tree.current().name, "Shop");
}

} // namespace
} // namespace ringpath
