#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"

namespace ringpath::game {

/// When the battle's AI may choose a skill, and which targets it offers.
enum class 施法类型 {
    /// Never chosen.
    被动能力 = 0,
    /// Whenever its cooldown is over; offered no targets, so the skill must supply its own.
    冷却结束即可施法 = 1,
    /// While an enemy lives; offered all enemies.
    任意敌人即可施法 = 2,
    /// While a friend exists; offered all friends.
    任意友方即可施法 = 3,
};
RINGPATH_ENUM(施法类型, 被动能力, 冷却结束即可施法, 任意敌人即可施法, 任意友方即可施法)

/// What a skill template says about its use: the kind, the wind-up and the cooldown.
struct SkillInfo {
    施法类型 useType = 施法类型::被动能力;
    /// Seconds of game time that the AI charges before acting.
    float castTime = 0;
    /// Seconds of game time, or for the round-counted skills a count of the holder's actions.
    float cdInterval = 0;

    RINGPATH_RECORD(SkillInfo, useType, castTime, cdInterval)
};

} // namespace ringpath::game
