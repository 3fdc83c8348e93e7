/*
 * Checks a pool that copies a template node and recycles the copies through a queue, as a list
 * does on each refresh. GetNext takes the unit that has waited longest, or makes a copy when none
 * waits; DestroyOnGC and DestroyAllGC switch units off and queue them without destroying them. A
 * constructor flag decides whether the template is itself the first unit. A unit counts as shown
 * when it is not in the queue, whether or not its node is active.
 */
#include "framework/pools/SelfGrowthPrefab.h"

#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using testing::ElementsAre;

/// A list row that a screen fills.
class Row : public Component {
public:
    std::string text;
};

class SelfGrowthPrefabTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        list = Node::Create("List");
        // Title and Row take sibling places 0 and 1, so copies start at 2.
        Node::Create("Title", list);
        row = Node::Create("Row", list)->Add<Row>();
        row->GetNode()->SetLocalScale({2, 2, 1});
    }

    /// The positions of the units that a refresh of `count` entries fills.
    static std::vector<int> Refresh(SelfGrowthPrefab<Row>& pool, int count)
    {
        // All units go back to the queue first; otherwise each refresh would add new units to
        // those still out.
        pool.DestroyAllGC();
        std::vector<int> filled;
        for (int entry = 0; entry < count; ++entry)
            filled.push_back(pool.IndexOf(pool.GetNext(false)));
        return filled;
    }

    Ref<Node> list;
    Ref<Row> row;
};

TEST_F(SelfGrowthPrefabTest, ATemplateThatIsNoUnitOnlyServesAsTheSourceOfCopies)
{
    SelfGrowthPrefab<Row> pool(row, false);
    EXPECT_EQ(std::tuple(pool.Count(), pool.ShowCount()), std::tuple(0, 0));
    EXPECT_FALSE(row->GetNode()->IsActiveSelf());

    const Ref<Row> first = pool.GetNext(false);
    EXPECT_NE(first, row);
    EXPECT_TRUE(first->GetNode()->IsActiveSelf());
    EXPECT_FALSE(row->GetNode()->IsActiveSelf());
    // units() lists the template in front although it is not counted; positions, as in pool[0] or
    // IndexOf, start at the first copy.
    EXPECT_THAT(pool.units(), ElementsAre(row, first));
    EXPECT_EQ(first->GetNode()->Parent(), list);
    EXPECT_EQ(first->GetNode()->SiblingIndex(), 2);
    EXPECT_EQ(first->GetNode()->LocalScale(), Vector3(2, 2, 1));

    std::vector<Ref<Row>> visited;
    pool.Foreach([&](Row& each) { visited.emplace_back(&each); });
    EXPECT_THAT(visited, ElementsAre(first));
}

TEST_F(SelfGrowthPrefabTest, ATemplateThatIsAUnitIsHandedOutFirst)
{
    SelfGrowthPrefab<> pool(row->GetNode(), true);
    // As a unit the template begins in the queue: one unit, one waiting, none shown.
    EXPECT_EQ(std::tuple(pool.Count(), pool.gcCount(), pool.ShowCount()), std::tuple(1, 1, 0));
    EXPECT_EQ(pool.GetNext(), row->GetNode());
    const Ref<Node> copy = pool.GetNext();
    EXPECT_NE(copy, row->GetNode());
    // Without a flag GetNext hands the copy out switched off; it still counts as shown, being out
    // of the queue.
    EXPECT_FALSE(copy->IsActiveSelf());
    EXPECT_EQ(std::tuple(pool.Count(), pool.ShowCount()), std::tuple(2, 2));
}

TEST_F(SelfGrowthPrefabTest, RecyclingIsFirstInFirstOutAndQueuesAUnitOnce)
{
    SelfGrowthPrefab<Row> pool(row, false);
    const std::vector<Ref<Row>> rows{pool.GetNext(false), pool.GetNext(false), pool.GetNext(false)};
    pool.DestroyOnGC(rows[2]);
    // A waiting unit is not queued again, so the queue becomes 2, 0 and one of three units is
    // shown.
    pool.DestroyOnGC(rows[2]);
    pool.DestroyOnGC(0);
    EXPECT_EQ(pool.ShowCount(), 1);
    EXPECT_FALSE(rows[2]->GetNode()->IsActiveSelf());
    EXPECT_EQ(pool.GetNext(false), rows[2]);
    EXPECT_EQ(pool.GetNext(false), rows[0]);
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_THROW(pool.DestroyOnGC(3), Error);
}

