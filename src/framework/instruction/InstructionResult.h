#pragma once

namespace ringpath::framework {

/// Where an instruction list goes after a step: a jump relative to that step, or the end of the run.
class InstructionResult {
public:
    /// Goes on with the next step.
    static const InstructionResult Default;
    /// Ends the run after this step.
    static const InstructionResult Stop;

    /// A jump of 1 is the next step, 0 the same step again, a negative one goes back.
    static constexpr InstructionResult JumpTo(int nextInstruction) { return InstructionResult(nextInstruction, false); }

    constexpr InstructionResult() = default;

    constexpr int NextInstruction() const { return nextInstruction; }
    constexpr bool DontContinue() const { return dontContinue; }

    friend constexpr bool operator==(const InstructionResult&, const InstructionResult&) = default;

private:
    constexpr InstructionResult(int nextInstruction, bool dontContinue)
        : nextInstruction(nextInstruction), dontContinue(dontContinue)
    {}
    static constexpr InstructionResult StopPropagation() { return InstructionResult(1, true); }

    int nextInstruction = 0;
    bool dontContinue = false;
};

inline constexpr InstructionResult InstructionResult::Default = InstructionResult::JumpTo(1);
inline constexpr InstructionResult InstructionResult::Stop = InstructionResult::StopPropagation();

} // namespace ringpath::framework
