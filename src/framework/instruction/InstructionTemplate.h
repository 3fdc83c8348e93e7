#pragma once

#include "framework/instruction/Instruction.h"

#include <functional>

namespace ringpath::framework {

/// A step made of functions rather than a subclass: `start`, then the run function, awaited, then `end`. The run
/// function is handed the template, whose waits end early once its list is cancelled; a template step never jumps.
template <class T>
class InstructionTemplate : public Instruction<T> {
public:
    /// It may capture: the template keeps it for as long as it lives.
    using RunFunction = std::function<Task(InstructionTemplate& instruction, T args)>;

    InstructionTemplate() = default;
    explicit InstructionTemplate(RunFunction run, typename Event<T>::Listener onStart = nullptr,
                                 typename Event<T>::Listener onEnd = nullptr)
        : eventRun(std::move(run))
    {
        start.Add(std::move(onStart));
        end.Add(std::move(onEnd));
    }

    /// Drops the run function that was there.
    void SetEventRun(RunFunction run) { eventRun = std::move(run); }

    using InstructionBase::Time;
    using InstructionBase::Until;
    using InstructionBase::While;
    using InstructionBase::Yield;

    /// Called before the run function.
    Event<T> start;
    /// Called once the run function's task has succeeded.
    Event<T> end;

protected:
    Task Run(T args) override
    {
        start(args);
        if (!eventRun)
            throw MissingReference("an instruction template has no run function");
        // The template is held by the list's run through `Schedule`, and the function stays for this call.
        const RunFunction run = eventRun;
        co_await run(*this, args);
        end(args);
    }

private:
    RunFunction eventRun;
};

/// Templates made from other things to wait for.
class InstructionTemplateEx {
public:
    /// A step that waits, a poll a frame, until `task` has finished in any way; it never reads the outcome. Once
    /// the task has finished, each later run of the step completes at once.
    template <class T>
    static std::shared_ptr<InstructionTemplate<T>> GetInstruction(Task task)
    {
        const InstructionBase::Condition isFinished =
            InstructionBase::Condition::Unowned([task] { return task.IsDone(); });
        return std::make_shared<InstructionTemplate<T>>(
            [isFinished](InstructionTemplate<T>& instruction, T) { return instruction.Until(isFinished); });
    }
};

} // namespace ringpath::framework
