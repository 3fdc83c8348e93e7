#pragma once

#include "engine/core/Vector.h"
#include "game/hub/GameEvent.h"
#include "game/hub/GameFunc.h"

#include <string>

namespace ringpath::game {

class Body;
class Hero;

/// Which body to make, and on which side.
struct CreateBodyArgs {
    /// The name of the body template.
    std::string BodyName;
    /// 0 for the hero's side, 1 for the enemies.
    int camp = 0;
};

/// The body hooks: the body controller provides `CreateBody`.
class BodyContent {
public:
    GameFunc<Ref<Body>, CreateBodyArgs> CreateBody;
    /// After the hero's body exists, with the player controller's first coordinate.
    GameEvent<Ref<Hero>, Vector2Int> MOnHeroCreate;
};

} // namespace ringpath::game
