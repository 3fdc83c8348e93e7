#pragma once

#include "engine/core/Event.h"

namespace ringpath::game {

class GameContext;

/// A service hook, whose one provider is called with the context and the arguments and gives a `TOut`. Calling it
/// without a provider throws `MissingReference`; there is no default result. Call it through `GameContent::Run`.
template <class TOut, class... Args>
class GameFunc : public Multicast<TOut(GameContext&, Args...)> {};

} // namespace ringpath::game
