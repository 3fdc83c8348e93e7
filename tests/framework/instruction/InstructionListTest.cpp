/*
 * Drives an instruction list through whole runs and compares what happened with a written journal.
 * The fixture's event listeners and the Probe steps append to the same vector, so one comparison
 * shows how list events and step bodies interleave. A run goes as far as it can inside the call to
 * Run; after that it moves on only when a test passes frames with Step or StepSeconds. The later
 * tests check the waits, the saved switches and the function-based steps that a list can hold.
 */
#include "framework/instruction/InstructionList.h"

#include "engine/async/Wait.h"
#include "engine/core/Json.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "framework/instruction/InstructionTemplate.h"
#include "support/EngineTest.h"

#include <limits>

namespace ringpath {
namespace {

/// A step that writes down its runs and does what the test sets: wait frames, ask for jumps, throw.
class Probe : public Instruction<int> {
public:
    // The journal is kept by reference, so it must outlive the probe. In the initialisers the
    // names inside the brackets are the parameters, not the members.
    Probe(std::vector<std::string>& calls, std::string name) : calls(calls), name(std::move(name)) {}

    /// Asked for in turn, one a run; the last is repeated.
    std::vector<int> jumps{1};
    // Frames to wait between the opening entry and the "done" entry. With 0 here and in seconds,
    // the body finishes within the call.
    int frames = 0;
    float seconds = 0;
    // The error comes after the opening entry and the jump are set, so a throwing run leaves its
    // first entry but no "done".
    bool throws = false;

    using Instruction<int>::Parent;
    using InstructionBase::IsCanceled;
    using InstructionBase::Time;
    using InstructionBase::Until;
    using InstructionBase::While;
    using InstructionBase::Yield;

protected:
    // The jump is set before any wait, so it already stands when a wait is cut short. The
    // cancellation test needs this to show that a cancelled run ignores the jump.
    Task Run(int args) override
    {
        calls.push_back(name + " " + std::to_string(args));
        // A jump is relative to the step's own index, so 1 means the next entry. With {0, -2, 5},
        // run 0 gives 0, run 1 gives -2, and run 2 and later give 5. The vector must not be empty,
        // since size() - 1 would wrap round.
        NextInstruction = jumps[std::min(runs++, jumps.size() - 1)];
        if (throws)
            throw Error("tripped");
        for (int frame = 0; frame < frames; ++frame)
            co_await Yield();
        if (seconds != 0)
            co_await Time(seconds);
        // A cancelled wait returns instead of throwing, so this entry is written after a
        // cancellation too.
        calls.push_back(name + " done");
    }

private:
    std::vector<std::string>& calls;
    std::string name;
    // Counts over the probe's whole life and is not reset between list runs, so a second run of
    // the list goes on in jumps where the first left off.
    std::size_t runs = 0;
};

// Result rethrows what the task failed with, and the message is taken from that. An empty string
// means that nothing was thrown, so callers check HasFailed first.
std::string FailureOf(const Task& task)
{
    try {
        task.Result();
    } catch (...) {
        return MessageOf(std::current_exception());
    }
    return "";
}

class InstructionListTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        list = std::make_shared<InstructionList<int>>();
        list->EventStartRunning().Add(&owner, [this] { calls.push_back("start"); });
        // Written before the step's own entry, so "#0" stands ahead of "a 1".
        list->EventRunInstruction().Add(&owner, [this](int index) { calls.push_back("#" + std::to_string(index)); });
        list->EventEndRunning().Add(&owner, [this] { calls.push_back("end"); });
        list->EventOnComplete().Add(&owner, [this] { calls.push_back("complete"); });
    }

    std::shared_ptr<Probe> Make(std::string name) { return std::make_shared<Probe>(calls, std::move(name)); }

    Object owner;
    // Declared before the list, so it is destroyed after it: the probes in the list and its
    // listeners refer to this vector.
    std::vector<std::string> calls;
    std::shared_ptr<InstructionList<int>> list;
};

using testing::ElementsAre;

