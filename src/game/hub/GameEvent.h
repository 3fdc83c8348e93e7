#pragma once

#include "engine/core/Event.h"

namespace ringpath::game {

class GameContext;

/// A notification hook: any number of listeners, each called with the context and then the arguments, in the order of
/// attachment. Raising it with no listener does nothing. Raise it through `GameContent::Run`.
template <class... Args>
class GameEvent : public Multicast<void(GameContext&, Args...)> {};

} // namespace ringpath::game
