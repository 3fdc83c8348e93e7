#pragma once

#include "game/config/BlueprintQuality.h"
#include "game/config/ItemData.h"
#include "game/items/EnchantmentData.h"

#include <optional>
#include <string>

namespace ringpath::game {

/// One piece that an enemy wears: what it is, where it sits, and what it gave the enemy.
struct EnemyEquipmentData {
    std::string itemName;
    BlueprintQuality quality = BlueprintQuality::Normal;
    HeroSlotType slot = HeroSlotType::None;
    /// The item's modifier string resolved for this quality, as it went onto the enemy's stats.
    std::string appliedModifiers;
    /// Only deep on the endless map; it drops with the piece.
    std::optional<EnchantmentData> enchantment;
};

} // namespace ringpath::game
