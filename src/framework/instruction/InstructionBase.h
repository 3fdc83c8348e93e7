#pragma once

#include "engine/async/PendingTask.h"
#include "engine/core/Callback.h"
#include "engine/core/Fields.h"
#include "framework/instruction/ICancellable.h"
#include "framework/instruction/InstructionResult.h"
#include "framework/timing/TimeMode.h"

#include <memory>
#include <vector>

namespace ringpath::framework {

/// What every step of an instruction list has whatever its argument: the two switches that are saved with it, the
/// jump that its body asks for, and the waits that a body awaits. The instance waits end early once the list that
/// runs the step is cancelled or the game begins to quit; the static ones know no list and end only on their own
/// cancel condition. Every wait polls once a frame, and one whose end already holds completes before it returns.
class InstructionBase : public std::enable_shared_from_this<InstructionBase> {
public:
    using Condition = Callback<bool()>;

    virtual ~InstructionBase() = default;

    /// When true, scheduling the step first stops in an attached debugger.
    bool Breakpoint() const { return m_Breakpoint; }
    /// When false, scheduling the step skips its body.
    bool IsEnabled() const { return m_IsEnabled; }

    /// One frame, always.
    static Task NextFrame();
    /// Seconds on the chosen clock, or until `cancel` holds. A duration of 0 or less, or not a number, does not wait.
    static Task StaticTime(float duration, Condition cancel, TimeMode::UpdateMode timeMode);
    static Task StaticTime(float duration, Condition cancel);
    static Task StaticTime(float duration, TimeMode::UpdateMode timeMode);
    static Task StaticTime(float duration);
    /// As long as `function` holds, or until `cancel` does; `cancel` is asked first.
    static Task StaticWhile(Condition function, Condition cancel);
    static Task StaticWhile(Condition function);
    /// Until `cancel` or `function` holds, asked in that order.
    static Task StaticUntil(Condition function, Condition cancel);
    static Task StaticUntil(Condition function);
    /// Starts each task when the one before has finished. A task that fails, is cancelled or was already started
    /// ends the list with an `Error`, and the tasks after it are not started.
    static Task RunList(std::vector<PendingTask> tasks);

protected:
    /// The game clock, on which `Time(duration)` counts.
    static constexpr TimeMode DefaultTime{TimeMode::UpdateMode::GameTime};

    InstructionBase() = default;

    /// A task that is already complete, for a body that has nothing to wait for.
    static Task DefaultResult() { return Task::Completed(); }

    /// True once the list that scheduled the step last is cancelled, or once the game begins to quit.
    bool IsCanceled() const;

    /// What scheduling does before the body: the jump back to the next step, the list, and the breakpoint.
    void BeginSchedule(std::weak_ptr<const ICancellable> list);
    /// Where the list goes after the body: `Stop` when it was cancelled meanwhile or the body asked for the largest
    /// jump, otherwise the jump that the body asked for.
    InstructionResult ScheduleResult() const;

    /// One frame, unless the step is cancelled.
    Task Yield();
    Task Time(float duration);
    /// Seconds on the given clock; a cancelled step ends the wait at its next poll, without an error.
    Task Time(float duration, TimeMode time);
    /// The condition is asked on the call and then once a frame, but no longer once the step is cancelled.
    Task While(Condition function);
    Task Until(Condition function);

    /// The list that scheduled the step last, while it lives.
    std::shared_ptr<const ICancellable> ParentList() const { return parent.lock(); }

    /// 1 goes on with the next step, 0 runs this one again, a negative jump goes back, the largest int stops.
    int NextInstruction = 0;

private:
    static constexpr int DEFAULT_NEXT_INSTRUCTION = 1;

    /// The list, which a step does not own, is held weakly.
    std::weak_ptr<const ICancellable> parent;
    bool hasParent = false;

    static bool NotCalcel() { return false; }

    bool m_Breakpoint = false;
    bool m_IsEnabled = true;

    RINGPATH_RECORD(InstructionBase, m_Breakpoint, m_IsEnabled)
};

} // namespace ringpath::framework
