#pragma once

#include "framework/component/QorBehaviour.h"

#include <vector>

namespace ringpath::game {

class BattleInstance;
class Body;

/// The base of a body's action controller in battle, a component on a child node of the body named after its class.
class BattleAI : public framework::QorBehaviour {
public:
    virtual Ref<BattleAI> Init(Ref<BattleInstance> battleInstance, Ref<Body> body);
    /// Empty without a battle.
    virtual std::vector<Pin<Body>> GetAllEnemy(int camp, bool includeDeath) const;
    virtual std::vector<Pin<Body>> GetAllFriend(int camp, bool includeDeath) const;

    Ref<BattleInstance> battleInstance;
    Ref<Body> body;

private:
    RINGPATH_FIELDS(BattleAI, QorBehaviour)
};

} // namespace ringpath::game
