/*
 * Tests a crafting queue on its own, with time passed in by hand through Update. Tasks enter
 * through AddTask, which checks the free places and the fuel, and only the one at the head
 * advances. A completed task moves to a second list and keeps its place until it is claimed. The
 * tests follow that path through fuel shortage, cancelling and partial claims, and end with the
 * figures that a single task reports about itself.
 */
#include "game/base/crafting/CraftingQueue.h"

#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

using testing::ElementsAre;

class CraftingQueueTest : public EngineTest {
protected:
    static std::vector<std::string> Names(const std::vector<CraftingTask>& tasks)
    {
        std::vector<std::string> names;
        for (const CraftingTask& task : tasks)
            names.push_back(task.recipeId);
        return names;
    }

    // Burns fuel, unlike the default-constructed queues in the other tests. It starts with none,
    // so each test adds what it needs before its first task.
    CraftingQueue fuelled{true};
};

TEST_F(CraftingQueueTest, RunningAndUnclaimedTasksShareThePlaces)
{
    CraftingQueue queue;
    ASSERT_TRUE(queue.AddTask("木棍", 1, 1, BlueprintQuality::Normal, 0));
    queue.Update(1);
    ASSERT_TRUE(queue.AddTask("木棍", 1, 1, BlueprintQuality::Normal, 0));
    EXPECT_EQ(queue.TaskCount(), 1);
    EXPECT_EQ(queue.CompletedCount(), 1);
    // One task is running and one waits to be claimed, which fills both places. Claiming frees
    // one, and the next add succeeds.
    EXPECT_FALSE(queue.AddTask("木棍", 1, 1, BlueprintQuality::Normal, 0)) << "size 2 is full";
    EXPECT_EQ(queue.ClaimAllCompleted().size(), 1u);
    EXPECT_TRUE(queue.AddTask("木棍", 1, 1, BlueprintQuality::Normal, 0));

    struct Case {
        int level, size;
    };
    // The size is the level plus one, held between 2 and 6: level 3 gives 4, while level 0 is
    // raised to 2 and level 7 stops at 6.
    for (const auto [level, size] : {Case{0, 2}, {1, 2}, {3, 4}, {5, 6}, {7, 6}}) {
        queue.SetQueueSizeByLevel(level);
        EXPECT_EQ(queue.QueueSize(), size) << level;
    }
    queue.SetQueueSizeByLevel(1);
    EXPECT_EQ(queue.TaskCount(), 2) << "a smaller size removes nothing";
    EXPECT_FALSE(queue.CanAddTask());
}

TEST_F(CraftingQueueTest, FuelIsTestedAtAdmissionAndBurntWhileTheHeadRuns)
{
    struct Admission {
        float fuel;
        bool admitted;
    };
    // Admission forgives a tiny shortfall against the 3 seconds asked for: 2.995 passes, 2.98 does
    // not.
    for (const auto [fuel, admitted] : {Admission{2.995f, true}, {2.98f, false}}) {
        CraftingQueue queue(true);
        queue.AddFuel(fuel);
        EXPECT_EQ(queue.AddTask("熟鹿肉", 5, 1, BlueprintQuality::Normal, 3), admitted) << fuel;
    }
    EXPECT_TRUE(WasLogged("燃料不足，需要 3 秒，当前 2.98 秒"));

    // 4 s of fuel for a 5 s task: it runs while the fuel lasts, then stalls near 0.8 until fuel comes.
    fuelled.AddFuel(4);
    ASSERT_TRUE(fuelled.AddTask("熟鹿肉", 5, 1, BlueprintQuality::Normal, 3));
    // Ten steps offer 5 seconds, but the fuel is gone after eight. The last two add nothing, which
    // leaves 4 of 5 seconds done.
    for (int i = 0; i < 10; ++i)
        fuelled.Update(0.5f);
    EXPECT_NEAR(fuelled.CurrentTask()->Progress(), 0.8f, 1e-4f);
    EXPECT_EQ(fuelled.FuelRemaining(), 0);
    fuelled.AddFuel(10);
    // The one second still missing completes the task and burns one of the ten new seconds. Over
    // its whole run it has burnt 5, although it asked for only 3 on entry.
    fuelled.Update(1);
    EXPECT_EQ(fuelled.CompletedCount(), 1);
    EXPECT_FLOAT_EQ(fuelled.FuelRemaining(), 9) << "a task burns its craft time, not what it asked to find";

    // Fuel keeps while no task runs, or while the head needs none.
    fuelled.Update(5);
    ASSERT_TRUE(fuelled.AddTask("木棍", 5, 1, BlueprintQuality::Normal, 0));
    fuelled.Update(2);
    EXPECT_FLOAT_EQ(fuelled.FuelRemaining(), 9);
}

TEST_F(CraftingQueueTest, AStalledFuelTaskAlmostDoneFinishesFree)
{
    fuelled.AddFuel(4.95f);
    ASSERT_TRUE(fuelled.AddTask("熟鹿肉", 5, 1, BlueprintQuality::Normal, 1));
    // Fuel and step are both 4.95, so progress stops at 4.95 / 5 = 0.99 with the task still
    // queued. The next step completes it although no fuel was added, whereas the task stalled at
    // 0.8 in the test above had to wait for more.
    fuelled.Update(4.95f);
    ASSERT_EQ(fuelled.TaskCount(), 1);
    fuelled.Update(0.01f);
    EXPECT_EQ(fuelled.CompletedCount(), 1);
}