TEST_F(InstructionListTest, AnEmptyListOrAStartPastTheEndCompletesWithinRun)
{
    struct Case {
        int steps;
        int fromIndex;
    };
    // The list is not emptied between the cases, so the one without steps has to come first. In
    // the second, index 10 lies past three entries.
    for (auto [steps, fromIndex] : {Case{0, 0}, {3, 10}}) {
        calls.clear();
        for (int i = 0; i < steps; ++i)
            list->Add({Make("s" + std::to_string(i))});
        EXPECT_TRUE(list->Run(7, fromIndex).HasSucceeded());
        EXPECT_THAT(calls, ElementsAre("start", "end", "complete")) << fromIndex;
        EXPECT_FALSE(list->IsRunning());
    }
}

TEST_F(InstructionListTest, StepsRunInOrderFollowingTheirJumps)
{
    const auto first = Make("a"), second = Make("b"), third = Make("c");
    first->jumps = {2};        // over b onto the empty entry, which is passed by
    // The trace is 0 + 2 = 2, which is empty and gives way to 3. Then c goes 3 + 0 = 3, 3 - 2 = 1,
    // and b's default jump leads over 2 to 3 again, where 3 + 5 = 8 ends the run.
    third->jumps = {0, -2, 5}; // again, back to b, then past the end
    list->Add({first, second, nullptr, third});
    // A negative start begins at entry 0. A negative index reached by a jump is an error instead,
    // as the failure test shows.
    EXPECT_TRUE(list->Run(1, -3).HasSucceeded());
    EXPECT_THAT(calls, ElementsAre("start", "#0", "a 1", "a done", "#3", "c 1", "c done", "#3", "c 1", "c done", "#1",
                                   "b 1", "b done", "#3", "c 1", "c done", "end", "complete"));
    // The index stays where the last jump led, 3 + 5, and is not cut to the length of 4.
    EXPECT_EQ(list->RunningIndex(), 8);
}

TEST_F(InstructionListTest, AStopResultEndsTheRunWithoutCompletion)
{
    const auto stopper = Make("a");
    // The largest int is a sign to stop, not a distance: the run ends without "complete", and the
    // index is left at 0.
    stopper->jumps = {std::numeric_limits<int>::max()};
    list->Add({stopper, Make("b")});
    list->Run(1);
    EXPECT_THAT(calls, ElementsAre("start", "#0", "a 1", "a done", "end"));
    // This flag tells of a run cut by the list's own cancellation, so a stop asked for by a step
    // leaves it false.
    EXPECT_FALSE(list->IsStopped());
    EXPECT_EQ(list->RunningIndex(), 0);
}

TEST_F(InstructionListTest, ASecondRunWhileOneWaitsIsIgnored)
{
    const auto slow = Make("a");
    slow->frames = 2;
    list->Add({slow});
    const Task running = list->Run(1);
    // Drops the entries of the first run's start, so that anything the second call wrote would
    // show.
    calls.clear();
    // The ignored call returns a finished task of its own, not the one still waiting.
    EXPECT_TRUE(list->Run(2).HasSucceeded());
    EXPECT_TRUE(calls.empty());
    // Each of the two yields takes one frame, and the rest of the run follows within the second.
    Step(2);
    EXPECT_TRUE(running.HasSucceeded());
    EXPECT_THAT(calls, ElementsAre("a done", "end", "complete"));
}

TEST_F(InstructionListTest, CancellingDuringAStepEndsItsWaitAndStopsTheRunWhateverItAsked)
{
    const auto waiting = Make("a");
    waiting->seconds = 10;
    // From entry 0 this leads past the two entries and would count as completion, so the missing
    // "complete" below shows that the cancellation outweighs it.
    waiting->jumps = {3};
    list->Add({waiting, Make("b")});
    const Task running = list->Run(1);
    Step(3);
    EXPECT_FALSE(running.IsDone());
    list->Cancel();
    EXPECT_TRUE(list->IsCancelled());
    // Gives the waiting step a frame in which to notice the cancellation; the ten seconds are far
    // from over.
    Step();
    EXPECT_TRUE(running.HasSucceeded());
    EXPECT_THAT(calls, ElementsAre("start", "#0", "a 1", "a done", "end"));
    EXPECT_TRUE(list->IsStopped());

    // The next run clears the mark and runs through.
    calls.clear();
    // Without a wait the run ends inside the call. The jump of 3 still applies and now completes
    // it.
    waiting->seconds = 0;
    list->Run(2);
    EXPECT_THAT(calls, ElementsAre("start", "#0", "a 2", "a done", "end", "complete"));
    EXPECT_FALSE(list->IsStopped());
}

