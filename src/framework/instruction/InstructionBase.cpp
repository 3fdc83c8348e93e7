/*
 * Gives instruction steps their cancellation test, their jump result and their frame-by-frame
 * waits. Scheduling records the list and clears the jump request, the body may set a new one, and
 * the result is read from those same fields afterwards. Member waits consult the step's own
 * cancellation, while the static ones take a condition instead. A wait that sees its cancellation
 * returns normally, so the code after it still runs.
 */
#include "framework/instruction/InstructionBase.h"

#include "engine/async/Wait.h"
#include "engine/platform/Debugger.h"
#include "engine/scene/Application.h"

#include <limits>

namespace ringpath::framework {
namespace {

bool IsBelow(const TimeMode& clock, double end)
{
    return clock.TimeAsDouble() < end;
}

} // namespace

bool InstructionBase::IsCanceled() const
{
    // An expired list and one that was never set both lock to null; the flag tells them apart.
    if (hasParent) {
        // A list that is gone runs nothing any more.
        const std::shared_ptr<const ICancellable> list = parent.lock();
        if (!list || list->IsCancelled())
            return true;
    }
    return Application::IsQuitRequested();
}

void InstructionBase::BeginSchedule(std::weak_ptr<const ICancellable> list)
{
    // A step can run repeatedly, and a jump left from the last run would otherwise be taken again.
    NextInstruction = DEFAULT_NEXT_INSTRUCTION;
    parent = std::move(list);
    hasParent = true;
    if (m_Breakpoint)
        Debugger::Pause();
}

InstructionResult InstructionBase::ScheduleResult() const
{
    // Cancellation is tested first, so it overrides a requested jump. The greatest int is a
    // request to stop.
    if (IsCanceled() || NextInstruction == std::numeric_limits<int>::max())
        return InstructionResult::Stop;
    if (NextInstruction == DEFAULT_NEXT_INSTRUCTION)
        return InstructionResult::Default;
    return InstructionResult::JumpTo(NextInstruction);
}

Task InstructionBase::Yield()
{
    // Once cancelled this returns without waiting a frame, so a loop around it must test
    // cancellation itself or it would spin.
    if (!IsCanceled())
        co_await engine::NextFrame();
}

Task InstructionBase::Time(float duration)
{
    return Time(duration, DefaultTime);
}

Task InstructionBase::Time(float duration, TimeMode time)
{
    // The end is fixed once, so frame lengths add no drift: 1 second from 10 ends in the first
    // frame at 11 or later. A duration of 0 waits for no frame.
    const double end = time.TimeAsDouble() + static_cast<double>(duration);
    while (!IsCanceled() && IsBelow(time, end))
        co_await Yield();
}

Task InstructionBase::While(Condition function)
{
    // The condition is tested before the first wait and is not called once cancellation is seen.
    while (!IsCanceled() && function())
        co_await Yield();
}

Task InstructionBase::Until(Condition function)
{
    while (!IsCanceled() && !function())
        co_await Yield();
}

Task InstructionBase::NextFrame()
{
    // Unlike `Yield`, this waits even when the step is cancelled.
    co_await engine::NextFrame();
}

Task InstructionBase::StaticTime(float duration, Condition cancel, TimeMode::UpdateMode timeMode)
{
    const TimeMode clock(timeMode);
    const double end = clock.TimeAsDouble() + static_cast<double>(duration);
    while (!cancel() && IsBelow(clock, end))
        co_await engine::NextFrame();
}

Task InstructionBase::StaticTime(float duration, Condition cancel)
{
    return StaticTime(duration, std::move(cancel), TimeMode::UpdateMode::GameTime);
}

Task InstructionBase::StaticTime(float duration, TimeMode::UpdateMode timeMode)
{
    // The loop calls `cancel` on every pass, so the overloads without one supply a function.
    return StaticTime(duration, &NotCalcel, timeMode);
}

Task InstructionBase::StaticTime(float duration)
{
    return StaticTime(duration, &NotCalcel, TimeMode::UpdateMode::GameTime);
}

Task InstructionBase::StaticWhile(Condition function, Condition cancel)
{
    while (!cancel() && function())
        co_await engine::NextFrame();
}

Task InstructionBase::StaticWhile(Condition function)
{
    return StaticWhile(std::move(function), &NotCalcel);
}

Task InstructionBase::StaticUntil(Condition function, Condition cancel)
{
    while (!cancel() && !function())
        co_await engine::NextFrame();
}

Task InstructionBase::StaticUntil(Condition function)
{
    return StaticUntil(std::move(function), &NotCalcel);
}

// Runs the tasks strictly one after another. The first failure ends the run, and the tasks behind
// it are never started.
Task InstructionBase::RunList(std::vector<PendingTask> tasks)
{
    for (const PendingTask& each : tasks) {
        // Checked only when the task's turn comes, so earlier ones have already run.
        Require(!each.IsStarted(), "a task of the list had already been started");
        const Task task = each.Start();
        try {
            co_await task;
        } catch (const Cancelled&) {
            // The caller sees a failure here, not a cancellation; other exceptions pass through
            // unchanged.
            throw Error("a task of the list was cancelled");
        }
    }
}

} // namespace ringpath::framework
