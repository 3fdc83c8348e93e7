#pragma once

#include "engine/core/Ref.h"

#include <string_view>

namespace ringpath::game {

class BattleInstance;
class Body;
class SpeedAutoAI;

/// Adds and removes a body's action controller, which lives on a child node named after the controller's class.
class BattleAIEx {
public:
    static constexpr std::string_view SpeedAutoAIName = "SpeedAutoAI";

    /// Replaces the one there, if any.
    static Ref<SpeedAutoAI> AddBattleAI(Ref<Body> body, Ref<BattleInstance> battleInstance);
    /// Every direct child of that name goes, at the end of the frame.
    static void RemoveBattleAI(Ref<Body> body);
};

} // namespace ringpath::game
