/*
 * Exercises four ways of reusing objects. SelfGrowth and CachePool grow on demand, but the first
 * hands out the object released earliest and the second the free one with the lowest position.
 * DynamicArray has a fixed length and deals in slot numbers, giving -1 when full. Pool is a
 * component that goes round a ring of units copied from a template node; nothing is released, so a
 * unit simply comes back when its turn does.
 */
#include "framework/pools/CachePool.h"
#include "framework/pools/DynamicArray.h"
#include "framework/pools/Pool.h"
#include "framework/pools/SelfGrowth.h"
#include "support/EngineTest.h"

namespace ringpath {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Shell {
    int id = 0;
};

/// A unit of the ring below, which counts what the pool asks of it.
struct RingUnit : Component, IPoolUnit<Ref<RingUnit>> {
    void onCreate() override { ++created; }
    Ref<RingUnit> Leaping() override
    {
        ++handedOut;
        return this;
    }
    void Down() override {}

    int created = 0;
    int handedOut = 0;
    RINGPATH_FIELDS(RingUnit, Component)
};
RINGPATH_REGISTER(RingUnit)

struct UnitRing : Pool<Ref<RingUnit>> {
    void Init() override { ++inits; }
    void Resize(int size) { poolSize = size; }

    int inits = 0;
    RINGPATH_FIELDS(UnitRing, Pool<Ref<RingUnit>>)
};
RINGPATH_REGISTER(UnitRing)

class PoolsTest : public EngineTest {};

TEST_F(PoolsTest, SelfGrowthReusesTheEarliestReleasedAndCallsEachHookOnce)
{
    SelfGrowth<Shell> pool;
    std::vector<std::string> calls;
    // Each hook keeps its own copy of `what`, since the parameter is gone once this returns, but
    // shares `calls` by reference.
    const auto note = [&](std::string what) {
        return SelfGrowth<Shell>::Hook::Unowned(
            [&calls, what](const auto& shell) { calls.push_back(fmt::format("{} {}", what, shell->id)); });
    };
    pool.OnNewInstance = note("new");
    pool.OnReuse = note("reuse");
    pool.OnRelease = note("release");

    const auto first = pool.GetNext();
    first->id = 1;
    // A fresh object goes through both hooks. Its id is still 0 because it is set after GetNext
    // returns.
    EXPECT_THAT(calls, ElementsAre("new 0", "reuse 0"));
    pool.GetNext()->id = 2;
    pool.GetNext()->id = 3;
    calls.clear();

    pool.Release(pool[1]);
    // Releasing a free object again does nothing: no hook and no second place in the queue.
    pool.Release(pool[1]);
    EXPECT_THAT(calls, ElementsAre("release 2"));
    std::vector<int> shown;
    pool.ForEach([&](const auto& shell) { shown.push_back(shell->id); });
    EXPECT_THAT(shown, ElementsAre(1, 3));

    // Object 2 is already free, so 1 and 3 queue up behind it: 2 is handed out next, then 1.
    pool.ReleaseAll();
    EXPECT_EQ(pool.InUseCount(), 0);
    EXPECT_EQ(pool.AvailableCount(), 3);
    EXPECT_EQ(pool.GetNext()->id, 2);
    EXPECT_EQ(pool.GetNext()->id, 1);
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(pool.IndexOf(first), 0);
    EXPECT_EQ(pool.IndexOf(std::make_shared<Shell>()), -1);
    EXPECT_GE(pool.IndexOf(pool.RandomPick()), 0);
    EXPECT_FALSE(SelfGrowth<Shell>().RandomPick());
}

TEST_F(PoolsTest, SelfGrowthRefusesToGrowWhileReleasingAll)
{
    SelfGrowth<Shell> pool;
    pool.GetNext();
    // The hook asks for an object in the middle of ReleaseAll's walk, which has to be refused.
    pool.OnRelease = SelfGrowth<Shell>::Hook::Unowned([&](const auto&) { pool.GetNext(); });
    EXPECT_THROW(pool.ReleaseAll(), Error);
}

TEST_F(PoolsTest, CachePoolTakesTheFirstFreeObjectByPosition)
{
    int made = 0;
    CachePool<Shell> pool(Callback<std::shared_ptr<Shell>()>::Unowned([&] {
        auto shell = std::make_shared<Shell>();
        shell->id = ++made;
        return shell;
    }));
    const auto first = pool.Leap();
    const auto second = pool.Leap();
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(second->id, 2);

    pool.Down(first);
    pool.Down(first);
    std::vector<int> inUse;
    pool.Foreach([&](const auto& shell) { inUse.push_back(shell->id); });
    EXPECT_THAT(inUse, ElementsAre(2));
    // Position 0 is free again, so nothing is made; the next call finds both objects busy and
    // makes the third.
    EXPECT_EQ(pool.Leap(), first);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(pool.Leap()->id, 3);

    // Equal contents are not enough: a copy of an object is not the pool's own.
    EXPECT_THROW(pool.Down(std::make_shared<Shell>(*first)), Error);
}

TEST_F(PoolsTest, DynamicArrayFillsFromTheTopAndReusesTheSlotFreedLast)
{
    DynamicArray<std::string> slots(3);
    EXPECT_EQ(slots.Add("a"), 2);
    EXPECT_EQ(slots.Add("b"), 1);
    EXPECT_EQ(slots.Add("c"), 0);
    EXPECT_EQ(slots.Add("d"), -1);
    EXPECT_THAT(slots.UsedIndex(), ElementsAre(0, 1, 2));
    EXPECT_EQ(slots.EmptyCount(), 0);

    // Removing resets the slot to an empty value and makes its index the next one that Add uses.
    slots.Remove(1);
    EXPECT_EQ(slots[1], "");
    EXPECT_THAT(slots.UsedIndex(), ElementsAre(0, 2));
    EXPECT_EQ(slots.Add("e"), 1);
    EXPECT_EQ(slots.Get(1), "e");
    EXPECT_THROW(slots.Get(3), Error);
    EXPECT_THROW(slots[-1], Error);

    slots.Clear();
    EXPECT_TRUE(slots.IsEmpty());
    EXPECT_THAT(slots.EmptyIndex(), ElementsAre(0, 1, 2));
    EXPECT_THAT(slots.UsedIndex(), IsEmpty());
    EXPECT_THROW(slots.Remove(0), Error);
    EXPECT_THROW(DynamicArray<int>(-1), Error);
}

TEST_F(PoolsTest, DynamicArrayPopsARandomUsedSlot)
{
    DynamicArray<std::string> slots(4);
    EXPECT_EQ(slots.PopRandomUnit(), "");
    EXPECT_EQ(slots.EmptyCount(), 4);

    for (const char* unit : {"a", "b", "c"})
        slots.Add(unit);
    // The used slots are listed as 1, 2, 3, which hold "c", "b" and "a".
    Rng::QueueInts({1});
    EXPECT_EQ(slots.PopRandomUnit(), "b");
    EXPECT_EQ(slots.EmptyCount(), 2);
    // Slot 2 was freed last and so goes ahead of slot 0, which was never used.
    EXPECT_EQ(slots.Add("x"), 2);
}

TEST_F(PoolsTest, ARingMakesEachUnitOnItsFirstTurnAndThenStartsOver)
{
    // The text sets no poolSize, so the ring has its default length of 5 and the sixth call
    // returns to the first unit.
    const Ref<Node> node = Spawn(R"(
name: Ring
UnitRing: {unitPrefab: Unit}
children:
  - {name: Unit, active: false, RingUnit: {}}
)");
    const Ref<UnitRing> ring = node->Get<UnitRing>();
    Step();
    EXPECT_EQ(ring->inits, 1);

    std::vector<Ref<RingUnit>> handed;
    for (int call = 0; call < 6; ++call)
        handed.push_back(ring->Leaping());
    EXPECT_EQ(handed[5], handed[0]);
    ASSERT_EQ(ring->poolUnitArray().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(handed[i]->created, 1) << i;
        EXPECT_EQ(handed[i]->handedOut, i == 0 ? 2 : 1) << i;
        EXPECT_EQ(handed[i]->GetNode()->Parent(), node);
        EXPECT_EQ(handed[i]->GetNode()->Position(), Vector3(1000, 1000, 1000));
    }
    // The five units and the template, which stays a child of the ring.
    EXPECT_EQ(node->ChildCount(), 6);

    // The ring keeps its length when the setting changes later, and still goes round all of it.
    ring->Resize(2);
    for (int call = 6; call < 10; ++call)
        handed.push_back(ring->Leaping());
    // Calls 6 to 9 give units 1 to 4; had the new setting of 2 been used, the turn would have
    // wrapped before unit 4.
    EXPECT_EQ(handed[9], handed[4]);
    EXPECT_EQ(handed[4]->handedOut, 2);
}

TEST_F(PoolsTest, ARingWhoseTemplateHasNoUnitFailsToHandOut)
{
    const Ref<Node> node = Spawn(R"(
name: Ring
UnitRing: {unitPrefab: Plain, poolSize: 2}
children:
  - {name: Plain, active: false}
)");
    EXPECT_THROW(node->Get<UnitRing>()->Leaping(), MissingReference);
}

} // namespace
} // namespace ringpath