TEST_F(InstructionListTest, ARunThatFailsLeavesTheListIdleWithoutEndEvents)
{
    const auto thrower = Make("throws"), backwards = Make("back");
    thrower->throws = true;
    // From entry 0 this leads to -1, which is reported as a missing entry and not taken as the
    // end.
    backwards->jumps = {-1};
    struct Case {
        std::shared_ptr<Probe> step;
        const char* error;
    };
    for (const auto& [step, error] : {Case{thrower, "tripped"}, {backwards, "no entry -1"}}) {
        calls.clear();
        const auto failing = std::make_shared<InstructionList<int>>(step);
        failing->EventEndRunning().Add(&owner, [this] { calls.push_back("end"); });
        failing->EventOnComplete().Add(&owner, [this] { calls.push_back("complete"); });
        const Task run = failing->Run(1);
        ASSERT_TRUE(run.HasFailed());
        EXPECT_THAT(FailureOf(run), testing::HasSubstr(error));
        EXPECT_FALSE(failing->IsRunning()) << error;
        EXPECT_THAT(calls, testing::Not(testing::Contains("end")));
        step->throws = false;
        // The probe's run counter is already 1, but the index into jumps is held to the last
        // element, so this single value is used and leads past the only entry.
        step->jumps = {1};
        EXPECT_TRUE(failing->Run(2).HasSucceeded()) << "a later run is not ignored";
        EXPECT_THAT(calls, testing::Contains("complete"));
    }
}

TEST_F(InstructionListTest, AListenerOfTheEndMayRunTheListAgain)
{
    list->Add({Make("a")});
    int runs = 0;
    list->EventEndRunning().Add(&owner, [&] {
        // The list must count as idle before it raises this event, or the inner call would be
        // ignored as a second run. The limit of two keeps the runs from nesting without end.
        if (++runs < 2)
            list->Run(runs);
    });
    list->Run(0);
    // The inner run takes place wholly inside the outer run's end event. Both "complete" entries
    // therefore come last, the inner one first.
    EXPECT_THAT(calls, ElementsAre("start", "#0", "a 0", "a done", "end", "start", "#0", "a 1", "a done", "end",
                                   "complete", "complete"));
    EXPECT_FALSE(list->IsRunning());
}

TEST_F(InstructionListTest, GetClampsAndRemoveTakesTheFirstEntryOnly)
{
    // An empty list has no entry to clamp to.
    EXPECT_THROW(list->Get(0), Error);
    const auto a = Make("a"), b = Make("b");
    // The same step stands at both ends, so a removal by value has two candidates.
    list->Add({a, b, a});
    EXPECT_EQ(list->Get(-5), a);
    EXPECT_EQ(list->Get(100), a);
    // Removing a step that is not in the list changes nothing.
    list->Remove(Make("other"));
    list->Remove(a);
    EXPECT_EQ(list->Length(), 2);
    EXPECT_EQ(list->Get(0), b);
    EXPECT_EQ(list->Get(1), a);
}

TEST_F(InstructionListTest, TimeWaitsOnTheGameClockAndNotAtAllForNothing)
{
    const auto step = Make("a");
    // NaN is false in every ordered comparison, so a plain test for "not above zero" written as
    // seconds <= 0 would let it through to a wait.
    for (const float seconds : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()})
        EXPECT_TRUE(step->Time(seconds).HasSucceeded()) << seconds;

    Time::SetScale(0);
    const Task paused = step->Time(2);
    // Five seconds of frames at scale 0 add no game time, so the full two seconds remain.
    StepSeconds(5);
    EXPECT_FALSE(paused.IsDone());
    Time::SetScale(1);
    // 1.9 and then 2.1 seconds in all keep clear of the limit of 2 on both sides, so rounding of
    // frame times does not matter.
    StepSeconds(1.9f);
    EXPECT_FALSE(paused.IsDone());
    StepSeconds(0.2f);
    EXPECT_TRUE(paused.HasSucceeded());
}

