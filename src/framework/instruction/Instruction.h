#pragma once

#include "framework/instruction/InstructionBase.h"

namespace ringpath::framework {

template <class T>
class InstructionList;

/// One awaitable step of an instruction list, run with the argument that the list hands to all its steps. A concrete
/// step overrides `Run` and may set `NextInstruction` before its body ends to ask the list for a jump. Steps are held
/// by `std::shared_ptr`, and the same step may stand in several lists.
template <class T>
class Instruction : public InstructionBase {
public:
    /// Runs the body once for `parent`, and tells the list where to go next: `Stop` whenever the list was cancelled
    /// meanwhile. An error of the body comes out of the task.
    TaskOf<InstructionResult> Schedule(T args, std::shared_ptr<InstructionList<T>> list)
    {
        BeginSchedule(list);
        if (IsEnabled())
            co_await Run(std::move(args));
        co_return ScheduleResult();
    }

protected:
    Instruction() = default;

    /// The list that scheduled the step last, while it lives.
    std::shared_ptr<InstructionList<T>> Parent() const
    {
        return std::const_pointer_cast<InstructionList<T>>(
            std::static_pointer_cast<const InstructionList<T>>(ParentList()));
    }

    virtual Task Run(T args) = 0;
};

} // namespace ringpath::framework
