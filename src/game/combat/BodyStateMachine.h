#pragma once

#include "engine/core/Callback.h"
#include "game/combat/HeroState.h"

#include <array>
#include <functional>
#include <string>

namespace ringpath::game {

/// What a body may do next: the current `HeroState`, a fixed table of the allowed changes between the five states,
/// and the skill that holds `Special`. The battle component adds its own rules in front of it.
class BodyStateMachine {
public:
    static constexpr int StateCount = 5;
    using ProcessFunction = std::function<bool(int)>;

    BodyStateMachine();

    /// The cell's test applied to the table's value for current → target.
    bool CanSwitchToState(HeroState target) const;
    /// False when the table forbids it; raises `OnStateChange` only when the state really changed.
    bool TrySwitchState(HeroState target);
    /// Without a check.
    void ForcedSwitchState(HeroState target);
    /// Replaces the test of cell [y, x].
    void SetProcessFunction(int y, int x, ProcessFunction function);

    HeroState currentState = HeroState::Idle;
    /// The object name of the skill that holds `Special`; never null, "" for none.
    std::string specialFlag;
    /// Row = current state, column = requested state; 1 allows.
    std::array<std::array<int, StateCount>, StateCount> BlockArray;
    std::array<std::array<ProcessFunction, StateCount>, StateCount> processFunctions;
    Callback<void(HeroState, HeroState)> OnStateChange;

private:
    void SetState(HeroState target);
};

} // namespace ringpath::game
