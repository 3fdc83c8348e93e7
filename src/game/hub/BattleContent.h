#pragma once

#include "engine/core/Callback.h"
#include "game/hub/GameEvent.h"
#include "game/hub/GameFunc.h"

#include <vector>

namespace ringpath::game {

class BattleInstance;
class Body;
class Hero;

/// The one kind of battle that the game has.
enum class BattleType { 独立速度自动战斗 = 0 };

/// What a battle is made of. The battle controller calls whichever callback applies when the battle ends, if it is set.
struct BattleCreateArgs {
    Ref<Hero> hero;
    /// Extra bodies on the hero's side, such as tower team members; empty when there are none.
    std::vector<Ref<Body>> heroCampBodies;
    std::vector<Ref<Body>> enemyCampBodies;
    Action playerWinCallback;
    Action playerLoseCallback;
};

/// The battle hooks. A battle starts with `UOnCreateBattle`, `CreateBattle`, `MOnCreateBattle`, and ends with
/// `UOnEndBattle` as its first step and `EndBattle` as its last.
class BattleContent {
public:
    GameFunc<Ref<BattleInstance>, BattleCreateArgs, BattleType> CreateBattle;
    GameEvent<> UOnCreateBattle;
    GameEvent<> MOnCreateBattle;
    GameEvent<> UOnEndBattle;
    GameEvent<Ref<BattleInstance>> EndBattle;
    /// With the body whose action completed.
    GameEvent<Ref<Body>> UOnActionComplete;
    GameEvent<Ref<Body>> UOnHealthChanged;
};

} // namespace ringpath::game
