#pragma once

#include "game/combat/messages/DamageMessage.h"

namespace ringpath::game {

/// The message of every hit, built by the hit pipeline from a skill release.
struct AttackDamageMessage : DamageMessage {
    std::shared_ptr<DamageMessage> Clone() const override { return std::make_shared<AttackDamageMessage>(*this); }
};

} // namespace ringpath::game
