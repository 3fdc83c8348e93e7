#pragma once

#include "engine/core/Callback.h"
#include "framework/component/QorBehaviour.h"
#include "framework/values/MultiBool.h"
#include "game/combat/Death.h"

#include <string>

namespace ringpath::game {

class Battle;
class Character;

/// The actor of every combatant, on the map and in battle: the one object through which the rest of the game
/// addresses it. It sits beside its `Character` and `Battle`.
class Body : public framework::QorBehaviour {
public:
    /// The sibling components, looked up when needed.
    Ref<Character> character() const;
    Ref<Battle> battle() const;

    /// The node's name, which the body controller sets to the template's.
    const std::string& BodyName() const;
    bool IsDead() const { return death.died && !death.reviving; }
    bool IsActiveLife() const { return !death.died && !death.reviving; }

    framework::MultiBool IsInvincible{framework::MultiBool::LogicMode::OR};
    Death death;
    /// Assigned, not added, by the hit that kills; the body's death runs it with the body.
    Callback<void(Ref<Body>)> mOnDeathCallMakeKill;

    // TODO(#8): the rest of the body.

private:
    RINGPATH_FIELDS(Body, QorBehaviour)
};

} // namespace ringpath::game
