/*
 * Decides and carries out state changes. A requested change passes the cell test in
 * `CanSwitchToState` before it reaches `SetState`, while a forced one goes there directly; both
 * share the same notification.
 */
#include "game/combat/BodyStateMachine.h"

namespace ringpath::game {

namespace {

/// Row = current, column = requested: Idle, Run, Special, Stiff, Death. `Special` and `Stiff` go back to `Idle`
/// only by a forced switch.
constexpr std::array<std::array<int, BodyStateMachine::StateCount>, BodyStateMachine::StateCount> Transitions{{
    {0, 1, 1, 1, 1},
    {1, 0, 1, 1, 1},
    {0, 0, 0, 1, 1},
    {0, 0, 0, 0, 1},
    {0, 0, 0, 0, 0},
}};

bool Allows(int value)
{
    return value != 0;
}

} // namespace

BodyStateMachine::BodyStateMachine() : BlockArray(Transitions)
{
    for (auto& row : processFunctions)
        row.fill(Allows);
}

bool BodyStateMachine::CanSwitchToState(HeroState target) const
{
    const auto y = static_cast<std::size_t>(currentState);
    const auto x = static_cast<std::size_t>(target);
    // From `Special`, a request for `Stiff` reads cell [2][3], which is 1 and passes; `Idle` reads
    // [2][0], which is 0 and is refused unless that cell's test was replaced.
    return processFunctions[y][x](BlockArray[y][x]);
}

bool BodyStateMachine::TrySwitchState(HeroState target)
{
    if (!CanSwitchToState(target))
        return false;
    SetState(target);
    return true;
}

void BodyStateMachine::ForcedSwitchState(HeroState target)
{
    SetState(target);
}

void BodyStateMachine::SetProcessFunction(int y, int x, ProcessFunction function)
{
    processFunctions.at(static_cast<std::size_t>(y)).at(static_cast<std::size_t>(x)) = std::move(function);
}

void BodyStateMachine::SetState(HeroState target)
{
    const HeroState last = currentState;
    currentState = target;
    // The new state is stored first, so a listener that reads `currentState` sees the target.
    if (last != target)
        OnStateChange(last, target);
}

} // namespace ringpath::game
