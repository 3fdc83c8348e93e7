#pragma once

#include "framework/component/QorBehaviour.h"
#include "game/combat/HeroState.h"

namespace ringpath::game {

/// A body's combat component beside its `Body` and `Character`: the action state machine and the hit pipeline.
class Battle : public framework::QorBehaviour {
public:
    /// TODO(#8): the state machine; for now the state is only kept.
    void ChangeState(HeroState state) { currentState = state; }
    HeroState CurrentState() const { return currentState; }

private:
    HeroState currentState = HeroState::Idle;

    RINGPATH_FIELDS(Battle, QorBehaviour)
};

} // namespace ringpath::game
