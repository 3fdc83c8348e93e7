#pragma once

#include "engine/core/Enum.h"

#include <string>

namespace ringpath::game {

/// The stat that a level-up offer raises.
enum class LevelUpOptionType {
    Attack = 0,
    Defense = 1,
    MaxHealth = 2,
    AttackSpeed = 3,
    BackpackSlots = 4,
    Regen = 5,
    CritRate = 6,
    CritDamage = 7,
    Luck = 8
};
RINGPATH_ENUM(LevelUpOptionType, Attack, Defense, MaxHealth, AttackSpeed, BackpackSlots, Regen, CritRate, CritDamage,
              Luck)

/// How much an offer gives: blue once, yellow twice, red three times the type's step.
enum class LevelUpQuality { Blue = 0, Yellow = 1, Red = 2 };
RINGPATH_ENUM(LevelUpQuality, Blue, Yellow, Red)

/// One of the three bonuses offered at a level-up.
struct LevelUpOption {
    LevelUpOptionType type = LevelUpOptionType::Attack;
    LevelUpQuality quality = LevelUpQuality::Blue;

    int GetMultiplier() const;
    /// What the pick adds to its bonus: the type's step times the multiplier.
    int GetGain() const;
    std::string GetTitle() const;
    /// "普通", "稀有" or "传说"; empty for a quality outside those.
    std::string GetQualityName() const;
    std::string GetDescription() const;

    bool operator==(const LevelUpOption&) const = default;
};

} // namespace ringpath::game
