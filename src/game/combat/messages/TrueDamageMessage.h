#pragma once

#include "engine/core/Ref.h"
#include "game/combat/buffs/BuffID.h"
#include "game/combat/messages/DamageKind.h"

namespace ringpath::game {

class Body;

/// What one tick of damage that ignores defence carries through its events; listeners may change `damage`.
struct TrueDamageMessage {
    float damage = 0;
    /// The buff or effect kind that deals it.
    BuffID buffID = BuffID::none;
    Ref<Body> fromBody;
    Ref<Body> getDamageBody;
    game::真实伤害类型 真实伤害类型 = game::真实伤害类型::普通伤害;
};

} // namespace ringpath::game