TEST_F(InstructionListTest, ConditionWaitsAskOnceOnTheCallAndNotAfterCancellation)
{
    const auto step = Make("a");
    int asked = 0;
    // The comma counts the question and then gives the answer. While ends on false and Until on
    // true, so each asks once and is done without a frame.
    EXPECT_TRUE(step->While({&owner, [&] { return ++asked, false; }}).HasSucceeded());
    EXPECT_TRUE(step->Until({&owner, [&] { return ++asked, true; }}).HasSucceeded());
    EXPECT_EQ(asked, 2);

    // A step inside a running list, waiting on a condition that never holds.
    asked = 0;
    bool holds = false;
    const auto waiter = std::make_shared<InstructionTemplate<int>>(
        [&](InstructionTemplate<int>& self, int) { return self.Until({&owner, [&] { return ++asked, holds; }}); });
    // The static wait is not tied to a step, so it has no list whose cancellation it could see.
    const auto other = std::make_shared<InstructionTemplate<int>>(
        [&](InstructionTemplate<int>&, int) { return InstructionBase::StaticUntil({&owner, [&] { return holds; }}); });
    const auto inner = std::make_shared<InstructionList<int>>(waiter);
    const auto outer = std::make_shared<InstructionList<int>>(other);
    const Task first = inner->Run(0), second = outer->Run(0);
    Step(2);
    // One question within the call to Run and one in each of the two frames.
    EXPECT_EQ(asked, 3);
    inner->Cancel();
    outer->Cancel();
    Step();
    // The cancelled wait ends before it would ask again.
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(first.HasSucceeded());
    EXPECT_FALSE(second.IsDone()) << "a static wait ends only on its own conditions";
    holds = true;
    Step();
    EXPECT_TRUE(second.HasSucceeded());
}

TEST_F(InstructionListTest, YieldEndsAtOnceWhenCancelledWhileNextFrameAlwaysWaits)
{
    const auto step = Make("a");
    const Task yield = step->Yield(), next = InstructionBase::NextFrame();
    EXPECT_FALSE(yield.IsDone());
    EXPECT_FALSE(next.IsDone());
    Step();
    EXPECT_TRUE(yield.HasSucceeded() && next.HasSucceeded());

    // A step that no list ran is cancelled only by quitting; one that a list runs is cancelled by quitting as well.
    const auto waiting = Make("w");
    waiting->seconds = 10;
    list->Add({waiting});
    const Task running = list->Run(1);
    Step();
    // Run by no list, this step has no parent to cancel it, and the game is still running.
    EXPECT_FALSE(step->IsCanceled());
    Application::Quit();
    EXPECT_TRUE(step->IsCanceled());
    EXPECT_TRUE(step->Yield().HasSucceeded());
    // The static wait takes its frame even while quitting, where the step's own Yield is already
    // done.
    EXPECT_FALSE(InstructionBase::NextFrame().IsDone());
    Step();
    EXPECT_TRUE(running.HasSucceeded());
    EXPECT_THAT(calls, ElementsAre("start", "#0", "w 1", "w done", "end"));
    EXPECT_FALSE(list->IsStopped()) << "the step stopped the run, not the list's own check";
}

TEST_F(InstructionListTest, RunListStartsEachTaskWhenTheOneBeforeHasFinished)
{
    EXPECT_TRUE(InstructionBase::RunList({}).HasSucceeded());

    // The name is captured by value because the task may start after this call has returned. A
    // coroutine lambda keeps its captures in the closure object, not in its frame, so the closure
    // must still exist when the body resumes.
    const auto waitsThenWrites = [this](std::string name) {
        return PendingTask([this, name] {
            return RunTask([this, name]() -> Task {
                calls.push_back(name + " starts");
                co_await NextFrame();
                calls.push_back(name + " ends");
            });
        });
    };
    const Task all = InstructionBase::RunList({waitsThenWrites("a"), waitsThenWrites("b")});
    EXPECT_THAT(calls, ElementsAre("a starts"));
    // The first frame ends a and starts b within it; the second ends b.
    Step(2);
    EXPECT_TRUE(all.HasSucceeded());
    EXPECT_THAT(calls, ElementsAre("a starts", "a ends", "b starts", "b ends"));

    calls.clear();
    const PendingTask started = waitsThenWrites("c");
    started.Start();
    // With no co_await or co_return this is an ordinary function, so the error leaves the call
    // itself and RunList has to turn it into a failed task.
    const PendingTask fails([]() -> Task { throw Error("fell"); });
    // A task that was already started is refused, and one that throws fails the list. In both
    // cases the task behind it is not started.
    for (const PendingTask& bad : {started, fails}) {
        const Task broken = InstructionBase::RunList({bad, waitsThenWrites("never")});
        ASSERT_TRUE(broken.HasFailed());
        EXPECT_FALSE(FailureOf(broken).empty());
    }
    // The refusal does not disturb the task that was already under way, which still finishes.
    Step();
    EXPECT_THAT(calls, ElementsAre("c starts", "c ends"));
}