TEST_F(CraftingQueueTest, AtMostOneTaskFinishesPerStepAndLeftoverTimeIsNotCarried)
{
    CraftingQueue queue;
    queue.SetQueueSizeByLevel(5);
    int finished = 0;
    int changes = 0;
    queue.OnTaskComplete.Add(Callback<void(const CraftingTask&)>::Unowned([&](const CraftingTask&) { ++finished; }));
    queue.OnQueueChanged.Add(Callback<void()>::Unowned([&] { ++changes; }));
    ASSERT_TRUE(queue.AddTask("A", 4, 1, BlueprintQuality::Normal, 0));
    ASSERT_TRUE(queue.AddTask("B", 2, 1, BlueprintQuality::Normal, 0));
    ASSERT_TRUE(queue.AddTask("C", 0, 1, BlueprintQuality::Normal, 0));
    queue.Update(3);
    EXPECT_EQ(queue.CurrentTask()->recipeId, "A");
    // A needs 1 more second and gets 3. The 2 left over would have been enough for B, so its
    // elapsed time of 0 proves that they are dropped.
    queue.Update(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(queue.CurrentTask()->elapsedTime, 0) << "B starts on the next step, from 0";
    queue.Update(0.5f);
    queue.Update(0.5f);
    EXPECT_EQ(queue.CurrentTask()->recipeId, "B");
    // B finishes here with time to spare, yet C, which needs none, still waits for a step of its
    // own. An Update(0) is enough for it.
    queue.Update(5);
    queue.Update(0);
    EXPECT_THAT(Names(queue.CompletedTasks()), ElementsAre("A", "B", "C")) << "a task without time is done at once";
    // Steps that only advance the head raise no change event, so a listener that shows progress
    // has to read it for itself.
    EXPECT_EQ(changes, 3 + 3) << "three adds and three completions";
}

TEST_F(CraftingQueueTest, CancellingTakesATaskFromAnyPlaceWithItsProgress)
{
    CraftingQueue queue;
    ASSERT_TRUE(queue.AddTask("A", 4, 1, BlueprintQuality::Normal, 0));
    ASSERT_TRUE(queue.AddTask("B", 4, 1, BlueprintQuality::Normal, 0));
    queue.Update(3);
    // Valid places are 0 and 1 here. Anything outside gives an empty optional and leaves the queue
    // alone.
    EXPECT_FALSE(queue.CancelTask(2));
    EXPECT_FALSE(queue.CancelTask(-1));
    const std::optional<CraftingTask> head = queue.CancelTask(0);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->recipeId, "A");
    EXPECT_EQ(queue.CurrentTask()->recipeId, "B");
    // B did not advance while it waited behind A, and it inherits none of A's 3 seconds when it
    // moves up.
    EXPECT_EQ(queue.CurrentTask()->elapsedTime, 0);
}

TEST_F(CraftingQueueTest, AChoosyClaimLeavesTheRefusedTasksInOrder)
{
    CraftingQueue queue;
    queue.SetQueueSizeByLevel(3);
    for (const char* name : {"A", "B", "C"}) {
        ASSERT_TRUE(queue.AddTask(name, 0, 1, BlueprintQuality::Normal, 0));
        queue.Update(0);
    }
    // Placing a product can wake whoever hears the inventory, and a screen redraws the queue from there.
    std::vector<std::vector<std::string>> seen;
    const std::vector<CraftingTask> claimed = queue.ClaimCompletedWhere([&](const CraftingTask& task) {
        // Looks at the queue from inside the claim. The completed list is emptied first and each
        // refused task goes back once it has been judged, so the predicate sees nothing for A,
        // then A for both B and C. It must not expect to find the task in question, or those after
        // it, in the queue.
        seen.push_back(Names(queue.CompletedTasks()));
        return task.recipeId == "B";
    });
    EXPECT_THAT(Names(claimed), ElementsAre("B"));
    EXPECT_THAT(Names(queue.CompletedTasks()), ElementsAre("A", "C"));
    EXPECT_THAT(seen, ElementsAre(ElementsAre(), ElementsAre("A"), ElementsAre("A"))) << "whole tasks only";
}

TEST_F(CraftingQueueTest, ATaskReportsItsProgressAndName)
{
    struct Case {
        float total, elapsed, progress, remaining;
        bool complete;
    };
    for (const auto [total, elapsed, progress, remaining, complete] :
         {Case{4, 1, 0.25f, 3, false}, {4, 3.995f, 0.99875f, 0.005f, true}, {0, 0, 1, 0, true}, {2, 3, 1, 0, true}}) {
        const CraftingTask task{.totalTime = total, .elapsedTime = elapsed};
        EXPECT_FLOAT_EQ(task.Progress(), progress) << total << " " << elapsed;
        EXPECT_NEAR(task.RemainingTime(), remaining, 1e-5f);
        EXPECT_EQ(task.IsComplete(), complete);
    }
    // A task left at its default quality shows the bare name; a suffix is added only for the Rare
    // one below.
    EXPECT_EQ((CraftingTask{.recipeId = "木棍"}.DisplayName()), "木棍");
    EXPECT_EQ((CraftingTask{.recipeId = "木棍", .quality = BlueprintQuality::Rare}.DisplayName()),
              "木棍" + BlueprintQualityHelper::GetQualitySuffix(BlueprintQuality::Rare));
}

} // namespace
} // namespace ringpath::game
