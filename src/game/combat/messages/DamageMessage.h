#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/combat/messages/DamageKind.h"

#include <memory>

namespace ringpath::game {

class Body;
class Skill;

/// What one hit carries through the damage events. Every listener gets the same message in turn and may change it;
/// after the hit, `finalDamage` holds what the body really lost.
struct DamageMessage {
    DamageMessage() = default;
    DamageMessage(const DamageMessage&) = default;
    DamageMessage& operator=(const DamageMessage&) = default;
    virtual ~DamageMessage() = default;

    /// A new message of the same type with every field copied.
    virtual std::shared_ptr<DamageMessage> Clone() const { return std::make_shared<DamageMessage>(*this); }

    /// Before defence.
    float damage = 0;
    /// After defence and the critical multiplier.
    float finalDamage = 0;
    bool isCrit = false;
    bool isDodged = false;
    /// Added to the attacker's own chance; 0.1 is 10 points.
    float 额外暴击概率增加 = 0;
    /// The share of the target's defence that is ignored, normally 0 to 1.
    float armorPenetration = 0;
    /// Where the damage number shows.
    Vector3 position{0};
    Ref<Body> fromBody;
    Ref<Skill> fromSkill;
    /// 0 for an ordinary hit, one more for each thorns retaliation.
    int depth = 0;
    game::真实伤害类型 真实伤害类型 = game::真实伤害类型::普通伤害;
    /// The repeat interval of the release that made the hit.
    float interval = 0;
};

} // namespace ringpath::game