TEST_F(InstructionListTest, TheSwitchesAreSavedAndADisabledStepSkipsItsBody)
{
    const auto step = Make("a");
    EXPECT_EQ(ToJson(static_cast<const InstructionBase&>(*step)), R"({"m_Breakpoint":false,"m_IsEnabled":true})");
    Reader reader;
    ValueCodec<InstructionBase>::Read(*step, ParseJson(R"({"m_IsEnabled": false})"), reader);
    EXPECT_FALSE(step->IsEnabled());

    // Had the body run, the result would carry this jump; Default below shows that it was skipped.
    step->jumps = {3};
    EXPECT_FALSE(step->Parent());
    EXPECT_EQ(step->Schedule(1, list).Result(), InstructionResult::Default);
    EXPECT_EQ(step->Parent(), list);
    list->Cancel();
    // A cancelled parent is heeded before the switch, so a disabled step also answers Stop.
    EXPECT_EQ(step->Schedule(1, list).Result(), InstructionResult::Stop);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(step->IsCanceled()) << "the list that scheduled it is its parent";

    // Without a debugger attached, a breakpoint lets the step run as ever.
    ValueCodec<InstructionBase>::Read(*step, ParseJson(R"({"m_Breakpoint": true, "m_IsEnabled": true})"), reader);
    EXPECT_TRUE(step->Breakpoint());
    list->Add({step});
    // Run clears the cancellation made above, and the jump of 3 leads past the single entry.
    EXPECT_TRUE(list->Run(2).HasSucceeded());
    EXPECT_THAT(calls, ElementsAre("start", "#0", "a 2", "a done", "end", "complete"));
}

TEST_F(InstructionListTest, ATemplateCallsStartItsRunFunctionAndEndInTurn)
{
    const auto step = std::make_shared<InstructionTemplate<int>>(
        [this](InstructionTemplate<int>&, int args) {
            calls.push_back("run " + std::to_string(args));
            return Task::Completed();
        },
        Event<int>::Listener(&owner, [this](int args) { calls.push_back("start " + std::to_string(args)); }));
    step->end.Add(&owner, [this](int args) { calls.push_back("finish " + std::to_string(args)); });
    list->Add({step});
    EXPECT_TRUE(list->Run(4).HasSucceeded());
    EXPECT_THAT(calls, ElementsAre("start", "#0", "start 4", "run 4", "finish 4", "end", "complete"));

    step->SetEventRun(nullptr);
    // A step without a run function fails when it is run, not when the function is taken away.
    EXPECT_THROW(list->Run(5).Result(), MissingReference);
    EXPECT_FALSE(list->IsRunning());
}

TEST_F(InstructionListTest, AWatchingStepWaitsUntilItsTaskHasFinishedInAnyWay)
{
    EXPECT_TRUE(list->Run(0).HasSucceeded());
    const auto done = InstructionTemplateEx::GetInstruction<int>(Task::Completed());
    // One step object may fill several entries of a list.
    const auto doneList = std::make_shared<InstructionList<int>>(done, done);
    EXPECT_TRUE(doneList->Run(0).HasSucceeded()) << "no frame passes";

    CompletionSource<> source;
    const auto watching =
        std::make_shared<InstructionList<int>>(InstructionTemplateEx::GetInstruction<int>(source.GetTask()));
    const Task run = watching->Run(0);
    Step(3);
    EXPECT_FALSE(run.IsDone());
    // An error ends the wait just as success does; the watching step asks only whether the task is
    // done.
    source.SetError(std::make_exception_ptr(Error("the awaited work failed")));
    Step();
    EXPECT_TRUE(run.HasSucceeded());
    // The failure is the watched task's to report, not the step's.
    EXPECT_TRUE(source.GetTask().HasFailed());
    EXPECT_THROW(source.GetTask().Result(), Error);
}

} // namespace
} // namespace ringpath
