#pragma once

#include "game/hub/BattleContent.h"
#include "game/hub/BodyContent.h"
#include "game/hub/GameContext.h"
#include "game/hub/ItemContent.h"
#include "game/hub/MapContent.h"

namespace ringpath::game {

/// The hub through which the game's features find each other and announce or ask for game events without knowing
/// each other's types. Its context and hook holders are made on first use and live until the game shuts down, so what
/// is attached to them stays attached across scene changes until it is removed.
class GameContent {
public:
    static GameContext& Context() { return Get().context; }
    static BodyContent& bodyContent() { return Get().bodyContent; }
    static MapContent& mapContent() { return Get().mapContent; }
    static ItemContent& itemContent() { return Get().itemContent; }
    static BattleContent& battleContent() { return Get().battleContent; }

    /// Raises a notification with the context first. A listener's error ends the raise and comes out of here.
    template <class... Args, class... Given>
    static void Run(const GameEvent<Args...>& hook, Given&&... arguments)
    {
        hook(Context(), std::forward<Given>(arguments)...);
    }

    /// Calls a service with the context first. Without a provider this throws `MissingReference`.
    template <class TOut, class... Args, class... Given>
    static TOut Run(const GameFunc<TOut, Args...>& hook, Given&&... arguments)
    {
        return hook(Context(), std::forward<Given>(arguments)...);
    }

private:
    // In the order in which they are made.
    struct Hub {
        GameContext context;
        BodyContent bodyContent;
        MapContent mapContent;
        ItemContent itemContent;
        BattleContent battleContent;
    };

    static Hub& Get();
};

} // namespace ringpath::game