TEST_F(SelfGrowthPrefabTest, AListThatShrankAndGrowsAgainKeepsItsEntriesInOrder)
{
    SelfGrowthPrefab<Row> pool(row, false);
    EXPECT_THAT(Refresh(pool, 5), ElementsAre(0, 1, 2, 3, 4));
    // This leaves 3 and 4 waiting. If the next DestroyAllGC merely appended 0, 1 and 2, the
    // refresh of five would give 3, 4, 0, 1, 2; the queue has to be in order of position instead.
    EXPECT_THAT(Refresh(pool, 3), ElementsAre(0, 1, 2));
    EXPECT_EQ(pool.ShowCount(), 3);
    EXPECT_THAT(Refresh(pool, 5), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(Refresh(pool, 6), ElementsAre(0, 1, 2, 3, 4, 5));
    for (int unit = 0; unit < pool.Count(); ++unit)
        EXPECT_EQ(pool[unit]->GetNode()->SiblingIndex(), unit + 2);
}

TEST_F(SelfGrowthPrefabTest, UnitsBeyondTheEndAreMadeSwitchedOffAndNotWaiting)
{
    SelfGrowthPrefab<> pool(row->GetNode(), false);
    int heard = 0;
    pool.mOnNewInstance.Add(Callback<void(Ref<Node>)>::Unowned([&](Ref<Node> copy) {
        EXPECT_EQ(copy, pool.units().back());
        ++heard;
    }));
    // Asking an empty pool for position 5 makes six units, and the hook hears of each once it is
    // in the list.
    const Ref<Node> sixth = pool.GetUnit(5);
    EXPECT_EQ(std::tuple(pool.Count(), pool.ShowCount(), heard), std::tuple(6, 6, 6));
    EXPECT_FALSE(sixth->IsActiveSelf());
    EXPECT_EQ(pool.GetUnit(-1), pool.GetUnit(0));
    EXPECT_EQ(pool[5], sixth);
    EXPECT_THROW(pool.GetUnit(-2), Error);
}

TEST_F(SelfGrowthPrefabTest, SwitchingAllOnLeavesTheQueueAsItWas)
{
    SelfGrowthPrefab<Row> pool(row, false);
    Refresh(pool, 2);
    pool.DestroyAllGC();
    // Both nodes are switched on, yet both still wait, so position 0 is handed out next.
    pool.SetActiveAll(true);
    EXPECT_TRUE(pool.GetUnit(1)->GetNode()->IsActiveSelf());
    EXPECT_EQ(pool.ShowCount(), 0);
    EXPECT_EQ(pool.IndexOf(pool.GetNext(false)), 0);
}

TEST_F(SelfGrowthPrefabTest, ARecycledUnitKeepsWhatItShowedUntilItIsFilledAgain)
{
    SelfGrowthPrefab<Row> pool(row, false);
    pool.GetNext(false)->text = "狼";
    pool.DestroyAllGC();
    // The pool does not reset units, so whoever takes one has to fill in everything it shows.
    EXPECT_EQ(pool.GetNext(true)->text, "狼");
    EXPECT_EQ(pool[0]->GetNode()->SiblingIndex(), list->ChildCount() - 1);
}

TEST_F(SelfGrowthPrefabTest, SeveralTemplatesAreAllUnitsAndTheFirstIsCopied)
{
    const Ref<Row> other = Node::Create("Other", list)->Add<Row>();
    other->text = "other";
    // Both templates wait at first; two calls use them up before the first is copied.
    SelfGrowthPrefab<Row> pool(std::vector{row, other});
    EXPECT_EQ(std::tuple(pool.Count(), pool.ShowCount()), std::tuple(2, 0));
    EXPECT_EQ(pool.GetNext(false), row);
    EXPECT_EQ(pool.GetNext(false), other);
    const Ref<Row> third = pool.GetNext(false);
    EXPECT_EQ(third->GetNode()->Name(), "Row");
    EXPECT_THAT(pool.units(), ElementsAre(row, other, third));
}

TEST_F(SelfGrowthPrefabTest, WalksVisitWhatIsShownAndRefuseToGrowThePool)
{
    SelfGrowthPrefab<Row> pool(row, false);
    Refresh(pool, 3);
    pool.DestroyOnGC(1);
    // Unit 3 is switched off but does not wait, which tells the walks apart: the one over nodes
    // goes by the queue and visits it, the one over rows skips it as inactive.
    pool.GetUnit(3);

    std::vector<int> nodes;
    pool.Foreach([&](Ref<Node> unit) { nodes.push_back(pool.IndexOf(unit->Get<Row>())); });
    EXPECT_THAT(nodes, ElementsAre(0, 2, 3));
    std::vector<int> shown;
    pool.Foreach([&](Row& unit) { shown.push_back(pool.IndexOf(&unit)); });
    EXPECT_THAT(shown, ElementsAre(0, 2));

    EXPECT_THROW(pool.Foreach([&](Row&) { pool.GetUnit(pool.Count()); }), Error);
    SelfGrowthPrefab<> untyped(row->GetNode(), false);
    untyped.GetUnit(0);
    EXPECT_THROW(untyped.Foreach([&](Ref<Node>) { untyped.GetUnit(untyped.Count()); }), Error);
    // The ban on growing is lifted even though the walk before ended in an exception.
    EXPECT_NO_THROW(untyped.Foreach([](Ref<Node>) {}));
}

TEST_F(SelfGrowthPrefabTest, PicksAnyUnitAndNeedsOneWhenTyped)
{
    SelfGrowthPrefab<Row> pool(row, false);
    EXPECT_THROW(pool.RandomPick(), Error);
    Refresh(pool, 3);
    // Waiting units can be picked too; the drawn number is a position.
    pool.DestroyAllGC();
    Rng::QueueInts({2});
    EXPECT_EQ(pool.RandomPick(), pool[2]);

    SelfGrowthPrefab<> untyped(Node::Create("Blank", list), false);
    EXPECT_EQ(untyped.RandomPick(), nullptr);
}

TEST_F(SelfGrowthPrefabTest, AUnitWithoutTheComponentCannotBeHandedOut)
{
    SelfGrowthPrefab<Row> pool(row, false);
    // Removes the Row but leaves its node, so recycling by position still works and the lack shows
    // at hand-out.
    pool.GetUnit(0)->DestroyComponentNow();
    pool.DestroyOnGC(0);
    EXPECT_THROW(pool.GetNext(false), Error);
}

TEST_F(SelfGrowthPrefabTest, NodesThemselvesCanBeTheTypedUnits)
{
    SelfGrowthPrefab<Node> toasts(row->GetNode(), true);
    const Ref<Node> first = toasts.GetNext(false);
    EXPECT_EQ(first, row->GetNode());
    // Typed as Node, the pool switches the unit on, unlike the untyped pool's GetNext without a
    // flag.
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_THAT(toasts.units(), ElementsAre(first));
}

} // namespace
} // namespace ringpath
