#pragma once

#include "framework/component/QorBehaviour.h"
#include "game/combat/HeroState.h"

#include <string>

namespace ringpath::game {

/// A body's combat component beside its `Body` and `Character`: the action state machine and the hit pipeline.
class Battle : public framework::QorBehaviour {
public:
    /// TODO(#8): the state machine; for now the state is only kept.
    void ChangeState(HeroState state) { currentState = state; }
    HeroState CurrentState() const { return currentState; }

    /// The special action under way, empty for none.
    std::string special;

private:
    HeroState currentState = HeroState::Idle;

    RINGPATH_FIELDS(Battle, QorBehaviour)
};

} // namespace ringpath::game
